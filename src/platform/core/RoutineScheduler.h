#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Time;

// Runs the waiting routines and delayed calls of every component. Routines and calls belong to
// a component and end with it. Nothing here allocates once a level runs, apart from starting a
// routine or a delayed call. Main thread only.
class RoutineScheduler {
  public:
    // `lives` is the registry of the owners' engine.
    RoutineScheduler(const Time& time, const LifeRegistry& lives) : time_(time), lives_(lives) {}
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineId start(Component& owner, Routine routine, std::string_view name);
    void stop(const Component& owner, std::string_view name);
    void stop(RoutineId id);
    void stopAll(const Component& owner);
    bool isRunning(const Component& owner, std::string_view name) const;

    void invoke(Component& owner, std::string_view name, float seconds, std::function<void()> call);
    void cancelInvoke(const Component& owner, std::string_view name);
    void cancelAllInvokes(const Component& owner);
    bool isInvoking(const Component& owner, std::string_view name) const;

    // One pass of the player loop: resumes the routines whose wait is over, then runs the
    // delayed calls that are due.
    void resumeDue();
    int routineCount() const;

  private:
    struct RoutineEntry {
        const Component* owner = nullptr;
        LifeId ownerId{};
        Routine::Handle handle;
        std::string name;
        RoutineId id = 0;
        std::int64_t waitFrame = 0; // the frame in which the current wait began
        double wakeTime = 0.0;
        bool running = false;
        bool stopped = false;
    };
    struct DelayedCall {
        const Component* owner = nullptr;
        LifeId ownerId{};
        std::string name;
        double dueTime = 0.0;
        std::int64_t startFrame = 0;
        std::function<void()> call;
        bool cancelled = false;
    };

    void resume(std::size_t index);
    void finish(RoutineEntry& entry);
    bool ready(const RoutineEntry& entry) const;
    void compact();

    const Time& time_;
    const LifeRegistry& lives_;
    std::vector<RoutineEntry> routines_;
    std::vector<DelayedCall> calls_;
    RoutineId nextId_ = 1;
    bool removedSome_ = false;
};

} // namespace eng
