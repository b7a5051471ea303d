// Feedback on the running scene: bursts of coloured rays for a right answer, a red flash and a
// shake for a wrong one. An instance is one burst, which removes itself when its rays come to rest.
#pragma once

#include <vector>

#include "engine/DrawNode.h"

class FireworksEffect : public Node {
public:
    // One burst in each of the upper quarters of the window.
    static void fire();
    static void fire(Vec2 position);
    // The same two bursts, in the upper half of `parent` and at `z` in it, with rays that fade as
    // they slow and are gone before they come to rest: for a game that lays them behind what a
    // child reads, rather than leave dashes over it or about it. Where the game names what its
    // rays must keep clear of, in the space of `parent`, they start above it if there is room
    // there, and a ray ends a little short of it.
    static void fireBehind(Node& parent, int z, const std::vector<Rect>& keepClear = {});
    static void miss();
    // How far the miss swings the screen either way, in the screen's own units: what a game draws
    // to the window's sides must reach this far beyond them, or the swing bares the edge.
    static constexpr float kMissSwing = 50;
    // The name of the red wash that a miss lays over the whole screen while it shakes.
    static constexpr auto kMissTintName = "missTint";

    void init() { canvas_ = add(create<DrawNode>()); }

    // Draws new rays and speeds, and takes the colours of that number, from 0 to 3.
    void preset(int number);
    void start();
    void stop();

private:
    void update(Seconds frameTime);
    void drawRay(Vec2 direction, float reach, Color color);
    Color currentColor() const;

    DrawNode* canvas_ = nullptr;
    int rays_ = 20;
    int colors_ = 0;
    float startSpeed_ = 2500;
    float acceleration_ = -5000;
    float speed_ = 0;
    float radius_ = 0;
    bool fades_ = false;
    std::vector<Rect> keepClear_;  // in the burst's own space
};
