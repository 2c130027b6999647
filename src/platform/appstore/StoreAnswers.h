#pragma once

#include <functional>
#include <vector>

namespace eng {

// The answers a scripted store service owes: given at once, or held until answerAll() when
// the test wants to look at the waiting state first.
class StoreAnswers {
  public:
    bool atOnce = true;

    void give(std::function<void()> answer);
    // Gives every held answer, oldest first.
    void answerAll();
    int held() const { return static_cast<int>(held_.size()); }

  private:
    std::vector<std::function<void()>> held_;
};

} // namespace eng
