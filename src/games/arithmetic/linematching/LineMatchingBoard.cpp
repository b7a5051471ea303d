/*
 * Turns a level file's JSON into boards of matching objects, and turns away a level whose sets
 * cannot be laid out. The bank reads the file, has both sets checked, and passes the JSON on with
 * its file name added. Planning a board picks one of two layouts by the object count and then
 * letters the objects into groups by their position alone. The random draws and list lookups make
 * no checks of their own, so a set must pass `setFault` before it is planned.
 */
#include "games/arithmetic/linematching/LineMatchingBoard.h"

#include <algorithm>

#include "base/ContentError.h"
#include "base/Random.h"
#include "toolkit/JsonFile.h"

namespace linematching {

namespace {

// Different numbers from 0 to `range` - 1, in the order drawn.
std::vector<int> drawDifferent(int count, int range) {
    // A repeated number is thrown away and drawn again, so this ends only when `count` is at most
    // `range`; `setFault` makes sure of that for the callers below. A count of zero gives an empty
    // list.
    std::vector<int> drawn;
    while (int(drawn.size()) < count) {
        const int number = randomInt(0, range - 1);
        if (std::find(drawn.begin(), drawn.end(), number) == drawn.end()) drawn.push_back(number);
    }
    return drawn;
}

// A colour entry may be an object that keeps its name under "nor", or the bare name itself.
std::string text(const Json::Value& entry) {
    return entry.isObject() ? entry["nor"].asString() : entry.asString();
}

// Fills each slot from the first source that still has something for this row: basic pictures,
// then variants, then essential members. A slot that none of them can fill keeps an empty image
// name.
std::vector<ObjectPlan> twoRowBoard(const Json::Value& set) {
    const Json::Value& basics = set["BasicCategory"];
    const int n = set["UseObjectCount"].asInt();
    const int c = set["UseColorCount"].asInt();
    std::vector<std::string> imageNames, colorNames;
    std::vector<int> drawnBasics;
    for (int i = 0; i < n;) {
        int r = randomInt(0, int(basics.size()) - 1);
        // Without random choice the draw is overruled, so the categories come in the order of the
        // file and the check for repeats below never triggers.
        if (!set["UseRandomCategory"].asBool()) r = i;
        if (std::find(drawnBasics.begin(), drawnBasics.end(), r) != drawnBasics.end()) continue;
        drawnBasics.push_back(r);
        imageNames.push_back(basics[r]["nor"].asString());
        ++i;
    }
    const Json::Value& colors = set["UseColors"];
    if (set["Nor_Succ_Same"].asBool()) {
        if (c > 0) {
            for (const int r : drawDifferent(c, int(colors.size()))) {
                colorNames.push_back(colors[r].asString());
            }
        }
    } else if (colors.isObject()) {
        // Each of the first two categories drawn gets `choice` colours, picked at the same places
        // in both lists. With a choice of 2 and places 3 and 0, the names are 3 and 0 of the first
        // category, then 3 and 0 of the second.
        const int choice = colors["Choice"].asInt();
        const std::vector<int> picked = drawDifferent(choice, colors["Max"].asInt());
        for (int k = 0; k < 2 * choice; ++k) {
            const int category = drawnBasics[k < choice ? 0 : 1];
            colorNames.push_back(
                colors[std::to_string(category)][picked[k % choice]]["nor"].asString());
        }
    }
    std::vector<Json::Value> multiples(set["MultipleCategory"].begin(),
                                       set["MultipleCategory"].end());
    std::vector<Json::Value> essentials(set["EssentialCategory"].begin(),
                                        set["EssentialCategory"].end());

    std::vector<ObjectPlan> plans;
    // These three run on from the first row into the second, while the counters inside the loop
    // start again with each row.
    int d = 0, e = 0, q = 0;
    bool basicAllowed = true;
    int remembered[kRowLength] = {};
    for (int row = 0; row < 2; ++row) {
        int j = 0, m = 0, s = 0;
        for (int column = 0; column < kRowLength; ++column) {
            ObjectPlan plan{.dotSides = {row == 0 ? Side::Top : Side::Bottom}};
            if (j < int(imageNames.size()) && basicAllowed) {
                // Either flag ties its index to the row and so undoes the step made after the last
                // slot: the first row keeps to entry 0, the second to entry 1.
                if (set["UseOneObject"].asBool()) d = row;
                if (set["UseOneColor"].asBool()) e = row;
                plan.imageName = imageNames[d] + (colorNames.empty() ? "" : colorNames[e]);
                ++j;
                d = d + 1 < n ? d + 1 : 0;
                e = e + 1 < c ? e + 1 : 0;
                // With nothing else to fill the row, the basics go round again: two pictures give
                // 0, 1, 0, 1.
                if (j == int(imageNames.size()) && multiples.empty() && essentials.empty()) j = 0;
            } else if (m < int(multiples.size())) {
                const Json::Value& category = multiples[m];
                int t = randomInt(0, category["maxNum"].asInt());
                if (row == 0) {
                    remembered[column] = t;
                } else {
                    while (t == remembered[column]) t = randomInt(0, category["maxNum"].asInt());
                }
                plan.imageName = category[std::to_string(t)].asString();
                ++m;
            } else if (s < int(essentials.size())) {
                const Json::Value& category = essentials[s];
                plan.imageName = category[std::to_string(q)].asString();
                ++q;
                // An empty next member marks the end of a category. As `q` outlives the row, a
                // lone category with members 0 to 7 puts 0 to 3 in the first row and 4 to 7 in the
                // second.
                if (category[std::to_string(q)].asString().empty()) {
                    q = 0;
                    ++s;
                }
            }
            plans.push_back(std::move(plan));
        }
        // When basics and the rest together make eight, each is used once: with 4 basics and 4
        // others the second row holds no basics. With 2 and 2 both rows begin with basics.
        if (int(essentials.size() + multiples.size()) + n == kTwoRowObjects) basicAllowed = false;
    }
    return plans;
}

std::vector<ObjectPlan> threeColumnBoard(const Json::Value& set) {
    const int u = set["UseObjectCount"].asInt();
    const int c = set["UseColorCount"].asInt();
    // Rows and colours are drawn once for all three columns, so the objects at i, i + 4 and i + 8
    // come from the same entry of their lists and belong together.
    const std::vector<int> rows = drawDifferent(u, set["MaxObjectCount"].asInt());
    std::vector<int> colours;
    if (set["MaxColorCount"].asInt() != 0) colours = drawDifferent(c, set["MaxColorCount"].asInt());
    const char* columns[][2] = {{"LeftImages", "LeftColors"},
                                {"CenterImages", "CenterColors"},
                                {"RightImages", "RightColors"}};
    // The middle stone lists its left side before its right; play takes its first dot as the left
    // one and its last as the right one.
    const std::vector<Vec2> sides[] = {{Side::Right}, {Side::Left, Side::Right}, {Side::Left}};
    std::vector<ObjectPlan> plans;
    for (int column = 0; column < 3; ++column) {
        const Json::Value& images = set[columns[column][0]];
        const Json::Value& colors = set[columns[column][1]];
        for (int i = 0; i < u; ++i) {
            std::string picture = images[rows[i]]["nor"].asString();
            if (c != 0) picture += text(colors[colours[i]]);
            plans.push_back({.imageName = picture, .dotSides = sides[column]});
        }
    }
    return plans;
}

}  // namespace

std::vector<ObjectPlan> planBoard(const Json::Value& set, int objectCount) {
    std::vector<ObjectPlan> plans =
        objectCount == kTwoRowObjects ? twoRowBoard(set) : threeColumnBoard(set);
    char letter = 'A';
    for (int index = 0; index < int(plans.size()); ++index) {
        if (!plans[index].matchKey.empty()) continue;
        const std::string label = fmt::format("{}-{}", letter, index);
        // The first four objects claim all later ones in steps of four, so eight objects give A to
        // D with two members each. Members share the label of their first object, as in "B-1" for
        // 1 and 5.
        for (int member = index; member < int(plans.size()); member += kRowLength) {
            plans[member].label = label;
            plans[member].matchKey = std::string(1, letter);
        }
        ++letter;
    }
    return plans;
}

std::string levelFile(int level) {
    return fmt::format("LineMatching/Problems/LM_{}.json", level);
}

// Returns an empty string for a set that can be played. The checks mirror what the two layouts
// draw and look up, so a change in either layout needs its check changed here too.
std::string setFault(const Json::Value& set, int objectCount) {
    if (!set.isObject()) return "a board's set is missing";
    if (objectCount == kThreeColumnObjects) {
        const int u = set["UseObjectCount"].asInt(), most = set["MaxObjectCount"].asInt();
        if (u != kRowLength) return "a board of twelve has four rows";
        if (most < u) return "it asks for more rows than it may draw from";
        for (const char* images : {"LeftImages", "CenterImages", "RightImages"}) {
            if (int(set[images].size()) < most) return fmt::format("{} holds too few", images);
        }
        const int c = set["UseColorCount"].asInt(), colours = set["MaxColorCount"].asInt();
        if (c == 0) return {};
        // Each row takes a colour of its own, so there must be at least as many colours as rows,
        // and the lists must offer that many different ones.
        if (colours < c || c < u) return "it asks for more colours than it may draw from";
        for (const char* list : {"LeftColors", "CenterColors", "RightColors"}) {
            if (int(set[list].size()) < colours) return fmt::format("{} holds too few", list);
        }
        return {};
    }
    const int n = set["UseObjectCount"].asInt(), c = set["UseColorCount"].asInt();
    if (n > int(set["BasicCategory"].size())) return "it asks for more categories than it holds";
    const Json::Value& colors = set["UseColors"];
    if (set["Nor_Succ_Same"].asBool()) {
        if (c > int(colors.size())) return "it asks for more colours than it holds";
    } else if (colors.isObject()) {
        if (n < 2) return "colours for each category need two categories";
        const int choice = colors["Choice"].asInt(), most = colors["Max"].asInt();
        if (choice > most) return "it asks for more colours than it holds";
        // Every category is checked, not just two, because a random choice may bring any of them
        // to the front.
        for (int category = 0; category < int(set["BasicCategory"].size()); ++category) {
            if (int(colors[std::to_string(category)].size()) < most) {
                return "a category has too few colours";
            }
        }
    }
    for (const Json::Value& multiple : set["MultipleCategory"]) {
        if (multiple["maxNum"].asInt() < 1) return "a category of variants needs two of them";
    }
    return {};
}

std::string levelFault(const Json::Value& level) {
    if (!level.isObject()) return "it is not a JSON object";
    const int objects = level["ObjectCount"].asInt(), problems = level["ProblemCount"].asInt();
    // Both counts cover two boards: 8 objects make 4 lines a board, and 12 objects make 8, since
    // each of the four rows is joined left to middle and middle to right.
    if (!(objects == kTwoRowObjects && problems == 8) &&
        !(objects == kThreeColumnObjects && problems == 16)) {
        return "a level has 8 objects and 8 lines, or 12 objects and 16 lines";
    }
    for (const char* set : {"Set_0", "Set_1"}) {
        if (std::string fault = setFault(level[set], objects); !fault.empty()) {
            return fmt::format("{}: {}", set, fault);
        }
    }
    return {};
}

}  // namespace linematching

Json::Value LineMatchingProblemBank::generateParameters(int level) {
    const std::string file = linematching::levelFile(level);
    Json::Value value;
    if (!zavedorovu::jsonFromFile(file, value)) return false;
    const std::string fault =
        zavedorovu::readingJson(file, [&] { return linematching::levelFault(value); });
    if (!fault.empty()) {
        reportSkippedRow(file, 1, fault);
        return false;
    }
    // Added only after the check, so that the level is judged as it stands in the file.
    value[linematching::kLevelFileKey] = file;
    return value;
}
