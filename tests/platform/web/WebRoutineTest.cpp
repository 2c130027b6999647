/*
 * Checks a web request awaited inside a component's routine, using a real HTTP server on the
 * loopback address. Fetcher starts its routine at its first run, so a test sets url between adding
 * the component and running the next frame. The routine copies the reply into public fields, which
 * the first test polls while it pumps frames.
 */
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "support/LoopbackServer.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace eng {
namespace {

using namespace std::chrono_literals;

class Fetcher : public Component {
  public:
    std::string url;
    WebResult result = WebResult::InProgress;
    std::string text;

    void onFirstRun() override { startRoutine(fetch(), "fetch"); }

  private:
    Routine fetch() {
        std::unique_ptr<WebRequest> request = engine().web().get(url);
        co_await WaitFor{*request};
        // Nothing suspends between these two assignments, so a test that sees a finished result
        // also finds the text.
        result = request->result();
        text = request->text();
    }
};

class WebRoutineTest : public ::testing::Test, protected test::SceneFixture {
  protected:
    // Frames with real pauses between them, so that the loopback transfer can move on.
    template <class Done> void framesUntil(Done done) {
        // Reaching the deadline only ends the loop; the expectations after the call then report
        // what is missing.
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            frame();
            std::this_thread::sleep_for(1ms);
        }
    }

    test::LoopbackServer server{[](httplib::Server& routes) {
        routes.Get("/doc",
                   [](const auto&, auto& response) { response.set_content("{}", "text/plain"); });
        routes.Get("/slow", [](const auto&, auto& response) {
            // Slow enough that the request is still open after the single frame the cancelling
            // test runs.
            std::this_thread::sleep_for(300ms);
            response.set_content("late", "text/plain");
        });
    }};
};

TEST_F(WebRoutineTest, ARoutineResumesWithTheReplyEvenWhileGameTimeStandsStill) {
    engine.time().setTimeScale(0.f);
    auto& fetcher = addObjectWith<Fetcher>("Fetcher");
    fetcher.url = server.url("/doc");
    framesUntil([&] { return fetcher.result != WebResult::InProgress; });
    EXPECT_EQ(fetcher.result, WebResult::Success);
    EXPECT_EQ(fetcher.text, "{}");
    // Bounds the wait in frames too: at 1 ms or more per frame, the deadline alone would allow up
    // to 5000.
    EXPECT_LT(engine.time().frameCount(), 1000);
}

TEST_F(WebRoutineTest, DestroyingTheComponentCancelsItsRequest) {
    auto& fetcher = addObjectWith<Fetcher>("Fetcher");
    fetcher.url = server.url("/slow");
    frame();
    ASSERT_EQ(engine.web().inFlight(), 1);
    engine.destroy(&fetcher.object());
    frame();
    EXPECT_EQ(engine.web().inFlight(), 0);
}

} // namespace
} // namespace eng
