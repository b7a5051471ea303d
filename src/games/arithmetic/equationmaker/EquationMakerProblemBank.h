// The equation maker's problems: additions, subtractions and repeated additions shown as rows of
// cards, some of them open slots to fill. One row of the level table says what a level draws; the
// bank makes the whole set of the level at random.
#pragma once

#include <string>
#include <vector>

#include "toolkit/ProblemBank.h"

inline constexpr char kEquationMakerTable[] = "Games/EquationMaker/EquationMaker_Levels.tsv";

class EquationMakerProblemBank : public ProblemBank {
public:
    // Value codes of the entries of an equation: 0 to 99 are numbers.
    static constexpr int kLargestNumber = 99;
    static constexpr int kPlus = 100;
    static constexpr int kMinus = 101;
    static constexpr int kEquals = 102;
    static constexpr int kEqualsE = 103;
    static constexpr int kEqualsN = 104;
    static constexpr int kRandomSign = 105;  // a setting only: plus or minus for each problem
    static constexpr int kTimes = 106;

    // Level types.
    static constexpr int kTwoRows = 3;
    static constexpr int kPictureSum = 4;
    static constexpr int kRepeatedAddition = 5;

    // Row types.
    static constexpr int kPictureRow = 1;  // counting pictures above the cards, never a slot
    static constexpr int kNumberRow = 2;
    static constexpr int kPictureCardRow = 3;  // each card shows its number as so many pictures
    static constexpr int kFishRow = 4;

    static constexpr int kTwoRowProblems = 6;
    static constexpr int kPictureSumProblems = 6;
    static constexpr int kDistractors = 2;
    static constexpr int kFirstAddend = 2;
    static constexpr int kLastAddend = 10;

    struct sData {
        int type = 0;
        int rowType = 0;
        bool isSlotIn = false;        // shown in place; otherwise an open slot
        bool isSlotLineHide = false;  // drawn without card and outline
    };

    struct sProblem {
        std::string file;
        std::string fileOther;
        std::vector<int> dummyList;
        std::vector<sData> objectList;
    };

    // One row of the table.
    struct Settings {
        int level = 0;
        int levelType = 0;
        int mathSign = 0;
        int startNumber = 0;
        int maxNumber = 0;
        int repNumber = 0;
        int upAnswerMax = 0;
        int panelCount = 0;
    };

    EquationMakerProblemBank();

    Json::Value generateParameters(int level) override;
    // The level of every row that can be played, in file order, repeats kept.
    static std::vector<int> getLevelIDs();
    // The rows that can be played; the others are reported.
    static std::vector<Settings> readTable();
    // Why a row cannot be played, or empty.
    static std::string faultOf(const Settings& row);

    int getPanelCount(int) const { return settings_.panelCount; }
    int getMathSign(int) const { return settings_.mathSign; }
    int getLevelType(int) const { return settings_.levelType; }
    int getRepNumber(int) const { return settings_.repNumber; }
    int getStartNumber(int) const { return settings_.startNumber; }
    int getMaxNumber(int) const { return settings_.maxNumber; }
    int getAnswerCount(int, int) const { return 3; }
    int getUpAnswerCount(int, int) const;

    // Builds the problems of the settings in hand.
    std::vector<sProblem> makeProblems();
    void setSettings(const Settings& settings) { settings_ = settings; }

private:
    std::vector<int> pool() const;
    int drawSign() const;
    int drawFirst(std::vector<int>& pool, int& previousFirst) const;
    std::vector<int> distractors(std::vector<int> pool, const std::vector<int>& used) const;
    sProblem twoRowProblem(int& previousFirst) const;
    sProblem pictureSumProblem(int& previousFirst) const;
    sProblem repeatedAdditionProblem(int addend) const;

    std::vector<std::string> fishFiles;
    std::vector<std::string> minusFiles;
    std::vector<std::string> objectFiles;
    Settings settings_;
};
