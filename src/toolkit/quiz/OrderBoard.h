// Things to put in order: pictures into a row of slots, or sentences into a numbered column.
#pragma once

#include "toolkit/quiz/SlotBoard.h"

namespace quiz {

struct SentenceRows;

class OrderBoard : public SlotBoard {
public:
    static constexpr int kMaxSentences = 7;
    // For `Assets::addTray`, as a tray that holds pictures or a few sentences is.
    static constexpr float kTrayDepth = 100;

    // `items` are sentences or the names of pictures, in their right order. Without any there is
    // an alert.
    OrderBoard(Assets assets, std::vector<std::string> items, bool isTextType);

    // The cards wait down to just above the screen's edge, so that the tray must run below it
    // rather than show whole.
    bool reachesTheEdge() const { return reachesTheEdge_; }
    // For `Assets::addTray`: where the sentences wait higher than the tray's top, it rises so.
    float trayRise() const { return trayRise_; }

private:
    void drawImageBlocks();
    void drawTextBlocks();
    void createImageSlots();
    void createTextSlots(const SentenceRows& rows);
    std::vector<float> spreadImageBlocks() const;
    void createImageBlock(const std::string& name, float middle);
    void createTextBlock(int index, const std::string& text, const SentenceRows& rows);
    int count() const { return int(items_.size()); }

    std::vector<std::string> items_;
    bool reachesTheEdge_ = false;
    float trayRise_ = 0;
};

}  // namespace quiz
