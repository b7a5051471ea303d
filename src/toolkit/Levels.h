// A game's worksheets by language and level, and the draw of one of them for a play. The readers
// that fill it are `LevelTable`, for numbered records of tokens, and `RowTable`, for rows of cells.
#pragma once

#include <fmt/format.h>

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "locale/LanguageManager.h"
#include "toolkit/Worksheet.h"

inline constexpr char kEnglishTag[] = "en-US";

// Whose rows a play gets.
enum class Languages {
    Own,           // only those of its own language
    OwnOrEnglish,  // the English ones where its own language lacks the level
    Shared,        // the table tells no languages apart
};

template <class Problem>
class Levels {
public:
    using Worksheet = BasicWorksheet<Problem>;
    using Sheets = std::map<int, Worksheet>;  // by worksheet ID; none of them is empty
    using Key = std::pair<std::string, int>;  // language tag and level

    Levels(const char* path, Languages languages) : path_(path), languages_(languages) {}

    int size() const { return int(levels_.size()); }
    auto begin() const { return levels_.begin(); }
    auto end() const { return levels_.end(); }

    // Ascending. Levels that are only played through the fallback to English are not listed.
    std::vector<int> levelIDsFor(const std::string& languageTag) const {
        std::vector<int> ids;
        for (const auto& [key, sheets] : levels_) {
            if (key == keyOf(languageTag, key.second)) ids.push_back(key.second);
        }
        return ids;
    }
    // The levels of the tag, or of English when the tag has none.
    std::vector<int> levelIDsOrEnglish(const std::string& languageTag) const {
        std::vector<int> ids = levelIDsFor(languageTag);
        return ids.empty() ? levelIDsFor(kEnglishTag) : ids;
    }

    // Throws std::out_of_range when there is no such level, as do the draws below.
    const Sheets& sheetsFor(const std::string& languageTag, int level) const {
        return levels_.at(keyPlayed(languageTag, level));
    }

    const Worksheet& randomSheetFor(const std::string& languageTag, int level, int& sheetID) const {
        const Sheets& sheets = sheetsFor(languageTag, level);
        const auto drawn = std::next(sheets.begin(), randomIndex(sheets.size()));
        sheetID = drawn->first;
        return drawn->second;
    }

    // A random worksheet of the level in the current language.
    DrawnSheet<Problem> draw(int level) const {
        DrawnSheet<Problem> drawn;
        drawn.worksheet = randomSheetFor(currentLanguageTag(), level, drawn.id);
        return drawn;
    }

protected:
    Key keyOf(const std::string& languageTag, int level) const {
        return {languages_ == Languages::Shared ? std::string() : languageTag, level};
    }
    // The key whose worksheets a play of the level in that language gets.
    Key keyPlayed(const std::string& languageTag, int level) const {
        Key key = keyOf(languageTag, level);
        if (!levels_.contains(key) && languages_ == Languages::OwnOrEnglish) {
            key = {kEnglishTag, level};
        }
        if (levels_.contains(key)) return key;
        throw std::out_of_range(
            fmt::format("{} has no level {} for {}", path_, level, languageTag));
    }
    void add(const Key& key, int sheetID, Problem problem) {
        levels_[key][sheetID].add(std::move(problem));
    }
    void add(const Key& key, int sheetID, Problem problem, int tableNumber) {
        levels_[key][sheetID].add(std::move(problem), tableNumber);
    }

private:
    const char* path_;
    Languages languages_;
    std::map<Key, Sheets> levels_;
};

// Why a problem cannot be played, as its own `fault()` says; empty when it can or has no opinion.
template <class Problem>
std::string faultOf(const Problem& problem) {
    if constexpr (requires { problem.fault(); }) {
        return problem.fault();
    } else {
        return {};
    }
}

// The text of a level table; empty, and reported, when it is missing.
std::string readLevelFile(std::string_view path);
