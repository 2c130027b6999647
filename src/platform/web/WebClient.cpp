#include "platform/web/WebClient.h"

#include "platform/web/WebAddress.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

namespace eng {

namespace {

CURLM* multiOf(void* handle) {
    return static_cast<CURLM*>(handle);
}

} // namespace

WebClient::WebClient() {
    static std::once_flag curlReady;
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    active_.reserve(16);
}

WebClient::~WebClient() {
    while (!active_.empty()) {
        WebRequest& request = *active_.back();
        request.fail(WebResult::Other, "cancelled: the web client was shut down");
        remove(request);
        request.client_ = nullptr;
    }
    curl_multi_cleanup(multiOf(multi_));
}

std::unique_ptr<WebRequest> WebClient::get(std::string url, WebContent content) {
    std::unique_ptr<WebRequest> request(new WebRequest(*this, std::move(url), content));
    if (!isWebAddress(request->url())) {
        request->fail(WebResult::Other, "not an http or https address");
        return request;
    }
    start(*request);
    return request;
}

void WebClient::start(WebRequest& request) {
    CURL* easy = curl_easy_init();
    request.easy_ = easy;
    request.cap_ =
        request.content_ == WebContent::Image ? limits_.maxImageBytes : limits_.maxTextBytes;
    curl_easy_setopt(easy, CURLOPT_URL, request.url_.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &request);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request.curlError_);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(limits_.maxRedirects));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits_.totalTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.cap_));
    curl_easy_setopt(easy, CURLOPT_USERAGENT, limits_.userAgent.c_str());
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, ""); // whatever curl can decode
    curl_multi_add_handle(multiOf(multi_), easy);
    active_.push_back(&request);
}

void WebClient::remove(WebRequest& request) {
    if (request.easy_ != nullptr) {
        curl_multi_remove_handle(multiOf(multi_), static_cast<CURL*>(request.easy_));
        curl_easy_cleanup(static_cast<CURL*>(request.easy_));
        request.easy_ = nullptr;
    }
    active_.erase(std::remove(active_.begin(), active_.end(), &request), active_.end());
}

void WebClient::poll() {
    if (active_.empty()) {
        return;
    }
    int running = 0;
    curl_multi_perform(multiOf(multi_), &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multiOf(multi_), &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        WebRequest* request = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
        const CURLcode code = message->data.result;
        request->finish(code);
        remove(*request);
    }
}

} // namespace eng
