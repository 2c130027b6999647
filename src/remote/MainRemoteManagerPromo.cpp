/*
 * Downloads the local or random promo, copies the region's part into the manager's fields and
 * falls back to stored values on failure. RunPromoChain starts one of the two routines; a
 * successful apply schedules its follow-up 1 s later, SaveLocalPromo for the slots or RandomList
 * for the draw. Random picks are indices shared by Randomimage and Randomurl, so both lists must
 * be filled in step. The region is read from the settings at each apply.
 */
#include "remote/MainRemoteManager.h"

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "remote/MRM_JsonDataClass.h"
#include "remote/MirroredLocalPromo.h"
#include "remote/PromoAdsController.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

// The stored keys of the four picks, in pick order.
struct SavedPick {
    const char* image;
    const char* url;
};
// Slot n here belongs to pick n in SaveRandomPromo, and LoadRandomPromo appends in the same order.
// Changing a key loses what earlier runs stored under it.
constexpr std::array<SavedPick, 4> kSavedPicks{{
    {"SavedPromoOneImage", "SavedPromoOneURL"},
    {"SavedPromoTwoImage", "SavedPromoTwoURL"},
    {"SavedPromoThreeImage", "SavedPromoThreeURL"},
    {"SavedPromoFourImage", "SavedPromoFourURL"},
}};

void logFailure(const char* what, const eng::WebRequest& request) {
    eng::logLine(std::string(what) + " download failed (" + eng::webResultName(request.result()) +
                 "): " + request.error());
}

} // namespace

eng::Routine MainRemoteManager::LocalPromo() {
    eng::logLine("Local promo download from " + LocalPromojsonUrl);
    co_await eng::WaitSeconds{0.5f};
    const std::unique_ptr<eng::WebRequest> request = engine().web().get(LocalPromojsonUrl);
    co_await eng::WaitFor{*request};
    if (request->result() == eng::WebResult::Success) {
        ApplyLocalPromo(request->text());
        co_return;
    }
    logFailure("Local promo", *request);
    LocalPromoSettigsLoaded = false;
    // Reached on every result but success, unlike the random promo, which loads only after a
    // transfer failure. LocalPromoSaved is not consulted.
    LoadLocalPromo();
}

void MainRemoteManager::ApplyLocalPromo(std::string_view text) {
    const std::optional<MRM_JsonDataClass> document = MRM_JsonDataClass::FromJson(text);
    if (!document) {
        return; // not applied: the loaded flag keeps its value and nothing is loaded
    }
    const MRM_LocalPromo& promo = document->localPromo(
        MRM_JsonDataClass::RegionOf(settings().getString("CountryPromo", "OTHER")));
    ApplyMirrored(*this, promo, MirroredLocalPromo::booleans);
    ApplyMirrored(*this, promo, MirroredLocalPromo::texts);
    // DONTCHANCE is tested when the save runs, not here, so the slots are applied even when they
    // will not be stored.
    invoke("SaveLocalPromo", 1.f, [this] { SaveLocalPromo(); });
    LocalPromoSettigsLoaded = true;
}

void MainRemoteManager::SaveLocalPromo() {
    if (!DONTCHANCE) {
        return;
    }
    StoreMirrored(settings(), *this, MirroredLocalPromo::booleans);
    StoreMirrored(settings(), *this, MirroredLocalPromo::texts);
    // Comes last, so the mark follows the slots it stands for.
    settings().setInt("LocalPromoSaved", 1);
}

void MainRemoteManager::LoadLocalPromo() {
    LoadMirrored(settings(), *this, MirroredLocalPromo::booleans);
    LoadMirrored(settings(), *this, MirroredLocalPromo::texts);
}

eng::Routine MainRemoteManager::RandomPromo() {
    eng::logLine("Random promo download from " + RandomPromojsonUrl);
    co_await eng::WaitSeconds{0.5f};
    const std::unique_ptr<eng::WebRequest> request = engine().web().get(RandomPromojsonUrl);
    co_await eng::WaitFor{*request};
    if (request->result() == eng::WebResult::Success) {
        ApplyRandomPromo(request->text());
        co_return;
    }
    // Cleared for every unsuccessful result, while the stored picks are loaded only for a transfer
    // failure.
    RandomPromoSettigsLoaded = false;
    if (eng::isTransferFailure(request->result())) {
        logFailure("Random promo", *request);
        LoadRandomPromo();
    }
}

