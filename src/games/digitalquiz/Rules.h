// The quiz's rules that need no picture: the clock's text, the order and places of the answer
// buttons, the dots to count and the coloured runs of a number sentence.
#pragma once

#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"

namespace zavedorovu::digitalquiz {

// "hours:minutes:seconds", two digits each at least; the hours never wrap.
std::string clockText(double seconds);
// The test clock one frame on. It adds in double precision: single precision, which the stored
// clock keeps, loses a little of each frame, and after an hour of frames would read 00:59:57.
double clockAfterFrame(double seconds, Seconds frameTime);

// A fresh order of the choices, each order as likely as any other.
std::vector<std::string> shuffled(std::vector<std::string> choices);

// The answer buttons' size, by the images that the quiz has.
enum class AnswerSize { Small, Medium, Large };

struct RowStyle {
    AnswerSize size = AnswerSize::Large;
    float gap = 0;
};
// The buttons of a sound stage.
inline constexpr RowStyle kSoundRowStyle{AnswerSize::Large, 104};
// Number buttons shrink as there are more of them.
RowStyle numberRowStyle(int count);
// The texts on the number buttons: the choices, or without any the ten digits.
std::vector<std::string> numberRowTexts(const std::vector<std::string>& choices);

// The left edges of `count` buttons of `width` in a row centred on a stage of `stageWidth`.
std::vector<float> rowLefts(int count, float width, float gap, float stageWidth);
// The scale, at most 1, at which such a row keeps `kRowMargin` clear at both ends of the stage.
float rowScale(int count, float width, float gap, float stageWidth);
inline constexpr float kRowMargin = 160;
// The bottom edge of every answer row.
inline constexpr float kAnswerRowBottom = 113;

// Where the dots stand, in rows of five at most that are filled from the top left; the middle of
// the grid at `centre`.
std::vector<Vec2> dotPlaces(int count, Size dot, Vec2 centre);

// One stretch of a number sentence in one colour: the gaps to fill are highlighted.
struct TextRun {
    std::string text;  // with a blank after it
    bool isGap = false;
    bool operator==(const TextRun&) const = default;
};
std::vector<TextRun> questionRuns(const std::string& questionText);
inline constexpr char kGapMark = '_';
// The same runs as the sentence is shown: one blank between each number, sign and gap, however
// the table spaced them ("7+_=9" reads "7 + _ = 9").
std::vector<TextRun> evenlySpacedRuns(const std::string& questionText);

// The child's identifier as the frame shows it: none for the "0" of a test begun without a
// classroom or a student number.
std::string shownStudentID(const std::string& studentID);

}  // namespace zavedorovu::digitalquiz
