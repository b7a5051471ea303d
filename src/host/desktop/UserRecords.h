// What the desktop host keeps for one user: coins, fish and milestones. Every change is saved at
// once; one that cannot be is logged, and play goes on.
#pragma once

#include <string>

#include "engine/storage/Database.h"

class UserRecords {
public:
    static constexpr const char* kFileName = "users.db";  // in the state folder

    UserRecords(const std::string& file, std::string user);

    int coins() const { return coinCount; }
    void setCoins(int count);

    void setMilestone(const std::string& name, bool reached);

    // The collection, oldest first, in the form that Host::getFishes() describes.
    std::string fishesAsJson();
    void addFish(const std::string& fishID, int skinNo, const std::string& name,
                 const std::string& position);
    // False when this user has no such fish.
    bool deleteFish(int id);

private:
    std::vector<Database::Row> run(const char* statement,
                                   std::initializer_list<Database::Cell> parameters);

    std::string user;
    Database database;
    int coinCount = 0;
};
