/*
 * Connects a test's thread with the server's through two maps guarded by one mutex. The test fills
 * in replies with set() or setSequence() and reads counts with hits(); serve() counts the request,
 * picks the reply under the lock, and sends it after letting go.
 */
#pragma once

#include "support/LoopbackServer.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace eng::test {

// A loopback server whose replies a test sets per path while it runs: a status and a body,
// or one of the faults a real server shows, or a sequence of them (one per request, the last
// repeating). Every request is counted per path.
class ScriptedReplies {
  public:
    // Only None uses the reply's status; the body matters to None, Slow, Truncated and Dropped,
    // and the redirects ignore both.
    enum class Fault { None, Truncated, Dropped, Slow, RedirectLoop, RedirectToFtp };
    struct Reply {
        int status = 200;
        std::string body;
        Fault fault = Fault::None;
    };

    ScriptedReplies()
        : server_([this](httplib::Server& routes) {
              routes.Get(R"(/(.*))",
                         [this](const httplib::Request& request, httplib::Response& response) {
                             serve(request.path, response);
                         });
          }) {}

    void set(const std::string& path, Reply reply) { setSequence(path, {std::move(reply)}); }
    // Request k since this call gets replies[k]; later requests get the last one.
    void setSequence(const std::string& path, std::vector<Reply> replies) {
        std::lock_guard lock(mutex_);
        // Starts the path's sequence again from its first reply; the hit count is left as it was.
        replies_[path] = {std::move(replies), 0};
    }
    int hits(const std::string& path) const {
        std::lock_guard lock(mutex_);
        const auto found = hits_.find(path);
        return found == hits_.end() ? 0 : found->second;
    }
    std::string url(const std::string& path) const { return server_.url(path); }

  private:
    void serve(const std::string& path, httplib::Response& response) {
        Reply reply;
        {
            std::lock_guard lock(mutex_);
            ++hits_[path];
            const auto found = replies_.find(path);
            // The request has already been counted, so hits() includes those answered 404. Ruling
            // out an empty list also keeps size() - 1 below from wrapping around.
            if (found == replies_.end() || found->second.replies.empty()) {
                response.status = 404;
                return;
            }
            Sequence& sequence = found->second;
            // With two replies, requests 0, 1, 2 and 3 get entries 0, 1, 1 and 1. The entry is
            // copied, so a new script set meanwhile cannot change it.
            reply = sequence.replies[std::min(sequence.next, sequence.replies.size() - 1)];
            ++sequence.next;
        }
        switch (reply.fault) {
        case Fault::None:
            response.status = reply.status;
            response.set_content(reply.body, "application/json");
            break;
        case Fault::Slow:
            // Sleeps with the mutex released, so the test can still call set() and hits()
            // meanwhile.
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            response.set_content(reply.body, "application/json");
            break;
        case Fault::Truncated:
        case Fault::Dropped: {
            // For a 10-byte body the reply announces 11 bytes; Truncated sends 5 and Dropped none,
            // then returning false breaks the transfer off. The extra byte keeps the announced
            // length above what is sent, even for an empty body.
            const std::size_t sent = reply.fault == Fault::Truncated ? reply.body.size() / 2 : 0;
            response.set_content_provider(
                reply.body.size() + 1, "application/json",
                [body = reply.body, sent](std::size_t, std::size_t, httplib::DataSink& sink) {
                    sink.write(body.data(), sent);
                    return false;
                });
            break;
        }
        case Fault::RedirectLoop:
            // Each hop the client follows is a new request: it adds a hit and moves the sequence
            // on.
            response.set_redirect(path);
            break;
        case Fault::RedirectToFtp:
            response.set_redirect("ftp://127.0.0.1" + path);
            break;
        }
    }

    struct Sequence {
        std::vector<Reply> replies;
        std::size_t next = 0;
    };

    mutable std::mutex mutex_;
    std::map<std::string, Sequence> replies_;
    std::map<std::string, int> hits_;
    // Declared last: its thread starts once the mutex and maps exist, and is joined before they
    // are destroyed.
    LoopbackServer server_;
};

} // namespace eng::test
