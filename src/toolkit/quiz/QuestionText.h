// The text of a question, set word by word so that a run of "_" can be drawn as a blank line.
#pragma once

#include <string>

#include "engine/Node.h"
#include "toolkit/Fonts.h"

namespace quiz {

inline constexpr Color kQuestionInk{77, 77, 77};

struct QuestionStyle {
    std::string font = kSystemFont;
    float fontSize = 0;
    Color color = kQuestionInk;
    float lineSpacing = 1;  // of the usual room between lines
};

// As tall as the font's size.
Ref<Node> createWord(const std::string& word, const QuestionStyle& style);

// Anchored at its middle. Wraps at the width of `maxSize`, unless that is 0, and tries smaller
// letters a few times while it is too tall.
Ref<Node> createMultiLine(const std::string& text, Size maxSize, QuestionStyle style);

// The size of a question's letters, by its length in bytes.
float questionFontSize(const std::string& question);

// Adds a question in its usual place, above the answers.
void addQuestion(Node& gameNode, const std::string& question, const QuestionStyle& style);

// Takes out of a question the "Choose:" that asks for a picture; false when it has none.
bool removeChooseMarker(std::string& question);

}  // namespace quiz
