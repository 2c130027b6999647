/*
 * Carries the remote settings from launch to the promo downloads, and runs the reward countdown
 * beside them. onFirstRun starts getData; a fetched document is copied into the fields, and the
 * save 3 s later starts the promo chain if DONTCHANCE allows. A failed transfer instead loads
 * stored values, when an earlier run saved some, and starts the retry countdown. Both paths meet
 * in RunPromoChain, which chooses between the random and the local promo.
 */
#include "remote/MainRemoteManager.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Text.h"
#include "remote/MRM_JsonDataClass.h"
#include "remote/MirroredValues.h"
#include "remote/StoredValue.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace game {

namespace {

// C#'s "00" format: at least two digits, a minus sign in front of negative numbers.
std::string twoDigits(int value) {
    char digits[16];
    // The sign is printed apart because "%02d" counts it in the width: -5 would give "-5" instead
    // of "-05".
    std::snprintf(digits, sizeof digits, "%s%02d", value < 0 ? "-" : "", std::abs(value));
    return digits;
}

} // namespace

void MainRemoteManager::onCreate() {
    // A manager that survives from an earlier scene keeps its place; one left in another engine
    // (a program restarted in-process) does not count.
    const eng::GameObject* surviving = MrmGabeobjectCheck.get();
    if (surviving != nullptr && &surviving->engine() == &engine()) {
        engine().destroy(&object());
        return;
    }
    MrmGabeobjectCheck = &object();
    engine().keepAcrossLoads(object());
}

void MainRemoteManager::onFirstRun() {
    MRM = this;
    // An absent counter reads as 0, so the first launch stores 1.
    const int session = settings().getInt("Session", 0) + 1;
    settings().setInt("Session", session);
    // Read before getData starts, because its failure path asks SettingsSaved whether there is
    // anything to load.
    LoadValue(settings(), "SavedGameRemote", SettingsSaved);
    LoadValue(settings(), "LocalPromoSaved", LocalPromoSaved);
    LoadValue(settings(), "RandomPromoSaved", RandomPromoSaved);
    invoke("StartGoogleAds", 7.f, [this] { StartGoogleAds(); });
    startRoutine(getData(), "getData");
}

// Set again on every physics step, so a change of fps takes effect without any further call.
void MainRemoteManager::onPhysicsStep() {
    switch (fps) {
    case Fps30:
        time().setTargetFrameRate(30);
        break;
    case Fps120:
        time().setTargetFrameRate(120);
        break;
    case Fps60:
    default:
        time().setTargetFrameRate(60);
        break;
    }
}

eng::Routine MainRemoteManager::getData() {
    co_await eng::WaitSeconds{3.f};
    const std::unique_ptr<eng::WebRequest> request = engine().web().get(jsonUrl);
    co_await eng::WaitFor{*request};
    // Cleared once the request has ended and set again only by a successful apply, so a document
    // that does not parse leaves it false.
    GameRemoteSettigsLoaded = false;
    if (request->result() == eng::WebResult::Success) {
        ApplyGameRemoteSettings(request->text());
        co_return;
    }
    // A result that is neither a success nor a transfer failure ends the routine here, with no
    // load and no retry.
    if (eng::isTransferFailure(request->result())) {
        eng::logLine("Remote settings download failed (" +
                     std::string(eng::webResultName(request->result())) + "): " + request->error());
        if (SettingsSaved) {
            LoadGameRemoteSettings();
        }
        startRoutine(CountDownForCheckGameSetting(), "CountDownForCheckGameSetting");
    }
}

void MainRemoteManager::ApplyGameRemoteSettings(std::string_view text) {
    const std::optional<MRM_JsonDataClass> document = MRM_JsonDataClass::FromJson(text);
    if (!document) {
        return; // not applied: no save, no load, no retry
    }
    const PromoRegion region =
        MRM_JsonDataClass::RegionOf(settings().getString("CountryPromo", "OTHER"));
    // Points into the local document. The delayed save captures only this and reads the copied
    // fields, so the document may go when the method returns.
    const MRM_Values& values = document->values(region);
    ApplyMirrored(*this, values, MirroredValues::booleans);
    ApplyMirrored(*this, values, MirroredValues::texts);
    ApplyMirrored(*this, values, MirroredValues::integers);
    DONTCHANCE = values.DONTCHANCE;
    invoke("SaveGameRemoteSettigs", 3.f, [this] { SaveGameRemoteSettigs(); });
    GameRemoteSettigsLoaded = true;
}

