#pragma once

#include "platform/web/WebTransfer.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

// The thread that runs a web client's transfers on one curl multi handle: it sleeps on their
// sockets (curl_multi_poll), moves them on and hands each one back when it ends, in the order
// they ended. Apart from the wake-up, every curl call on the transfers is made on it. The
// client's thread hands transfers over and collects the ended ones without waiting on the
// network.
class WebTransferThread {
  public:
    WebTransferThread();
    WebTransferThread(const WebTransferThread&) = delete;
    WebTransferThread& operator=(const WebTransferThread&) = delete;
    // Stops the thread and drops what is still in flight; never waits on a server.
    ~WebTransferThread();

    void submit(std::unique_ptr<WebTransfer> transfer);
    // Gives `transfer` up: it is freed here or on the thread, and never comes back.
    void cancel(WebTransfer& transfer);
    // Moves the ended transfers into `ended` (which must be empty), oldest first. One atomic
    // load and nothing else when none has ended.
    void collect(std::vector<std::unique_ptr<WebTransfer>>& ended);

  private:
    void run();
    // Takes the transfers handed over and those given up; false once the thread is stopping.
    bool takeHandOvers();
    void startQueued();
    void dropCancelled();
    void finishEnded();
    void dropRunning();

    void* multi_ = nullptr;
    std::atomic<bool> anyEnded_{false};

    std::mutex mutex_; // guards the hand-over lists, each transfer's stage and cancelled flag
    std::vector<std::unique_ptr<WebTransfer>> queued_;
    std::vector<WebTransfer*> cancelled_; // running ones, still in running_
    std::vector<std::unique_ptr<WebTransfer>> ended_;
    bool stopping_ = false;

    // The thread only.
    std::vector<std::unique_ptr<WebTransfer>> running_;
    std::vector<std::unique_ptr<WebTransfer>> starting_;
    std::vector<WebTransfer*> cancelling_;

    std::thread thread_; // last: starts once everything above exists
};

} // namespace eng
