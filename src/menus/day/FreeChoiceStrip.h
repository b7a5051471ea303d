// The older day board's drawer of free choice: one silent row of round icons.
#pragma once

#include "menus/day/FreeChoiceDrawer.h"

class FreeChoiceStrip : public FreeChoiceDrawer {
public:
    FreeChoiceStrip();

    // Afterwards the strip counts as closed, though it has not moved.
    void setGames(const FreeChoiceInfos& games) override;

private:
    Ref<Node> createBackground() const override;
    Ref<Node> createCell(int index, const std::string& gameName,
                         const FreeChoiceInfo& info) const override;
};
