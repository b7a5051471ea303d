// The child's rewards as the host held them when they were read, and the rules for adding one: at
// most twenty fish, one decoration to a place, and the skin that is still lacking first.
#pragma once

#include <ctime>
#include <string>
#include <vector>

namespace EggQuiz {

struct FishData {
    int id = 0;  // the host's
    std::string userName;
    std::string fishID;  // "f05" for a fish, "d05" for a decoration
    std::string skinNo;
    std::string name;
    std::string createTime;  // local, as %Y%m%d%H%M%S
    std::time_t createdAt = 0;
    std::string position;  // empty for a fish
};

class FishCollection {
public:
    static FishCollection loadFishDataFromDB();
    // From the host's JSON array; any other text holds no entries.
    explicit FishCollection(const std::string& text = {});

    const std::vector<FishData>& entries() const { return fishList_; }

    // 1 or 2.
    int generateFishSkin(const std::string& fishID) const;
    // One of the decoration's places that is free, or else the one taken longest ago.
    std::string generateFishPosition(const std::string& fishID) const;
    // The entry that must make room, or null.
    const FishData* findDeleteFish(const std::string& fishID, const std::string& position) const;
    // Changes the host's collection, not this copy.
    void addFishToDB(const std::string& fishID, int skin) const;

private:
    const FishData* entryAt(const std::string& position) const;

    std::vector<FishData> fishList_;
};

}  // namespace EggQuiz
