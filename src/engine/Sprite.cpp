/*
 * Shows a frame, which is a rectangle of a texture, in a node's content area. The functions that
 * load a picture or look up a frame end in setFrame(), which refuses null and so leaves the old
 * picture in place. paint() hands the whole untrimmed picture to paintPart(), which works out what
 * is left after trimming and where it goes. Pictures are measured downwards from the top, the
 * content upwards from the bottom.
 */
#include "engine/Sprite.h"

#include "engine/Painter.h"
#include "engine/draw/Projection.h"

namespace {

// Where the trimmed picture lies in the untrimmed one, from the top-left corner.
Rect trimmedArea(const SpriteFrame& frame) {
    // The offset's y points up, hence the minus. With size 100 x 80, offset (5, 10) and a trimmed
    // 40 x 20, the middle is (55, 30) and the area starts at (35, 20).
    return Rect::around(frame.size.middle() + Vec2(frame.offset.x, -frame.offset.y),
                        frame.rect.size);
}

// `part` is measured from the trimmed picture's top-left corner.
Rect inTexture(const SpriteFrame& frame, const Rect& part) {
    if (!frame.rotated) return {frame.rect.origin + part.origin, part.size};
    // After a quarter turn clockwise the upright picture's bottom is at the left. In a picture of
    // 40 x 20, the part at (10, 0) of 30 x 5 lies at (15, 10) and is 5 x 30.
    const Vec2 turned{frame.rect.size.height - part.maxY(), part.minX()};
    return {frame.rect.origin + turned, {part.size.height, part.size.width}};
}

}  // namespace

Ref<Sprite> Sprite::create(std::string_view path) {
    return createFromFrame(SpriteFrame::create(path));
}

Ref<Sprite> Sprite::create(std::string_view path, const Rect& rect) {
    return createFromFrame(SpriteFrame::create(path, rect));
}

Ref<Sprite> Sprite::createFromFrame(std::string_view name) {
    return createFromFrame(frameCache().require(name));
}

Ref<Sprite> Sprite::createFromFrame(const Ref<SpriteFrame>& frame) {
    if (!frame) return nullptr;
    const auto sprite = create<Sprite>();
    sprite->setFrame(frame);
    return sprite;
}

Sprite::Sprite() {
    setAnchor(Anchor::Middle);
}

const std::string& Sprite::picture() const {
    // Static, so that the returned reference stays valid without a frame.
    static const std::string kNone;
    return frame_ ? frame_->name : kNone;
}

bool Sprite::setPicture(std::string_view path) {
    return setFrame(SpriteFrame::create(path));
}

bool Sprite::setFrame(std::string_view name) {
    return setFrame(frameCache().require(name));
}

bool Sprite::setFrame(const Ref<SpriteFrame>& frame) {
    if (!frame) return false;
    frame_ = frame;
    takePictureSize(frame->size);
    return true;
}

Rect Sprite::textureRect() const {
    return frame_ ? frame_->rect : Rect{};
}

void Sprite::setTextureRect(const Rect& rect) {
    if (frame_) {
        // The frame may be shared with the cache and other sprites, so a new one is made instead
        // of changing it.
        const auto cut = create<SpriteFrame>();
        cut->name = frame_->name;
        cut->texture = frame_->texture;
        cut->rect = rect;
        cut->size = rect.size;
        frame_ = cut;
    }
    setContentSize(rect.size);
}

void Sprite::paint(Painter& painter) const {
    if (frame_) paintPart(painter, {{}, frame_->size}, {{}, contentSize()});
}

// Needs a frame, which paint() checks before calling.
void Sprite::paintPart(Painter& painter, const Rect& part, const Rect& place) const {
    const Rect trimmed = trimmedArea(*frame_);
    const Rect shown = part.overlap(trimmed);
    if (!hasArea(shown)) return;

    // `part` has an area here, since its overlap has one, so neither division is by zero.
    const float across = place.size.width / part.size.width;
    const float up = place.size.height / part.size.height;
    // The height is turned over: if a part 100 high goes into a place 50 high, a piece ending 60
    // from the top starts (100 - 60) * 0.5 = 20 above the place's bottom.
    Rect target{place.minX() + (shown.minX() - part.minX()) * across,
                place.minY() + (part.maxY() - shown.maxY()) * up, shown.size.width * across,
                shown.size.height * up};
    // A negative size mirrors the image. In a width of 100, a target at 10 that is 30 wide becomes
    // 90 and -30, covering 60 to 90.
    if (flippedX_) {
        target.origin.x = width() - target.origin.x;
        target.size.width *= -1;
    }
    if (flippedY_) {
        target.origin.y = height() - target.origin.y;
        target.size.height *= -1;
    }
    const Rect source = inTexture(*frame_, {shown.origin - trimmed.origin, shown.size});
    painter.drawImage(*this, frame_->texture->image(), {source, target, frame_->rotated}, brush_);
}