void MainRemoteManager::ApplyRandomPromo(std::string_view text) {
    const std::optional<MRM_JsonDataClass> document = MRM_JsonDataClass::FromJson(text);
    if (!document) {
        return; // not applied: the loaded flag keeps its value and nothing is loaded
    }
    const std::vector<MRM_RandomPromo>& entries = document->randomPromo(
        MRM_JsonDataClass::RegionOf(settings().getString("CountryPromo", "OTHER")));
    // The new entries replace the old ones at once, but the picks keep their old indices until
    // RandomList runs, so for that second a pick may lie past the end of a shorter list.
    Randomimage.clear();
    Randomurl.clear();
    for (const MRM_RandomPromo& entry : entries) {
        Randomimage.push_back(entry.image);
        Randomurl.push_back(entry.url);
    }
    invoke("RandomList", 1.f, [this] { RandomList(); });
    RandomPromoSettigsLoaded = true;
}

// Draws without replacement: uniqueNumbers holds the indices still free and finishedNumbers the
// drawn ones, in order. With five entries, a draw at position 2 takes index 2 and leaves 0, 1, 3,
// 4; a second draw at position 2 then takes index 3.
void MainRemoteManager::RandomList() {
    uniqueNumbers.clear();
    finishedNumbers.clear();
    const int count = static_cast<int>(Randomimage.size());
    for (int index = 0; index < count; ++index) {
        uniqueNumbers.push_back(index);
    }
    // Four distinct picks need four entries; below that, uniqueNumbers keeps all indices and
    // finishedNumbers stays empty.
    if (count < 4) {
        return;
    }
    for (int draw = 0; draw < 4; ++draw) {
        // The upper bound has to be exclusive, since the result indexes uniqueNumbers directly; it
        // shrinks by one with each draw.
        const int at = engine().random().range(0, static_cast<int>(uniqueNumbers.size()));
        finishedNumbers.push_back(uniqueNumbers[static_cast<std::size_t>(at)]);
        uniqueNumbers.erase(uniqueNumbers.begin() + at);
    }
    promoOne = finishedNumbers[0];
    promoTwo = finishedNumbers[1];
    promoThree = finishedNumbers[2];
    promoFour = finishedNumbers[3];
}

bool MainRemoteManager::HoldsRandomEntry(int pick) const {
    // The lists are public and could differ in length, so the shorter one sets the limit: with 3
    // pictures and 2 links, pick 2 is refused.
    const std::size_t entries = std::min(Randomimage.size(), Randomurl.size());
    return pick >= 0 && static_cast<std::size_t>(pick) < entries;
}

void MainRemoteManager::SaveRandomPromo() {
    const std::array<int, 4> picks{promoOne, promoTwo, promoThree, promoFour};
    // All four picks are checked before the first write, so a bad one leaves the previously stored
    // set whole instead of mixing old and new slots.
    for (const int pick : picks) {
        if (!HoldsRandomEntry(pick)) {
            eng::logWarning("Random promo picks not saved: pick " + std::to_string(pick) +
                            " names no entry of " + std::to_string(Randomimage.size()));
            return;
        }
    }
    for (std::size_t slot = 0; slot < picks.size(); ++slot) {
        const auto pick = static_cast<std::size_t>(picks[slot]);
        settings().setString(kSavedPicks[slot].image, Randomimage[pick]);
        settings().setString(kSavedPicks[slot].url, Randomurl[pick]);
    }
    settings().setInt("RandomPromoSaved", 1);
}

void MainRemoteManager::LoadRandomPromo() {
    // Starting from empty lists, the four stored pairs land at 0 to 3, matching the picks. The
    // size test keeps another failed download from appending them again.
    if (RandomPromoSaved && Randomimage.size() != 4) {
        promoOne = 0;
        promoTwo = 1;
        promoThree = 2;
        promoFour = 3;
        for (const SavedPick& saved : kSavedPicks) {
            Randomimage.push_back(settings().getString(saved.image, ""));
            Randomurl.push_back(settings().getString(saved.url, ""));
        }
    }
    PromoAdsController* button = PromoAdsController::PAC.get();
    // Also runs when nothing was appended: four entries from an earlier download are enough to
    // refresh the button.
    if (Randomimage.size() >= 4 && CheckGameObjects && button != nullptr) {
        button->StartCallRequest();
    }
}

} // namespace game
