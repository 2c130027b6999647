#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace app {

// Reads the bound framebuffer (the back buffer before the swap) as RGBA rows from top to
// bottom. Needs a current OpenGL context.
std::vector<std::uint8_t> readFramebuffer(int width, int height);

// Writes the bound framebuffer as a PNG file. Returns false (logged) when it cannot be written.
bool writeScreenshot(const std::filesystem::path& file, int width, int height);

} // namespace app
