#include "games/spelling/fallingwords/KeyboardNode.h"

#include <algorithm>

namespace zavedorovu::doravira {
namespace {

constexpr Size kSize{2104, 650};
// The keyboard stands on the game area's lower edge, on the window's. Its bottom row stands 40
// above that edge, 16 pixels in the smallest window, so that no key is pressed at the very foot of
// the screen; the rows stand 11 apart rather than 12, so that the top row still ends at the
// keyboard's fixed height, where the falling words' path ends.
constexpr Size kKeyPitch = KeyNode::defaultSize() + Size{16, 11};
constexpr float kBottomMargin = 40;

}  // namespace

void KeyboardNode::init() {
    clearInternals();
    refreshChildNodes();
}

void KeyboardNode::releaseKeys() {
    for (const auto& [symbol, key] : KeyNodes) key->release();
}

void KeyboardNode::clearInternals() {
    setContentSize(kSize);
    SymbolLayout.callback = [this](const SymbolRows&) { refreshChildNodes(); };
    EnabledSymbols.callback = [this](const SymbolSet&) { refreshChildNodes(); };
}

void KeyboardNode::refreshChildNodes() {
    removeAllChildren();
    KeyNodes.clear();
    add(Sprite::create(DoraViraDepot().asset("/KeyboardNode/bottom_woodpanel.png")),
        {.at = kSize.at(Anchor::MiddleBottom), .anchor = Anchor::MiddleBottom});

    const SymbolRows& rows = SymbolLayout.value;
    size_t longest = 0;
    for (const auto& row : rows) longest = std::max(longest, row.size());

    for (size_t rowsBelow = rows.size(); const auto& row : rows) {
        const float y = kBottomMargin + float(--rowsBelow) * kKeyPitch.height;
        float column = float(longest - row.size()) / 2;
        for (const std::string& symbol : row) addKey(symbol, {column++ * kKeyPitch.width, y});
    }
}

void KeyboardNode::addKey(const std::string& symbol, Vec2 corner) {
    KeyNode* key = add(create<KeyNode>(), {.at = corner});
    key->TitleText.update(symbol);
    key->Enabled.update(EnabledSymbols.value.contains(symbol));
    key->OnKeyPressed = [this](KeyNode& pressed) {
        if (OnKeyPressed) OnKeyPressed(*this, pressed.TitleText.value);
    };
    KeyNodes.emplace(symbol, key);
}

}  // namespace zavedorovu::doravira
