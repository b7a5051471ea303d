/*
 * Keeps the set of paths still loading; the arrival that empties it runs the callback.
 */
#include "toolkit/AsyncLoader.h"

#include "engine/TextureCache.h"

namespace {

bool isPicture(std::string_view path) {
    const std::size_t dot = path.find('.');
    return dot != path.npos && (path.substr(dot) == ".png" || path.substr(dot) == ".jpg");
}

}  // namespace

void AsyncLoader::AddAsyncLoadFile(const std::string& path) {
    // A path already pending is not requested twice.
    if (!isPicture(path) || !pending_.insert(path).second) return;
    // The load can outlast this node, hence the weak reference.
    textureCache().loadInBackground(path, [self = Weak(this), path](const Ref<Texture>&) {
        if (self) self->noteArrival(path);
    });
}

void AsyncLoader::SetCompleteCallBack(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    if (pending_.empty()) RunCompleteCallBack();
}

void AsyncLoader::RunCompleteCallBack() {
    // Cleared before the call, so it runs once and may itself set a new callback.
    if (const auto callback = std::exchange(onComplete_, nullptr)) callback();
}

void AsyncLoader::Reset() {
    pending_.clear();
    onComplete_ = nullptr;
}

void AsyncLoader::noteArrival(const std::string& path) {
    pending_.erase(path);
    if (pending_.empty()) RunCompleteCallBack();
}
