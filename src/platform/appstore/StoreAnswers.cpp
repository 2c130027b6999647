/*
 * Runs scripted answers at once or queues them.
 */
#include "platform/appstore/StoreAnswers.h"

#include <utility>

namespace eng {

void StoreAnswers::give(std::function<void()> answer) {
    if (atOnce) {
        answer();
    } else {
        held_.push_back(std::move(answer));
    }
}

void StoreAnswers::answerAll() {
    // Emptied first, so answers queued meanwhile wait for the next answerAll().
    std::vector<std::function<void()>> due = std::exchange(held_, {});
    for (auto& answer : due) {
        answer();
    }
}

} // namespace eng
