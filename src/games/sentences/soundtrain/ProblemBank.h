// The sound train's words: each row of its table is a word cut into one to three sound pieces, and
// one play takes a level's count of them in random order.
#pragma once

#include <json/value.h>

#include <string>
#include <string_view>
#include <vector>

namespace zavedorovu::soundtrain {

inline constexpr char kTablePath[] = "SoundTrain/SoundTrain_Levels.tsv";
inline constexpr char kWordListPath[] = "SoundTrain/soundtrain.json";
inline constexpr int kGeneratedWords = 5;

struct SoundTrainLevelStruct {
    int level = 0;
    std::string sounds;  // the pieces, with "," between them
};

class SoundTrainProblemBank {
public:
    // One play of the level. Throws std::out_of_range when the level has nothing to play.
    std::vector<SoundTrainLevelStruct> loadData(int level);
    std::vector<SoundTrainLevelStruct> loadDataFrom(std::string_view table, int level);
    // From 1 to the highest level of the table.
    std::vector<int> getLevels();
    // Five random words of the level from the word list, under "words".
    Json::Value generateProblems(int level) const;
    static Json::Value generateProblemsFrom(const Json::Value& wordList, int level);

private:
    int highestLevel_ = 0;
};

std::string getJoinString(const std::vector<std::string>& items);
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to);
// Without the empty pieces.
std::vector<std::string> split(const std::string& text, char separator);

}  // namespace zavedorovu::soundtrain
