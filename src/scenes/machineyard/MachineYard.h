#pragma once

#include "platform/core/Engine.h"
#include "scenes/truckcrane/ButtonBindings.h"
#include "scenes/truckcrane/Widgets.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Camera;
}

namespace scenes {

class GoalBay;

// The yard the articulated machines work in: ground, sun, concrete blocks to push and lift, a
// marked bay that counts the blocks brought into it, and the heads-up display (title, task
// and count, the finish panel, Menu and the button to the other machine's yard). Metres,
// canvas pixels of the 1280 x 720 screen.
struct YardSettings {
    std::string_view title;
    std::string_view otherScene; // loaded by the button at the top right
    std::string_view otherLabel;
    std::string_view task; // one line under the title
    std::string_view keysHint; // one line at the bottom of the screen
    std::vector<eng::Vec3> blocks; // ground positions
    // Beams resting on two trestles each (ground positions of the middle), for a loader to
    // slide its bucket under, lift and carry; they count in the bay as blocks do.
    std::vector<eng::Vec3> beams;
    eng::Vec3 bayCenter{0.f};
    eng::Vec3 baySize{6.f, 2.f, 6.f};
    int target = 2;
};

struct YardParts {
    GoalBay* bay = nullptr;
    eng::GameObject* hud = nullptr; // canvas root of the level's widgets
    eng::GameObject* swipePanel = nullptr; // screen-wide, under every widget
};

// Object names the yard's players look for.
namespace yard_names {
inline constexpr const char* kBay = "GoalBay";
inline constexpr const char* kFinish = "YardComplete";
inline constexpr const char* kMenuButton = "YardMenuButton";
inline constexpr const char* kOtherButton = "OtherMachineButton";
inline constexpr const char* kSwipePanel = "SwipePanel";
inline constexpr const char* kBlockPrefix = "Block";
inline constexpr const char* kBeamPrefix = "Beam";
} // namespace yard_names

inline constexpr eng::Vec3 kBlockSize{0.8f, 0.6f, 0.8f};
inline constexpr eng::Vec3 kBeamSize{3.8f, 0.3f, 0.5f};
inline constexpr float kTrestleHeight = 0.35f; // the gap a bucket floor slides into
inline constexpr float kTrestleSpacing = 3.5f; // between their centres, wider than a bucket

// The swipe panel goes first, so every later widget lies over it.
YardParts buildMachineYard(eng::Engine& engine, const YardSettings& settings);

// The swipe-snap follow camera behind `machine`: its pivot rides on the machine at
// `pivotHeight`, Q / E and horizontal swipes on the yard's swipe panel turn the view by quarter
// turns. Returns the camera.
eng::Camera& addFollowCamera(eng::Engine& engine, const YardParts& yard, eng::GameObject& machine,
                             float pivotHeight, float distance, float height);

// A labelled hold button: `start` while pressed, `stop` on release.
template <class T>
eng::Button& holdButton(eng::Engine& engine, eng::GameObject& group, const std::string& name,
                        eng::Vec2 centre, std::string_view label, T& target, void (T::*start)(),
                        void (T::*stop)()) {
    eng::Button& made = widgets::button(engine, name, group, centre, {96.f, 34.f}, label);
    bindHold(made, target, start, stop);
    return made;
}

} // namespace scenes
