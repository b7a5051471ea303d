// Balloon tapping: counting by taps. Each tap blows a balloon up a little, and at its tenth it
// flies away and the count goes on by ten; in the last level soap bubbles pop at a tap, one by one
// up to a hundred, and fade when no one taps them.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "games/shop/tapping/TappingBalloon.h"
#include "toolkit/ProgressIndicator.h"

class TappingScene : public Layer {
public:
    static Ref<Scene> createScene(int level);

    void init();
    void setLevel(int level);
    // A bubble that comes `AtOnce` fades in without its random wait: the first of a play, so that
    // the night is never bare when the child first sees it.
    enum class Coming { AfterItsWait, AtOnce };
    void placeBalloon(int tapTarget, Rect area, bool bubble, float delay,
                      Coming coming = Coming::AfterItsWait);
    void balloonFlown(TappingBalloon* balloon, bool popped);

    // For players and tests.
    int level() const { return level_; }
    int flownCount() const { return flownCount_; }
    bool hasEnded() const { return hasEnded_; }
    const std::vector<TappingBalloon*>& balloons() const { return balloons_; }

protected:
    void onEntranceFinished() override {}

private:
    Vec2 freePlace(const Rect& area, const TappingBalloon& newcomer) const;
    Vec2 freeCrowdPlace() const;
    Vec2 farthestFromTheOthers(std::span<const Vec2> points) const;
    void layOutCrowd();
    void showNumber(int number, Vec2 place);
    Vec2 countPlace(Vec2 place, Size size) const;
    std::optional<Rect> moonBox() const;
    void makeWayFor(const Node& count);
    void riseAndGo(Node& node) const;
    void placeNextAfterAWhile(Rect area, bool bubble);
    void end();

    Node* backgroundNode_ = nullptr;
    Node* gameNode_ = nullptr;
    Node* moon_ = nullptr;  // of the bubbles' night
    int level_ = 0;
    ProgressIndicator* progressIndicator_ = nullptr;
    std::vector<TappingBalloon*> balloons_;
    std::vector<Vec2> crowdPlaces_;  // level 2's, one for each balloon at once
    float crowdScale_ = 1;           // level 2's balloons at their largest
    int flownCount_ = 0;
    int nextBalloonId_ = 0;
    int particleZOrder_ = 10;
    bool hasEnded_ = false;
};
