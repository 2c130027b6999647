#pragma once

#include "app/ProgramOptions.h"

#include <filesystem>
#include <iosfwd>
#include <optional>

namespace app {

class GameWindow;

// The --screenshot picture of a windowed run: taken after the drawing of its frame (--frames,
// at least 1), before the swap. A run that ends before that frame, or a file that cannot be
// written, is an error (exit code 1) with one line.
class ScreenshotTaker {
  public:
    ScreenshotTaker(const ProgramOptions& options, const GameWindow& window, std::ostream& out);

    bool wanted() const { return !file_.empty(); }
    int frame() const { return frame_; }
    bool taken() const { return result_.has_value(); }

    // Called once a frame is drawn, `frame` counting from 1.
    void afterDrawing(int frame);
    // The exit code of a run that ended with `runResult` after `framesDrawn` frames: with a
    // picture wanted, whether it was written.
    int finish(int runResult, int framesDrawn) const;

  private:
    std::filesystem::path file_;
    int frame_;
    const GameWindow& window_;
    std::ostream& out_;
    std::optional<int> result_;
};

} // namespace app
