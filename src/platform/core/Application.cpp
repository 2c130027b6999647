#include "platform/core/Application.h"

#include "platform/log/Log.h"

#include <cctype>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace eng {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

bool openWithSystemBrowser(const std::string& url) {
    char program[] = "xdg-open";
    char* argv[] = {program, const_cast<char*>(url.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program, nullptr, nullptr, argv, environ) != 0) {
        return false;
    }
    // Reap the helper when it exits so that no zombie is left behind.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

} // namespace

bool Application::isWebAddress(std::string_view url) {
    std::string_view rest;
    if (startsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (startsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    if (rest.empty() || rest.front() == '/') {
        return false;
    }
    for (char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x21 || u == 0x7f) {
            return false; // spaces and control characters have no place in an address
        }
    }
    return true;
}

bool Application::openUrl(std::string_view url) {
    if (!isWebAddress(url)) {
        logLine("Refusing to open '" + std::string(url) +
                "': only http and https addresses are opened");
        return false;
    }
    lastOpenedUrl_ = std::string(url);
    const bool opened =
        urlOpener ? urlOpener(lastOpenedUrl_) : openWithSystemBrowser(lastOpenedUrl_);
    if (!opened) {
        logLine("Could not open " + lastOpenedUrl_ + " in the system browser");
    }
    return opened;
}

} // namespace eng
