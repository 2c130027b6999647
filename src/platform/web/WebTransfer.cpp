/*
 * Carries one GET through curl and turns its end into a WebOutcome. open() configures an easy
 * handle, receive() gathers the body under a size cap, and conclude() closes the handle and sorts
 * the end into a result, decoding a picture if one was asked for. conclude() needs the handle from
 * open(), as it reads the status from it.
 */
#include "platform/web/WebTransfer.h"

#include <curl/curl.h>
#include <stb_image.h>

namespace eng {

namespace {

// Curl codes that mean the address itself cannot be used.
bool isAddressFault(CURLcode code) {
    return code == CURLE_URL_MALFORMAT;
}

// A write error alone doesn't tell why writing stopped; the flag set by receive() shows that the
// cap was the cause.
bool isOverCap(CURLcode code, bool overCap) {
    return code == CURLE_FILESIZE_EXCEEDED || (code == CURLE_WRITE_ERROR && overCap);
}

} // namespace

WebTransfer::WebTransfer(WebRequest& request, std::string url, WebContent content,
                         const WebLimits& limits)
    : request_(&request), url_(std::move(url)), content_(content), limits_(limits),
      cap_(content == WebContent::Image ? limits.maxImageBytes : limits.maxTextBytes) {}

WebTransfer::~WebTransfer() {
    // Covers a transfer dropped before conclude(); after it easy_ is null, which curl ignores.
    curl_easy_cleanup(static_cast<CURL*>(easy_));
}

void* WebTransfer::open() {
    CURL* easy = curl_easy_init();
    easy_ = easy;
    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    // The handle keeps raw pointers to this object and its error buffer, so the transfer must stay
    // at the same address until the handle is cleaned up.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, curlError_);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebTransfer::receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    // Keeps curl from using signals for timeouts, which is unsuitable off the main thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A transfer cancelled while its name resolves does not wait for the resolver.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(limits_.maxRedirects));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits_.totalTimeoutMs);
    // Lets curl refuse a reply early when its announced length is over the cap. receive() still
    // counts, since a length may be absent or describe compressed data.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(cap_));
    curl_easy_setopt(easy, CURLOPT_USERAGENT, limits_.userAgent.c_str());
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, ""); // whatever curl can decode
    return easy;
}

std::size_t WebTransfer::receive(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<WebTransfer*>(self);
    const std::size_t bytes = size * count;
    // A body of exactly cap_ bytes is accepted. With a cap of 1000 and 900 bytes held, a chunk of
    // 100 fits and one of 101 stops the transfer.
    if (transfer.outcome_.body.size() + bytes > transfer.cap_) {
        transfer.overCap_ = true;
        return 0; // curl stops the transfer with a write error
    }
    transfer.outcome_.body.append(data, bytes);
    return bytes;
}

// Drops partial data but keeps responseCode, so a caller can still read a 404 after the failure.
void WebTransfer::fail(WebResult result, std::string why) {
    outcome_.result = result;
    outcome_.error = std::move(why);
    outcome_.body.clear();
    outcome_.picture = {};
}

void WebTransfer::conclude(int curlCode) {
    const auto code = static_cast<CURLcode>(curlCode);
    // The status has to be read before the cleanup below destroys the handle.
    curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_RESPONSE_CODE, &outcome_.responseCode);
    curl_easy_cleanup(static_cast<CURL*>(easy_));
    easy_ = nullptr;
    if (code != CURLE_OK) {
        // Curl may leave the buffer empty; the general text for the code then stands in.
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
    // Curl reports an HTTP error status as a completed transfer unless told otherwise, so it is
    // checked separately here.
    if (outcome_.responseCode >= 400) {
        fail(WebResult::ProtocolError, "HTTP status " + std::to_string(outcome_.responseCode));
        return;
    }
    // Set before decoding, because decodePicture() only overwrites it on failure.
    outcome_.result = WebResult::Success;
    if (content_ == WebContent::Image) {
        decodePicture();
    }
}

void WebTransfer::decodePicture() {
    const auto* bytes = reinterpret_cast<const stbi_uc*>(outcome_.body.data());
    const int length = static_cast<int>(outcome_.body.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    const int side = limits_.maxImageSide;
    // Reads just the header, so an oversized picture is refused before its pixels are allocated.
    // With a limit of 4096, 4096 x 4096 passes and 5000 x 100 does not.
    if (stbi_info_from_memory(bytes, length, &width, &height, &channels) == 0 || width > side ||
        height > side) {
        fail(WebResult::DataProcessingError,
             "not a picture of at most " + std::to_string(side) + " pixels a side");
        return;
    }
    // The final 4 asks for RGBA whatever the source holds, so the pixel buffer is width * height *
    // 4 bytes; `channels` still reports the source's count.
    stbi_uc* pixels = stbi_load_from_memory(bytes, length, &width, &height, &channels, 4);
    if (pixels == nullptr) {
        fail(WebResult::DataProcessingError, stbi_failure_reason());
        return;
    }
    outcome_.picture.width = width;
    outcome_.picture.height = height;
    // Widening before multiplying keeps the byte count from overflowing int.
    outcome_.picture.rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(pixels);
    outcome_.body.clear();
}

} // namespace eng
