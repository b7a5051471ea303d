/*
 * Turns one row of the table into a Problem and judges whether a child can answer it.
 * fromInputStream reads the cells in column order and hands the choice cells to choicesFromCells.
 * fault() then looks the type up through stageKindFor and checks what that stage needs;
 * isPlayable() rests on its result. Nothing here throws a row out: a bad one stays as a Problem
 * that is not playable.
 */
#include "games/digitalquiz/LevelData.h"

#include <istream>
#include <map>

#include "base/MavoUtil.h"
#include "games/digitalquiz/MainDepot.h"

namespace zavedorovu::digitalquiz {
namespace {

// The answers wait for the question to be heard, which takes a few seconds at most.
constexpr float kLongestChoiceDelay = 30;

// A type missing from this map becomes Plain, which fault() refuses, so a new type of problem
// needs its entry here before it can be played.
const std::map<std::string, StageKind, std::less<>>& stagesByType() {
    static const std::map<std::string, StageKind, std::less<>> stages = {
        {"IMAGE_DUMMY", StageKind::SoundToImage},
        {"LETTER_SOUND", StageKind::SoundToText},
        {"SYLLABLES_ID", StageKind::SoundToText},
        {"FAMILIAR_WORD", StageKind::SoundToText},
        {"INVENTED_WORD", StageKind::SoundToText},
        {"LITERACY_END", StageKind::Fun},
        {"MATH_END", StageKind::Fun},
        {"NUMBER_DUMMY", StageKind::SoundToNumber},
        {"NUMBER_ID", StageKind::SoundToNumber},
        {"COUNT", StageKind::DotsToNumber},
        {"ADD", StageKind::TextToNumber},
        {"SUB", StageKind::TextToNumber},
        {"MISSING_NUMBER", StageKind::TextToNumber},
    };
    return stages;
}

}  // namespace

StageKind stageKindFor(const std::string& problemType) {
    const auto found = stagesByType().find(problemType);
    return found == stagesByType().end() ? StageKind::Plain : found->second;
}

bool namesSound(const std::string& cell) {
    return !cell.empty() && cell != kNoSound;
}

std::vector<std::string> choicesFromCells(const std::vector<std::string>& cells) {
    std::vector<std::string> choices;
    for (const std::string& cell : cells) choices.push_back(cell == kNoChoice ? "" : cell);
    // Searching from the back finds the last real choice, and its distance to rend() is the length
    // to keep: "a", "-", "b", "-", "-" gives 3, so "a", "", "b". With nothing but "-" the distance
    // is 0 and the list ends up empty.
    const auto last = std::find_if(cells.rbegin(), cells.rend(),
                                   [](const std::string& cell) { return cell != kNoChoice; });
    choices.resize(std::size_t(cells.rend() - last));
    return choices;
}

Problem Problem::fromInputStream(std::istream& in) {
    Problem problem;
    std::vector<std::string> cells(kChoiceCells);
    in >> problem.problemLabel >> problem.problemType >> problem.extraText1 >> problem.extraText2 >>
        problem.choiceDelay >> problem.questionSound >> problem.buttonSound >>
        problem.questionText >> problem.answer;
    for (std::string& cell : cells) in >> cell;
    // A row that ends early or has a malformed delay gives a blank Problem, whose empty type makes
    // isPlayable() false.
    if (!in) return Problem();
    problem.choices = choicesFromCells(cells);
    return problem;
}

std::string Problem::fault() const {
    const StageKind stage = stageKindFor(problemType);
    if (stage == StageKind::Plain) return fmt::format("\"{}\" is no type of problem", problemType);
    // The number stages may come without choices, since numberRowTexts then supplies the ten
    // digits.
    const bool needsChoices = stage == StageKind::SoundToImage || stage == StageKind::SoundToText;
    if (needsChoices && choices.empty()) return "nothing to choose from";
    // Written as a negated range so that a NaN delay, which fails every comparison, is refused
    // too.
    if (!(choiceDelay >= 0 && choiceDelay <= kLongestChoiceDelay)) {
        return fmt::format("the answers wait from 0 to {} seconds", kLongestChoiceDelay);
    }
    return {};
}

std::string itos(int value) {
    return MavoUtil::itos(value);
}

int stoi(const std::string& text) {
    return MavoUtil::stoi(text);
}

}  // namespace zavedorovu::digitalquiz
