#include "games/spelling/fallingwords/KeyboardNode.h"

#include <algorithm>

namespace zavedorovu::doravira {
namespace {

constexpr Size kSize{2104, 650};
constexpr Size kKeyPitch = KeyNode::defaultSize() + Size{16, 12};
// The keyboard stands on the game area's lower edge, on the window's, and its rows stand as its
// layout puts them: the bottom row 8 above that edge, as a tablet's own keyboard sits at the foot
// of its screen. The keys stay whole there, and the falling words' path ends on the keyboard's
// fixed height, so no margin of the window's is added below them.
constexpr float kBottomMargin = 8;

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
