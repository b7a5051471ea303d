// The words of a page as one block that hears the taps for all of them: a tap plays the word
// whose letters lie nearest the finger. So a short word such as "a" takes a finger as well as a
// long one, though the words stand only a space apart.
#pragma once

#include <functional>

#include "engine/ui/Widget.h"
#include "games/books/reader/WordButton.h"

class WordBlock : public ui::Widget {
public:
    using WordHandler = std::function<void(WordButton&)>;

    // Takes no touch until it is given a handler.
    bool init();
    void setOnWord(WordHandler handler);
    // Grows the block, in its own units, to at least `least` across each way, and upwards and
    // downwards alike so that its first and last lines of words take a band at least that high,
    // keeping the words where they stand.
    void reachAtLeast(float least);

    // Null when the block holds no word.
    WordButton* wordNearest(Vec2 world) const;

private:
    WordHandler onWord_;
};
