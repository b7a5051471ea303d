// One block of the hundred puzzle: one or more numbered cells of the chart as raised wooden tiles
// in a colour of their own, which the child drags onto their place. It snaps there when it comes
// within 20 while dragged, or is let go within 80. A piece in its place, and a fixed cell of the
// chart, lies below every loose piece. The tiles' layers and their numbers are frames of one sheet,
// so that a chart of a hundred loose pieces is drawn in a few calls.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "games/matching/hundredpuzzle/Cuts.h"
#include "locale/SoundEffect.h"
#include "toolkit/Fonts.h"
#include "toolkit/Tray.h"
#include "toolkit/touch/Draggable.h"

namespace HundredPuzzleSceneSpace {

inline constexpr Size kGameSize{2560, 1800};
inline constexpr Size kCellSize{138, 138};
inline constexpr Vec2 kChartOffset{82, 120};  // from the board's lower-left corner
inline constexpr auto defaultFont = kBoldFont;

SoundEffect pickEffect();
SoundEffect snapEffect();
SoundEffect solveEffect();

}  // namespace HundredPuzzleSceneSpace

class HundredPiece : public Node {
public:
    static constexpr char kSheet[] = "HundredPuzzle/hundredpuzzle_tiles.plist";
    static constexpr char kSurface[] = "HundredPuzzle/hundredpuzzle_block_middle_1_surface.png";
    static constexpr char kTexture[] = "HundredPuzzle/hundredpuzzle_block_middle_2_texture.png";
    static constexpr char kDepth[] = "HundredPuzzle/hundredpuzzle_block_middle_3_depth.png";
    static constexpr char kShadow[] = "HundredPuzzle/hundredpuzzle_block_middle_4_shadow.png";
    // The numbers of the sheet are painted in this colour and size.
    static constexpr Color kNumberColor{240, 240, 213, 255};
    static constexpr float kNumberSize = 112;
    static constexpr float kSnapWhileMoving = 20;
    static constexpr float kSnapOnRelease = 80;
    // Loose pieces are drawn above those in place.
    static constexpr int kLyingZOrder = 1;
    static constexpr int kLooseZOrder = 2;

    // The sheet of the tiles and numbers, once; false when it is missing.
    static bool loadSheet();
    // The frame that shows a number of the chart, 1 to 100, in light paint.
    static std::string numberFrame(int number);

    void init();

    void setPieces(const hundredpuzzle::Cells& cells);
    const hundredpuzzle::Cells& cells() const { return cells_; }
    // The lower-left cell of the piece's box.
    int baseCell() const { return baseCell_; }

    Vec2 targetPosition() const { return targetPosition_; }
    void setTargetPosition(Vec2 target);

    void setPicked(bool picked);
    // Shown at `scale` with its lower-left corner at `position` until it is picked up; then it
    // grows to the size of its place around its middle, under the finger.
    void waitAt(float scale, Vec2 position);
    // The scale at which the chart draws its cells, and so the piece in its place.
    void setPlaceScale(float scale) { waiting_.setPlaceScale(scale); }
    float placeScale() const { return waiting_.placeScale(); }
    // The box of its tiles, which hang below the cells by their depth, in its own space.
    Rect tilesBox() const;
    // Black leaves the cells their wood.
    void setColor(Color color);
    bool isSnapped() const { return snapped_; }
    // In its place for good.
    void setSnapped(bool snapped);

    // At the end of every drag that has not put it in its place.
    std::function<void()> onDrop;
    std::function<void()> onSnap;

private:
    bool isHit(Vec2 world) const;
    bool fits(DragMoment moment);
    void pullOntoScreen();

    hundredpuzzle::Cells cells_;
    int baseCell_ = 0;
    Vec2 targetPosition_;
    WaitingSize waiting_;
    bool snapped_ = false;
    Draggable* drag_ = nullptr;
    Node* surfaceLayer_ = nullptr;
    Node* textureLayer_ = nullptr;
    Node* depthLayer_ = nullptr;
    Node* shadowLayer_ = nullptr;
};
