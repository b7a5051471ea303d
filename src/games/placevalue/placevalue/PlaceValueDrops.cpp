// The drops of place value: made, laid into a tank, taken out, and each move judged and recorded.
#include "engine/Actions.h"
#include "engine/Animation.h"
#include "games/placevalue/placevalue/PlaceValueScene.h"
#include "games/placevalue/placevalue/PlaceValueSpace.h"
#include "toolkit/Reach.h"

using namespace PlaceValueSceneSpace;
using namespace zavedorovu::placevalue;

namespace {

constexpr int kSplashZ = 500;
constexpr float kRestOnLand = 14;  // a drop's lower edge above the board's
constexpr float kOnesRestOnLand = 118;
constexpr Seconds kRiseTime = 0.5f;
constexpr float kRiseEase = 3;
constexpr float kSignAboveFinger = 150;
constexpr float kFarFromHome = 100;  // a drop let go farther away is heard flying back
constexpr int kSplashFrames = 5;
constexpr Seconds kSplashFrameTime = 0.05f;

}  // namespace

std::vector<WaterDropTankPiece*>& PlaceValueScene::pieces(Kind kind) {
    return kind == Kind::Hundreds ? _tank100Pieces
           : kind == Kind::Tens   ? _tank10Pieces
                                  : _tank1Pieces;
}

const std::vector<WaterDropTankPiece*>& PlaceValueScene::pieces(Kind kind) const {
    return kind == Kind::Hundreds ? _tank100Pieces
           : kind == Kind::Tens   ? _tank10Pieces
                                  : _tank1Pieces;
}

namespace {

// The rules that a drop asks the scene about.
template <class Scene>
void connect(WaterDropPiece& drop, Scene& scene, WaterDropPiece*& held, Rect confinement) {
    drop.setTouchable(true);
    drop.confinement = confinement;
    drop.canPick = [&scene, &held] { return !held && scene.takesMoves(); };
    drop.onHeld = [&held, &drop](WaterDropPiece* piece) {
        held = piece;
        drop.setZOrder(piece ? kRaisedDropZ : kDropZ);
    };
}

}  // namespace

WaterDropLandPiece* PlaceValueScene::createWaterDropLandPiece(Kind kind) {
    const Ref<WaterDropLandPiece> made = create<WaterDropLandPiece>();
    WaterDropLandPiece& drop = *made;
    drop.setTexture(kind);
    drop.setName("dropLand" + numberOf(kind));
    const float x = _gameNode->child("tank" + numberOf(kind))->position().x;
    const float rest = kind == Kind::Ones ? kOnesRestOnLand : kRestOnLand;
    drop._startPosition = {x, -drop.height()};
    // On a low window the board's lower edge lies in the margin along the window's side.
    const float lowest = reachableArea(*_gameNode).minY();
    drop.setLayPosition({x, std::max(rest, lowest) + drop.height() / 2});
    drop.setTankEffect(tankArea(kind));
    connect(drop, *this, held_, confinement());
    drop.isRefused = [this, kind] { return zavedorovu::placevalue::isRefused(kind, counts_); };

    drop.onHover = [&drop] {
        drop.tankEffect()->setVisible(true);
        drop.showSign(drop.touchOffset() + Vec2(0, kSignAboveFinger));
    };
    drop.onHoverOut = [&drop] {
        drop.tankEffect()->setVisible(false);
        drop.hideSign();
    };
    drop.onSnapped = [this, &drop] { onDropLaid(drop); };
    drop.onLaid = [&drop] {
        if (drop.position().distance(drop.layPosition()) > kFarFromHome) layEffect().play();
    };

    // It takes touches once it lies on the land: a child should not chase a rising drop.
    _gameNode->add(made, {.at = drop._startPosition, .z = kDropZ});
    drop.setTouchable(false);
    drop.run(sequence(easeIn(moveTo(kRiseTime, drop.layPosition()), kRiseEase), [this, &drop] {
        if (!cleared_) drop.setTouchable(true);
    }));
    return &drop;
}

WaterDropTankPiece* PlaceValueScene::createWaterDropTankPiece(Kind kind) {
    const Ref<WaterDropTankPiece> made = create<WaterDropTankPiece>();
    WaterDropTankPiece& drop = *made;
    drop.setTexture(kind);
    drop.setTankEffect(tankArea(kind));
    std::vector<WaterDropTankPiece*>& tank = pieces(kind);
    tank.insert(tank.begin(), &drop);
    connect(drop, *this, held_, confinement());
    drop.onHover = [&drop] { drop.showSign(drop.touchOffset() + Vec2(0, kSignAboveFinger)); };
    drop.onHoverOut = [&drop] { drop.hideSign(); };
    drop.onSnapped = [this, &drop] { onDropTakenOut(drop); };
    _gameNode->add(made, {.z = kDropZ});
    return &drop;
}

// A land drop let go over its own tank. A tenth drop of the ones or the tens is carried up; its
// move is judged once every carry it started has landed.
void PlaceValueScene::onDropLaid(WaterDropLandPiece& drop) {
    const Kind kind = drop.kind();
    drop.tankEffect()->setVisible(false);
    createWaterDropTankPiece(kind);
    adjustWaterDropInTank(kind, false, true, 0);

    const bool carries = kind != Kind::Hundreds && pieces(kind).size() >= 10;
    if (carries) {
        upgradeTankPiece(kind);
    } else {
        setTankCount(kind, counts_.of(kind) + 1);
        sayNumber(counts_.of(kind) * int(kind));
    }
    if (carries || value() != _answerNumber) createWaterDropLandPiece(kind);
    if (!carries) judge();
    record();
    drop.removeFromParent();
}

void PlaceValueScene::onDropTakenOut(WaterDropTankPiece& drop) {
    const Kind kind = drop.kind();
    incorrectEffect().play();
    showSubtractionSplash(drop.position());
    std::vector<WaterDropTankPiece*>& tank = pieces(kind);
    const auto found = std::ranges::find(tank, &drop);
    const int index = int(found - tank.begin());
    tank.erase(found);
    adjustWaterDropInTank(kind, true, false, index);
    setTankCount(kind, counts_.of(kind) - 1);
    sayNumber(counts_.of(kind) * int(kind));
    judge();
    record();
    drop.removeFromParent();
}

void PlaceValueScene::showSubtractionSplash(Vec2 at) {
    Sprite* splash = _gameNode->add(create<Sprite>(), {.at = at, .z = kSplashZ});
    const SpriteFrames frames =
        framesFromFiles(picture("minusWaterDrop/effect-subtract-{:02}.png"), 1, kSplashFrames);
    splash->run(sequence(animate(frames, kSplashFrameTime), removeSelf()));
}

void PlaceValueScene::judge() {
    if (value() == _answerNumber) onStageClear();
}

void PlaceValueScene::record() {
    answerLog_.record(_currentProblem, value(), _answerNumber);
}
