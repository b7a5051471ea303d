/*
 * Reads the host's rewards into a list and decides from it which skin and place a new reward gets
 * and which old one must go. The list is a snapshot: addFishToDB tells the host what to delete and
 * add but leaves the list as it was. A further reward should therefore be worked out from a
 * freshly loaded collection. The pointers that the searches return point into the list and last
 * only as long as it does.
 */
#include "games/eggquiz/popups/FishCollection.h"

#include <json/reader.h>

#include <iomanip>
#include <sstream>

#include "base/MavoUtil.h"
#include "base/Random.h"
#include "host/Host.h"
#include "toolkit/fish/Fish.h"

namespace EggQuiz {
namespace {

constexpr std::size_t kMostFish = 20;

bool isFish(const std::string& fishID) {
    return fishID.starts_with('f');
}

std::time_t parseLocalTime(const std::string& text) {
    std::tm time{};
    // Lets mktime work out whether daylight saving applied. The zero from the initialiser would
    // claim that it did not, and summer times would come out shifted.
    time.tm_isdst = -1;
    std::istringstream(text) >> std::get_time(&time, "%Y%m%d%H%M%S");
    return std::mktime(&time);
}

// Tolerates missing and oddly typed members. Numbers are accepted as text, so a skin sent as 2 or
// "2" reads the same; a missing member, an array or an object becomes an empty string. An ID that
// is not an integer becomes 0.
FishData readEntry(const Json::Value& entry) {
    const auto text = [&](const char* key) {
        return entry[key].isConvertibleTo(Json::stringValue) ? entry[key].asString() : "";
    };
    return {.id = entry["_id"].isInt() ? entry["_id"].asInt() : 0,
            .userName = text("_userName"),
            .fishID = text("_fishID"),
            .skinNo = text("_skinNo"),
            .name = text("_name"),
            .createTime = text("_createTime"),
            .createdAt = parseLocalTime(text("_createTime")),
            .position = text("_position")};
}

// The first of equals.
const FishData* oldestOf(const std::vector<const FishData*>& entries) {
    return std::ranges::min(entries, {}, &FishData::createdAt);
}

}  // namespace

FishCollection FishCollection::loadFishDataFromDB() {
    return FishCollection(host().getFishes());
}

FishCollection::FishCollection(const std::string& text) {
    Json::Value entries;
    if (!Json::Reader().parse(text, entries) || !entries.isArray()) return;
    for (const Json::Value& entry : entries) {
        // Looking up a member by name is valid only on an object, so other elements are skipped.
        if (entry.isObject()) fishList_.push_back(readEntry(entry));
    }
}

int FishCollection::generateFishSkin(const std::string& fishID) const {
    const auto hasSkin = [&](int skin) {
        return std::ranges::any_of(fishList_, [&](const FishData& entry) {
            return entry.fishID == fishID && MavoUtil::stoi(entry.skinNo) == skin;
        });
    };
    // Equal answers mean that the child has both skins or neither, so chance decides. Otherwise
    // exactly one is lacking: with only skin 1 in the list, the result is 2.
    if (hasSkin(1) == hasSkin(2)) return randomInt(1, 2);
    return hasSkin(1) ? 2 : 1;
}

std::string FishCollection::generateFishPosition(const std::string& fishID) const {
    std::vector<std::string> free;
    std::vector<const FishData*> occupants;
    for (const std::string& position : Fish::getFishPosition(fishID)) {
        if (const FishData* occupant = entryAt(position)) {
            occupants.push_back(occupant);
        } else {
            free.push_back(position);
        }
    }
    if (!free.empty()) return randomElement(free);
    // An ID without any places gets an empty position. When all places are taken, the result is
    // the place of the oldest occupant, which findDeleteFish then looks up again to evict it.
    return occupants.empty() ? std::string() : oldestOf(occupants)->position;
}

const FishData* FishCollection::findDeleteFish(const std::string& fishID,
                                               const std::string& position) const {
    // A decoration without a place must not evict a fish, which has none either.
    if (!isFish(fishID)) return position.empty() ? nullptr : entryAt(position);

    std::vector<const FishData*> fish;
    for (const FishData& entry : fishList_) {
        if (isFish(entry.fishID)) fish.push_back(&entry);
    }
    // Only fish count towards the limit, not decorations. With 20 fish the oldest goes, and the
    // new one brings the number back to 20; with 19 nothing has to go.
    return fish.size() >= kMostFish ? oldestOf(fish) : nullptr;
}

void FishCollection::addFishToDB(const std::string& fishID, int skin) const {
    const std::string position = generateFishPosition(fishID);
    // The place is chosen before the eviction, because for a decoration it determines who is
    // evicted. Deleting before adding keeps two decorations from sharing a place.
    if (const FishData* evicted = findDeleteFish(fishID, position)) host().deleteFish(evicted->id);
    host().addFish(fishID, skin, /*name=*/"", position);
}

const FishData* FishCollection::entryAt(const std::string& position) const {
    const auto found = std::ranges::find(fishList_, position, &FishData::position);
    return found == fishList_.end() ? nullptr : &*found;
}

}  // namespace EggQuiz
