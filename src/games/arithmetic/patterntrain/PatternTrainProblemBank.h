// The pattern train's problems: for each of five trains, the pattern that its cars repeat
// ("A-B-C", "A-A-B"...), which slots of the last car are blank, and the kind of pictures that
// stand for the letters. The tables are built in.
#pragma once

#include <json/value.h>

#include <string>
#include <vector>

namespace zavedorovu::patterntrain {

inline constexpr int kPatternTrainLevels = 5;

extern const std::vector<std::string> patternSequence1;
extern const std::vector<std::string> patternSequence2;
extern const std::vector<std::string> patternSequence3;
extern const std::vector<std::string> patternSequence4;
extern const std::vector<std::string> patternSequence5;

extern std::vector<std::string> patternFigure;
extern const std::vector<std::string> patternAlphabetA;
extern const std::vector<std::string> patternAlphabetB;
extern const std::vector<std::string> patternAlphabetC;
extern const std::vector<std::string> patternNumber1;
extern const std::vector<std::string> patternNumber2;
extern const std::vector<std::string> patternNumber3;
extern std::vector<std::string> patternSize;

class PatternTrainProblemBank {
public:
    enum shape { Figure = 0, AlphabetNumber = 1, Size = 2 };
    // Which slots of the last car are blank.
    enum blank { LastSlot = 0, OneSlot = 1, EverySlot = 2 };

    // "pattern", "blank", "choice" and "shape"; no patterns for a level outside 1 to 5.
    Json::Value generateProblems(int level);
    // Pictures for A, B and C (and perhaps more, which are not used), in a random order.
    std::vector<std::string> getShapeVec(int kind);
};

}  // namespace zavedorovu::patterntrain
