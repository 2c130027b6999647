#pragma once

#include "platform/math/Types.h"

#include <chrono>
#include <string>

namespace eng {

// The small icon a notification shows beside its title; Bell is the facility's first kind.
enum class SmallIconKind { Bell = 0 };

// One notification to show after a delay, with the app's icon, sound, vibration and light.
struct LocalNotification {
    std::string title;
    std::string text;
    std::chrono::seconds delay{0}; // from the moment it is scheduled
    Vec4 smallIconColour{1.f, 1.f, 1.f, 1.f}; // red, green, blue, alpha in 0..1
    SmallIconKind smallIconKind = SmallIconKind::Bell;
};

} // namespace eng
