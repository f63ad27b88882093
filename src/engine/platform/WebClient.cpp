/*
 * Runs HTTP requests through libcurl's multi interface, driven by polling instead of a thread.
 * `Get` and `Post` build a description, from which the request sets up a `Transfer` with handles
 * of its own. `Poll` advances it, and on completion moves the outcome and reply into the request
 * and frees the transfer. Failures during set-up are stored as the request's error, so callers
 * meet them in the same place as network failures.
 */
#include "engine/platform/WebClient.h"

#include "engine/platform/Environment.h"
#include "engine/platform/SharedLibrary.h"
#include "engine/platform/WebAddress.h"

#include <curl/curl.h>

#include <stdexcept>

namespace Brindlecove::Engine {

namespace {

constexpr long maxRedirects = 5;

/// libcurl brings some thirty libraries with it, so it is loaded by the first request instead of being linked.
struct CurlFunctions {
    // Must stay the first member, since the initializers below look their functions up in it.
    SharedLibrary library{"libcurl.so.4"};

// NOLINTNEXTLINE(bugprone-macro-parentheses): it declares a member.
#define CURL_FUNCTION(name) decltype(curl_##name)* name = library.Find<decltype(curl_##name)>("curl_" #name)
    CURL_FUNCTION(easy_init);
    CURL_FUNCTION(easy_setopt);
    CURL_FUNCTION(easy_getinfo);
    CURL_FUNCTION(easy_strerror);
    CURL_FUNCTION(easy_cleanup);
    CURL_FUNCTION(multi_init);
    CURL_FUNCTION(multi_add_handle);
    CURL_FUNCTION(multi_perform);
    CURL_FUNCTION(multi_info_read);
    CURL_FUNCTION(multi_remove_handle);
    CURL_FUNCTION(multi_strerror);
    CURL_FUNCTION(multi_cleanup);
    CURL_FUNCTION(slist_append);
    CURL_FUNCTION(slist_free_all);
#undef CURL_FUNCTION
};

const CurlFunctions& Curl() {
    // If loading throws, the static stays uninitialized and the next request tries again.
    static const CurlFunctions functions;
    return functions;
}

std::string HeaderLine(const WebHeader& header) {
    // "name;" is libcurl's way to write a header without a value.
    std::string line = header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
    // A line break would end this header and let the rest of the value pass as another one.
    if (line.find_first_of("\r\n") != std::string::npos)
        throw std::runtime_error("A header holds a line break");
    return line;
}

/// The hosts that are reached without a proxy: this machine's loopback always, and those that the environment names,
/// since the option replaces libcurl's own reading of no_proxy.
std::string HostsWithoutProxy() {
    std::string named = EnvironmentOr("no_proxy", EnvironmentOr("NO_PROXY", ""));
    // libcurl takes "*" to mean all hosts only when it is the whole text, so it is not joined to
    // the list.
    if (named == "*")
        return named;
    std::string hosts = "localhost,127.0.0.1,127.0.0.0/8,::1";
    return named.empty() ? hosts : hosts + "," + named;
}

struct Reply {
    std::string text;
    std::size_t limit = 0;
};

std::size_t AppendToReply(char* bytes, std::size_t, std::size_t count, void* destination) {
    auto& reply = *static_cast<Reply*>(destination);
    // Returning less than `count` makes libcurl end the transfer with a write error, which
    // `Advance` reports as too long a reply. With a limit of 10 and 8 bytes held, 2 more are
    // accepted and 3 are refused.
    if (reply.text.size() + count > reply.limit)
        return 0;
    reply.text.append(bytes, count);
    return count;
}

}

class WebRequest::Transfer {
public:
    explicit Transfer(const Description& request) {
        Set(CURLOPT_URL, request.address.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that starts on https may not be redirected to plain http.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, request.address.starts_with("https") ? "https" : "http,https");
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        // A key sent in plain http is safe only on this machine, and a proxy would carry it elsewhere.
        Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L); // Cancelling does not wait for a name look-up.
        reply.limit = request.longestReply;
        // A reply that says beforehand that it is longer is refused before it is read.
        Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.longestReply));
        Set(CURLOPT_WRITEFUNCTION, &AppendToReply);
        // libcurl keeps this pointer, so a `Transfer` must not move. Moving a `WebRequest` moves
        // only the pointer to it.
        Set(CURLOPT_WRITEDATA, &reply);
        if (request.body) {
            // The size has to be set before the copy is made; otherwise libcurl would measure the
            // body as a C string and stop at a zero byte.
            Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
            Set(CURLOPT_COPYPOSTFIELDS, request.body->data());
        } else {
            Set(CURLOPT_FOLLOWLOCATION, 1L);
            Set(CURLOPT_MAXREDIRS, maxRedirects);
        }
        for (const WebHeader& header : request.headers) {
            const std::string line = HeaderLine(header);
            headers.reset(curl.slist_append(headers.release(), line.c_str()));
        }
        // libcurl does not copy the list, so `headers` has to outlive the use of `easy`.
        Set(CURLOPT_HTTPHEADER, headers.get());
        if (const CURLMcode code = curl.multi_add_handle(multi.get(), easy.get()))
            throw std::runtime_error(curl.multi_strerror(code));
    }

    // Detaches the easy handle while both handles still exist; the members are destroyed only
    // after this body.
    ~Transfer() { curl.multi_remove_handle(multi.get(), easy.get()); }

    /// None while the transfer runs; then its error, which is empty after a success.
    std::optional<std::string> Advance() {
        int count = 0;
        if (const CURLMcode code = curl.multi_perform(multi.get(), &count))
            return curl.multi_strerror(code);
        // The multi handle holds a single transfer, so a message found here is about that one.
        const CURLMsg* done = curl.multi_info_read(multi.get(), &count);
        if (!done)
            return std::nullopt;
        if (done->data.result == CURLE_WRITE_ERROR || done->data.result == CURLE_FILESIZE_EXCEEDED)
            return "The reply is too long";
        if (done->data.result != CURLE_OK)
            return curl.easy_strerror(done->data.result);
        long status = 0;
        curl.easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // An empty text is success, unlike no value, which means still running: 204 gives "", and
        // a POST answered with 302 gives "HTTP status 302".
        return status >= 200 && status < 300 ? "" : "HTTP status " + std::to_string(status);
    }

    std::string TakeReply() { return std::move(reply.text); }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        // `easy_setopt` is variadic and converts nothing, so `T` must be exactly the type that the
        // option reads: hence `1L` and the casts to `long` and `curl_off_t`.
        if (const CURLcode code = curl.easy_setopt(easy.get(), option, value))
            throw std::runtime_error(curl.easy_strerror(code));
    }

    // The order of the members matters: the deleters below come from `curl`, and destruction runs
    // backwards, freeing `easy`, then `multi`, then `headers`.
    const CurlFunctions& curl = Curl();
    Reply reply;
    std::unique_ptr<curl_slist, decltype(curl.slist_free_all)> headers{nullptr, curl.slist_free_all};
    std::unique_ptr<CURLM, decltype(curl.multi_cleanup)> multi{curl.multi_init(), curl.multi_cleanup};
    std::unique_ptr<CURL, decltype(curl.easy_cleanup)> easy{curl.easy_init(), curl.easy_cleanup};
};

