#include "remote/MainRemoteManager.h"

#include "platform/log/Log.h"

namespace game {

// The seam to the promo buttons: their downloads (the LocalPromo and RandomPromo routines)
// start here once they exist.

void MainRemoteManager::StartLocalPromo() {
    eng::logLine("Local promo download from " + LocalPromojsonUrl);
}

void MainRemoteManager::StartRandomPromo() {
    eng::logLine("Random promo download from " + RandomPromojsonUrl);
}

} // namespace game
