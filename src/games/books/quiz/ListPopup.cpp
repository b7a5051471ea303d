/*
 * Shows a scrolling column of titled buttons in a popup and reports the index of the one tapped.
 * The callback runs first, then the popup closes.
 */
#include "games/books/quiz/ListPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "toolkit/DeviceSpec.h"
#include "toolkit/PopupBase.h"

namespace ComprehensionTest {
namespace {

constexpr float kFontSize = 50;
constexpr float kRowHeight = 80;
constexpr float kTopMargin = 80;
constexpr float kBottomMargin = 100;

}  // namespace

void showListPopup(Node& parent, const std::vector<std::string>& titles,
                   const std::function<void(int index)>& onChoose) {
    const Ref<PopupBase> popup = create<PopupBase>(&parent, kGameSize);
    auto* list = popup->add(create<ui::ScrollView>(), {.size = kGameSize});
    // Three titles give 80 + 240 + 100 = 420. The rows then stand at 260, 180 and 100, so the last
    // is at `kBottomMargin` whatever their number.
    const float listHeight = kTopMargin + kRowHeight * titles.size() + kBottomMargin;
    list->setInnerSize({kGameSize.width, listHeight});

    for (int index = 0; index < int(titles.size()); ++index) {
        const Vec2 place{kGameSize.width / 2, listHeight - kTopMargin - kRowHeight * (index + 1)};
        ui::Button* button = list->inner().add(
            ui::Button::createWithTitle(titles[index], {.size = kFontSize}), {.at = place});
        // A raw pointer, since a `Ref` held by a button inside the popup would keep the popup
        // alive in a cycle.
        button->setOnClick([popup = popup.get(), onChoose, index] {
            if (!popup->isShown()) return;
            onChoose(index);
            popup->dismiss(/*animated=*/true);
        });
    }
    popup->show(&parent, /*animated=*/true);
}

}  // namespace ComprehensionTest