eng::Routine MainRemoteManager::CountDownForCheckGameSetting() {
    CountDownforTryAgainGameSettings = 60;
    while (CountDownforTryAgainGameSettings > 0) {
        co_await eng::WaitSeconds{1.f};
        --CountDownforTryAgainGameSettings;
        // Going from 60 to 1 takes 59 waits of 1 s, and getData waits 3 s more, which makes 62 s
        // between failure and new request. This countdown reaches 0 a second later, before that
        // request can fail and start another on the same field.
        if (CountDownforTryAgainGameSettings == 1) {
            startRoutine(getData(), "getData");
        }
    }
}

void MainRemoteManager::SaveGameRemoteSettigs() {
    if (!DONTCHANCE) {
        return;
    }
    StoreMirrored(settings(), *this, MirroredValues::booleans);
    StoreMirrored(settings(), *this, MirroredValues::texts);
    StoreMirrored(settings(), *this, MirroredValues::integers);
    // Written after the values, so the mark is not set ahead of what it vouches for.
    settings().setInt("SavedGameRemote", 1);
    RunPromoChain();
}

// DONTCHANCE is not read back: it keeps its current value, which later decides whether
// SaveLocalPromo stores what the chain fetches.
void MainRemoteManager::LoadGameRemoteSettings() {
    LoadMirrored(settings(), *this, MirroredValues::booleans);
    LoadMirrored(settings(), *this, MirroredValues::texts);
    LoadMirrored(settings(), *this, MirroredValues::integers);
    RunPromoChain();
}

void MainRemoteManager::RunPromoChain() {
    if (RandomPromoActive) {
        startRoutine(RandomPromo(), "RandomPromo");
        return;
    }
    if (GlobalPromoActive) {
        LocalPromojsonUrl = GlobalPromoURL;
    }
    // The chain runs again whenever a retry also fails and loads stored values; a local promo
    // already applied is then not downloaded again.
    if (!LocalPromoSettigsLoaded) {
        startRoutine(LocalPromo(), "LocalPromo");
    }
}

void MainRemoteManager::StartGoogleAds() {
    if (!GoogleAdsPrefab) {
        eng::logWarning("MainRemoteManager: no ad controller template to create");
        return;
    }
    engine().instantiate(GoogleAdsPrefab, eng::Vec3(0.f), eng::identityRotation());
}

void MainRemoteManager::ResetCountDownRewardAds() {
    CountDownfoRewardBetween = AdmobShowBetweenAds;
    startRoutine(CountdownRewardAds(), "CountdownRewardAds");
}

// Each run covers one second and starts its successor. From 2, the label shows "00:01" after 1 s
// and "00:00" after 2 s; a last run at 3 s writes "00:00" again and ends the chain.
eng::Routine MainRemoteManager::CountdownRewardAds() {
    co_await eng::WaitSeconds{1.f};
    if (CountDownfoRewardBetween <= 0) {
        DisplayTime(static_cast<float>(CountDownfoRewardBetween));
        co_return;
    }
    --CountDownfoRewardBetween;
    DisplayTime(static_cast<float>(CountDownfoRewardBetween));
    startRoutine(CountdownRewardAds(), "CountdownRewardAds");
}

void MainRemoteManager::DisplayTime(float seconds) {
    if (eng::Text* label = RewardCountDown.get()) {
        label->text = FormatCountdown(seconds);
    }
}

std::string MainRemoteManager::FormatCountdown(float seconds) {
    // Minutes do not roll over into hours and fractions are dropped: 3661.5 gives 61 and 1, shown
    // as "61:01".
    const int minutes = static_cast<int>(std::floor(seconds / 60.f));
    const int rest = static_cast<int>(std::floor(std::fmod(seconds, 60.f)));
    return twoDigits(minutes) + ":" + twoDigits(rest);
}

} // namespace game
