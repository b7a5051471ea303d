// Keeps one texture for each picture file. A missing or damaged file gives null and is reported
// through `files::reportMissing`.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Texture.h"

class TextureCache {
public:
    using Completion = std::function<void(const Ref<Texture>&)>;

    Ref<Texture> load(std::string_view path);
    // `done` runs on the main thread, once for each request, also after a failure; at once when the
    // texture is cached. Without a window nothing is decoded and it runs in the next frame.
    void loadInBackground(std::string_view path, Completion done = {});
    // All the pictures directly in a folder, for a screen that shows them at a moment's notice.
    void loadFolder(std::string_view folder);
    bool contains(std::string_view path) const;

    void remove(std::string_view path);
    // Lets go of the textures that no sprite, frame or label uses.
    void removeUnused();

private:
    void complete(const std::string& fullPath);

    std::unordered_map<std::string, Ref<Texture>> byFullPath_;
    std::unordered_map<std::string, std::vector<Completion>> waiting_;
};

TextureCache& textureCache();
