/*
 * Checks the menu's promo buttons over two launches that share one data folder. prepare() writes
 * the promo documents, starts a local server for them and records opened links instead of
 * following them. update() waits for the picks to be drawn, reloads the menu, compares the tiles
 * with the manager, the server and the stored settings, then shuts the engine down. A second
 * launch, whose services all fail, must show the same pictures and links from storage. Each check
 * returns an empty text on success, and finish() turns that text into the result.
 */
#include "scenarios/PromoButtonsRun.h"

#include "app/ServiceConfig.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "remote/MainRemoteManager.h"
#include "scenarios/ScriptedPlayer.h"
#include "scenarios/ServicesLaunch.h"
#include "scenes/menu/PromoKit.h"
#include "servicesserver/ServicesServer.h"

#include <fstream>
#include <optional>
#include <set>

namespace app {

namespace {

constexpr const char* kMenu = "Giris";
// More entries than the four tiles, so which ones were picked has to be read from the manager.
constexpr int kEntries = 6;
// In slot order; they are also part of the setting names, as in "SavedPromoOneImage".
constexpr const char* kPickNames[] = {"One", "Two", "Three", "Four"};

// Random promo on for the USA region, with six entries served by the reference server.
void writeDocuments(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    // Each stream is a temporary that closes at the end of its statement, so the documents are
    // complete on disk before the server is created.
    std::ofstream(folder / "settings.json")
        << R"({"US": {"RandomPromoActive": true, "DONTCHANCE": true}})";
    std::ofstream(folder / "localpromo.json") << "{}";
    std::string list;
    for (int entry = 1; entry <= kEntries; ++entry) {
        // Entry 2 becomes "{base}/promo/random2.png" with the link "{base}/promo/random2-us.html".
        // The later checks expect the manager's picture addresses to start with the server's base
        // address.
        const std::string name = "{base}/promo/random" + std::to_string(entry);
        list += std::string(entry > 1 ? ", " : "") + R"({"image": ")" + name +
                R"(.png", "url": ")" + name + R"(-us.html"})";
    }
    std::ofstream(folder / "randompromo.json") << R"({"MRMRNDMUS": [)" + list + "]}";
}

std::string iconOf(int slot) {
    // Slots 0 to 3 are the promo tiles; slot 4 is the banner.
    return std::string(scenes::promo_buttons::kSlots[slot]) + "/Icon";
}

// What the player sees of a tile and what tapping it opens; nothing when the tile is hidden
// or shows no picture.
std::optional<PromoButtonsRun::Tile> look(eng::Engine& engine, int slot,
                                          std::vector<std::string>& opened) {
    const eng::GameObject* tile = ScriptedPlayer::see(engine, iconOf(slot));
    const eng::Image* image = tile != nullptr ? tile->getComponent<eng::Image>() : nullptr;
    const eng::PictureRegistry::Entry* picture =
        image != nullptr ? engine.pictures().find(image->sprite) : nullptr;
    if (picture == nullptr) {
        return std::nullopt;
    }
    // Emptied first so that the one link found afterwards belongs to this click. A click that
    // opens no link or several counts as a failed look.
    opened.clear();
    if (!ScriptedPlayer::click(engine, iconOf(slot)) || opened.size() != 1) {
        return std::nullopt;
    }
    // The pixels are copied, so the tile can still be compared after the engine that drew it has
    // shut down.
    return PromoButtonsRun::Tile{picture->picture.rgba, opened.front()};
}

void collectLinks(eng::Engine& engine, std::vector<std::string>& opened) {
    // Keeps a reference to the list, which therefore has to outlive the engine. Each engine needs
    // its own call.
    engine.application().urlOpener = [&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    };
}

} // namespace

PromoButtonsRun::PromoButtonsRun() = default;
PromoButtonsRun::~PromoButtonsRun() = default;

void PromoButtonsRun::prepare(eng::Engine& engine) {
    const std::filesystem::path folder = engine.settings().file().parent_path();
    if (folder.empty()) {
        // Leaves documents_ empty, which is the sign update() tests before it touches the server.
        return; // update() reports it
    }
    documents_ = folder / "promo-documents";
    writeDocuments(documents_);
    services::ServicesServerOptions options;
    options.country = "US";
    options.documents = documents_;
    server_ = std::make_unique<services::ServicesServer>(options);
    // The services can be redirected only once the server exists, as the address comes from it.
    engine.web().services() = servicesUnder(server_->baseUrl());
    collectLinks(engine, opened_);
}

ScenarioStatus PromoButtonsRun::update(eng::Engine& engine, eng::ScriptedInputSource&) {
    if (documents_.empty()) {
        return finish("needs a data folder: the stored picks must survive a restart");
    }
    if (!server_->running()) {
        return finish("the reference server did not start: " + server_->error());
    }
    waitForReplies(engine);
    const double now = engine.time().time();
    if (phase_ == Phase::FirstVisit) {
        const game::MainRemoteManager* manager = game::MainRemoteManager::MRM.get();
        // Four finished numbers mean that all four picks have been drawn. The 15 seconds run on
        // the engine's clock from its start.
        if (manager == nullptr || manager->finishedNumbers.size() != 4) {
            return now < 15.0 ? ScenarioStatus::Running
                              : finish("the random promo entries were not drawn within 15 s");
        }
        // On this first visit the draw has only just ended, so neither the tiles nor the banner
        // may be visible yet.
        for (int slot = 0; slot < 5; ++slot) {
            if (ScriptedPlayer::see(engine, iconOf(slot)) != nullptr) {
                return finish("a promo button showed before the promo values arrived");
            }
        }
        engine.scenes().load(kMenu); // back in the menu, as after a level
        phase_ = Phase::SecondVisit;
        visitStart_ = now;
        return ScenarioStatus::Running;
    }
    // Gives the reloaded menu four seconds of game time to show its tiles before they are judged.
    if (now - visitStart_ < 4.0) {
        return ScenarioStatus::Running;
    }
    if (std::string problem = checkSecondVisit(engine); !problem.empty()) {
        return finish(problem);
    }
    // The first launch is closed before the second one opens the same folder, so the second can
    // only know the picks through what was stored.
    engine.shutdown();
    return finish(relaunch(engine));
}

