#pragma once

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/web/PngEncoding.h"
#include "remote/PromoAdsController.h"
#include "remote/RemoteFixture.h"

#include <cstdint>
#include <string>

namespace game::test {

// The remote settings manager with promo buttons, pictures and promo documents served by the
// scripted loopback server. Entry k of a random promo list shows /random/k.png and links to
// https://promo.example/k.
class PromoFixture : public RemoteFixture {
  public:
    PromoFixture() { PromoAdsController::PAC = nullptr; }

    // A small PNG whose pixels all carry `shade`, so pictures can be told apart.
    static std::string png(std::uint8_t shade) {
        eng::Picture picture;
        picture.width = 4;
        picture.height = 4;
        picture.rgba.assign(4 * 4 * 4, shade);
        return eng::encodePng(picture);
    }

    static std::string picturePath(int entry) {
        return "/random/" + std::to_string(entry) + ".png";
    }
    static std::string link(int entry) { return "https://promo.example/" + std::to_string(entry); }

    // A random promo document whose OTHER list has `count` entries, each picture served.
    std::string randomDocument(int count) {
        std::string list;
        for (int entry = 0; entry < count; ++entry) {
            replies.set(picturePath(entry), {200, png(static_cast<std::uint8_t>(10 + entry))});
            list += std::string(entry > 0 ? ", " : "") + R"({"image": ")" +
                    replies.url(picturePath(entry)) + R"(", "url": ")" + link(entry) + R"("})";
        }
        return R"({"MRMRNDMOTHER": [)" + list + "]}";
    }

    // A promo button for `slot`: the controller on its own object and the visible button (an
    // image) as its child, shown as the scene sets it.
    PromoAdsController& addButton(PromoAdsController::SelectPromo slot, bool shown = true) {
        eng::GameObject& holder = object("Promo" + std::to_string(static_cast<int>(slot)));
        eng::GameObject& face = object("Icon", &holder);
        auto& button = holder.addComponent<PromoAdsController>();
        button.selectPromo = slot;
        button.icon = &face.addComponent<eng::Image>();
        button.iconGameObject = &face;
        face.setActive(shown);
        return button;
    }

    static bool shown(const PromoAdsController& button) {
        return button.iconGameObject.get()->activeSelf();
    }
    // The picture the button's icon shows, or null.
    const eng::Picture* picture(const PromoAdsController& button) const {
        const eng::PictureRegistry::Entry* entry =
            engine.pictures().find(button.icon.get()->sprite);
        return entry != nullptr ? &entry->picture : nullptr;
    }
    // The shade of the picture the button shows (see png()); -1 for none.
    int shadeShown(const PromoAdsController& button) const {
        const eng::Picture* shown = picture(button);
        return shown != nullptr && !shown->rgba.empty() ? shown->rgba[0] : -1;
    }
};

} // namespace game::test
