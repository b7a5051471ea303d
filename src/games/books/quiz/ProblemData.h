// What the lines of each kind of problem mean. Lines that a block lacks read as empty.
#pragma once

#include "games/books/quiz/QuizFile.h"
#include "toolkit/quiz/GapSentence.h"

namespace ComprehensionTest {

// Why a problem has to be left out. Empty when it can be played, and also for the faults that its
// page tells of in an alert.
std::string faultOf(const ComprehensionProblem& problem);

namespace FillTheBlanks {

struct ProblemData {
    static ProblemData parse(const ComprehensionProblem& problem);

    std::string imageFile;
    quiz::GapSentence sentence;
    std::string soundFile;
};

}  // namespace FillTheBlanks

namespace Matching {

enum class ColumnType { Text, Image };

struct Item {
    int id = 0;  // its place in its line, from 1; partners have the same
    std::string text;
};

struct ProblemData {
    using Items = std::vector<Item>;

    // Shuffles the columns, unless they differ in length: that raises an alert.
    static ProblemData parse(const ComprehensionProblem& problem);
    // Whether some row does not hold a pair.
    static bool isWellShuffled(const Items& left, const Items& right);

    ColumnType leftType = ColumnType::Text;
    ColumnType rightType = ColumnType::Text;
    Items leftItems;
    Items rightItems;
};

}  // namespace Matching

namespace MultipleChoices {

// By the question, then the answers.
enum class ItemType { None = -1, TextAndImage, TextAndText, ImageAndText, ImageAndImage };

struct ProblemData {
    static ProblemData parse(const ComprehensionProblem& problem);

    // By the first answer; `None` without one.
    ItemType determineItemType() const;

    std::string questionText;
    std::string questionImage;
    std::vector<std::string> answers;  // with their line breaks
    std::vector<std::string> correctAnswers;
};

}  // namespace MultipleChoices

namespace Reordering {

struct ProblemData {
    static ProblemData parse(const ComprehensionProblem& problem);

    // Whether the items are sentences, by the first of them.
    bool isTextType() const;

    std::vector<std::string> items;  // in their right order
};

}  // namespace Reordering

struct TracingProblem {
    // The short form speaks the word itself; the full form names its two sounds.
    enum Form { Unset, Short, Full };

    static TracingProblem parse(const ComprehensionProblem& problem);

    std::string Text;
    std::string ImageFile;
    Form Type = Unset;
    std::string SoundFile;
    std::string SuccessSoundFile;
};

}  // namespace ComprehensionTest
