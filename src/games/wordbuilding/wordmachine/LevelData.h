// The word machine's level table: one word a problem, which the wheels spell. A real word is then
// found among two pictures; a made-up one is only spelled and said.
//
//     language  level  worksheet  problem  LEGIT|MADEUP  word  right-picture  wrong-picture  spoken
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "toolkit/Levels.h"

namespace zavedorovu::wordmachine {

struct Problem {
    enum Type : int { LEGIT = 0, MADEUP = 1, UNKNOWN = -1 };

    static constexpr std::size_t kShortestWord = 3;
    static constexpr std::size_t kLongestWord = 6;

    static Problem fromInputStream(std::istream& in);
    // Why the problem cannot be played; empty when it can.
    std::string fault() const;
    bool legitType() const { return type == LEGIT; }

    Type type = LEGIT;
    std::string word;         // one wheel a letter, from A to Z in either case
    std::string correctCard;  // in "WordMachine/WordCards/"
    std::string wrongCard;
    std::string speakWord;  // for the voice
};

inline constexpr char kTable[] = "WordMachine/WordMachine_Levels.tsv";

// The worksheets by language and level. A language without a level plays the English one.
class LevelData : public Levels<Problem> {
public:
    // Reads the table anew. When that is missing, it is empty.
    static LevelData defaultData();

    // `path` names the text in reports. Problems take the place of earlier ones of their numbers;
    // a worksheet's words all have as many letters as its first.
    LevelData(const char* path, std::string_view text);
};

using Worksheet = LevelData::Worksheet;

// For the table of games.
std::vector<int> levelIDs();

}  // namespace zavedorovu::wordmachine
