// The tanks of place value: where their drops sit, their rolling numbers, and the carry of ten
// drops into one of the next tank.
#include "base/MavoUtil.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "games/placevalue/placevalue/PlaceValueScene.h"
#include "games/placevalue/placevalue/PlaceValueSpace.h"
#include "locale/CommonSound.h"

using namespace PlaceValueSceneSpace;
using namespace zavedorovu::placevalue;

namespace {

constexpr Seconds kCloseUpStep = 0.05f;
constexpr Seconds kCloseUpTime = 0.5f;
constexpr int kCloseUpTag = 1;
constexpr float kRoll = 30;
constexpr Seconds kRollTime = 0.2f;
constexpr float kSignAboveDrop = 150;
// A carried drop's sign stays this far below the count of the tank that the drop comes from.
constexpr float kSignUnderPlate = 20;
constexpr Seconds kBeforeJump = 0.5f;
constexpr Seconds kJumpTime = 0.5f;
constexpr float kJumpHeight = 300;
constexpr Seconds kBeforeNextCarry = 0.5f;
constexpr int kCarried = 10;

Kind nextUp(Kind kind) {
    return kind == Kind::Ones ? Kind::Tens : Kind::Hundreds;
}

}  // namespace

void PlaceValueScene::adjustWaterDropInTank(Kind kind, bool animate, bool added, int from) {
    const Rect tank = _gameNode->child("tank" + numberOf(kind))->boundingBox();
    const std::vector<WaterDropTankPiece*>& drops = pieces(kind);
    for (int i = 0; i < int(drops.size()); ++i) {
        WaterDropTankPiece* drop = drops[std::size_t(i)];
        const Vec2 slot = slotOf(kind, i, tank.minX(), tank.maxY(), drop->contentSize());
        // A close-up still under way from a drop taken out just before would carry the drop
        // past its new slot.
        drop->stopActions(kCloseUpTag);
        drop->setLayPosition(slot);
        drop->setPosition(slot);
        if (!animate || added || i < from) continue;
        drop->setPosition(slot + removalStep(kind));
        drop->run(sequence(wait(kCloseUpStep * float(i)),
                           ease(moveTo(kCloseUpTime, slot), curve::bounceOut)),
                  kCloseUpTag);
    }
}

// The plate's number rolls up or down to the new count. A tenth ten is only stored: the plate
// goes on showing 9 until the carry rolls it to 0.
void PlaceValueScene::setTankCount(Kind kind, int count) {
    const bool up = counts_.of(kind) < count;
    counts_.of(kind) = count;
    if (kind == Kind::Tens && count >= kCarried) return;

    Node* plate = _gameNode->child("tank" + numberOf(kind) + "Text");
    auto* number = plate ? plate->child<Label>("text") : nullptr;
    if (!number) return;
    plate->setVisible(true);
    // The new number rolls in whole rather than crossing a fading old one, so that the count can
    // be read at every moment, also when the child takes drops quicker than the roll.
    const Vec2 home{number->position().x, plate->height() / 2};
    number->stopAllActions();
    number->setText(MavoUtil::itos(count));
    number->setPosition(home - Vec2(0, up ? kRoll : -kRoll));
    number->run(easeOut(moveTo(kRollTime, home), 2));
}

// Ten drops of a tank become one drop of the next, which jumps into its place there. The carry
// ends when the last jump lands: only then is the move judged.
void PlaceValueScene::upgradeTankPiece(Kind from) {
    carrying_ = true;
    const Kind to = nextUp(from);
    for (WaterDropTankPiece* drop : pieces(from)) drop->removeFromParent();
    pieces(from).clear();

    WaterDropTankPiece* carried = createWaterDropTankPiece(to);
    const Node* area = tankArea(from);
    // In the middle of the tank, or lower where the sign above it would lie on the tank's count.
    const float plateBottom =
        _gameNode->child("tank" + numberOf(from) + "Text")->boundingBox().minY();
    const float highest = plateBottom - kSignUnderPlate - kSignAboveDrop - carried->height() / 2;
    carried->setPosition({_gameNode->child("tank" + numberOf(from))->position().x,
                          std::min(area->position().y - area->height() / 2, highest)});
    carried->setSign("+" + numberOf(to), colourOf(to));
    carried->showSign({carried->width() / 2, carried->height() + kSignAboveDrop});
    carried->setZOrder(kRaisedDropZ);
    sayNumber(int(to));

    const Rect tank = _gameNode->child("tank" + numberOf(to))->boundingBox();
    const Vec2 target =
        slotOf(to, int(pieces(to).size()) - 1, tank.minX(), tank.maxY(), carried->contentSize());
    std::vector<Action> steps{
        [this, from] { setTankCount(from, 0); },
        wait(kBeforeJump),
        jumpTo(kJumpTime, target, kJumpHeight),
        [this, carried, to] {
            carried->setZOrder(kDropZ);
            carried->hideSign();
            carried->setSign("-" + numberOf(to), takeAwayColour);
            adjustWaterDropInTank(to, false, true, 0);
            setTankCount(to, counts_.of(to) + 1);
            sayNumber(counts_.of(to) * int(to));
            if (to == Kind::Tens && pieces(to).size() >= kCarried) return;
            carrying_ = false;
            judge();
        },
    };
    if (to == Kind::Tens) {
        steps.push_back(wait(kBeforeNextCarry));
        steps.push_back([this] {
            if (pieces(Kind::Tens).size() >= kCarried) upgradeTankPiece(Kind::Tens);
        });
    }
    carried->run(sequence(steps));
}

void PlaceValueScene::sayNumber(int number) const {
    CommonSound::cardinalNumber(number).play();
}
