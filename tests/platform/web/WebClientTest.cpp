/*
 * Runs WebClient against a real HTTP server on the loopback interface and checks how each request
 * ends. A request starts with get(), moves on its own between polls, and is marked done when
 * poll() is called on the test's thread. The routes produce the wanted faults: short bodies,
 * oversized replies, redirects and delays. The last tests cover ownership, where either the
 * request or the client goes away first.
 */
#include "platform/web/WebClient.h"
#include "platform/web/PngEncoding.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

namespace eng {
namespace {

using namespace std::chrono_literals;

// Kept small so that a reply one byte too long is cheap to make.
constexpr std::size_t kTextCap = 1000;

// Width and height differ, so a decoder that swapped them would be noticed. Each of the 6 pixels
// takes four bytes, alternately red and black, all opaque.
Picture checkerPicture() {
    Picture picture;
    picture.width = 2;
    picture.height = 3;
    for (int i = 0; i < 6; ++i) {
        const std::uint8_t shade = i % 2 == 0 ? 255 : 0;
        picture.rgba.insert(picture.rgba.end(), {shade, 0, 0, 255});
    }
    return picture;
}

// A body of `length` bytes announced in full, of which only `sent` go out before the
// connection closes.
void cutShort(httplib::Response& response, std::size_t length, std::size_t sent) {
    // Returning false from the provider makes the server give up the reply, so the client sees the
    // connection close before the announced length is reached.
    response.set_content_provider(length, "text/plain",
                                  [sent](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      const std::string part(sent, 'x');
                                      if (sent > 0) {
                                          sink.write(part.data(), part.size());
                                      }
                                      return false;
                                  });
}

// A loopback port whose connections the kernel accepts but nobody ever answers.
class SilentListener {
  public:
    SilentListener() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        // Zero initialisation leaves the port at 0, which asks the system for any free port;
        // getsockname() then tells which one was given.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        auto* raw = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(::bind(socket_, raw, length), 0);
        // The kernel completes the handshake for connections waiting in this queue even though
        // accept() is never called. The queue must hold at least as many as a test opens.
        EXPECT_EQ(::listen(socket_, 16), 0);
        EXPECT_EQ(::getsockname(socket_, raw, &length), 0);
        port_ = ntohs(address.sin_port);
    }
    ~SilentListener() { ::close(socket_); }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/silent"; }

  private:
    int socket_;
    int port_ = 0;
};

// Written on a server thread and read by the test's thread, hence atomic. It is set inside the
// handler, before the reply has gone out.
std::atomic<bool> answeredOk{false};

void routes(httplib::Server& server) {
    server.Get("/ok", [](const auto&, auto& response) {
        response.set_content("hello", "text/plain");
        answeredOk = true;
    });
    server.Get("/agent", [](const httplib::Request& request, auto& response) {
        response.set_content(request.get_header_value("User-Agent"), "text/plain");
    });
    server.Get("/hop", [](const auto&, auto& response) { response.set_redirect("/ok"); });
    server.Get("/loop", [](const auto&, auto& response) { response.set_redirect("/loop"); });
    server.Get("/to-ftp", [](const auto&, auto& response) {
        response.set_redirect("ftp://127.0.0.1/settings.json");
    });
    server.Get("/to-file",
               [](const auto&, auto& response) { response.set_redirect("file:///etc/passwd"); });
    server.Get("/missing", [](const auto&, auto& response) { response.status = 404; });
    server.Get("/broken", [](const auto&, auto& response) { response.status = 500; });
    server.Get("/slow", [](const auto&, auto& response) {
        // Longer than the fixture's total timeout of 250 ms, and long enough to keep a request in
        // flight while a test drops it or its client.
        std::this_thread::sleep_for(600ms);
        response.set_content("late", "text/plain");
    });
    server.Get("/truncated", [](const auto&, auto& response) { cutShort(response, 100, 10); });
    server.Get("/dropped", [](const auto&, auto& response) { cutShort(response, 100, 0); });
    server.Get("/big", [](const auto&, auto& response) {
        response.set_content(std::string(kTextCap + 1, 'x'), "text/plain");
    });
    // A chunked reply announces no length, so the cap has to be applied while data arrives. Parts
    // of 500 bytes are sent until the offset passes 4000, nine parts or 4500 bytes in all, well
    // over the cap of 1000.
    server.Get("/big-chunked", [](const auto&, auto& response) {
        response.set_chunked_content_provider("text/plain",
                                              [](std::size_t offset, httplib::DataSink& sink) {
                                                  if (offset > 4 * kTextCap) {
                                                      sink.done();
                                                      return true;
                                                  }
                                                  const std::string part(500, 'x');
                                                  sink.write(part.data(), part.size());
                                                  return true;
                                              });
    });
    server.Get("/picture.png", [](const auto&, auto& response) {
        response.set_content(encodePng(checkerPicture()), "image/png");
    });
}

class WebClientTest : public ::testing::Test {
  protected:
    WebClientTest() {
        client.limits().maxTextBytes = kTextCap;
        // Short enough that the timeout case ends quickly, yet ample for a loopback reply.
        client.limits().totalTimeoutMs = 250;
    }

