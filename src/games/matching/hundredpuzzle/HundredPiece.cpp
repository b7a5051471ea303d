/*
 * Builds a piece from four stacked layers of cell tiles and takes it from waiting, through being
 * lifted, to lying in its place. The order of setup matters: init makes the layers and the drag
 * handler, setPieces fills the layers, and the target and place scale must be set before the piece
 * snaps. During a drag the handler asks fits whether the piece is near enough; setSnapped then
 * puts it exactly on the target and ends the dragging. The owner hears of the outcome through
 * onDrop and onSnap.
 */
#include "games/matching/hundredpuzzle/HundredPiece.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Notify.h"
#include "engine/Actions.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

using namespace HundredPuzzleSceneSpace;
using namespace hundredpuzzle;

namespace {

constexpr float kTileDrop = 20;  // the tiles hang below the cell by their depth
constexpr Vec2 kLiftedFace{0, 8};
constexpr Vec2 kLiftedShadow{8, -8};

}  // namespace

SoundEffect HundredPuzzleSceneSpace::pickEffect() {
    return SoundEffect("Common/Sounds/Effect/SFX_Wood_SlideOut.m4a");
}
SoundEffect HundredPuzzleSceneSpace::snapEffect() {
    return SoundEffect("Common/Sounds/Effect/SFX_Wood_Correct.m4a");
}
SoundEffect HundredPuzzleSceneSpace::solveEffect() {
    return SoundEffect("Common/Sounds/Effect/SFX_Counting_Win.m4a");
}

bool HundredPiece::loadSheet() {
    return frameCache().addSheet(kSheet);
}

std::string HundredPiece::numberFrame(int number) {
    return fmt::format("HundredPuzzle/hundredpuzzle_number_{}.png", number);
}

void HundredPiece::init() {
    setAnchor(Anchor::BottomLeft);
    shadowLayer_ = add(create<Node>());
    depthLayer_ = add(create<Node>());
    surfaceLayer_ = add(create<Node>());
    textureLayer_ = add(create<Node>());
    drag_ = Draggable::attach(*this, {
                                         .canPick = [this] { return !snapped_; },
                                         .isHit = [this](Vec2 world) { return isHit(world); },
                                         .onLift =
                                             [this](bool lifted) {
                                                 if (lifted) waiting_.grow(*this);
                                                 setPicked(lifted);
                                             },
                                         .onPick = [] { pickEffect().play(); },
                                         .fits = [this](DragMoment moment) { return fits(moment); },
                                         .onSnap = [this] { setSnapped(true); },
                                         .onDrop =
                                             [this] {
                                                 waiting_.keep();
                                                 pullOntoScreen();
                                             },
                                         .onCancel = [this] { waiting_.restore(*this); },
                                     });
}

void HundredPiece::setPieces(const Cells& cells) {
    cells_ = cells;
    // Compares by column or row but returns the cells themselves, hence the further % and / below.
    // The list must not be empty, as minmax needs at least one element.
    const auto [left, right] =
        std::ranges::minmax(cells, {}, [](int cell) { return cell % kColumns; });
    const auto [top, bottom] =
        std::ranges::minmax(cells, {}, [](int cell) { return cell / kColumns; });
    const int firstColumn = left % kColumns;
    const int lastRow = bottom / kColumns;
    setContentSize({float(right % kColumns - firstColumn + 1) * kCellSize.width,
                    float(lastRow - top / kColumns + 1) * kCellSize.height});
    // This corner of the box need not belong to the piece: cells 2, 3 and 13 span columns 2 to 3
    // and rows 0 to 1, which gives 10 * 1 + 2 = 12.
    baseCell_ = kColumns * lastRow + firstColumn;

    for (const int cell : cells) {
        // Rows count from the top but y grows upwards: in the piece of cells 2, 3 and 13, cell 2
        // lies at (0, 138) and cell 13 at (138, 0).
        const Vec2 corner{float(cell % kColumns - firstColumn) * kCellSize.width,
                          float(lastRow - cell / kColumns) * kCellSize.height};
        const Placement tile{.at = corner - Vec2(0, kTileDrop), .anchor = Anchor::BottomLeft};
        for (const auto& [layer, picture] : {std::pair{surfaceLayer_, kSurface},
                                             {textureLayer_, kTexture},
                                             {depthLayer_, kDepth},
                                             {shadowLayer_, kShadow}}) {
            layer->addIfAny(Sprite::createFromFrame(picture), tile);
        }
        // Centred on the cell, not on the lowered tile, and kept out of the surface layer so that
        // setColor does not tint it.
        textureLayer_->addIfAny(
            Sprite::createFromFrame(numberFrame(cell + 1)),
            {.at = corner + kCellSize.middle(), .anchor = Anchor::Middle, .name = "number"});
    }
}

void HundredPiece::setTargetPosition(Vec2 target) {
    targetPosition_ = target;
    drag_->target = SnapTarget{.at = target};
}

void HundredPiece::setPicked(bool picked) {
    // Only the layers shift; the piece's own position, from which fits measures, stays as it is.
    for (Node* layer : {surfaceLayer_, textureLayer_, depthLayer_}) {
        layer->setPosition(picked ? kLiftedFace : Vec2());
    }
    shadowLayer_->setPosition(picked ? kLiftedShadow : Vec2());
}

void HundredPiece::waitAt(float scale, Vec2 position) {
    waiting_.waitAt(scale);
    setScale(scale);
    setPosition(position);
}

Rect HundredPiece::tilesBox() const {
    return {0, -kTileDrop, contentSize().width, contentSize().height + kTileDrop};
}

void HundredPiece::setColor(Color color) {
    if (color.r == 0 && color.g == 0 && color.b == 0) return surfaceLayer_->setVisible(false);
    // Tints the tiles that exist now, so setPieces has to come first.
    for (const Ref<Node>& tile : surfaceLayer_->children()) tile->setColor(color);
}

void HundredPiece::setSnapped(bool snapped) {
    snapped_ = snapped;
    shadowLayer_->setVisible(!snapped);
    depthLayer_->setVisible(!snapped);
    drag_->setEnabled(!snapped);  // also for the fixed cells, which are snapped without a drag
    if (!snapped) return;
    setScale(placeScale());
    setPosition(targetPosition_);
    setZOrder(kLyingZOrder);
    // Comes last because the scene's handler reads isSnapped of its pieces to tell whether the
    // chart is complete.
    notify(onSnap);
}

bool HundredPiece::isHit(Vec2 world) const {
    // Tests the whole box, so a piece with a gap in its shape can be grabbed there too.
    return parent() && boundingBox().contains(parent()->toLocal(world));
}

// Every release that has not snapped the piece is a drop, also when it snaps now.
bool HundredPiece::fits(DragMoment moment) {
    if (moment == DragMoment::Released) notify(onDrop);
    // At a distance of 50 the piece stays loose while it moves but snaps when released; exactly 80
    // is already too far.
    const float reach = moment == DragMoment::Moving ? kSnapWhileMoving : kSnapOnRelease;
    return position().distance(targetPosition_) < reach;
}

void HundredPiece::pullOntoScreen() {
    drag_->pullIntoReach();
}
