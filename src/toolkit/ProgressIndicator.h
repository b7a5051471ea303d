// The row of dots at the top of a game, one for each problem. It is anchored at its middle.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Sprite.h"

class ProgressIndicator : public Node {
public:
    ProgressIndicator();

    // Makes a new row of dots still to come. Only the pretest style shows failures.
    void setMax(int count, bool pretest = false);
    // `current` counts from 1. The dots before it are done.
    void setCurrent(int current, bool done = false);
    // One character for each dot: 'o' done, 'x' failed, 'c' current, '-' still to come.
    void setStatus(std::string_view status);

    // What the dots show, in the characters of `setStatus`.
    const std::string& status() const { return status_; }

private:
    std::vector<Sprite*> dots_;
    std::string status_;
    bool isPretest_ = false;
};
