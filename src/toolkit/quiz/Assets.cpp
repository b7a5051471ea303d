#include "toolkit/quiz/Assets.h"

#include "core/NativeAlert.h"
#include "engine/Files.h"
#include "engine/NineSlice.h"

namespace quiz {
namespace {

constexpr float kTrayCorner = 100;

}  // namespace

std::string Assets::find(const std::string& name) const {
    for (const std::string& folder : problemFolders) {
        if (files::exists(folder + name)) return folder + name;
    }
    return {};
}

Ref<Sprite> Assets::pictureIfAny(const std::string& name) const {
    for (const std::string& folder : problemFolders) {
        if (!files::exists(folder + name)) continue;
        if (Ref<Sprite> sprite = Sprite::create(folder + name)) return sprite;
    }
    if (!problemFolders.empty()) files::reportMissing(problemFolders.front() + name);
    return nullptr;
}

Ref<Sprite> Assets::picture(const std::string& name) const {
    const Ref<Sprite> sprite = pictureIfAny(name);
    if (!sprite) NativeAlert::show("Image does not exist.", name, "OK");
    return sprite;
}

// Shown whole, it is stretched between its corners to the height that is left.
void Assets::addTray(Node& layer, const TrayPlace& place) const {
    const Ref<NineSlice> tray =
        NineSlice::create(cardFolder + "comprehention_filltheblank_tray.png");
    if (!tray) return;
    const Size picture = tray->contentSize();
    tray->setCentre(Rect{{}, picture}.grown(-kTrayCorner));
    const float top = picture.height - place.depth + place.rise;
    const float bottom = place.runsOffTheEdge ? -place.depth : trayRoom.floor;
    tray->setContentSize({std::min(picture.width, place.mostWidth), top - bottom});
    layer.add(tray, {.at = {layer.width() / 2, bottom}, .anchor = Anchor::MiddleBottom});
}

}  // namespace quiz
