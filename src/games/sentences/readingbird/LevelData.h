// The reading bird's problems: a text to read aloud and the file of its model reading, one row a
// problem of a worksheet; the texts that the recogniser listens for; and the rules of timing that
// follow from a text.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ReadingBird {

inline constexpr char kGameFolder[] = "Games/ReadingBird";
inline constexpr char kTablePath[] = "Games/ReadingBird/ReadingBird_Levels.tsv";
inline constexpr char kSpeechPath[] = "Games/ReadingBird/speech.txt";
inline constexpr int kShortTextBytes = 7;  // shorter texts use the small card and the A pictures

struct Data {
    int level = 0;
    int worksheet = 0;
    int problem = 0;
    std::string text;
    std::string soundFile;
};

struct DrawnRows {
    int worksheet = 0;  // 0 when every worksheet is played
    std::vector<Data> rows;
};

// The rows of the level, of one worksheet drawn among those it has, or of all. Throws
// std::out_of_range when the level has none.
DrawnRows readLevelRows(std::string_view table, int level, bool allWorksheets);
// Each level once, in the order of their first rows.
std::vector<int> levelsIn(std::string_view table);

// "key,expected text" lines; the first line of a key counts. A line without both is reported
// under `file` and left out.
std::map<std::string, std::string> readSpeechSheet(std::string_view sheet,
                                                   std::string_view file = kSpeechPath);
// The sound file without its first ".m4a" and then its first ".wav".
std::string speechKeyOf(const std::string& soundFile);

// With every "_" as a blank.
std::string shownText(std::string text);
bool isShortText(const std::string& text);
struct RecordTimes {
    float silence;  // seconds of quiet that end a recording
    float longest;
};
RecordTimes recordTimesFor(const std::string& text);
// A volume measured against the one that started the recording.
int relativeVolume(int volume, int triggerLevel);

}  // namespace ReadingBird
