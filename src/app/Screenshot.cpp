/*
 * Copies the bound framebuffer into memory, turns the rows the right way up, makes each pixel
 * opaque and passes the result to stb_image_write as a PNG.
 */
#include "app/Screenshot.h"

#include "platform/log/Log.h"

#include <GL/glew.h>
#include <stb_image_write.h>

#include <cstring>

namespace app {

std::vector<std::uint8_t> readFramebuffer(int width, int height) {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> pixels(row * static_cast<std::size_t>(height));
    // Without padding each row starts exactly `row` bytes after the one before, as the buffer size
    // and the offsets below assume.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL's rows run bottom up; images run top down.
    std::vector<std::uint8_t> swap(row);
    // Half the height is enough, since each step swaps a pair. With height 5, rows 0 and 4 swap,
    // then 1 and 3, and the middle row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* top = pixels.data() + row * static_cast<std::size_t>(y);
        std::uint8_t* bottom = pixels.data() + row * static_cast<std::size_t>(height - 1 - y);
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
    for (std::size_t i = 3; i < pixels.size(); i += 4) {
        pixels[i] = 255; // the window is opaque whatever alpha the drawing left
    }
    return pixels;
}

bool writeScreenshot(const std::filesystem::path& file, int width, int height) {
    const std::vector<std::uint8_t> pixels = readFramebuffer(width, height);
    if (stbi_write_png(file.string().c_str(), width, height, 4, pixels.data(), width * 4) == 0) {
        eng::logWarning("screenshot: cannot write " + file.string());
        return false;
    }
    return true;
}

} // namespace app
