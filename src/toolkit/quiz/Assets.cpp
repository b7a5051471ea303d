#include "toolkit/quiz/Assets.h"

#include "core/NativeAlert.h"
#include "engine/Files.h"
#include "engine/NineSlice.h"

namespace quiz {
namespace {

constexpr char kTrayPicture[] = "comprehention_filltheblank_tray.png";
constexpr float kTrayCorner = 100;
// The pack draws the felt within the tray's wooden rim, 18 below its top and its soft edge, and 32
// above its foot, and the upper rim casts a shadow 32 below the tray's top.
constexpr float kTrayRimAbove = 20;
constexpr float kTrayRimBelow = 32;
constexpr float kRimShadow = 12;

Heights trayEnds(Size picture, const TrayPlace& place, const TrayRoom& room) {
    return {.bottom = place.runsOffTheEdge ? -place.depth : room.floor,
            .top = picture.height - place.depth + place.rise};
}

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
    const Ref<NineSlice> tray = NineSlice::create(cardFolder + kTrayPicture);
    if (!tray) return;
    const Size picture = tray->contentSize();
    tray->setCentre(Rect{{}, picture}.grown(-kTrayCorner));
    const Heights ends = trayEnds(picture, place, trayRoom);
    tray->setContentSize({std::min(picture.width, place.mostWidth), ends.top - ends.bottom});
    layer.add(
        tray,
        {.at = {layer.width() / 2, ends.bottom}, .anchor = Anchor::MiddleBottom, .name = "tray"});
}

TrayFelt Assets::trayFelt(const TrayPlace& place) const {
    // A tray missing from the pack has been told of where it was to be shown.
    const std::string path = cardFolder + kTrayPicture;
    const Ref<Sprite> tray = files::exists(path) ? Sprite::create(path) : nullptr;
    const Heights ends = trayEnds(tray ? tray->contentSize() : Size{}, place, trayRoom);
    return {{.bottom = ends.bottom + kTrayRimBelow, .top = ends.top - kTrayRimAbove}, kRimShadow};
}

}  // namespace quiz
