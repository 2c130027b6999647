/*
 * Holds the table that ties each control's description to the bindings working it, and turns those
 * bindings into text. The table stores pointers to members of the key record rather than key
 * codes, so the text follows whichever record is passed in and a changed binding needs no change
 * here.
 */
#include "app/ControlWords.h"

#include "platform/input/KeyNames.h"

namespace app {

namespace {

using KC = game::KeyController;

// In each ControlKey the key to hold comes first, nullptr when there is none, and the key itself
// second. An empty second ControlKey marks a row with a single key. Every row must set its first
// key, because controlKeyText() reads it unchecked.
constexpr ControlWords kControls[] = {
    {"Hand brake", {nullptr, &KC::handBrake}, {}},
    {"Horn", {nullptr, &KC::beepSound}, {}},
    {"Headlights on / off", {nullptr, &KC::headlinghts}, {}},
    {"Turn indicators on / off", {nullptr, &KC::turning}, {}},
    {"Truck body up / down", {nullptr, &KC::uPTruckLift}, {nullptr, &KC::downTruckLift}},
    {"Couple / uncouple the trailer", {nullptr, &KC::joinTrailer}, {}},
    {"Trailer covers open / closed", {nullptr, &KC::openTrailer}, {}},
    {"Outside / cabin camera", {nullptr, &KC::cameraCraneA_B}, {}},
    {"Free the mouse (hold)", {nullptr, &KC::cameraOnMouse}, {}},
    {"Crane mode on / off", {nullptr, &KC::onOffCrane}, {}},
    {"Release / stow the hook", {nullptr, &KC::onOffHook}, {}},
    {"Attach / release the cargo", {nullptr, &KC::cargoCapture}, {}},
    {"Slew left / right", {nullptr, &KC::rotationCraneLeft}, {nullptr, &KC::rotationCraneRight}},
    {"Boom up / down", {nullptr, &KC::arrowUp}, {nullptr, &KC::arrowDown}},
    {"Boom out / in", {&KC::arrow_AB, &KC::arrowForward_A}, {&KC::arrow_AB, &KC::arrowBack_B}},
    {"Rope down / up", {&KC::hook_AB, &KC::hookUp_A}, {&KC::hook_AB, &KC::hookDown_B}},
    {"Front-left foot up / down",
     {&KC::supportsFL_AB, &KC::supportsFL_A},
     {&KC::supportsFL_AB, &KC::supportsFL_B}},
    {"Front-right foot up / down",
     {&KC::supportsFR_AB, &KC::supportsFR_A},
     {&KC::supportsFR_AB, &KC::supportsFR_B}},
    {"Back-left foot up / down",
     {&KC::supportsBL_AB, &KC::supportsBL_A},
     {&KC::supportsBL_AB, &KC::supportsBL_B}},
    {"Back-right foot up / down",
     {&KC::supportsBR_AB, &KC::supportsBR_A},
     {&KC::supportsBR_AB, &KC::supportsBR_B}},
    {"Front-left beam out / in",
     {&KC::supportsLiftFL_AB, &KC::supportsLiftFL_A},
     {&KC::supportsLiftFL_AB, &KC::supportsLiftFL_B}},
    {"Front-right beam out / in",
     {&KC::supportsLiftFR_AB, &KC::supportsLiftFR_A},
     {&KC::supportsLiftFR_AB, &KC::supportsLiftFR_B}},
    {"Back-left beam out / in",
     {&KC::supportsLiftBL_AB, &KC::supportsLiftBL_A},
     {&KC::supportsLiftBL_AB, &KC::supportsLiftBL_B}},
    {"Back-right beam out / in",
     {&KC::supportsLiftBR_AB, &KC::supportsLiftBR_A},
     {&KC::supportsLiftBR_AB, &KC::supportsLiftBR_B}},
};

} // namespace

// The span views a constant table with static lifetime, so callers may keep it.
std::span<const ControlWords> craneLevelControls() {
    return kControls;
}

// `key.key` must not be null; only `held` is optional. With 1 held and = pressed, the result is "1
// + =".
std::string controlKeyText(const game::KeyController& keys, const ControlKey& key) {
    std::string text;
    if (key.held != nullptr) {
        text = eng::displayKeyName(keys.*key.held) + " + ";
    }
    return text + eng::displayKeyName(keys.*key.key);
}

std::string controlKeysText(const game::KeyController& keys, const ControlWords& row) {
    std::string text = controlKeyText(keys, row.first);
    // A null key, not a null `held`, tells that the row has no opposite motion; most two-key rows
    // have no held key either.
    if (row.second.key != nullptr) {
        text += " / " + controlKeyText(keys, row.second);
    }
    return text;
}

} // namespace app
