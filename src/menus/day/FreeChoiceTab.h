// The day board's drawer of free choice: it fills the window with up to twelve games, each with
// its picture and its name.
#pragma once

#include "menus/day/FreeChoiceDrawer.h"

class FreeChoiceTab : public FreeChoiceDrawer {
public:
    FreeChoiceTab();

    void setGames(const FreeChoiceInfos& games) override;
    // Does nothing while the tab is hidden.
    void setOpen(bool open) override;

private:
    Ref<Node> createBackground() const override;
    Ref<Node> createCell(int index, const std::string& gameName,
                         const FreeChoiceInfo& info) const override;
    void toggle() override;

    int rows_ = 1;  // that the games fill
};
