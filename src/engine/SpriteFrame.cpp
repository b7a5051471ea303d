/*
 * Makes frames from picture files and keeps those of sprite sheets for lookup by name. sheets_
 * owns the frames, while byName_ holds plain pointers to them, so forget() has to remove a sheet's
 * names before its frames go. Only addSheet() fills the two, and only once the texture is loaded.
 */
#include "engine/SpriteFrame.h"

#include "base/Singleton.h"
#include "engine/Files.h"
#include "engine/TextureCache.h"
#include "engine/draw/SheetFile.h"

namespace {

// "ui/menu.plist" gives "ui/menu.png", or "ui/a.png" if the sheet names "a.png". Without a slash,
// npos + 1 is 0 and the folder is empty.
std::string texturePathOf(const SheetFile& sheet, std::string_view plist) {
    if (sheet.textureName.empty()) return std::string(plist.substr(0, plist.rfind('.'))) + ".png";
    return std::string(plist.substr(0, plist.rfind('/') + 1)) + sheet.textureName;
}

}  // namespace

Ref<SpriteFrame> SpriteFrame::create(std::string_view path) {
    const Ref<Texture> texture = textureCache().load(path);
    if (!texture) return nullptr;

    const auto frame = ::create<SpriteFrame>();
    frame->name = path;
    frame->texture = texture;
    frame->size = frame->rect.size = texture->size();
    return frame;
}

Ref<SpriteFrame> SpriteFrame::create(std::string_view path, const Rect& rect) {
    const Ref<SpriteFrame> frame = create(path);
    if (!frame) return nullptr;
    frame->rect = rect;
    frame->size = rect.size;
    return frame;
}

bool FrameCache::addSheet(std::string_view plist, std::string_view texturePath) {
    if (hasSheet(plist)) return true;
    const std::string fullPath = files::find(plist);
    const auto sheet = parseSheet(files::read(plist), plist);
    if (!sheet) {
        if (!fullPath.empty()) files::reportMissing(plist, "not a sprite sheet");
        return false;
    }
    const Ref<Texture> texture = texturePath.empty()
                                     ? textureCache().load(texturePathOf(*sheet, plist))
                                     : textureCache().load(texturePath);
    if (!texture) return false;

    for (const Ref<SpriteFrame>& frame : sheet->frames) {
        frame->texture = texture;
        // If two sheets have a frame of the same name, the one added later is found.
        byName_[frame->name] = frame.get();
    }
    // Kept under the path that files::find() gives, which hasSheet() looks up as well.
    sheets_[fullPath] = sheet->frames;
    return true;
}

bool FrameCache::hasSheet(std::string_view plist) const {
    return sheets_.contains(files::find(plist));
}

Ref<SpriteFrame> FrameCache::find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

Ref<SpriteFrame> FrameCache::require(std::string_view name) const {
    Ref<SpriteFrame> frame = find(name);
    if (!frame) files::reportMissing(name);
    return frame;
}

void FrameCache::removeUnused() {
    // The sheet itself is one owner, so a second means that something else holds the frame. One
    // such frame keeps its whole sheet.
    const auto isInUse = [](const Ref<SpriteFrame>& frame) { return frame->ownerCount() > 1; };
    std::erase_if(sheets_, [&](const auto& sheet) {
        if (std::ranges::any_of(sheet.second, isInUse)) return false;
        forget(sheet.second);
        return true;
    });
}

void FrameCache::forget(const SpriteFrames& frames) {
    for (const Ref<SpriteFrame>& frame : frames) {
        // The name may by now belong to a frame of a later sheet, and must then stay.
        if (find(frame->name) == frame) byName_.erase(frame->name);
    }
}

FrameCache& frameCache() {
    return singleton<FrameCache>();
}
