/*
 * Runs an HTTP or HTTPS server on a thread of its own and answers from a table of paths that the
 * test fills. The test's thread and the server's handlers meet in `State`, where one mutex guards
 * the answers, the request log and the closing flag. A request is logged before its answer is
 * looked up, so even an unanswered one can be inspected. Shutdown has to release the silent
 * handlers first, then stop the server, then join the thread.
 */
#include "support/TestServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace Brindlecove::Testing {

namespace {

constexpr const char* host = "127.0.0.1";

std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    // This pointer belongs to the certificate, so it is not freed here and changes to it change
    // the certificate.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host), -1, -1, 0);
    // Issuer and subject are the same, and the certificate is signed with its own key, so no known
    // authority vouches for it.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago until an hour from now, in seconds relative to the current time.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields set above, so signing comes last.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}

struct TestServer::State {
    struct Answer {
        int status = 404;
        std::string body;
        std::string location;
        bool isSilent = false;
    };

    std::string Set(const std::string& path, Answer answer) {
        const std::scoped_lock lock(mutex);
        answers[path] = std::move(answer);
        return origin + path;
    }

    void Handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back(
            {request.method, request.path, {request.headers.begin(), request.headers.end()}, request.body});
        // A copy, because the wait below gives up the mutex and the table may change meanwhile. A
        // path not in the table gets a default entry, whose status is 404.
        const Answer answer = answers[request.path];
        if (answer.isSilent)
            closing.wait(lock, [this] { return isClosing; });
        // Left unset, the status becomes 200, or 206 for a request with a range.
        if (answer.status != 200)
            response.status = answer.status;
        if (!answer.location.empty())
            response.set_header("Location", answer.location);
        response.set_content(answer.body, "application/octet-stream");
    }

    std::unique_ptr<httplib::Server> server;
    std::string origin;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable closing;
    bool isClosing = false;
    std::map<std::string, Answer> answers;
    std::vector<Request> requests;
};

TestServer::TestServer(Security security) : state(std::make_unique<State>()) {
    const bool isPlain = security == Security::Plain;
    state->server = isPlain ? std::make_unique<httplib::Server>() : MakeSelfSignedServer();
    httplib::Server& server = *state->server;
    const auto handle = std::bind_front(&State::Handle, state.get());
    // One request per connection, so no handler lingers on an idle connection.
    server.Get(".*", handle).Post(".*", handle).set_keep_alive_max_count(1);
    // Binding happens before the thread starts, so the port is known and the addresses are
    // complete when the constructor returns.
    state->origin =
        std::string(isPlain ? "http://" : "https://") + host + ":" + std::to_string(server.bind_to_any_port(host));
    state->thread = std::thread([&server] { server.listen_after_bind(); });
    // Stopping a server that is not yet running can have no effect, and the join in the destructor
    // would then never end.
    WaitInRealTime([&server] { return server.is_running(); });
}

TestServer::~TestServer() {
    {
        // Setting the flag under the mutex keeps a handler from missing the notification between
        // checking the flag and falling asleep.
        const std::scoped_lock lock(state->mutex);
        state->isClosing = true;
    }
    state->closing.notify_all();
    state->server->stop();
    state->thread.join();
}

std::string TestServer::Reply(const std::string& path, std::string body, int status) {
    return state->Set(path, {status, std::move(body), "", false});
}

std::string TestServer::Redirect(const std::string& path, std::string location) {
    return state->Set(path, {307, "", std::move(location), false});
}

std::string TestServer::Ignore(const std::string& path) {
    return state->Set(path, {503, "", "", true});
}

std::vector<TestServer::Request> TestServer::Requests() const {
    const std::scoped_lock lock(state->mutex);
    return state->requests;
}

bool WaitInRealTime(const std::function<bool()>& done) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 10s;
    while (!done()) {
        if (steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

}
