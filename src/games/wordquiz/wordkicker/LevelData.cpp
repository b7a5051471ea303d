/*
 * Turns the text of a level table into problems and draws the ones that a game plays. The scene
 * builds a table's path from its mode settings, has readKickerTable() parse each row through
 * parseProblemText(), and passes the rows to drawProblems(), which picks one worksheet or takes
 * them all. The level list goes another way: it reads the level cells and parses no problem. The
 * mode settings are one shared object, and the other functions work on their arguments alone.
 */
#include "games/wordquiz/wordkicker/LevelData.h"

#include <algorithm>

#include "base/ContentError.h"
#include "base/Random.h"
#include "base/Singleton.h"
#include "toolkit/Row.h"

namespace WordKicker {
namespace {

constexpr int kCellCount = 10;
// The order is that of the cells in a row, since the values serve as cell indices. kCellCount has
// to grow with the list, or a short row would be read past its end.
enum Column {
    kLanguage,
    kLevel,
    kWorksheet,
    kProblemNumber,
    kProblemText,
    kSpeech,
    kWrong1,
    kWrong2,
    kWrong3,
    kTimeLimit
};
constexpr char kLineBreak = '@';

constexpr MavoUtil::RowRule kRows{.commentAfterBlanks = true, .skipsBlankFirstCell = true};

}  // namespace

ModeSettings ModeSettings::forType(GAMETYPE type) {
    if (type == GAMETYPE_MATH) return {.resourcePath = "vuzuzarira/", .gameName = "VuzuZarira"};
    return {.resourcePath = "wordkicker/", .gameName = "WordKicker"};
}

ModeSettings& modeSettings() {
    return singleton<ModeSettings>();
}

std::string sharedPicture(std::string_view name) {
    return "WordKicker/" + std::string(name);
}

std::string registryTableOf(GAMETYPE type) {
    return type == GAMETYPE_MATH ? "Games/vuzuZarira/vuzuzarira_level.tsv"
                                 : "Games/WordKicker/wordkicker_level.tsv";
}

std::string sceneTable(const ModeSettings& settings) {
    return "Games/" + settings.resourcePath + settings.gameName + "_level.tsv";
}

std::string durationsSheet(const ModeSettings& settings) {
    return settings.resourcePath + "Sound/Durations.tsv";
}

WordKickerProblemStruct parseProblemText(const std::string& text) {
    WordKickerProblemStruct problem{.problemText = text};
    std::string& written = problem.problemText;
    const std::size_t open = written.find('[');
    const std::size_t close = written.find(']');
    Row::require(open != written.npos && close != written.npos && open < close,
                 "the problem has no answer in brackets");
    Row::require(close > open + 1, "the answer in brackets is empty");
    // The search starts at the bracket, so an "@" before the answer passes. Without a later "@" it
    // gives npos, which is greater than any position and passes too.
    Row::require(written.find(kLineBreak, open) > close, "the line break lies in the answer");

    problem.answerPos = int(open);
    problem.answerLength = int(close - open - 1);
    // The closing bracket goes first, because taking out the opening one would shift it.
    written.erase(close, 1);
    written.erase(open, 1);
    problem.answer = written.substr(open, problem.answerLength);
    if (const std::size_t mark = written.find(kLineBreak); mark != written.npos) {
        problem.lineBreakPos = int(mark);
        written.erase(mark, 1);
        if (problem.answerPos > problem.lineBreakPos) --problem.answerPos;
    }
    return problem;
}

std::vector<KickerRow> readKickerTable(std::string_view file, std::string_view text) {
    std::vector<KickerRow> rows;
    const auto use = [&](const Row& row) {
        Row::require(row.size() >= kCellCount, "the row has fewer than ten cells");
        const TableRow& cells = row.cells();
        WordKickerProblemStruct problem = parseProblemText(cells[kProblemText]);
        problem.speechText = cells[kSpeech];
        problem.wrongAnswer1 = cells[kWrong1];
        problem.wrongAnswer2 = cells[kWrong2];
        problem.wrongAnswer3 = cells[kWrong3];
        problem.timeLimit = MavoUtil::stoi(cells[kTimeLimit]);
        // The row is added last, so that one which fails a check above leaves nothing behind.
        rows.push_back({.language = cells[kLanguage],
                        .level = MavoUtil::stoi(cells[kLevel]),
                        .worksheet = MavoUtil::stoi(cells[kWorksheet]),
                        .problem = std::move(problem)});
    };
    forEachRow(file, text, use, kRows);
    return rows;
}

std::vector<std::string> levelIDsOf(std::string_view text) {
    return forEachRow(
               {}, text, [](const Row&) {}, kRows, kLevel)
        .all();
}

DrawnProblems drawProblems(const std::vector<KickerRow>& rows, const std::string& language,
                           int level, bool allWorksheets, std::string_view file) {
    const auto isOfLevel = [&](const KickerRow& row) {
        return row.language == language && row.level == level;
    };
    std::vector<int> worksheets;
    for (const KickerRow& row : rows) {
        if (isOfLevel(row) && std::ranges::find(worksheets, row.worksheet) == worksheets.end()) {
            worksheets.push_back(row.worksheet);
        }
    }
    // This has to come before the draw, which needs at least one worksheet to index.
    if (worksheets.empty()) {
        throw ContentError("{} has no row of level {} in {}", file, level, language);
    }

    // Each worksheet is listed once, however many rows it has: rows of sheets 3, 3 and 7 give a
    // draw between 3 and 7. With all worksheets the number is drawn as well, but picks no rows.
    DrawnProblems drawn{.worksheet = worksheets[randomIndex(worksheets.size())]};
    for (const KickerRow& row : rows) {
        if (isOfLevel(row) && (allWorksheets || row.worksheet == drawn.worksheet)) {
            drawn.problems.push_back(row.problem);
        }
    }
    return drawn;
}

}  // namespace WordKicker
