#include "menus/common/MenuParts.h"

#include "engine/Scene.h"

namespace {

constexpr Vec2 kCoinTabInset{50, 50};

}  // namespace

CoinTab* addCoinTab(Node& screen, int z) {
    return screen.add(create<CoinTab>(),
                      {.at = winSize().at(Anchor::TopRight) - kCoinTabInset, .z = z});
}
