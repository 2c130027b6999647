#pragma once

#include "app/Scenario.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace services {
class ServicesServer;
}

namespace app {

// "promo-buttons": random promo switched on, with six entries for the player's region (the
// lookup says "US"). The first visit to the menu asks before the promo values arrive, so its
// buttons hide; the entries arrive and four are drawn. Back in the menu, the four tiles show
// four distinct pictures that open their own links, the banner stays hidden and the four
// picks are stored. A relaunch whose documents fail (the services answer 503, the pictures
// are still served) falls back to the stored picks: the last button to start shows its pick
// at once, and the next visit to the menu shows all four as before. Needs a fresh data
// folder.
class PromoButtonsRun : public Scenario {
  public:
    PromoButtonsRun();
    ~PromoButtonsRun() override;

    std::string_view name() const override { return "promo-buttons"; }
    std::string_view scene() const override { return "Giris"; }
    void prepare(eng::Engine& engine) override;
    ScenarioStatus update(eng::Engine& engine, eng::ScriptedInputSource& input) override;
    std::string summary(const eng::Engine& engine) const override;

    // What a tile shows to the player: its picture's pixels and the link a tap opens.
    struct Tile {
        std::vector<unsigned char> pixels;
        std::string link;
    };

  private:
    enum class Phase { FirstVisit, SecondVisit };
    std::string checkSecondVisit(eng::Engine& engine);
    std::string relaunch(eng::Engine& engine);
    ScenarioStatus finish(std::string failure);

    std::unique_ptr<services::ServicesServer> server_;
    std::filesystem::path documents_;
    Phase phase_ = Phase::FirstVisit;
    double visitStart_ = 0.0;
    std::vector<std::string> opened_; // links the taps opened
    std::array<Tile, 4> tiles_; // what the second visit showed, tile One to Four
    std::string failure_;
    bool done_ = false;
};

} // namespace app
