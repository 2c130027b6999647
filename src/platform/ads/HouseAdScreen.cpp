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
    return left > 0.f ? static_cast<int>(std::ceil(left)) : 0;
}

void HouseAdScreen::setPlayerCloses(bool playerCloses) {
    if (playerCloses_ == playerCloses) {
        return;
    }
    playerCloses_ = playerCloses;
    if (const auto backend = backend_.lock()) {
        backend->setPlayerCloses(playerCloses);
    }
}

void HouseAdScreen::close() {
    const auto backend = backend_.lock();
    if (card_ && card_->closable && backend) {
        backend->close(card_->ad.lock());
    }
}

void HouseAdScreen::clickBanner() {
    const auto backend = backend_.lock();
    if (banner_ && backend) {
        backend->click(banner_->ad.lock());
    }
}

} // namespace eng::ads
