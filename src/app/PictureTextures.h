#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace eng {
class PictureRegistry;
} // namespace eng

namespace app {

// The GL textures of an engine's published pictures (eng::PictureRegistry). A picture is
// uploaded the first time it is asked for and again only when its generation changes; sync()
// frees the textures of pictures no longer published. Asking for a current picture allocates
// nothing. Needs the window's GL context current, also when destroyed. Main thread only.
class PictureTextures {
  public:
    struct Texture {
        unsigned int name = 0; // the GL texture
        std::uint64_t generation = 0; // of the picture it holds
        int width = 0; // pixels
        int height = 0;
    };

    PictureTextures() = default;
    PictureTextures(const PictureTextures&) = delete;
    PictureTextures& operator=(const PictureTextures&) = delete;
    ~PictureTextures();

    // Frees what was removed from `pictures`; costs a comparison while nothing changed.
    void sync(const eng::PictureRegistry& pictures);
    // The texture of the picture published under `name`, or null when none is.
    const Texture* find(const eng::PictureRegistry& pictures, std::string_view name);
    int textureCount() const { return static_cast<int>(textures_.size()); }
    // Uploads so far, re-uploads included.
    int uploadCount() const { return uploads_; }

  private:
    std::map<std::string, Texture, std::less<>> textures_;
    std::uint64_t syncedRevision_ = 0;
    int uploads_ = 0;
};

} // namespace app
