#pragma once

#include "platform/core/Component.h"
#include "platform/locale/WordIDs.h"

#include <array>

namespace game {

// Reminders for a player who has not come back: each time the game goes to the background it
// replaces the app's pending notifications with the ladder of six reminders, 2 to 15 days
// ahead, in the language current at that moment; each return to the foreground cancels them.
class Notify : public eng::Component {
  public:
    struct Reminder {
        int days;
        eng::WordIDs title;
        eng::WordIDs text;
    };
    static constexpr int kReminderCount = 6;
    static const std::array<Reminder, kReminderCount> kLadder;

    void onApplicationPause(bool paused) override;
};

} // namespace game
