#include "toolkit/quiz/Assets.h"

#include "core/NativeAlert.h"
#include "engine/Files.h"

namespace quiz {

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

void Assets::addTray(Node& layer, float depth) const {
    layer.add(Sprite::create(cardFolder + "comprehention_filltheblank_tray.png"),
              {.at = {layer.width() / 2, -depth}, .anchor = Anchor::MiddleBottom});
}

}  // namespace quiz
