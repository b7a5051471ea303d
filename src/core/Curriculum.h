// What the courses teach: levels, their days, and each day's games. docs/formats/curriculum.md
// describes the file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

inline constexpr char kLiteracyCourse = 'L';
inline constexpr char kMathCourse = 'M';
inline constexpr int kSpecialCourseLevel = 10;
inline constexpr int kFishBowlLevel = 11;

// The word for a course in the names of pictures.
constexpr const char* subjectOf(char course) {
    return course == kLiteracyCourse ? "english" : "math";
}

// The names that the launcher treats specially.
namespace playnames {
inline constexpr std::string_view kBook = "Book";
inline constexpr std::string_view kBookWithQuiz = "BookWithQuiz";
inline constexpr std::string_view kComprehension = "Comprehension";
inline constexpr std::string_view kVideo = "Video";
inline constexpr std::string_view kDigitalQuiz = "DigitalQuiz";
inline constexpr std::string_view kEggQuizLiteracy = "EggQuizLiteracy";
inline constexpr std::string_view kEggQuizMath = "EggQuizMath";
}  // namespace playnames

// Holds one folder for each book.
inline const std::string kBooksFolder = "Books/BookData/";

struct GameDescription {
    std::string gameName;
    int gameLevel = 0;
    // A book's folder, a video's name or an egg quiz's level; other games are not given it.
    std::string gameParameter;
    // For game level 1: which of this game's level-1 entries in the file this is, from 1.
    int level1Ordinal = 0;

    bool isEggQuiz() const;
    bool isMiniTest() const;
};

struct DayCurriculum {
    // As written in the file; progress is stored under it.
    int dayOrdinal = 0;
    int numGames = 0;
    // Whether the day's only game is an egg quiz, and whether that is a mini test.
    bool isEggQuiz = false;
    bool isMiniTest = false;
    std::vector<GameDescription> games;
};

struct LevelCurriculum {
    // Such as "en-US_L_3".
    std::string levelID;
    std::string lang;
    std::string categoryName;
    char categoryChar = 0;
    int levelNumber = 0;
    int numDays = 0;
    std::vector<DayCurriculum> days;

    // The day at that position, counted from 1, or null.
    const DayCurriculum* findDay(int position) const;
};

std::string makeLevelID(std::string_view lang, char categoryChar, int levelNumber);

// The levels of a curriculum text, in its order. A record that cannot be read is reported under
// `fileName` and ends the reading; the level that it lies in keeps the days read so far.
std::vector<LevelCurriculum> readCurriculum(std::string_view text, std::string_view fileName);
