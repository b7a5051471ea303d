/*
 * Turns a level number into the JSON object that a game is played from. The level file comes first
 * because it names the format file; the tank counts from the format and the minus flag from the
 * level fix the layout, which decides the equations that pass. An equation that fails is reported
 * and dropped, while a fault that leaves nothing to play ends in an empty object.
 */
#include "games/arithmetic/fishtank/FishTankProblemBank.h"

#include "base/ContentError.h"
#include "base/Random.h"
#include "toolkit/JsonFile.h"

namespace {

// Number, sign, number, equals sign, number: 3 + 4 = 7 is held as tokens 0 to 4.
constexpr int kTokens = 5;

// Takes one or two digits and nothing else: "-3", "100" and an empty token give no value, and "07"
// gives 7. With the digits checked first, the conversion can neither throw nor overflow.
std::optional<int> countOf(const std::string& token) {
    if (token.empty() || token.size() > 2) return std::nullopt;
    for (const char digit : token) {
        if (digit < '0' || digit > '9') return std::nullopt;
    }
    return std::stoi(token);
}

// A file that reads as some other JSON value than an object is reported too.
bool readObject(const std::string& path, Json::Value& value) {
    if (!zavedorovu::jsonFromFile(path, value)) return false;
    if (value.isObject()) return true;
    reportSkippedRow(path, 1, "it is not a JSON object");
    return false;
}

}  // namespace

std::string fishTankLevelFile(int level) {
    return fmt::format("FishTank/Problems/FT_{}.json", level);
}

std::string fishTankFormatFile(const std::string& format) {
    return fmt::format("FishTank/Problems/FT_foramt_{}.json", format);
}

// Any pair of counts outside the three layouts, such as 2 above and 2 below, gives None, which
// makes the level unplayable.
FishTankLayout layoutOf(int topTanks, int bottomTanks, bool isMinus) {
    if (isMinus)
        return topTanks == 1 && bottomTanks == 1 ? FishTankLayout::Subtraction
                                                 : FishTankLayout::None;
    if (topTanks == 2 && bottomTanks == 1) return FishTankLayout::Joining;
    if (topTanks == 1 && bottomTanks == 2) return FishTankLayout::Splitting;
    return FishTankLayout::None;
}

std::string equationFault(const std::vector<std::string>& tokens, FishTankLayout layout) {
    // The size comes first because the tests below index the tokens unchecked.
    if (int(tokens.size()) != kTokens) return "an equation has five parts";
    const bool isMinus = layout == FishTankLayout::Subtraction;
    if (tokens[1] != (isMinus ? "-" : "+") || tokens[3] != "=") {
        return isMinus ? "a subtraction reads a - b = c" : "an addition reads a + b = c";
    }
    const auto a = countOf(tokens[0]), b = countOf(tokens[2]), c = countOf(tokens[4]);
    if (!a || !b || !c) return "the numbers are whole numbers from 0 to 99";
    if ((isMinus ? *a - *b : *a + *b) != *c) return "the equation is not true";
    // A true equation can still be too big for a tank: 7 + 5 = 12 fails here because of its
    // result.
    if (std::max({*a, *b, *c}) > kMostFishInATank) {
        return fmt::format("a tank shows at most {} fish", kMostFishInATank);
    }
    return {};
}

Json::Value FishTankProblemBank::generateParameters(int level) {
    using zavedorovu::readingJson;
    const std::string levelFile = fishTankLevelFile(level);
    Json::Value file;
    if (!readObject(levelFile, file)) return Json::objectValue;
    Json::Value format;
    const std::string formatName =
        readingJson(levelFile, [&] { return file["Format"].asString(); });
    const std::string formatFile = fishTankFormatFile(formatName);
    if (!readObject(formatFile, format)) return Json::objectValue;

    Json::Value set;
    readingJson(formatFile, [&] {
        for (const char* key : {"TopTankCount", "BottomTankCount"}) set[key] = format[key].asInt();
        for (const char* key : {"TopTankName", "BottomTankName"}) set[key] = format[key].asString();
        for (const char* key : {"IsAlreadyPhase2", "IsHideTankText", "IsReversePhase2"}) {
            set[key] = format[key].asBool();
        }
    });
    std::vector<std::vector<std::string>> equations;
    const bool isRandom = readingJson(levelFile, [&] {
        for (const char* key : {"IsMinus", "ShowAnswer", "OnlyShowSubtrahend"}) {
            set[key] = file[key].asBool();
        }
        for (const Json::Value& equation : file["Problems"]) {
            // A row without tokens stays in the list as an empty one, so that the row numbers
            // reported later still match the file.
            std::vector<std::string>& tokens = equations.emplace_back();
            for (const Json::Value& token : equation) tokens.push_back(token.asString());
        }
        return file["IsRandom"].asBool();
    });

    const FishTankLayout layout = layoutOf(set["TopTankCount"].asInt(),
                                           set["BottomTankCount"].asInt(), set["IsMinus"].asBool());
    if (layout == FishTankLayout::None) {
        reportSkippedRow(formatFile, 1, "the tanks stand in none of the three layouts");
        return Json::objectValue;
    }
    if (set["TopTankName"].asString().empty() || set["BottomTankName"].asString().empty()) {
        reportSkippedRow(formatFile, 1, "a tank names no node file");
        return Json::objectValue;
    }
    int index = 0;
    // The index counts every row from 1, passed or not, and before the shuffle: with a bad second
    // row of three, the report names row 2.
    std::erase_if(equations, [&](const std::vector<std::string>& tokens) {
        const std::string fault = equationFault(tokens, layout);
        if (++index, !fault.empty()) reportSkippedRow(levelFile, index, fault);
        return !fault.empty();
    });
    if (equations.empty()) {
        reportSkippedRow(levelFile, 1, "the level has no equation that can be played");
        return Json::objectValue;
    }
    // Shuffling comes before the cut, so a random level draws from all its good equations;
    // otherwise the first ones are played in file order.
    if (isRandom) zavedorovu::Random::shuffle(equations);
    if (int(equations.size()) > kFishTankProblems) equations.resize(kFishTankProblems);

    for (const auto& tokens : equations) {
        Json::Value equation(Json::arrayValue);
        for (const std::string& token : tokens) equation.append(token);
        set["answers"].append(equation);
    }
    Json::Value wrong;
    // Set to an empty array first, so that the key holds a list even when the shared file cannot
    // be read.
    set["wrong"] = Json::Value(Json::arrayValue);
    if (zavedorovu::jsonFromFile(kFishTankWrongFile, wrong)) {
        readingJson(kFishTankWrongFile, [&] {
            for (const Json::Value& text : wrong["Problems"]) set["wrong"].append(text.asString());
        });
    }
    set["level"] = level;
    set["format"] = formatName;
    return set;
}
