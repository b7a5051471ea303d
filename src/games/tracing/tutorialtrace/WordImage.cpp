/*
 * A change of problem rebuilds both sprites, while a touch plays the sound effect held at that
 * moment.
 */
#include "games/tracing/tutorialtrace/WordImage.h"

#include "engine/Sprite.h"
#include "games/tracing/tutorialtrace/MainDepot.h"
#include "toolkit/touch/TargetTouchBody.h"

namespace zavedorovu::tutorialtrace {

void WordImage::init() {
    setContentSize(kSize);
    setCascadeOpacity(true);
    problem.callback = [this](const Problem&) { refreshChildNodes(); };
    bodyOf<TargetTouchBody>(*this)->touchDidBeginHandlers.push_back([this](const Touch&) {
        soundEffect.play();
        return true;
    });
    // Builds the first sprites from the problem held now; later builds come from its callback.
    refreshChildNodes();
}

void WordImage::refreshChildNodes() {
    removeAllChildren();
    const MainDepot depot;
    addIfAny(Sprite::create(depot.asset("/WordImages/" + problem.value.imageName)),
             {.at = middle()});
    // Added second at the same middle, so it lies over the picture.
    addIfAny(Sprite::create(depot.asset("/GameBoard/spelling_wordimage_edge_gradient.png")),
             {.at = middle()});
}

}  // namespace zavedorovu::tutorialtrace
