// The word kicker's problems. A row of its level table is a sentence with its answer between "["
// and "]", what the goalkeeper says, three wrong answers and a time limit. The same scene plays the
// math kicker, whose folder, name and table are its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/MavoUtil.h"

namespace WordKicker {

enum GAMETYPE { GAMETYPE_WORD = 0, GAMETYPE_MATH = 1 };

// The mode of the scene that was created last: where its pictures, table and durations lie, and
// the name under which its answers are recorded.
struct ModeSettings {
    std::string resourcePath = "WordKicker/";
    std::string gameName = "WordKicker";

    static ModeSettings forType(GAMETYPE type);
};
ModeSettings& modeSettings();

// A picture of the ball, the birds or the goalpost, which lie in one folder whatever the mode.
std::string sharedPicture(std::string_view name);

// What the registry lists the levels of.
std::string registryTableOf(GAMETYPE type);
// What a scene reads its problems from.
std::string sceneTable(const ModeSettings& settings);
std::string durationsSheet(const ModeSettings& settings);

struct WordKickerProblemStruct {
    static constexpr int kNoLineBreak = -1;

    std::string problemText;  // without the brackets and the "@"
    std::string speechText;   // may be empty
    std::string wrongAnswer1, wrongAnswer2, wrongAnswer3;
    int timeLimit = 0;  // in seconds; 0 or less is none
    std::string answer;
    int answerPos = 0;  // in bytes of `problemText`
    int answerLength = 0;
    int lineBreakPos = kNoLineBreak;  // where the second line begins

    // A choice is right when its text is the answer's, whichever card shows it.
    bool isAnswer(const std::string& choice) const { return choice == answer; }
};

// Takes the answer out of its brackets and the line break out of the text. Throws `ContentError`
// for a text without an answer in brackets, or with an "@" in its answer.
WordKickerProblemStruct parseProblemText(const std::string& text);

// The rows of a table that are not comments, with the numbers that pick them.
struct KickerRow {
    std::string language;
    int level = 0;
    int worksheet = 0;
    WordKickerProblemStruct problem;
};
// Rows that cannot be played are reported with file and line, and left out.
std::vector<KickerRow> readKickerTable(std::string_view file, std::string_view text);

// The distinct level cells of every language, as written, in the order in which they come.
std::vector<std::string> levelIDsOf(std::string_view text);

struct DrawnProblems {
    int worksheet = 0;
    std::vector<WordKickerProblemStruct> problems;  // in the order of the table
};
// A random worksheet of the level in the language, or all of them, in the order of the table.
// Throws `ContentError`, which names the table's `file`, when the language has no row of the level.
DrawnProblems drawProblems(const std::vector<KickerRow>& rows, const std::string& language,
                           int level, bool allWorksheets, std::string_view file = {});

}  // namespace WordKicker
