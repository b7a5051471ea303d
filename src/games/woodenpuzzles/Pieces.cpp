/*
 * Builds a piece from its pictures and passes touches on it to the handlers set from outside. A
 * changed name reaches refreshChildNodes, which throws the old sprites away and makes new ones. A
 * drag begins only after the hit test has accepted the touch.
 */
#include "games/woodenpuzzles/Pieces.h"

#include "base/Notify.h"
#include "toolkit/NodeScopeGuard.h"
#include "toolkit/touch/TargetDragBody.h"
#include "toolkit/touch/TargetTouchBody.h"

namespace zavedorovu::woodenpuzzles {
namespace {

constexpr int kMaskBitsPerPixel = 32;

Sprite* addLayer(Node& piece, const std::string& path, int z) {
    return piece.addIfAny(spriteOrNull(path),
                          {.at = piece.middle(), .anchor = Anchor::Middle, .z = z});
}

// Null stands for a picture the piece does not have.
void showLayer(Sprite* sprite, bool visible) {
    if (sprite) sprite->setVisible(visible);
}

}  // namespace

Ref<Sprite> spriteOrNull(const std::string& path) {
    return path.empty() ? nullptr : Sprite::create(path);
}

void PieceBase::init() {
    clearInternals();
    refreshComponents();
    refreshChildNodes();
}

void PieceBase::clearInternals() {
    for (Chain<std::string>* chain : {&shadowImage, &depthImage, &faceImage, &pieceID}) {
        // The call is virtual, so a WoodPiece reloads its hit mask along with its sprites.
        chain->callback = [this](const std::string&) { refreshChildNodes(); };
    }
}

void PieceBase::refreshComponents() {
    removeAllComponents();
}

void PieceBase::refreshChildNodes() {
    removeAllChildren();
    // The face comes first because it sets the piece's size, and the layers below are centred by
    // that size. Without a face the size stays what it was.
    if (Ref<Sprite> face = spriteOrNull(faceImage.value)) {
        setContentSize(face->contentSize());
        faceSprite = add(face, {.at = face->middle(), .anchor = Anchor::Middle, .z = kFaceZ});
    } else {
        faceSprite = nullptr;
    }
    depthSprite = addLayer(*this, depthImage.value, kDepthZ);
    shadowSprite = addLayer(*this, shadowImage.value, kShadowZ);
}

bool WoodPiece::hitTestForShadowImage(const Touch& touch) const {
    return hitTestForShadowImage(touch.location);
}

// The pixel is found through the face and read from the shadow, rows from the top.
bool WoodPiece::hitTestForShadowImage(Vec2 world) const {
    if (!hitTestImage || !faceSprite) return false;
    // The alpha byte is read from 32-bit pixels only; a picture of another depth takes touches
    // anywhere.
    if (hitTestImage->bitsPerPixel() != kMaskBitsPerPixel) return true;
    const Vec2 point = faceSprite->toLocal(world);
    const auto px = std::int64_t(point.x);
    const auto py = std::int64_t(point.y);
    const std::int64_t width = hitTestImage->width();
    // Points count upwards and rows downwards. In a picture 4 wide and 3 high, point (1, 0) lies
    // in row 2: (2 * 4 + 1) * 4 = 36, so its alpha is byte 39 of 48.
    const std::int64_t offset = ((hitTestImage->height() - 1 - py) * width + px) * 4;
    if (offset < 0 || offset + 3 >= std::int64_t(hitTestImage->byteLength())) return false;
    return hitTestImage->bytes()[offset + 3] != 0;
}

void WoodPiece::setPosition(Vec2 position) {
    Node::setPosition(position);
    // A piece placed before it has a parent publishes nothing, since there is no space to convert
    // from.
    if (parent()) worldPosition.update(parent()->toWorld(position));
}

void WoodPiece::refreshComponents() {
    PieceBase::refreshComponents();
    TargetDragBody* drag = bodyOf<TargetDragBody>(*this);
    drag->touchDidBeginHandlers.push_back([this](const Touch& touch) {
        if (!hitTestForShadowImage(touch)) return false;
        const NodeScopeGuard guard(this);
        notify(onDragDidBegin, touch);
        return true;
    });
    drag->touchDidMoveHandlers.push_back([this](const Touch& touch) {
        // The move handler may take the piece off the table in mid-call, so the guard is made
        // first.
        const NodeScopeGuard guard(this);
        notify(onDragDidMove, touch);
    });
    drag->touchDidEndHandlers.push_back([this](const Touch& touch) {
        const NodeScopeGuard guard(this);
        notify(onDragDidEnd, touch);
    });
    bodyOf<TargetTouchBody>(*this)->touchDidCancelHandlers.push_back([this](const Touch& touch) {
        const NodeScopeGuard guard(this);
        notify(onDragDidCancel, touch);
    });
}

void WoodPiece::refreshChildNodes() {
    PieceBase::refreshChildNodes();
    hitTestImage = shadowImage.value.empty() ? nullptr : PixelImage::load(shadowImage.value);
}

void DummyPiece::switchTo2D() {
    showLayer(faceSprite, true);
    showLayer(depthSprite, false);
    showLayer(shadowSprite, false);
}

void DummyPiece::switchTo3D() {
    for (Sprite* sprite : {faceSprite, depthSprite, shadowSprite}) showLayer(sprite, true);
}

}  // namespace zavedorovu::woodenpuzzles
