// The sentence bridge's problems: one sentence a bridge, with the characters that the child fills
// in marked by square brackets and the start of a second line by "@"; the keyboard it is typed
// with; and how long each sentence takes to say.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace SentenceBridge {

inline constexpr char kTablePath[] = "Games/SentenceBridge/sentencebridge_level.tsv";
inline constexpr char kDurationsPath[] = "SentenceBridge/Sound/Durations.tsv";

struct SentenceBridgeProblemStruct {
    std::string text;
    std::string speechText;
    bool showCapitalButton = false;
    std::vector<int> blankPositions;  // into `text`, ascending
    int lineBreakPosition = -1;       // where the second line begins
    bool hasLetterBlank = false;
};

// Reads "[T]he cat@sat[.]" into its text and blanks.
SentenceBridgeProblemStruct parseSentence(const std::string& markedUp);

// The keys for the language, the letters first and then a space and "'!?,.".
std::string getKeyboardLayout(const std::string& languageTag, bool capitals);

struct DrawnProblems {
    int worksheet = 0;
    std::vector<SentenceBridgeProblemStruct> problems;
};

// One worksheet of the level, drawn among those that the language has, or all of them. Throws
// std::out_of_range when the level has none.
DrawnProblems loadData(std::string_view table, const std::string& languageTag, int level,
                       bool allWorksheets);
// The level cells of every language, each once, in the order in which they first come.
std::vector<std::string> levelIDsIn(std::string_view table);

}  // namespace SentenceBridge