std::string PromoButtonsRun::checkSecondVisit(eng::Engine& engine) {
    const game::MainRemoteManager* manager = game::MainRemoteManager::MRM.get();
    if (manager == nullptr || manager->Randomurl.size() != kEntries) {
        return "the manager does not hold the six random promo entries";
    }
    // The order must match kPickNames and the slots, since one index is used for all three. Each
    // value is an index into the manager's lists of pictures and links.
    const int picks[] = {manager->promoOne, manager->promoTwo, manager->promoThree,
                         manager->promoFour};
    std::set<std::vector<unsigned char>> pictures;
    for (int slot = 0; slot < 4; ++slot) {
        const std::string tile = kPickNames[slot];
        const std::optional<Tile> seen = look(engine, slot, opened_);
        if (!seen) {
            return "tile " + tile + " shows no picture";
        }
        const auto pick = static_cast<std::size_t>(picks[slot]);
        if (seen->link != manager->Randomurl[pick]) {
            return "tile " + tile + " opens " + seen->link + ", not its pick's link";
        }
        // Cuts the base address off, leaving a path such as "/promo/random3.png", the form in
        // which the server counts its hits.
        const std::string picturePath =
            manager->Randomimage[pick].substr(server_->baseUrl().size());
        if (server_->hits(picturePath) < 1) {
            return "tile " + tile + "'s pick " + picturePath + " was never downloaded";
        }
        const eng::StoredSettings& stored = engine.settings();
        if (stored.getString("SavedPromo" + tile + "Image") != manager->Randomimage[pick] ||
            stored.getString("SavedPromo" + tile + "URL") != manager->Randomurl[pick]) {
            return "pick " + tile + " is not stored";
        }
        // The set drops equal pictures, so a size of four after the loop proves that no two tiles
        // look the same.
        pictures.insert(seen->pixels);
        // Kept as the reference that relaunch() compares the second launch with.
        tiles_[static_cast<std::size_t>(slot)] = *seen;
    }
    if (pictures.size() != 4) {
        return "the four tiles do not show four distinct pictures";
    }
    if (ScriptedPlayer::see(engine, iconOf(4)) != nullptr) {
        return "the banner shows while random promo is in use";
    }
    if (engine.settings().getInt("RandomPromoSaved") != 1) {
        return "\"RandomPromoSaved\" is not 1";
    }
    return {};
}

std::string PromoButtonsRun::relaunch(eng::Engine& engine) {
    const std::filesystem::path folder = engine.settings().file().parent_path();
    // The same server stays up, but every service address now lies under a path for HTTP status
    // 503, so no fresh promo documents can arrive.
    ServicesLaunch second(folder, servicesUnder(server_->baseUrl() + "/fault/status/503"));
    collectLinks(second.engine(), opened_);
    second.run(4.5f);
    // Fetched again, because the second launch has its own manager.
    const game::MainRemoteManager* manager = game::MainRemoteManager::MRM.get();
    // Four pictures instead of six, with the loaded flag still off, show that the list came from
    // the stored picks.
    if (manager == nullptr || manager->RandomPromoSettigsLoaded ||
        manager->Randomimage.size() != 4) {
        return "the relaunch did not fall back to the four stored picks";
    }
    // Only the first three tiles must be hidden at this point. The fourth starts last and already
    // finds the stored picks, so it is checked separately below.
    for (int slot = 0; slot < 3; ++slot) {
        if (ScriptedPlayer::see(second.engine(), iconOf(slot)) != nullptr) {
            return "after the relaunch tile " + std::string(kPickNames[slot]) +
                   " shows before the menu is visited again";
        }
    }
    std::optional<Tile> last = look(second.engine(), 3, opened_);
    if (!last || last->pixels != tiles_[3].pixels || last->link != tiles_[3].link) {
        return "after the relaunch the last button to start does not show its stored pick";
    }
    // Visiting the menu again starts the tiles with the stored picks in place, so now all four
    // must match the first launch.
    second.engine().scenes().load(kMenu);
    second.run(4.2f);
    for (int slot = 0; slot < 4; ++slot) {
        const std::optional<Tile> seen = look(second.engine(), slot, opened_);
        const Tile& before = tiles_[static_cast<std::size_t>(slot)];
        if (!seen || seen->pixels != before.pixels || seen->link != before.link) {
            return "after the relaunch tile " + std::string(kPickNames[slot]) +
                   " does not show its stored pick";
        }
    }
    if (ScriptedPlayer::see(second.engine(), iconOf(4)) != nullptr) {
        return "after the relaunch the banner shows";
    }
    return {};
}

// An empty text means success. Either way the run is marked as done, which is why summary() looks
// at the failure text first.
ScenarioStatus PromoButtonsRun::finish(std::string failure) {
    failure_ = std::move(failure);
    done_ = true;
    return failure_.empty() ? ScenarioStatus::Succeeded : ScenarioStatus::Failed;
}

std::string PromoButtonsRun::summary(const eng::Engine&) const {
    if (!failure_.empty()) {
        return failure_;
    }
    return done_ ? "four distinct picks of six shown with their links and stored, the banner "
                   "hidden; the relaunch with the documents failing showed the stored picks"
                 : "not finished";
}

} // namespace app
