// The coin counter of the menus, anchored at its top-right corner. It only shows and animates: the
// count belongs to the host, and callers change it there before they make coins fly.
#pragma once

#include <functional>

#include "engine/Label.h"
#include "engine/Sprite.h"

class CoinTab : public Node {
public:
    // The number shown. All tabs share it, so that it carries over from one scene to the next.
    static int& _numCoin();

    void init();

    // In its parent, with the coin that stands out at its left.
    Rect shownBox() const;

    void setCoinLabel(int count);
    // Shows the host's count.
    void updateCoinLabel();

    // Coins fly in, from a row along the bottom or in a burst from `point` (in the world).
    void addCoin(int count, Vec2 point, bool row = false);
    // Coins fly out to `point`. Without coins to send, `callback` is not called.
    void removeCoin(int count, Vec2 point, std::function<void()> callback = {});
    // Streams of coins worth `total` rise from the bottom; `simple` makes it a burst.
    void addCoinForSpecialCourse(int columns, int total, Vec2 point, bool simple = false);

protected:
    void onEnter() override { setCoinLabel(_numCoin()); }

private:
    struct Flock;

    Ref<Node> createCoin(float scale = 1) const;
    Node* addCoinToRow(const Flock& flock, int index);
    Action collect(const Flock& flock, Vec2 destination, int value);
    void flyFromRow(const Flock& flock, int index, int value);
    void flyInBurst(const Flock& flock, int index, int value, Vec2 point);
    void flyBehind(const Flock& flock, int index, int rank, int value);
    Vec2 topLeftCorner() const { return position() - Vec2{width(), 0}; }

    SpriteFrames coinFrames_;
    Sprite* icon_ = nullptr;
    Label* countLabel_ = nullptr;
};
