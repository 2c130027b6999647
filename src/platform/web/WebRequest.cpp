#include "platform/web/WebRequest.h"

#include "platform/web/WebClient.h"

#include <curl/curl.h>
#include <stb_image.h>

namespace eng {

namespace {

// Curl codes that mean the address itself cannot be used.
bool isAddressFault(CURLcode code) {
    return code == CURLE_URL_MALFORMAT;
}

bool isOverCap(CURLcode code, bool overCap) {
    return code == CURLE_FILESIZE_EXCEEDED || (code == CURLE_WRITE_ERROR && overCap);
}

} // namespace

WebRequest::WebRequest(WebClient& client, std::string url, WebContent content)
    : client_(&client), url_(std::move(url)), content_(content) {}

WebRequest::~WebRequest() {
    release();
}

void WebRequest::release() {
    if (client_ != nullptr && easy_ != nullptr) {
        client_->remove(*this);
    }
}

std::size_t WebRequest::receive(char* data, std::size_t size, std::size_t count, void* self) {
    auto& request = *static_cast<WebRequest*>(self);
    const std::size_t bytes = size * count;
    if (request.body_.size() + bytes > request.cap_) {
        request.overCap_ = true;
        return 0; // curl stops the transfer with a write error
    }
    request.body_.append(data, bytes);
    return bytes;
}

void WebRequest::fail(WebResult result, std::string why) {
    result_ = result;
    error_ = std::move(why);
    body_.clear();
    picture_ = {};
}

void WebRequest::finish(int curlCode) {
    const auto code = static_cast<CURLcode>(curlCode);
    curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_RESPONSE_CODE, &responseCode_);
    if (code != CURLE_OK) {
        const std::string why = curlError_[0] != '\0' ? curlError_ : curl_easy_strerror(code);
        if (isOverCap(code, overCap_)) {
            fail(WebResult::DataProcessingError,
                 "reply larger than " + std::to_string(cap_) + " bytes");
        } else if (isAddressFault(code)) {
            fail(WebResult::Other, why);
        } else {
            fail(WebResult::ConnectionError, why);
        }
        return;
    }
    if (responseCode_ >= 400) {
        fail(WebResult::ProtocolError, "HTTP status " + std::to_string(responseCode_));
        return;
    }
    if (content_ == WebContent::Image) {
        const auto* bytes = reinterpret_cast<const stbi_uc*>(body_.data());
        const int length = static_cast<int>(body_.size());
        int width = 0;
        int height = 0;
        int channels = 0;
        const int side = client_->limits().maxImageSide;
        if (stbi_info_from_memory(bytes, length, &width, &height, &channels) == 0 || width > side ||
            height > side) {
            fail(WebResult::DataProcessingError,
                 "not a picture of at most " + std::to_string(side) + " pixels a side");
            return;
        }
        stbi_uc* pixels = stbi_load_from_memory(bytes, length, &width, &height, &channels, 4);
        if (pixels == nullptr) {
            fail(WebResult::DataProcessingError, stbi_failure_reason());
            return;
        }
        picture_.width = width;
        picture_.height = height;
        picture_.rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
        stbi_image_free(pixels);
        body_.clear();
    }
    result_ = WebResult::Success;
}

} // namespace eng
