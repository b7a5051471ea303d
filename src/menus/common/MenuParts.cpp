/*
 * Works out icon paths and native wording from plain strings, and puts the coin tab in its corner.
 */
#include "menus/common/MenuParts.h"

#include "engine/Scene.h"
#include "locale/LanguageManager.h"

namespace {

constexpr Vec2 kCoinTabInset{50, 50};

}  // namespace

std::string gameIconOf(const std::string& gameName) {
    return "icons/game_icon_" + gameName + ".png";
}

std::string nativeForm(const std::string& text) {
    // Without a separator `find` gives npos, and `substr` keeps the whole text.
    return text.substr(0, text.find(LanguageManager::kEnglishSeparator));
}

CoinTab* addCoinTab(Node& screen, int z) {
    return screen.add(create<CoinTab>(),
                      {.at = winSize().at(Anchor::TopRight) - kCoinTabInset, .z = z});
}
