#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <string>

namespace eng {
class GameObject;
class Image;
struct Picture;
} // namespace eng

namespace game {

// A promo button: shows a downloaded picture for its slot and opens the slot's link when
// tapped. The slot's picture and link come from the remote settings manager: one of the four
// drawn random promo entries while random promo is in use (the banner slot is then hidden), or
// the slot's fixed local promo values. The first request goes out a slot-dependent delay after
// start; a failed picture hides the button and is asked for again 4 s later, at most 10 times
// per start. All waits run on game time. The picture is published in the engine's pictures
// as "promo/<slot number>" (one name per slot, reused on every visit) and shown by `icon`.
class PromoAdsController : public eng::Component {
  public:
    enum SelectPromo : int { One = 0, Two = 1, Three = 2, Four = 3, BannerPromo = 4 };

    static inline eng::Ref<PromoAdsController> PAC; // the promo button that started last

    eng::Ref<eng::Image> icon; // shows the downloaded picture
    SelectPromo selectPromo = One;
    eng::Ref<eng::GameObject> iconGameObject; // the visible button: shown once a picture is in
    int CountDownforTryAgainShowPromo = 0; // seconds before the next picture request
    int TryAgainCount = 0; // picture retries made since start

    void onFirstRun() override;

    // Picks the picture and link of this button's slot and starts the picture download.
    void StartCallRequest();
    // Opens the slot's link in the browser (http and https only).
    void OpenURL();

    // Seconds from start to the first request of a slot; negative for a number that is no slot.
    static float StartDelay(SelectPromo slot);

  private:
    eng::Routine DownloadImage(std::string url);
    eng::Routine CountDownForCheckGameSetting();
    void ShowPicture(const eng::Picture& picture);
    void SetVisible(bool visible);
    void Download(const std::string& image, const std::string& link);
    // The name this slot's picture is published under.
    std::string PictureName() const;

    std::string OpenUrl; // the link opened on tap
};

} // namespace game
