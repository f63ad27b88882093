#pragma once

#include "engine/core/System.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Brindlecove::Engine {

struct WebHeader {
    std::string name;
    std::string value;
};

/// A request under way. Destroying it cancels it.
///
///     WebRequest request = GetSystem<WebClient>().Get(address);
///     while (!request.Poll())
///         co_await NextFrame();
class WebRequest {
public:
    WebRequest(WebRequest&&) noexcept;
    WebRequest& operator=(WebRequest&&) noexcept;
    ~WebRequest();

    /// Does whatever can be done without waiting, and says whether the request has finished.
    bool Poll();

    /// The request has finished with a status from 200 to 299.
    bool Succeeded() const { return !transfer && error.empty(); }
    /// Why the request failed. It never quotes the address, a header or the body.
    const std::string& Error() const { return error; }
    /// The body of the reply, also when its status is an error.
    const std::string& Text() const { return text; }

private:
    friend class WebClient;
    class Transfer;

    struct Description {
        std::string address;
        std::optional<std::string> body;
        std::vector<WebHeader> headers;
        std::chrono::milliseconds timeout;
        std::size_t longestReply;
    };

    explicit WebRequest(const Description& description);

    std::unique_ptr<Transfer> transfer;
    std::string error;
    std::string text;
};

/// Sends HTTP requests without ever blocking the frame. Only http and https are spoken, certificates are verified and
/// the size of a reply is limited. A request to an empty or unfit address has failed by its first poll.
class WebClient : public System {
public:
    /// In bytes, unless the caller knows that its replies are shorter.
    static constexpr std::size_t longestReply = std::size_t{4} << 20;

    /// Follows redirects.
    WebRequest Get(std::string address) const;
    /// A redirect counts as a failure: the headers and the body go to the given address and nowhere else. A reply of
    /// more than `replyLimit` bytes is not read, and the request fails.
    WebRequest Post(std::string address, std::string body, std::vector<WebHeader> headers = {},
                    std::size_t replyLimit = longestReply) const;

    /// The real time that a request may take in all, and that a video may wait for its server.
    std::chrono::milliseconds timeout = std::chrono::seconds(15);
};

}
