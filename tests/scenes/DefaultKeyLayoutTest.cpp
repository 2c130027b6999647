/*
 * Checks the key layout that scenes::applyDefaultKeyLayout writes into a KeyController. A table
 * pairs each binding's name with a pointer to its field, so the tests can loop over the whole
 * record and judge a binding by its name's suffix. The fixture applies the layout to a fresh
 * record for each test. The tests then look for clashes between bindings, for the right use of the
 * shared pair keys, and for bindings that are empty or sit on a driving key.
 */
#include "scenes/DefaultKeyLayout.h"
#include "keys/KeyController.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using eng::KeyCode;
using game::KeyController;

// The name is more than a label for failure messages: the tests pick out pairs, modifiers and
// reserved bindings by its text, so it must match the field beside it.
struct Binding {
    const char* name;
    KeyCode KeyController::*field;
};

// All 49 bindings of the record.
const std::vector<Binding> kBindings{
    {"cameraOnMouse", &KeyController::cameraOnMouse},
    {"cameraCraneA_B", &KeyController::cameraCraneA_B},
    {"beepSound", &KeyController::beepSound},
    {"handBrake", &KeyController::handBrake},
    {"headlinghts", &KeyController::headlinghts},
    {"turning", &KeyController::turning},
    {"uPTruckLift", &KeyController::uPTruckLift},
    {"downTruckLift", &KeyController::downTruckLift},
    {"rotationCraneLeft", &KeyController::rotationCraneLeft},
    {"rotationCraneRight", &KeyController::rotationCraneRight},
    {"arrowUp", &KeyController::arrowUp},
    {"arrowDown", &KeyController::arrowDown},
    {"arrowForward_A", &KeyController::arrowForward_A},
    {"arrowBack_B", &KeyController::arrowBack_B},
    {"arrow_AB", &KeyController::arrow_AB},
    {"hookUp_A", &KeyController::hookUp_A},
    {"hookDown_B", &KeyController::hookDown_B},
    {"hook_AB", &KeyController::hook_AB},
    {"onOffHook", &KeyController::onOffHook},
    {"cargoCapture", &KeyController::cargoCapture},
    {"rotationHookLeft", &KeyController::rotationHookLeft},
    {"rotationHookRight", &KeyController::rotationHookRight},
    {"onOffCrane", &KeyController::onOffCrane},
    {"supportsFL_A", &KeyController::supportsFL_A},
    {"supportsFL_B", &KeyController::supportsFL_B},
    {"supportsFL_AB", &KeyController::supportsFL_AB},
    {"supportsFR_A", &KeyController::supportsFR_A},
    {"supportsFR_B", &KeyController::supportsFR_B},
    {"supportsFR_AB", &KeyController::supportsFR_AB},
    {"supportsBL_A", &KeyController::supportsBL_A},
    {"supportsBL_B", &KeyController::supportsBL_B},
    {"supportsBL_AB", &KeyController::supportsBL_AB},
    {"supportsBR_A", &KeyController::supportsBR_A},
    {"supportsBR_B", &KeyController::supportsBR_B},
    {"supportsBR_AB", &KeyController::supportsBR_AB},
    {"supportsLiftFL_A", &KeyController::supportsLiftFL_A},
    {"supportsLiftFL_B", &KeyController::supportsLiftFL_B},
    {"supportsLiftFL_AB", &KeyController::supportsLiftFL_AB},
    {"supportsLiftFR_A", &KeyController::supportsLiftFR_A},
    {"supportsLiftFR_B", &KeyController::supportsLiftFR_B},
    {"supportsLiftFR_AB", &KeyController::supportsLiftFR_AB},
    {"supportsLiftBL_A", &KeyController::supportsLiftBL_A},
    {"supportsLiftBL_B", &KeyController::supportsLiftBL_B},
    {"supportsLiftBL_AB", &KeyController::supportsLiftBL_AB},
    {"supportsLiftBR_A", &KeyController::supportsLiftBR_A},
    {"supportsLiftBR_B", &KeyController::supportsLiftBR_B},
    {"supportsLiftBR_AB", &KeyController::supportsLiftBR_AB},
    {"joinTrailer", &KeyController::joinTrailer},
    {"openTrailer", &KeyController::openTrailer},
};

