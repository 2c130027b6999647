#pragma once

#include "platform/ui/Text.h"
#include "remote/MainRemoteManager.h"
#include "support/SceneFixture.h"
#include "support/ScriptedReplies.h"

#include <chrono>
#include <string>
#include <thread>

namespace game::test {

// A document with a distinct value per region, so a test can tell which region applied.
inline std::string regionDocument(bool dontChance = true) {
    const std::string gate = dontChance ? "true" : "false";
    auto region = [&](const char* banner, int seconds) {
        return std::string(R"({"AdmobActive": true, "AdmobBanner": ")") + banner +
               R"(", "AdmobShowBetweenAds": )" + std::to_string(seconds) +
               R"(, "Version": "1.5", "DONTCHANCE": )" + gate + "}";
    };
    return "{\"US\": " + region("banner-us", 30) + ", \"TR\": " + region("banner-tr", 40) +
           ", \"OTHER\": " + region("banner-other", 50) + "}";
}

// The remote settings manager on its own object, fetching from a scripted loopback server.
class RemoteFixture : public eng::test::SceneFixture {
  public:
    RemoteFixture() {
        // Every test starts with no surviving manager from an earlier engine.
        MainRemoteManager::MrmGabeobjectCheck = nullptr;
        MainRemoteManager::MRM = nullptr;
        engine.web().limits().totalTimeoutMs = 300;
    }

    MainRemoteManager& addManager() {
        auto& manager = addObjectWith<MainRemoteManager>("MainRemoteManager");
        manager.jsonUrl = replies.url("/settings.json");
        manager.LocalPromojsonUrl = replies.url("/localpromo.json");
        manager.RandomPromojsonUrl = replies.url("/randompromo.json");
        manager.GoogleAdsPrefab = {"GoogleAds", [](eng::GameObject&) {}};
        return manager;
    }

    // Game time in frames of 0.02 s, pausing for real time while a request is in flight so
    // that the loopback server can answer.
    void runGame(float seconds) {
        const int count = static_cast<int>(seconds / 0.02f + 0.5f);
        for (int i = 0; i < count; ++i) {
            waitForReplies();
            frame(0.02f);
        }
        waitForReplies();
    }
    void waitForReplies() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (engine.web().inFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            frame(0.f);
        }
    }

    eng::test::ScriptedReplies replies;
};

} // namespace game::test
