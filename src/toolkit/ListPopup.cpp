#include "toolkit/ListPopup.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "toolkit/PopupBase.h"
#include "toolkit/ToolKey.h"

namespace {

// Each title on a key of the adults' tools, and a key's height and a gap to a row.
constexpr float kRowHeight = 160;
constexpr float kTopMargin = 80;
constexpr float kBottomMargin = 100;

}  // namespace

void showListPopup(Node& parent, Size size, const std::vector<std::string>& titles,
                   const std::function<void(int index)>& onChoose) {
    const Ref<PopupBase> popup = create<PopupBase>(&parent, size);
    auto* list = popup->add(create<ui::ScrollView>(), {.size = size});
    // A short list starts at the top, not at the foot of the popup.
    const float listHeight =
        std::max(kTopMargin + kRowHeight * titles.size() + kBottomMargin, size.height);
    list->setInnerSize({size.width, listHeight});

    // Every key is as wide as the widest, so that the list reads as one column of alike keys.
    std::vector<ToolKey*> keys;
    for (int index = 0; index < int(titles.size()); ++index) {
        const Vec2 place{size.width / 2, listHeight - kTopMargin - kRowHeight * (index + 1)};
        const auto choose = [popup = popup.get(), onChoose, index] {
            if (!popup->isShown()) return;
            onChoose(index);
            popup->dismiss(/*animated=*/true);
        };
        keys.push_back(addToolKey(list->inner(), titles[index], {.at = place}, choose));
    }
    float widest = 0;
    for (const ToolKey* key : keys) widest = std::max(widest, key->width());
    for (ToolKey* key : keys) key->setLeastWidth(widest);
    popup->show(&parent, /*animated=*/true);
}
