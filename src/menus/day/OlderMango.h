// A badge of the older day board: a mango or, for the last day, a crown, in the status it is given.
#pragma once

#include "menus/day/DailyScene.h"
#include "menus/day/DayBadge.h"

class DailyScene::Mango : public DayBadge {
public:
    enum class Status { Done, Active, Unavailable };

    void setupShape(int day, bool isLastDay);
    Status status() const { return status_; }
    void setStatus(Status status, bool animated = false);

private:
    std::string pictureFor(Status status) const;

    bool isLastDay_ = false;
    Status status_ = Status::Done;
    Sprite* numberGlow_ = nullptr;
};