WebRequest::WebRequest(const Description& description) {
    if (!IsWebAddress(description.address)) {
        error = description.address.empty() ? "No address is set" : "The address is not an http or https address";
        return;
    }
    try {
        transfer = std::make_unique<Transfer>(description);
    } catch (const std::runtime_error& failure) {
        error = failure.what();
    }
}

WebRequest::WebRequest(WebRequest&&) noexcept = default;
WebRequest& WebRequest::operator=(WebRequest&&) noexcept = default;
WebRequest::~WebRequest() = default;

bool WebRequest::Poll() {
    // Also true for a request that failed in its constructor, whose `error` is already set.
    if (!transfer)
        return true;
    auto outcome = transfer->Advance();
    if (!outcome)
        return false;
    error = std::move(*outcome);
    // The reply lives in the transfer, so it is taken before the reset, and also after an error.
    text = transfer->TakeReply();
    transfer.reset();
    return true;
}

WebRequest WebClient::Get(std::string address) const {
    // Having no body is what makes this a GET that follows redirects. The timeout is copied here,
    // so a later change affects only new requests.
    return WebRequest({std::move(address), std::nullopt, {}, timeout, longestReply});
}

WebRequest WebClient::Post(std::string address, std::string body, std::vector<WebHeader> headers,
                           std::size_t replyLimit) const {
    // An empty `body` still counts as one, so the request remains a POST.
    return WebRequest({std::move(address), std::move(body), std::move(headers), timeout, replyLimit});
}

}