// The size check comes first because text.size() - end.size() is unsigned and would wrap for a
// text shorter than the tail. The underscore in the tail matters: "hook_AB" against "_B" compares
// "AB" with "_B" and fails, so modifiers are not taken for second actions.
bool endsWith(const std::string& text, const char* tail) {
    const std::string end(tail);
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class DefaultKeyLayoutTest : public ::testing::Test {
  protected:
    DefaultKeyLayoutTest() { scenes::applyDefaultKeyLayout(keys); }
    // Reads the field through the member pointer, so one loop can visit fields that have nothing
    // in common but their type.
    KeyCode key(const Binding& binding) const { return keys.*binding.field; }
    KeyController keys;
};

TEST_F(DefaultKeyLayoutTest, EveryKeyHasOneBindingExceptTheSharedPairKeys) {
    ASSERT_EQ(kBindings.size(), 49u);
    // Turns the layout round, from key to the names that use it. An entry appears only when a name
    // is pushed, so names.front() and names.back() below never meet an empty list.
    std::map<KeyCode, std::vector<std::string>> users;
    for (const Binding& binding : kBindings) {
        users[key(binding)].push_back(binding.name);
    }
    for (const auto& [code, names] : users) {
        // These three codes are shared on purpose: None by the two reserved hook rotations, Equals
        // by the ten "_A" bindings and Minus by the ten "_B" ones. The other two tests check who
        // may use them.
        if (code == KeyCode::None || code == KeyCode::Equals || code == KeyCode::Minus) {
            continue;
        }
        EXPECT_EQ(names.size(), 1u) << "key " << static_cast<int>(code) << " is bound to "
                                    << names.front() << " and " << names.back();
    }
}

TEST_F(DefaultKeyLayoutTest, PairKeysServeExactlyTheModifiedMotions) {
    // '=' does the first action and '-' the second of every modified pair (a held number
    // key chooses the pair), and nothing else.
    for (const Binding& binding : kBindings) {
        SCOPED_TRACE(binding.name);
        const std::string name = binding.name;
        const bool pairFirst = endsWith(name, "_A");
        // cameraCraneA_B ends in "_B" by its spelling but has no "_A" partner, so it must not be
        // expected on the minus key.
        const bool pairSecond = endsWith(name, "_B") && name != "cameraCraneA_B";
        // Comparing two bools checks both directions: a pair binding must have the key, and a
        // binding outside the pairs must not.
        EXPECT_EQ(key(binding) == KeyCode::Equals, pairFirst);
        EXPECT_EQ(key(binding) == KeyCode::Minus, pairSecond);
    }
    // The modifiers are ten different keys.
    std::set<KeyCode> modifiers;
    for (const Binding& binding : kBindings) {
        if (endsWith(binding.name, "_AB")) {
            modifiers.insert(key(binding));
        }
    }
    // The set drops duplicates, so ten entries from the ten "_AB" names mean that no two share a
    // key. One of them could still be None, hence the separate check.
    EXPECT_EQ(modifiers.size(), 10u);
    EXPECT_EQ(modifiers.count(KeyCode::None), 0u);
}

TEST_F(DefaultKeyLayoutTest, OnlyTheReservedHookRotationIsUnassignedAndNoBindingTakesADrivingKey) {
    const std::set<KeyCode> driving{KeyCode::UpArrow,    KeyCode::DownArrow, KeyCode::LeftArrow,
                                    KeyCode::RightArrow, KeyCode::W,         KeyCode::A,
                                    KeyCode::S,          KeyCode::D,         KeyCode::Escape};
    for (const Binding& binding : kBindings) {
        SCOPED_TRACE(binding.name);
        const std::string name = binding.name;
        const bool reserved = name == "rotationHookLeft" || name == "rotationHookRight";
        // Holds both ways: the two reserved bindings must be None, and a None on another binding
        // fails too.
        EXPECT_EQ(key(binding) == KeyCode::None, reserved);
        EXPECT_EQ(driving.count(key(binding)), 0u);
    }
}

} // namespace
