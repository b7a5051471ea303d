/*
 * Turns rows of the level table into problems and lists the levels that the table offers. Each row
 * is checked before its cells are used, first for a filled first cell and then for its width, and
 * each word must name a known bird. The level list makes fewer checks than the problems do, so a
 * row can count for its level and still fail as a problem.
 */
#include "games/sentences/birdphonics/LevelData.h"

#include <algorithm>

namespace zavedorovu::birdphonics {
namespace {

constexpr int kFirstSoundColumn = 4;
// Four words of four cells start at column 6, so the last word takes columns 18 to 21, which is
// why a row needs 22 cells.
constexpr int kFirstWordColumn = 6;
constexpr int kCellsOfAWord = 4;  // word, recording, bird key, highlights

bool isBirdKey(const std::string& key) {
    return std::find(kBirdKeys.begin(), kBirdKeys.end(), key) != kBirdKeys.end();
}

// A row without its first cell is no problem, and names no level.
void requireFirstCell(const Row& row) {
    Row::require(!row.text(0).empty(), "its first cell is empty");
}

}  // namespace

Problem Problem::fromRow(const Row& row) {
    requireFirstCell(row);
    Row::require(row.size() >= kCellCount, fmt::format("a row needs {} cells", kCellCount));
    Problem problem;
    problem.worksheet = row.number(kTable.worksheetColumn);
    for (int bird = 0; bird < kBirdCount; ++bird) {
        // Keys and sounds are pushed together, so one index serves both lists: 0 is "blue" with
        // column 4, 1 is "red" with column 5.
        problem.birdKeys.push_back(kBirdKeys[bird]);
        problem.birdSounds.push_back(row.text(kFirstSoundColumn + bird));
    }
    for (int bread = 0; bread < kBreadCount; ++bread) {
        const int column = kFirstWordColumn + bread * kCellsOfAWord;
        const std::string word = row.text(column);
        const std::string key = row.text(column + 2);
        Row::require(!word.empty(), fmt::format("word {} is empty", bread + 1));
        Row::require(isBirdKey(key), fmt::format("no bird answers to \"{}\"", key));
        // The pair holds the key first, although the table gives the word first. The three lists
        // grow in step, so index n means the same bread in each.
        problem.words.emplace_back(key, word);
        problem.wordSounds.push_back(row.text(column + 1));
        problem.highlights.push_back(row.text(column + 3));
    }
    return problem;
}

bool isHighlighted(const std::string& highlights, int position) {
    const std::vector<std::string> items = MavoUtil::split(highlights, ',');
    // Whole items are compared, so "1,12" marks positions 1 and 12 but not 2. An item with a space
    // beside its number does not match.
    return std::find(items.begin(), items.end(), MavoUtil::itos(position)) != items.end();
}

std::vector<int> levelIDsIn(std::string_view table) {
    std::vector<int> ids;
    forEachRow(kTable.path, table, [&](const Row& row) {
        requireFirstCell(row);
        const int level = row.number(kTable.levelColumn);
        if (std::find(ids.begin(), ids.end(), level) == ids.end()) ids.push_back(level);
    });
    return ids;
}

std::vector<int> levelIDs() {
    return levelIDsIn(readLevelFile(kTable.path));
}

}  // namespace zavedorovu::birdphonics
