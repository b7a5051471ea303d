// The "matching" problem: two columns of pictures or texts, whose partners are joined by lines.
#pragma once

#include "games/books/quiz/MatchingObjects.h"
#include "games/books/quiz/ProblemData.h"
#include "games/books/quiz/ProblemLayer.h"

namespace ComprehensionTest::Matching {

class MatchingScene : public ProblemLayer {
public:
    static Ref<MatchingScene> createLayer(ComprehensionScene* host) {
        return createFor<MatchingScene>(host);
    }

    MatchingScene() : ProblemLayer("matching") {}

    bool isSolved() const;

private:
    void onEnter() override;
    void addColumn(Side side, ColumnType type, const ProblemData::Items& items);
    // `textWidth` is the most that a text may take.
    Ref<ColumnObject> createObject(Side side, ColumnType type, const std::string& text,
                                   float textWidth) const;

    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void matched(ColumnObject& partner);
    void canceled();
    void endDrag();
    ColumnObject* objectAt(Vec2 worldPoint) const;
    void drawLine(DrawNode& node, Vec2 endPoint) const;

    Node* gameNode_ = nullptr;
    std::vector<ColumnObject*> objects_;
    DrawNode* dragLine_ = nullptr;
    ColumnObject* start_ = nullptr;  // while a line is being dragged
    bool hasPlayedLineSound_ = false;
};

}  // namespace ComprehensionTest::Matching
