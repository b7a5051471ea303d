/*
 * Draws a ball as two children, a picture and a label, picked from tables by kind and size. A
 * change of letter removes both and builds them again.
 */
#include "games/spelling/spelling/DummyBall.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "games/spelling/spelling/MainDepot.h"

namespace zavedorovu::spelling {
namespace {

constexpr Color kBrown{128, 63, 25};
constexpr Color kBlue{0, 73, 107};

struct Look {
    const char* picture;
    float fontSize;
    Color color;
};

// By kind, and then by size.
constexpr Look kLooks[3][2] = {
    {{"yellow_xsmall", 160, kBrown}, {"yellow", 210, kBrown}},
    {{"blue_small", 200, kBlue}, {"blue_large", 210, kBlue}},
    {{"blue_small", 200, kBlue}, {"blue_small", 160, kBlue}},
};
constexpr Vec2 kLetterLifts[2] = {{0, 10}, {0, 15}};

}  // namespace

DummyBall* DummyBall::addTo(Node& ball, BallSize size, BallKind kind, Chain<std::string>& letter) {
    DummyBall* look =
        ball.add(create<DummyBall>(size, kind), {.at = ball.middle(), .anchor = Anchor::Middle});
    look->Letter.follow(letter);
    return look;
}

void DummyBall::init(BallSize size, BallKind kind) {
    // Both fields must be set before refreshChildNodes, which uses them as table indexes.
    size_ = size;
    kind_ = kind;
    clearInternals();
    refreshChildNodes();
}

void DummyBall::clearInternals() {
    setCascadeOpacity(true);
    Letter.callback = [this](const std::string&) { refreshChildNodes(); };
}

void DummyBall::refreshChildNodes() {
    removeAllChildren();
    // The order of the enumerators is the order of the tables: ActiveAnswer with Small reads
    // kLooks[1][0], which is blue_small at font size 200. Reordering either enum would mix up the
    // looks.
    const Look& look = kLooks[int(kind_)][int(size_)];
    const Ref<Sprite> crystal = Sprite::create(
        MainDepot().asset(fmt::format("/Balls/Spelling_crystalball_{}.png", look.picture)));
    // Comes before the calls of middle(), so that picture and letter are centred on this picture's
    // size.
    setContentSize(crystal->contentSize());
    add(crystal, {.at = middle()});

    const TextStyle style{
        .font = MainDepot::defaultFont(), .size = look.fontSize, .color = look.color};
    add(Label::create(Letter.value, style), {.at = middle() + kLetterLifts[int(size_)]});
}

}  // namespace zavedorovu::spelling
