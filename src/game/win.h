#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>

namespace eng {
class GameObject;
}

namespace game {

// A level's result screen: shows levelbasarili when an object tagged "win" enters its trigger,
// records stars and completion in the level manager's profile, and offers the navigation of
// the result and pause panels as operations bound to buttons.
class win : public eng::Component {
  public:
    bool completeLevel = false; // Execute marks the current level completed
    int starsCount = 0; // Execute sets the level's booleans "star_1" .. "star_<starsCount>"
    eng::Ref<eng::GameObject> levelbasarili; // the level-successful object
    std::string rateUsUrl; // store page of this game, opened by rateus
    std::string moreGamesUrl; // the maker's store page, opened by moreoyun

    void onTriggerEnter(eng::Collider& other) override;

    void home(); // scene "Giris"
    void ciks(); // quit
    void sayacsil(); // deletes the stored delivery count "sayi"
    void yuksek(); // quality level 3
    void orta(); // quality level 2
    void dusuk(); // quality level 0
    void tekrargame(); // reloads the active scene by its build index
    void levelsec(); // scene "Level Selects"
    void rateus();
    void moreoyun();
    void serbest(); // scene "serbest"
    void levelatla(); // marks the current level completed, then level "Level Select"
    void Execute(); // stars and completion, then level "Level Select"
};

} // namespace game
