/*
 * Takes one picture of a run and turns its outcome into an exit code: afterDrawing stores 0 or 1
 * in result_, and finish reads it once the run is over.
 */
#include "app/ScreenshotTaker.h"

#include "app/GameWindow.h"
#include "app/Screenshot.h"

#include <algorithm>
#include <ostream>

namespace app {

ScreenshotTaker::ScreenshotTaker(const ProgramOptions& options, const GameWindow& window,
                                 std::ostream& out)
    : file_(options.screenshot), frame_(std::max(options.frames, 1)), window_(window), out_(out) {}

void ScreenshotTaker::afterDrawing(int frame) {
    // A failed write also sets result_, so there is one attempt and no retry.
    if (!wanted() || taken() || frame != frame_) {
        return;
    }
    // The size is read from the window now, so a resize before this frame is respected.
    result_ = writeScreenshot(file_, window_.width(), window_.height()) ? 0 : 1;
    if (*result_ == 0) {
        out_ << "screenshot written to " << file_.string() << '\n';
    }
}

int ScreenshotTaker::finish(int runResult, int framesDrawn) const {
    if (!wanted()) {
        return runResult;
    }
    if (!taken()) {
        out_ << "cranesim: no screenshot: the run ended after " << framesDrawn
             << " frames, before frame " << frame_ << '\n';
        return 1;
    }
    return *result_;
}

} // namespace app
