// The rig's host for a run with a state folder: it records as ever, and keeps the user's coins and
// fish in that folder as the desktop does, so that the next run of either program finds them.
#pragma once

#include "host/desktop/UserRecords.h"
#include "rig/RecordingHost.h"

class KeepingHost : public RecordingHost {
public:
    KeepingHost(Journal& journal, const std::string& stateFolder, const std::string& user)
        : RecordingHost(journal), records_(stateFolder + UserRecords::kFileName, user) {}

    int getStars() override { return records_.coins(); }
    void updateStars(int total) override {
        RecordingHost::updateStars(total);
        records_.setCoins(total);
    }

    std::string getFishes() override { return records_.fishesAsJson(); }
    void addFish(Text fishID, int skinNo, Text name, Text position) override {
        RecordingHost::addFish(fishID, skinNo, name, position);
        records_.addFish(fishID, skinNo, name, position);
    }
    bool deleteFish(int id) override {
        RecordingHost::deleteFish(id);
        return records_.deleteFish(id);
    }

private:
    UserRecords records_;
};