    // Polls until the request is done. The 5 s deadline keeps a stuck transfer from hanging the
    // test run; the request is then returned unfinished, and the caller's checks on its result
    // decide.
    std::unique_ptr<WebRequest> fetch(const std::string& url,
                                      WebContent content = WebContent::Text) {
        std::unique_ptr<WebRequest> request = client.get(url, content);
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!request->isDone() && std::chrono::steady_clock::now() < deadline) {
            client.poll();
            std::this_thread::sleep_for(1ms);
        }
        return request;
    }

    // Declared before the client and so destroyed after it: the server is still running while the
    // client shuts down.
    test::LoopbackServer server{routes};
    WebClient client;
};

TEST_F(WebClientTest, EachFaultEndsInItsResult) {
    // The server is destroyed when the lambda returns, which leaves an address whose port was
    // valid a moment ago but now refuses connections.
    const std::string refused = [] {
        test::LoopbackServer gone{[](httplib::Server&) {}};
        return gone.url("/ok");
    }(); // nothing listens there any more
    struct Case {
        std::string url;
        WebResult expected;
        const char* why;
    };
    // Transport failures end as ConnectionError, HTTP error codes as ProtocolError, bodies over
    // the cap as DataProcessingError, and addresses the client will not request as Other. The same
    // ftp address is therefore Other when asked for directly but ConnectionError when reached
    // through a redirect.
    const Case cases[] = {
        {server.url("/ok"), WebResult::Success, "plain reply"},
        {server.url("/hop"), WebResult::Success, "one redirect is followed"},
        {refused, WebResult::ConnectionError, "connection refused"},
        {server.url("/slow"), WebResult::ConnectionError, "total timeout on wall time"},
        {server.url("/missing"), WebResult::ProtocolError, "404"},
        {server.url("/broken"), WebResult::ProtocolError, "500"},
        {server.url("/truncated"), WebResult::ConnectionError, "body shorter than announced"},
        {server.url("/dropped"), WebResult::ConnectionError, "connection closed before a byte"},
        {server.url("/big"), WebResult::DataProcessingError, "announced length over the cap"},
        {server.url("/big-chunked"), WebResult::DataProcessingError, "streamed past the cap"},
        {server.url("/loop"), WebResult::ConnectionError, "more than five redirects"},
        {server.url("/to-ftp"), WebResult::ConnectionError, "redirect to a non-web scheme"},
        {server.url("/to-file"), WebResult::ConnectionError, "redirect to a local file"},
        {"", WebResult::Other, "empty address"},
        {"ftp://127.0.0.1/settings.json", WebResult::Other, "not a web scheme"},
        {"file:///etc/passwd", WebResult::Other, "local file"},
        {"http://", WebResult::Other, "no host"},
    };
    for (const Case& row : cases) {
        const auto request = fetch(row.url);
        EXPECT_EQ(request->result(), row.expected)
            << row.why << " (" << row.url << "): " << webResultName(request->result()) << ", "
            << request->error();
        if (row.expected == WebResult::Success) {
            EXPECT_EQ(request->text(), "hello") << row.why;
        } else {
            // Matters most for the truncated and oversized replies, where some bytes may have
            // arrived before the fault.
            EXPECT_TRUE(request->text().empty()) << row.why << ": a failed reply keeps no body";
            EXPECT_FALSE(request->error().empty()) << row.why;
        }
    }
    EXPECT_EQ(client.inFlight(), 0);
}

