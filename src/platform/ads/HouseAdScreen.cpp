/*
 * Answers the window's questions about the card and passes the player's actions to the backend.
 * Backend and ad are held weakly, so each action locks them first and does nothing if either is
 * gone.
 */
#include "platform/ads/HouseAdScreen.h"

#include "platform/ads/HouseAdsBackend.h"

#include <cmath>

namespace eng::ads {

int HouseAdScreen::countdownSeconds() const {
    if (!card_ || !card_->rewarded || card_->closable) {
        return 0;
    }
    const float left =
        std::chrono::duration<float>(card_->rewardAt - std::chrono::steady_clock::now()).count();
    // Rounds up, so 2.1 seconds left shows 3 and zero appears only at the end.
    return left > 0.f ? static_cast<int>(std::ceil(left)) : 0;
}

void HouseAdScreen::setPlayerCloses(bool playerCloses) {
    // An unset optional differs from both values, so the first call gets through.
    if (playerCloses_ == playerCloses) {
        return;
    }
    // Stored even without a backend, so attach() can pass it on later.
    playerCloses_ = playerCloses;
    if (const auto backend = backend_.lock()) {
        backend->setPlayerCloses(playerCloses);
    }
}

void HouseAdScreen::close() {
    const auto backend = backend_.lock();
    const auto ad = card_ && card_->closable ? card_->ad.lock() : nullptr;
    if (backend && ad) {
        backend->close(ad);
    }
}

void HouseAdScreen::clickBanner() {
    const auto backend = backend_.lock();
    const auto ad = banner_ ? banner_->ad.lock() : nullptr;
    if (backend && ad) {
        backend->click(ad);
    }
}

} // namespace eng::ads
