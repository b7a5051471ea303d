// The text of a question, set word by word so that a run of "_" can be drawn as a blank line.
#pragma once

#include <string>

#include "engine/Node.h"
#include "toolkit/Fonts.h"
#include "toolkit/HostPhrase.h"

namespace quiz {

// The instructions over a multiple-choice question, and over one whose question asks for a picture.
inline constexpr HostPhrase kChooseAnswerTitle{.en = "Select the correct answer.",
                                               .hi = "सही उत्तर का चयन करें।",
                                               .ur = "صحیح جواب چنیں۔",
                                               .bn = "সঠিক উত্তর নির্বাচন করুন",
                                               .sw = "Chagua jibu sahihi."};
inline constexpr HostPhrase kChoosePictureTitle{.en = "Select the picture to match the text.",
                                                .hi = "पाठ से मिलान करने के लिए चित्र का चयन करें।",
                                                .ur = "متن سے ملنے کے لئے تصویر کا انتخاب کریں.",
                                                .bn = "টেক্সট ম্যাচ করে ছবি নির্বাচন করুন।",
                                                .sw = "Chagua picha ili kuendana na maandishi."};

// The instructions over a sentence with blanks to fill.
inline constexpr HostPhrase kFillBlanksTitle{.en = "Fill in the blank(s).",
                                             .hi = "रिक्त स्थान भरें|",
                                             .ur = "خانہ پری کریں",
                                             .bn = "ফাঁকা পূরণ করুন",
                                             .sw = "Jaza nafasi."};

inline constexpr Color kQuestionInk{77, 77, 77};

struct QuestionStyle {
    std::string font = kSystemFont;
    float fontSize = 0;
    Color color = kQuestionInk;
    float lineSpacing = 1;  // of the usual room between lines
    bool centresLines = false;
};

// As tall as the font's size.
Ref<Node> createWord(const std::string& word, const QuestionStyle& style);

// Anchored at its middle. Wraps at the width of `maxSize`, unless that is 0, and tries smaller
// letters a few times while it is too tall.
Ref<Node> createMultiLine(const std::string& text, Size maxSize, QuestionStyle style);

// The size of a question's letters, by its length in bytes.
float questionFontSize(const std::string& question);

// Adds a question in its usual place, above the answers, in lines centred on the page.
Node* addQuestion(Node& gameNode, const std::string& question, QuestionStyle style);

// Takes out of a question the "Choose:" that asks for a picture; false when it has none.
bool removeChooseMarker(std::string& question);

}  // namespace quiz
