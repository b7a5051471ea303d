/*
 * Finds the full path of a picture and keeps one texture under it, so different names for one file
 * share a texture. Background requests queue in waiting_ under the same path until complete()
 * answers them together.
 */
#include "engine/TextureCache.h"

#include "base/Singleton.h"
#include "engine/Files.h"
#include "engine/Stage.h"
#include "engine/draw/ImageStore.h"
#include "engine/draw/PictureFile.h"
#include "engine/text/TextBlock.h"

Size Texture::size() const {
    return image_->size();
}

Ref<Texture> TextureCache::load(std::string_view path) {
    // An empty path is no error and goes unreported. Failures are not remembered, so a later load
    // tries the file again.
    if (path.empty()) return nullptr;
    const std::string fullPath = files::find(path);
    if (fullPath.empty()) {
        files::reportMissing(path);
        return nullptr;
    }

    auto cached = byFullPath_.find(fullPath);
    if (cached == byFullPath_.end()) {
        const auto file = PictureFile::open(fullPath);
        if (!file) {
            files::reportMissing(path, "not a whole PNG or JPEG picture");
            return nullptr;
        }
        cached = byFullPath_.emplace(fullPath, create<Texture>(file)).first;
    }
    if (ImageStore* store = ImageStore::decodingAhead())
        store->decodeAhead(cached->second->image());
    return cached->second;
}

void TextureCache::loadInBackground(std::string_view path, Completion done) {
    const std::string fullPath = files::find(path);
    // Must be asked before load(), which adds the entry. A texture that is cached but still
    // awaited is not ready, so the request joins the queue.
    const bool wasReady = byFullPath_.contains(fullPath) && !waiting_.contains(fullPath);
    const Ref<Texture> texture = load(path);
    if (wasReady) {
        if (done) done(texture);
        return;
    }

    // Queued before the completion is passed on, so that it is found however soon that runs. Files
    // that were not found all queue under the empty path and get null.
    waiting_[fullPath].push_back(std::move(done));
    const auto completion = [fullPath] { textureCache().complete(fullPath); };
    if (ImageStore* store = ImageStore::decodingAhead(); store && texture) {
        store->decodeAhead(texture->image(), completion);
    } else {
        runOnMainThread(completion);
    }
}

void TextureCache::loadFolder(std::string_view folder) {
    for (const std::string& file : files::list(folder)) {
        if (file.ends_with(".png") || file.ends_with(".jpg")) load(file);
    }
}

void TextureCache::complete(const std::string& fullPath) {
    // Taking the list out first lets a callback ask for the same path again without altering the
    // list being walked. Several requests each bring a completion; the first answers all, and the
    // rest find nothing.
    const auto requests = waiting_.extract(fullPath);
    if (!requests) return;
    const auto cached = byFullPath_.find(fullPath);
    const Ref<Texture> texture = cached == byFullPath_.end() ? nullptr : cached->second;
    for (const Completion& done : requests.mapped()) {
        if (done) stage().guard([&] { done(texture); });
    }
}

bool TextureCache::contains(std::string_view path) const {
    return byFullPath_.contains(files::find(path));
}

void TextureCache::remove(std::string_view path) {
    byFullPath_.erase(files::find(path));
}

void TextureCache::removeUnused() {
    TextBlock::removeUnused();
    std::erase_if(byFullPath_, [this](const auto& entry) {
        // One owner means that only the cache holds it. Awaited textures stay, or their callbacks
        // would get null.
        return entry.second->ownerCount() == 1 && !waiting_.contains(entry.first);
    });
}

TextureCache& textureCache() {
    return singleton<TextureCache>();
}
