// A wooden letter or number: its face on top, its side under it and its shadow at the bottom, each
// named by a chain and built again whenever one of the names changes. `WoodPiece` is the one that
// the child drags, `DummyPiece` the copy that lies in a slot.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/Chain.h"
#include "engine/PixelImage.h"
#include "engine/Sprite.h"
#include "locale/SoundEffect.h"

namespace zavedorovu::woodenpuzzles {

// Null for an empty path as for a missing picture.
Ref<Sprite> spriteOrNull(const std::string& path);

class PieceBase : public Node {
public:
    static constexpr int kFaceZ = 30;
    static constexpr int kDepthZ = 20;
    static constexpr int kShadowZ = 10;

    virtual void init();

    Sprite* faceSprite = nullptr;
    Sprite* depthSprite = nullptr;
    Sprite* shadowSprite = nullptr;

    Chain<std::string> pieceID;  // the worksheet's folder, "/" and the motif in lower case
    Chain<std::string> faceImage;
    Chain<std::string> depthImage;
    Chain<std::string> shadowImage;  // shown while the piece is lifted

protected:
    virtual void clearInternals();
    virtual void refreshComponents();
    virtual void refreshChildNodes();
};

class WoodPiece : public PieceBase {
public:
    using DragHandler = std::function<void(const Touch&)>;

    // On an opaque pixel of the shadow picture, laid over the face.
    bool hitTestForShadowImage(const Touch& touch) const;
    bool hitTestForShadowImage(Vec2 world) const;

    // Publishes where the piece now stands in the world, when it has a parent.
    void setPosition(Vec2 position) override;

    std::shared_ptr<const PixelImage> hitTestImage;
    SoundEffect motifSound;  // played by the scene when the piece is picked up
    Chain<Vec2> worldPosition;

    DragHandler onDragDidBegin;
    DragHandler onDragDidMove;  // may remove the piece
    DragHandler onDragDidEnd;
    DragHandler onDragDidCancel;

protected:
    void refreshComponents() override;
    void refreshChildNodes() override;
};

class DummyPiece : public PieceBase {
public:
    void switchTo2D();  // lying flat: the face alone
    void switchTo3D();  // lifted
};

}  // namespace zavedorovu::woodenpuzzles
