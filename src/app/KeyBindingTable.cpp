/*
 * Maps control names to members of game::KeyController, so that a binding can be found from text.
 * Both functions read one constant table: keyBindings exposes it in order, and findKeyBinding
 * searches it without regard to case. Neither needs a KeyController, since an entry holds a
 * pointer to member for the caller to apply to an object.
 */
#include "app/KeyBindingTable.h"

#include <algorithm>
#include <cctype>

namespace app {

namespace {

using KC = game::KeyController;

// Each name repeats its member's spelling exactly, headlinghts included, and a member without a
// row cannot be found by name. Names must differ by more than case, or the later row is never
// reached.
constexpr KeyBinding kBindings[] = {
    {"cameraOnMouse", &KC::cameraOnMouse},
    {"cameraCraneA_B", &KC::cameraCraneA_B},
    {"beepSound", &KC::beepSound},
    {"handBrake", &KC::handBrake},
    {"headlinghts", &KC::headlinghts},
    {"turning", &KC::turning},
    {"uPTruckLift", &KC::uPTruckLift},
    {"downTruckLift", &KC::downTruckLift},
    {"rotationCraneLeft", &KC::rotationCraneLeft},
    {"rotationCraneRight", &KC::rotationCraneRight},
    {"arrowUp", &KC::arrowUp},
    {"arrowDown", &KC::arrowDown},
    {"arrowForward_A", &KC::arrowForward_A},
    {"arrowBack_B", &KC::arrowBack_B},
    {"arrow_AB", &KC::arrow_AB},
    {"hookUp_A", &KC::hookUp_A},
    {"hookDown_B", &KC::hookDown_B},
    {"hook_AB", &KC::hook_AB},
    {"onOffHook", &KC::onOffHook},
    {"cargoCapture", &KC::cargoCapture},
    {"rotationHookLeft", &KC::rotationHookLeft},
    {"rotationHookRight", &KC::rotationHookRight},
    {"onOffCrane", &KC::onOffCrane},
    {"supportsFL_A", &KC::supportsFL_A},
    {"supportsFL_B", &KC::supportsFL_B},
    {"supportsFL_AB", &KC::supportsFL_AB},
    {"supportsFR_A", &KC::supportsFR_A},
    {"supportsFR_B", &KC::supportsFR_B},
    {"supportsFR_AB", &KC::supportsFR_AB},
    {"supportsBL_A", &KC::supportsBL_A},
    {"supportsBL_B", &KC::supportsBL_B},
    {"supportsBL_AB", &KC::supportsBL_AB},
    {"supportsBR_A", &KC::supportsBR_A},
    {"supportsBR_B", &KC::supportsBR_B},
    {"supportsBR_AB", &KC::supportsBR_AB},
    {"supportsLiftFL_A", &KC::supportsLiftFL_A},
    {"supportsLiftFL_B", &KC::supportsLiftFL_B},
    {"supportsLiftFL_AB", &KC::supportsLiftFL_AB},
    {"supportsLiftFR_A", &KC::supportsLiftFR_A},
    {"supportsLiftFR_B", &KC::supportsLiftFR_B},
    {"supportsLiftFR_AB", &KC::supportsLiftFR_AB},
    {"supportsLiftBL_A", &KC::supportsLiftBL_A},
    {"supportsLiftBL_B", &KC::supportsLiftBL_B},
    {"supportsLiftBL_AB", &KC::supportsLiftBL_AB},
    {"supportsLiftBR_A", &KC::supportsLiftBR_A},
    {"supportsLiftBR_B", &KC::supportsLiftBR_B},
    {"supportsLiftBR_AB", &KC::supportsLiftBR_AB},
    {"joinTrailer", &KC::joinTrailer},
    {"openTrailer", &KC::openTrailer},
};

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal takes its length from a alone and would read
    // past a shorter b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for most negative values, which a plain char may hold, hence
               // the casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

std::span<const KeyBinding> keyBindings() {
    return kBindings;
}

const KeyBinding* findKeyBinding(std::string_view name) {
    for (const KeyBinding& binding : kBindings) {
        if (equalsIgnoringCase(binding.name, name)) {
            // Points into the static table, so it stays valid for the whole run. HANDBRAKE finds
            // handBrake, but handBrak finds nothing, as the whole name must match.
            return &binding;
        }
    }
    return nullptr;
}

} // namespace app
