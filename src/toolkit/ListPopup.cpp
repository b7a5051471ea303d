#include "toolkit/ListPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "toolkit/PopupBase.h"
#include "toolkit/TextButton.h"

namespace {

constexpr float kFontSize = 50;
constexpr float kRowHeight = 80;
constexpr float kTopMargin = 80;
constexpr float kBottomMargin = 100;

}  // namespace

void showListPopup(Node& parent, Size size, const std::vector<std::string>& titles,
                   const std::function<void(int index)>& onChoose) {
    const Ref<PopupBase> popup = create<PopupBase>(&parent, size);
    auto* list = popup->add(create<ui::ScrollView>(), {.size = size});
    const float listHeight = kTopMargin + kRowHeight * titles.size() + kBottomMargin;
    list->setInnerSize({size.width, listHeight});

    for (int index = 0; index < int(titles.size()); ++index) {
        const Vec2 place{size.width / 2, listHeight - kTopMargin - kRowHeight * (index + 1)};
        const auto choose = [popup = popup.get(), onChoose, index] {
            if (!popup->isShown()) return;
            onChoose(index);
            popup->dismiss(/*animated=*/true);
        };
        addTextButton(list->inner(), titles[index], {.size = kFontSize}, {.at = place}, choose);
    }
    popup->show(&parent, /*animated=*/true);
}