TEST_F(WebClientTest, SendsTheGamesNameAndVersionAsUserAgent) {
    // Limits are read after construction, so a change applies to the next request.
    client.limits().userAgent = "cranesim/9.8.7";
    EXPECT_EQ(fetch(server.url("/agent"))->text(), "cranesim/9.8.7");
}

TEST_F(WebClientTest, ImageRepliesDecodeIntoPictures) {
    const auto picture = fetch(server.url("/picture.png"), WebContent::Image);
    ASSERT_EQ(picture->result(), WebResult::Success) << picture->error();
    EXPECT_EQ(picture->picture().width, 2);
    EXPECT_EQ(picture->picture().height, 3);
    EXPECT_EQ(picture->picture().rgba, checkerPicture().rgba);

    // The transfer itself succeeds here; it is the decoding of "hello" as an image that fails.
    const auto text = fetch(server.url("/ok"), WebContent::Image);
    EXPECT_EQ(text->result(), WebResult::DataProcessingError) << "a text reply is no picture";
    EXPECT_TRUE(text->picture().empty());

    // The picture is 2 wide and 3 high, so its width still fits and its height alone breaks the
    // limit.
    client.limits().maxImageSide = 2;
    EXPECT_EQ(fetch(server.url("/picture.png"), WebContent::Image)->result(),
              WebResult::DataProcessingError)
        << "taller than the largest side allowed";
}

TEST_F(WebClientTest, TransfersRunBetweenPollsSoOnePollCompletesAnArrivedReply) {
    // The flag is shared by the whole program, and another test's request for /ok may have left it
    // set.
    answeredOk = false;
    const auto request = client.get(server.url("/ok"));
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!answeredOk && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms); // no polls: nothing on this thread moves the transfer
    }
    ASSERT_TRUE(answeredOk);
    // The handler sets the flag before its reply is sent, so the bytes need a little more time.
    // After that a single poll must be enough to finish the request.
    std::this_thread::sleep_for(300ms); // the reply crosses the loopback
    client.poll();
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->text(), "hello");
    EXPECT_EQ(client.inFlight(), 0);
}

TEST_F(WebClientTest, DroppingARequestCancelsItsTransfer) {
    auto request = client.get(server.url("/slow"));
    client.poll();
    EXPECT_EQ(client.inFlight(), 1);
    // Destroying the request is the way to cancel; the count drops at once, without another poll.
    request.reset();
    EXPECT_EQ(client.inFlight(), 0);
    client.poll(); // nothing left to complete
}

TEST(WebClientLifetime, RequestsOutlivingTheirClientEndAsCancelled) {
    test::LoopbackServer server{routes};
    // Declared outside the block so that it outlives the client. The client's destructor has to
    // finish the request and leave it readable, with no later poll to do so.
    std::unique_ptr<WebRequest> request;
    {
        WebClient client;
        request = client.get(server.url("/slow"));
    }
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), WebResult::Other);
}

TEST(WebClientLifetime, ShuttingDownDoesNotWaitOnAServerThatNeverAnswers) {
    SilentListener silent;
    // The optional lets the test destroy the client at a chosen moment and time it.
    std::optional<WebClient> client(std::in_place);
    // A one-minute timeout rules out that the requests end by themselves: finishing within a
    // second can then come from cancellation alone.
    client->limits().totalTimeoutMs = 60'000;
    std::vector<std::unique_ptr<WebRequest>> requests;
    for (int i = 0; i < 3; ++i) {
        requests.push_back(client->get(silent.url()));
    }
    // About 200 ms of polling lets the connections open and the requests go out, so the shutdown
    // meets transfers that are waiting for a reply.
    for (int i = 0; i < 20; ++i) {
        client->poll();
        std::this_thread::sleep_for(10ms); // connected, the request sent, no reply
    }
    ASSERT_EQ(client->inFlight(), 3);
    // Leaves two live requests and one already cancelled, so the shutdown has to cope with both
    // kinds.
    requests.pop_back(); // one given up before the shutdown
    const auto start = std::chrono::steady_clock::now();
    client.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    for (const auto& request : requests) {
        EXPECT_EQ(request->result(), WebResult::Other) << request->error();
    }
}

} // namespace
} // namespace eng
