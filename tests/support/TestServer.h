#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Brindlecove::Testing {

/// A real HTTP server on a free port of 127.0.0.1. A path that has been given no reply is answered with 404.
class TestServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> headers;
        std::string body;
    };

    /// `Untrusted` speaks https with a certificate that nobody has signed.
    enum class Security { Plain, Untrusted };

    explicit TestServer(Security security = Security::Plain);
    ~TestServer();

    // Each of these returns the full address of `path`, and replaces what was set for it before.
    std::string Reply(const std::string& path, std::string body, int status = 200);
    /// With status 307, which asks for the same request to be made again.
    std::string Redirect(const std::string& path, std::string location);
    /// Takes requests and never answers them.
    std::string Ignore(const std::string& path);

    /// An address on 127.0.0.1 at which nothing listens.
    static std::string RefusingAddress() { return "http://127.0.0.1:1/"; }

    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

/// Calls `done` about once a millisecond until it holds; false when ten seconds of real time were not enough.
/// The network runs in real time, so a test that waits for it steps the game inside `done`.
bool WaitInRealTime(const std::function<bool()>& done);

}
