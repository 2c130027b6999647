/*
 * Keeps a map from picture name to GL texture in step with the registry from two sides. find()
 * adds and refreshes entries by comparing generations, while sync() drops entries once the
 * registry's revision has moved. Neither calls the other, so a removed picture keeps its texture
 * until the next sync().
 */
#include "app/PictureTextures.h"

#include "platform/core/PictureRegistry.h"

#include <GL/glew.h>

namespace app {

PictureTextures::~PictureTextures() {
    for (auto& [name, texture] : textures_) {
        glDeleteTextures(1, &texture.name);
    }
}

void PictureTextures::sync(const eng::PictureRegistry& pictures) {
    if (pictures.revision() == syncedRevision_) {
        return;
    }
    syncedRevision_ = pictures.revision();
    for (auto texture = textures_.begin(); texture != textures_.end();) {
        if (pictures.contains(texture->first)) {
            ++texture;
        } else {
            glDeleteTextures(1, &texture->second.name);
            // erase() gives the next entry, so only the other branch steps the iterator.
            texture = textures_.erase(texture);
        }
    }
}

// Adding other names does not move a map entry, so the returned pointer holds until sync() erases
// that name.
const PictureTextures::Texture* PictureTextures::find(const eng::PictureRegistry& pictures,
                                                      std::string_view name) {
    const eng::PictureRegistry::Entry* entry = pictures.find(name);
    if (entry == nullptr) {
        return nullptr;
    }
    auto found = textures_.find(name);
    if (found == textures_.end()) {
        found = textures_.emplace(std::string(name), Texture{}).first;
        glGenTextures(1, &found->second.name);
    } else if (found->second.generation == entry->generation) {
        return &found->second;
    }
    Texture& texture = found->second;
    const eng::Picture& picture = entry->picture;
    glBindTexture(GL_TEXTURE_2D, texture.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4); // four bytes a pixel: every row is aligned
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, picture.rgba.data());
    // Only level 0 is uploaded; GL's default minifying filter expects mipmaps and would leave the
    // texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    texture.generation = entry->generation;
    texture.width = picture.width;
    texture.height = picture.height;
    ++uploads_;
    return &texture;
}

} // namespace app
