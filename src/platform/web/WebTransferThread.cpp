/*
 * Runs web transfers on one background thread around a single curl multi handle. Ownership travels
 * with the unique_ptr: submit puts a transfer in queued_, the loop moves it through starting_ into
 * running_, and finishEnded passes it to ended_ for collect. The hand-over lists and each stage
 * are touched under mutex_; running_, starting_ and cancelling_ belong to the thread and need no
 * lock. Stage tells cancel which list holds a transfer, so stage and list change together under
 * the lock.
 */
#include "platform/web/WebTransferThread.h"

#include <curl/curl.h>

#include <algorithm>

namespace eng {

namespace {

// The longest the thread sleeps with nothing to do; a hand-over wakes it at once.
constexpr int kIdleWaitMs = 1000;
constexpr std::size_t kTypicalTransfers = 16;

CURLM* multiOf(void* handle) {
    return static_cast<CURLM*>(handle);
}

// Matches by address, for unique_ptr and raw pointer entries alike. Callers use the result without
// testing for end(), so the transfer must be in the list.
template <typename List> auto findTransfer(List& list, const WebTransfer& transfer) {
    return std::find_if(list.begin(), list.end(),
                        [&](const auto& entry) { return &*entry == &transfer; });
}

} // namespace

WebTransferThread::WebTransferThread() : multi_(curl_multi_init()) {
    for (auto* list : {&queued_, &ended_, &running_, &starting_}) {
        list->reserve(kTypicalTransfers);
    }
    // These two trade buffers in takeHandOvers, so both get the capacity.
    cancelled_.reserve(kTypicalTransfers);
    cancelling_.reserve(kTypicalTransfers);
    thread_ = std::thread([this] { run(); });
}

WebTransferThread::~WebTransferThread() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // The flag is set before the wake-up, so the woken loop sees it; the join must come before the
    // cleanup because the thread still detaches its handles from multi_.
    curl_multi_wakeup(multiOf(multi_));
    thread_.join();
    curl_multi_cleanup(multiOf(multi_));
}

void WebTransferThread::submit(std::unique_ptr<WebTransfer> transfer) {
    {
        const std::lock_guard lock(mutex_);
        queued_.push_back(std::move(transfer));
    }
    // A wake-up sent while the loop is busy makes its next poll return at once, so a transfer
    // queued just after takeHandOvers does not wait out the idle time.
    curl_multi_wakeup(multiOf(multi_));
}

void WebTransferThread::cancel(WebTransfer& transfer) {
    {
        const std::lock_guard lock(mutex_);
        switch (transfer.stage) {
        case WebTransfer::Stage::Queued:
            queued_.erase(findTransfer(queued_, transfer));
            return;
        case WebTransfer::Stage::Finished:
            ended_.erase(findTransfer(ended_, transfer));
            return;
        case WebTransfer::Stage::Running:
            // The thread may be using this transfer without the lock, so it is only marked here.
            // The flag covers a transfer that ends before dropCancelled reaches it.
            transfer.cancelled = true;
            cancelled_.push_back(&transfer);
            break;
        }
    }
    curl_multi_wakeup(multiOf(multi_));
}

void WebTransferThread::collect(std::vector<std::unique_ptr<WebTransfer>>& ended) {
    if (!anyEnded_.load(std::memory_order_acquire)) {
        return;
    }
    const std::lock_guard lock(mutex_);
    // The swap gives the caller's buffer to ended_; entries left in it would be handed out a
    // second time.
    ended.swap(ended_);
    anyEnded_.store(false, std::memory_order_relaxed);
}

// Each turn: take what was handed over, move every transfer on, hand back those that ended,
// then sleep until a socket is ready, curl's next timeout or a wake-up.
void WebTransferThread::run() {
    while (takeHandOvers()) {
        startQueued();
        dropCancelled();
        int stillRunning = 0;
        curl_multi_perform(multiOf(multi_), &stillRunning);
        finishEnded();
        curl_multi_poll(multiOf(multi_), nullptr, 0, kIdleWaitMs, nullptr);
    }
    cancelling_.clear();
    dropRunning();
}

bool WebTransferThread::takeHandOvers() {
    const std::lock_guard lock(mutex_);
    if (stopping_) {
        return false;
    }
    for (auto& transfer : queued_) {
        transfer->stage = WebTransfer::Stage::Running;
        starting_.push_back(std::move(transfer));
    }
    queued_.clear();
    // cancelling_ was emptied by the last dropCancelled, so the swap also leaves cancelled_ empty.
    cancelling_.swap(cancelled_);
    return true;
}

void WebTransferThread::startQueued() {
    for (auto& transfer : starting_) {
        curl_multi_add_handle(multiOf(multi_), static_cast<CURL*>(transfer->open()));
        running_.push_back(std::move(transfer));
    }
    starting_.clear();
}

void WebTransferThread::dropCancelled() {
    for (WebTransfer* transfer : cancelling_) {
        const auto found = findTransfer(running_, *transfer);
        // The handle must leave the multi handle before the erase destroys its transfer.
        curl_multi_remove_handle(multiOf(multi_), static_cast<CURL*>(transfer->handle()));
        running_.erase(found);
    }
    cancelling_.clear();
}

void WebTransferThread::finishEnded() {
    int queuedMessages = 0;
    while (CURLMsg* message = curl_multi_info_read(multiOf(multi_), &queuedMessages)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        WebTransfer* ended = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &ended);
        // Removing the easy handle invalidates the message, so the code is copied out first.
        const CURLcode code = message->data.result;
        curl_multi_remove_handle(multiOf(multi_), message->easy_handle);
        const auto found = findTransfer(running_, *ended);
        std::unique_ptr<WebTransfer> transfer = std::move(*found);
        running_.erase(found);
        // Runs without the lock, so decoding a picture does not hold up submit or cancel. A cancel
        // arriving meanwhile still finds the stage Running and is noticed below.
        transfer->conclude(code);
        const std::lock_guard lock(mutex_);
        if (transfer->cancelled) {
            // The pointer has to go before the transfer is freed, or the next turn would pass a
            // dangling one to dropCancelled.
            cancelled_.erase(std::find(cancelled_.begin(), cancelled_.end(), transfer.get()));
            continue; // freed here: nobody waits for it
        }
        transfer->stage = WebTransfer::Stage::Finished;
        ended_.push_back(std::move(transfer));
        anyEnded_.store(true, std::memory_order_release);
    }
}

void WebTransferThread::dropRunning() {
    for (const auto& transfer : running_) {
        curl_multi_remove_handle(multiOf(multi_), static_cast<CURL*>(transfer->handle()));
    }
    running_.clear();
}

} // namespace eng
