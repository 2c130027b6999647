/*
 * Checks an address, remembers it and hands it to urlOpener or, without one, to xdg-open in a
 * child process. Success means the helper was started, not that a page was shown.
 */
#include "platform/core/Application.h"

#include "platform/log/Log.h"
#include "platform/web/WebAddress.h"

#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace eng {

namespace {

bool openWithSystemBrowser(const std::string& url) {
    char program[] = "xdg-open";
    char* argv[] = {program, const_cast<char*>(url.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program, nullptr, nullptr, argv, environ) != 0) {
        return false;
    }
    // Reap the helper when it exits so that no zombie is left behind.
    std::thread([child] {
        // waitpid blocks until the helper exits, so it runs on a detached thread instead of
        // holding up the caller.
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

} // namespace

bool Application::isWebAddress(std::string_view url) {
    // The eng:: qualifier is needed: the plain name would find this member again and recurse
    // without end.
    return eng::isWebAddress(url);
}

bool Application::openUrl(std::string_view url) {
    if (!isWebAddress(url)) {
        logWarning("Refusing to open '" + std::string(url) +
                   "': only http and https addresses are opened");
        return false;
    }
    lastOpenedUrl_ = std::string(url);
    const bool opened =
        urlOpener ? urlOpener(lastOpenedUrl_) : openWithSystemBrowser(lastOpenedUrl_);
    if (!opened) {
        logWarning("Could not open " + lastOpenedUrl_ + " in the system browser");
    }
    return opened;
}

} // namespace eng
