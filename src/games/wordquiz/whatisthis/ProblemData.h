// The picture quiz's problems, read from one table whose columns are found by the names in its
// header, and grouped by level. Each row is one problem: the answer and up to two wrong answers,
// each with a text, a picture and what is said when its card is chosen.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

inline constexpr char kWhatIsThisTable[] = "WhatIsThis/WhatIsThis.tsv";
inline constexpr char kWhatIsThisImages[] = "WhatIsThis/Images/";
// The mode of the layout in which the question is a picture and the answers are texts.
inline constexpr char kSentenceMode[] = "ChooseSentense";

// What one card shows and says.
struct WhatIsThisCardData {
    std::string text;   // a backslash and an "n" in the table start a new line
    std::string image;  // within `kWhatIsThisImages`
    std::string sound;  // spoken when the card is chosen, and the key of the durations sheet
    float duration = 0;

    bool isEmpty() const { return text.empty() && image.empty(); }
};

struct WhatIsThisData {
    static constexpr int kMostWrongAnswers = 2;

    std::string language;  // kept, but every row is played whatever its language
    int level = 0;
    std::string mode;
    std::string problem;  // kept, and neither shown nor logged
    WhatIsThisCardData answer;
    std::vector<WhatIsThisCardData> wrongAnswers;

    bool isSentenceLayout() const { return mode == kSentenceMode; }
    int cardCount() const { return int(wrongAnswers.size()) + 1; }
    // Why the problem cannot be played; empty when it can.
    std::string fault() const;
};

struct WhatIsThisLevels {
    std::map<int, std::vector<WhatIsThisData>> levels;  // in the order of the table
    int maxLevel = 0;  // the highest level of any row, or 0 without rows

    // 1 to `maxLevel`, whether or not each has rows.
    std::vector<int> levelNumbers() const;
};

// Reads the table's text. A row that cannot be played is reported with its line and left out.
WhatIsThisLevels readWhatIsThisTable(std::string_view text,
                                     std::string_view file = kWhatIsThisTable);
