// A key of the adults' tools (the developer's panels, the choosers): its title in white on a slab
// that is stretched round it, at no less than the least size of text, and the slab sinks while it
// is pressed. Without its pictures it is still its title, and works.
#pragma once

#include <functional>
#include <string>

#include "engine/NineSlice.h"
#include "engine/ui/Button.h"
#include "toolkit/Fonts.h"

class ToolKey : public ui::Button {
public:
    struct Look {
        float textSize = kSmallestTextSize;
        // The least width of the slab, so that keys of a row or a grid can be alike.
        float leastWidth = 0;
    };

    void init(std::string title, Look look);
    // Another title, with the slab fitted round it again.
    void retitle(std::string title);
    void setLeastWidth(float width);

protected:
    void refreshLook() override;

private:
    void fit();

    Look look_;
    NineSlice* slab_ = nullptr;
};

ToolKey* addToolKey(Node& parent, std::string title, const Placement& placement,
                    std::function<void()> onClick, ToolKey::Look look = {});
