/*
 * Sends requests to small local servers and checks both what the client returns and what the
 * servers received. A request runs beside its caller and is finished once Poll returns true, which
 * Finished waits for; its text, error and success are read after that. Redirects, proxies, size
 * limits and timeouts each get a test. The last test needs no server and checks which addresses
 * may carry a secret.
 */
#include "engine/platform/WebClient.h"
#include "engine/platform/WebAddress.h"

#include "support/ScopedVariable.h"
#include "support/TestServer.h"

#include <gmock/gmock.h>

namespace Brindlecove::Engine {
namespace {

using testing::HasSubstr;
using Testing::ScopedVariable;
using Testing::TestServer;
using namespace std::chrono_literals;

// Takes the request over and hands it back when it is done. If the wait runs out, the test is
// marked as failed but goes on.
WebRequest Finished(WebRequest request) {
    EXPECT_TRUE(Testing::WaitInRealTime([&] { return request.Poll(); }));
    return request;
}

TEST(WebClient, GetFollowsRedirects) {
    TestServer server;
    // The inner call sets up the reply and returns its address, which the outer one uses as the
    // target of the redirect.
    const WebRequest request = Finished(WebClient().Get(server.Redirect("/old", server.Reply("/new", "ahoy"))));

    EXPECT_TRUE(request.Succeeded()) << request.Error();
    EXPECT_EQ(request.Text(), "ahoy");
}

TEST(WebClient, PostDeliversItsHeadersAndBodyAndKeepsTheReplyOfAnError) {
    TestServer server;
    const WebRequest request =
        Finished(WebClient().Post(server.Reply("/form", "Try later", 500), "Zoë", {{"key", "secret"}}));

    // A status of 500 is a failure, yet the text sent with it stays readable.
    EXPECT_FALSE(request.Succeeded());
    EXPECT_EQ(request.Text(), "Try later");
    const auto received = server.Requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].headers.at("key"), "secret");
    EXPECT_EQ(received[0].body, "Zoë");
}

TEST(WebClient, PostGoesNowhereButToItsAddress) {
    TestServer server;
    TestServer stranger;
    const std::string address = server.Redirect("/form", stranger.Reply("/form", "Thanks"));

    // The redirect is not followed, because that would hand the key and the body to another
    // server.
    EXPECT_FALSE(Finished(WebClient().Post(address, "{}", {{"key", "secret"}})).Succeeded());
    // A line break in a header value would begin a header of its own. The request is refused
    // before it is sent, which is why the server has counted only the one above.
    EXPECT_FALSE(Finished(WebClient().Post(address, "{}", {{"key", "a\r\nHost: b"}})).Succeeded());
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_TRUE(stranger.Requests().empty());
}

TEST(WebClient, APostReadsNoMoreOfItsReplyThanAskedFor) {
    TestServer server;
    const std::string address = server.Reply("/form", std::string(100, 'x'));
    // The limit is inclusive: 100 bytes pass a limit of 100. With 99 the request fails and gives
    // no text, not even the part that would fit.
    EXPECT_EQ(Finished(WebClient().Post(address, "{}", {}, 100)).Text().size(), 100u);
    const WebRequest tooLong = Finished(WebClient().Post(address, "{}", {}, 99));
    EXPECT_FALSE(tooLong.Succeeded());
    EXPECT_THAT(tooLong.Error(), HasSubstr("too long"));
    EXPECT_TRUE(tooLong.Text().empty());
}

// What goes to this machine must not pass through another on the way, whatever the environment asks.
TEST(WebClient, TheLoopbackIsNeverReachedThroughAProxy) {
    TestServer server;
    TestServer proxy;
    const std::string address = server.Reply("/form", "Thanks");
    const std::string proxyAddress = proxy.Reply("/", "Intercepted");
    // Replaces an exemption that the environment may already have for the loopback, so that only
    // the client can keep the proxy out.
    const ScopedVariable others("no_proxy", "signup.example");
    for (const char* variable : {"http_proxy", "all_proxy"}) {
        SCOPED_TRACE(variable);
        // Lasts for one round, so each variable is tried without the other one set here.
        const ScopedVariable setting(variable, proxyAddress);
        for (const std::string& loopback : {address, "http://localhost:" + address.substr(address.rfind(':') + 1)}) {
            const WebRequest sent = Finished(WebClient().Post(loopback, "{}", {{"key", "secret"}}));
            EXPECT_EQ(sent.Text(), "Thanks") << loopback;
            EXPECT_EQ(Finished(WebClient().Get(loopback)).Text(), "Thanks") << loopback;
        }
    }
    // Two variables, two spellings of the address, and a POST and a GET for each make 8.
    EXPECT_EQ(server.Requests().size(), 8u);
    EXPECT_TRUE(proxy.Requests().empty());
}

TEST(WebClient, SaysWhyARequestFailed) {
    TestServer server;
    TestServer impostor(TestServer::Security::Untrusted);
    // A file address is refused at once when given directly, but behind a redirect it is met only
    // during the transfer, hence the different reasons. /loop leads back to itself, and 5 << 20 is
    // a reply of 5 MiB, more than a GET accepts.
    const std::pair<std::string, const char*> cases[] = {
        {"", "No address"},
        {"file:///etc/passwd", "not an http"},
        {server.Redirect("/local", "file:///etc/passwd"), "Unsupported protocol"},
        {server.Redirect("/loop", "/loop"), "redirects"},
        {TestServer::RefusingAddress(), "connect"},
        {server.Reply("/missing", "", 404), "404"},
        {server.Reply("/endless", std::string(5 << 20, 'x')), "too long"},
        {impostor.Reply("/", "Trust me"), "certificate"},
    };
    for (const auto& [address, reason] : cases) {
        const WebRequest request = Finished(WebClient().Get(address));
        EXPECT_FALSE(request.Succeeded()) << address;
        EXPECT_THAT(request.Error(), HasSubstr(reason)) << address;
    }
}

TEST(WebClient, GivesUpOnASilentServerWithoutWaitingForIt) {
    TestServer server;
    WebClient client;
    WebRequest abandoned = client.Get(server.Ignore("/"));
    // Poll returns at once even though no answer has come.
    EXPECT_FALSE(abandoned.Poll());

    // Holds for requests made from now on. The abandoned one keeps the timeout it started with, so
    // it is still waiting after the second has given up.
    client.timeout = 100ms;
    EXPECT_THAT(Finished(client.Get(server.Ignore("/"))).Error(), HasSubstr("Timeout"));
    EXPECT_FALSE(abandoned.Poll());
}

TEST(WebAddress, OnlyHttpsOrTheLoopbackKeepsASecret) {
    // The host ends at a colon, slash or question mark, so a port or a query directly behind it
    // does no harm.
    for (const char* address : {"https://signup.example/new", "http://127.0.0.1:8080/signup", "http://localhost/",
                                "http://[::1]:9/", "http://127.0.0.1?a=b"})
        EXPECT_TRUE(IsConfidentialWebAddress(address)) << address;
    for (const char* address :
         {"", "http://signup.example/new", "http://127.0.0.1.example/", "http://127.0.0.1:80@signup.example/",
          "http://localhost@signup.example/", "http://signup.example/127.0.0.1", "http://signup.example?localhost",
          "http://127.0.0.2/", "http://localhost:http/", "ftp://127.0.0.1/", "http://", "https://"})
        EXPECT_FALSE(IsConfidentialWebAddress(address)) << address;
}

}
}
