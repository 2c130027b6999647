/*
 * Encodes a picture as PNG in memory, collecting the encoder's output in a string through a
 * callback.
 */
#include "platform/web/PngEncoding.h"

#include <stb_image_write.h>

namespace eng {

std::string encodePng(const Picture& picture) {
    std::string bytes;
    if (picture.empty()) {
        return bytes;
    }
    // The lambda captures nothing, so it converts to the C function pointer stb expects; the
    // string travels as the context.
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<std::size_t>(size));
    };
    // Rows are tightly packed at four bytes a pixel, so 100 pixels give a stride of 400 bytes.
    stbi_write_png_to_func(append, &bytes, picture.width, picture.height, 4, picture.rgba.data(),
                           picture.width * 4);
    return bytes;
}

} // namespace eng
