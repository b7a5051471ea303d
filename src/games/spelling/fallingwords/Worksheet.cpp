/*
 * Turns one entry of the level file into a checked set of settings. forLevelID() loads the file
 * and finds the entry by its number; the words are cut down to those that the keyboard can spell,
 * and the keys they need are gathered from what is left. The numbers then pass a range check,
 * which throws for a value outside its limits.
 */
#include "games/spelling/fallingwords/Worksheet.h"

#include <algorithm>
#include <limits>

#include "base/ContentError.h"
#include "base/Log.h"
#include "games/spelling/fallingwords/DoraViraDepot.h"
#include "toolkit/JsonFile.h"

namespace zavedorovu::doravira {
namespace {

// Beyond these a level cannot be won in one sitting. Asking for no hit would win it unplayed.
constexpr int kMostHits = 100;
constexpr Seconds kShortestFall = 2;  // to read a word and type it
constexpr Seconds kLongestFall = 120;
constexpr Seconds kLongestPause = 60;  // between two words

Worksheet sheetOf(WordList words) {
    Worksheet sheet;
    // Must come before the move below, which takes the contents of `words`.
    sheet.EnabledSymbols = Worksheet::enabledSymbolsWithWords(words);
    sheet.Words = std::move(words);
    return sheet;
}

const Json::Value& findLevel(const Json::Value& levels, int levelID) {
    for (const Json::Value& level : levels) {
        if (!level.isObject()) continue;
        const Json::Value& number = level["level_number"];
        // Matched by level_number, not by place in the list; of two entries with one number, the
        // first wins.
        if (number.isInt() && number.asInt() == levelID) return level;
    }
    throw ContentError("{}: no level {}", DoraViraDepot().levelFile(), levelID);
}

bool canBeTyped(const std::string& word) {
    // std::ranges::includes needs both sides sorted, which std::set ensures. A single byte without
    // a key rules the whole word out.
    return !word.empty() && std::ranges::includes(DoraViraDepot::defaultEnabledSymbolSet(),
                                                  Worksheet::enabledSymbolsWithWords({word}));
}

WordList wordsToType(const Json::Value& list, int levelID) {
    WordList words;
    for (const Json::Value& entry : list) {
        if (entry.isString() && canBeTyped(entry.asString())) {
            words.push_back(entry.asString());
        } else {
            // JsonCpp cannot turn an array or an object into a string, so an entry that is not a
            // string is logged as a question mark.
            logWarning("{}: level {}: \"{}\" cannot be typed", DoraViraDepot().levelFile(), levelID,
                       entry.isString() ? entry.asString() : "?");
        }
    }
    return words;
}

Worksheet readLevel(const Json::Value& file, int number) {
    const DoraViraDepot depot;
    const Json::Value& level = findLevel(file["levels"], number);
    const auto setting = [&](const char* key, const Json::Value& builtIn) {
        // The level's own value comes first, then the file's defaults, then the built-in one.
        return level.get(key, file["defaults"].get(key, builtIn));
    };
    const auto within = [&](const char* key, double builtIn, double lowest, double highest) {
        const Json::Value value = setting(key, builtIn);
        // Put as a negated range so that NaN, which fails both comparisons, is refused too.
        if (!value.isNumeric() || !(value.asDouble() >= lowest && value.asDouble() <= highest)) {
            throw ContentError("{}: level {}: \"{}\" must be a number from {} to {}",
                               depot.levelFile(), number, key, lowest, highest);
        }
        return value.asDouble();
    };
    // The limit of float, not of double, so that the casts to Seconds stay in range.
    constexpr double kAny = std::numeric_limits<float>::max();

    Worksheet sheet = sheetOf(wordsToType(setting("words", {}), number));
    if (sheet.Words.empty())
        throw ContentError("{}: level {} has no words", depot.levelFile(), number);
    // The cast drops a fraction: 10.7 asks for 10 hits.
    sheet.TargetHitCount = int(within("target_hit_count", sheet.TargetHitCount, 1, kMostHits));
    sheet.PreludeDuration = Seconds(within("prelude_duration", sheet.PreludeDuration, -kAny, kAny));
    sheet.TargetFallingDuration = Seconds(within(
        "target_falling_duration", sheet.TargetFallingDuration, kShortestFall, kLongestFall));
    // A negative pause counts as none: -3 becomes 0, while 61 throws.
    sheet.WordRegenCooltime = std::max(
        Seconds(within("word_regen_cooltime", sheet.WordRegenCooltime, -kAny, kLongestPause)),
        0.0f);
    return sheet;
}

}  // namespace

size_t Worksheet::size() {
    return DoraViraDepot().jsonForMainGameWork().get("levels", {}).size();
}

Worksheet Worksheet::forLevelID(size_t levelID) {
    const DoraViraDepot depot;
    const Json::Value file = depot.jsonForMainGameWork();
    return readingJson(depot.levelFile(), [&] { return readLevel(file, int(levelID)); });
}

SymbolSet Worksheet::enabledSymbolsWithWords(const WordList& words) {
    SymbolSet symbols;
    for (const std::string& word : words) {
        // Builds a string of one byte, and the set drops repeats: "tea" and "eat" together give a,
        // e and t.
        for (const char symbol : word) symbols.emplace(1, symbol);
    }
    return symbols;
}

Worksheet Worksheet::dummyLevel1() {
    // Beyond the words and their keys, the sheet keeps the struct's defaults, such as ten hits.
    return sheetOf({"a", "e", "i", "o", "u"});
}

Worksheet Worksheet::dummyLevel2() {
    return sheetOf({"q", "w", "e", "r", "t", "y", "u", "i", "o", "p"});
}

Worksheet Worksheet::dummyLevel3() {
    return sheetOf({"dad", "res", "cat", "eat", "csv", "ver", "tea", "rsa", "wet", "wat"});
}

}  // namespace zavedorovu::doravira
