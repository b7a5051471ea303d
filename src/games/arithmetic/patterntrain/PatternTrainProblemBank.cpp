/*
 * Holds the tables of patterns and pictures, and draws a train's problems from them.
 * generateProblems turns one row of the level table into JSON: a list of five patterns and the
 * settings they share. getShapeVec is called separately, with the shape from that JSON, and gives
 * the pictures in the order in which they will stand for A, B and C. Two of the picture tables are
 * shuffled in place, so their order carries over from one call to the next.
 */
#include "games/arithmetic/patterntrain/PatternTrainProblemBank.h"

#include "base/Random.h"

namespace zavedorovu::patterntrain {

const std::vector<std::string> patternSequence1{"A-A", "A-B"};
const std::vector<std::string> patternSequence2{"A-A-B", "A-B-B", "A-B-C"};
const std::vector<std::string> patternSequence3{"A-A-B", "A-B-B", "A-B-C"};
const std::vector<std::string> patternSequence4{"A-A-B", "A-B-B", "A-B-C", "A-B"};
const std::vector<std::string> patternSequence5{"A-A-B", "A-B-B", "A-B-C", "A-B"};

// Not const, because getShapeVec shuffles it in place; patternSize is the same.
std::vector<std::string> patternFigure{
    "train_pattern_block_shape_1", "train_pattern_block_shape_2", "train_pattern_block_shape_3",
    "train_pattern_block_shape_4", "train_pattern_block_shape_5", "train_pattern_block_shape_6"};
const std::vector<std::string> patternAlphabetA{"train_pattern_block_a_1",
                                                "train_pattern_block_a_2"};
const std::vector<std::string> patternAlphabetB{"train_pattern_block_b_1",
                                                "train_pattern_block_b_2"};
const std::vector<std::string> patternAlphabetC{"train_pattern_block_c_1",
                                                "train_pattern_block_c_2"};
const std::vector<std::string> patternNumber1{"train_pattern_block_1_1", "train_pattern_block_1_2"};
const std::vector<std::string> patternNumber2{"train_pattern_block_2_1", "train_pattern_block_2_2"};
const std::vector<std::string> patternNumber3{"train_pattern_block_3_1", "train_pattern_block_3_2"};
std::vector<std::string> patternSize{
    "train_pattern_block_SL_shape1_large", "train_pattern_block_SL_shape2_large",
    "train_pattern_block_SL_shape3_large", "train_pattern_block_SL_shape4_large",
    "train_pattern_block_SL_shape5_large", "train_pattern_block_SL_shape6_large"};

namespace {

constexpr int kProblems = 5;

// One row per level. The shape and blank fields take the bank's enum values, stored as int because
// they go straight into the JSON.
struct LevelRule {
    const std::vector<std::string>* patterns;
    std::vector<std::string> firstPatterns;  // played before the drawn ones
    int shape;
    int blank;
    int choice;
};

// The level counts from 1 and is not checked here; generateProblems turns away others before
// calling.
const LevelRule& ruleOf(int level) {
    using Bank = PatternTrainProblemBank;
    static const LevelRule rules[kPatternTrainLevels] = {
        {&patternSequence1, {"A-A", "A-B"}, Bank::Figure, Bank::LastSlot, 0},
        {&patternSequence2, {}, Bank::Figure, Bank::LastSlot, 1},
        {&patternSequence3, {}, Bank::Figure, Bank::OneSlot, 1},
        {&patternSequence4, {}, Bank::Size, Bank::EverySlot, 2},
        {&patternSequence5, {}, Bank::AlphabetNumber, Bank::EverySlot, 2},
    };
    return rules[level - 1];
}

}  // namespace

Json::Value PatternTrainProblemBank::generateProblems(int level) {
    Json::Value set;
    set["pattern"] = Json::Value(Json::arrayValue);
    if (level < 1 || level > kPatternTrainLevels) {
        // The pattern list stays an empty array, so a caller that takes its size gets 0.
        set["blank"] = set["choice"] = set["shape"] = Json::nullValue;
        return set;
    }
    const LevelRule& rule = ruleOf(level);
    for (const std::string& pattern : rule.firstPatterns) set["pattern"].append(pattern);
    // Fills up to five. Level 1 starts with A-A and A-B and draws three more; the other levels
    // draw all five. Draws are independent, so a pattern can come twice in a row.
    while (int(set["pattern"].size()) < kProblems)
        set["pattern"].append(randomElement(*rule.patterns));
    set["blank"] = rule.blank;
    set["choice"] = rule.choice;
    set["shape"] = rule.shape;
    return set;
}

std::vector<std::string> PatternTrainProblemBank::getShapeVec(int kind) {
    // One style for the whole set, so that the three letters or numbers share the same variant,
    // such as a_2, b_2 and c_2.
    const int style = randomInt(0, 1);
    switch (kind) {
        case Figure:
            // Returns all six figures; the shuffle decides which ones come first.
            Random::shuffle(patternFigure);
            return patternFigure;
        case AlphabetNumber: {
            const bool letters = randomChance();
            std::vector<std::string> pictures =
                letters ? std::vector{patternAlphabetA[style], patternAlphabetB[style],
                                      patternAlphabetC[style]}
                        : std::vector{patternNumber1[style], patternNumber2[style],
                                      patternNumber3[style]};
            return shuffled(pictures);
        }
        case Size: {
            Random::shuffle(patternSize);
            const std::string& figure = patternSize.front();
            // One figure in three sizes. The suffixes are no part of a file name: Box::setType
            // strips them and turns them into a scale, so both places must agree on the spelling.
            return shuffled(std::vector{figure, figure + "_downscale1", figure + "_downscale2"});
        }
        default:
            return {};
    }
}

}  // namespace zavedorovu::patterntrain
