/*
 * Reads the level table and the speech sheet, and works out from a text or a volume how it is to
 * be shown, timed or measured. Level rows pass through a width check, a level filter, a parse and
 * a duplicate check before one worksheet is drawn or all are returned. Bad speech lines are
 * reported and passed over, while a level without rows throws. The small functions at the end keep
 * no state and depend only on their arguments.
 */
#include "games/sentences/readingbird/LevelData.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "base/ContentError.h"
#include "base/MavoUtil.h"
#include "base/Random.h"
#include "toolkit/Row.h"

namespace ReadingBird {
namespace {

constexpr int kCellCount = 6;
constexpr RecordTimes kWordTimes{0.3f, 3.0f};
constexpr RecordTimes kSentenceTimes{0.8f, 8.0f};

// Only a "#" at a line's very start makes it a comment.
constexpr MavoUtil::RowRule kRows{.skipsBlankFirstCell = true};

// A name that the host opens: it stays inside the sound folder.
bool staysInFolder(const std::string& file) {
    if (file.empty() || file[0] == '/' || file[0] == '\\') return false;
    // Whole parts are compared, so "a/../b" is refused while "a..b" passes. Backslashes are
    // refused anywhere, since the split knows only "/".
    for (const std::string& part : MavoUtil::split(file, '/')) {
        if (part == "..") return false;
    }
    return file.find('\\') == std::string::npos;
}

Data read(const Row& row) {
    Row::require(row.size() >= kCellCount, fmt::format("a row needs {} cells", kCellCount));
    const auto& cells = row.cells();
    // The cells fill the fields of Data by position, so their order here must match its
    // declaration. Cell 0 is not read.
    Data data{MavoUtil::stoi(cells[1]), MavoUtil::stoi(cells[2]), MavoUtil::stoi(cells[3]),
              cells[4], cells[5]};
    Row::require(staysInFolder(data.soundFile),
                 fmt::format("the sound \"{}\" is outside the sound folder", data.soundFile));
    return data;
}

}  // namespace

DrawnRows readLevelRows(std::string_view table, int level, bool allWorksheets) {
    std::vector<Data> rows;
    int highest = 0;
    const auto use = [&](const Row& row) {
        // The width is checked before cell 1 is touched, even for rows of other levels. Only rows
        // of the wanted level go on to the full parse.
        Row::require(row.size() >= kCellCount, fmt::format("a row needs {} cells", kCellCount));
        if (MavoUtil::stoi(row.cells()[1]) != level) return;
        Data data = read(row);
        // Each problem of a worksheet is read once: a number that comes again is a row mixed up.
        const bool isGiven = std::ranges::any_of(rows, [&](const Data& earlier) {
            return earlier.worksheet == data.worksheet && earlier.problem == data.problem;
        });
        Row::require(!isGiven, fmt::format("problem {} of worksheet {} is given twice",
                                           data.problem, data.worksheet));
        rows.push_back(std::move(data));
        highest = std::max(highest, rows.back().worksheet);
    };
    forEachRow(kTablePath, table, use, kRows);
    // This also guarantees that at least one worksheet exists for the draw below.
    if (rows.empty()) {
        throw std::out_of_range(fmt::format("{} has no level {}", kTablePath, level));
    }
    DrawnRows drawn;
    if (allWorksheets) {
        drawn.rows = rows;
        return drawn;
    }
    // Each worksheet is listed once, so one with five rows has no more places in the draw than one
    // with two.
    std::vector<int> worksheets;
    for (const Data& row : rows) {
        if (std::find(worksheets.begin(), worksheets.end(), row.worksheet) == worksheets.end()) {
            worksheets.push_back(row.worksheet);
        }
    }
    drawn.worksheet = worksheets[randomIndex(worksheets.size())];
    for (const Data& row : rows) {
        if (row.worksheet == drawn.worksheet) drawn.rows.push_back(row);
    }
    return drawn;
}

std::vector<int> levelsIn(std::string_view table) {
    std::vector<int> levels;
    // The row callback does nothing, because only the cells that all() returns are needed.
    for (const std::string& cell : forEachRow(
                                       kTablePath, table, [](const Row&) {}, kRows)
                                       .all()) {
        const int level = MavoUtil::stoi(cell);
        if (std::find(levels.begin(), levels.end(), level) == levels.end()) levels.push_back(level);
    }
    return levels;
}

std::map<std::string, std::string> readSpeechSheet(std::string_view sheet, std::string_view file) {
    std::map<std::string, std::string> texts;
    const std::vector<std::string> lines = MavoUtil::split(sheet, '\n');
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (lines[index].empty()) continue;
        const std::vector<std::string> fields = MavoUtil::split(lines[index], ',');
        if (fields.size() < 2 || fields[0].empty() || fields[1].empty()) {
            // index counts from 0 and the report from 1. Blank lines are skipped unreported but
            // still counted, so the number matches the sheet.
            reportSkippedRow(file, int(index) + 1, "the line has no \"key,text\"");
            continue;
        }
        // emplace leaves an existing key alone, so the first line for a key wins.
        texts.emplace(fields[0], fields[1]);
    }
    return texts;
}

std::string speechKeyOf(const std::string& soundFile) {
    std::string key = soundFile;
    MavoUtil::replace(key, ".m4a", "");
    MavoUtil::replace(key, ".wav", "");
    return key;
}

std::string shownText(std::string text) {
    std::replace(text.begin(), text.end(), '_', ' ');
    return text;
}

bool isShortText(const std::string& text) {
    // Counts bytes, not letters: in UTF-8 an accented letter takes at least two, so such a text
    // reaches the limit sooner. A text of exactly kShortTextBytes is already long.
    return int(text.size()) < kShortTextBytes;
}

RecordTimes recordTimesFor(const std::string& text) {
    const bool hasBlank = text.find(' ') != std::string::npos;
    // The longer times need both a long text and a blank. An underscore is not a blank here, so
    // "the_cat" counts as one word unless shownText has changed it first.
    return isShortText(text) || !hasBlank ? kWordTimes : kSentenceTimes;
}

int relativeVolume(int volume, int triggerLevel) {
    // A trigger level of 0 would make the division below meaningless.
    if (triggerLevel == 0) return volume;
    // The share is simply volume / triggerLevel, and squaring it pushes quiet sounds down. With a
    // trigger of 40, a volume of 20 gives 40 * 0.5 * 0.5 = 10, 40 stays 40, and 80 becomes 160.
    const double share = 1 - double(triggerLevel - volume) / triggerLevel;
    return int(triggerLevel * share * share);
}

}  // namespace ReadingBird
