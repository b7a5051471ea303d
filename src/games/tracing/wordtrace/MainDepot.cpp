#include "games/tracing/wordtrace/MainDepot.h"

#include "engine/Files.h"
#include "locale/CommonSound.h"
#include "toolkit/HostPhrase.h"

namespace zavedorovu::wordtrace {
namespace {

constexpr float kBonusTextSize = 500;
constexpr float kNextLabelSize = 250;
constexpr float kButtonLabelSize = 110;
constexpr std::string_view kStandInTeaser = "/Teasers/c_3f.png";

Color opaque(Color color) {
    return color.withAlpha(kOpaque);
}

}  // namespace

std::string MainDepot::videoFilePathByFileName(const std::string& fileName) const {
    const std::string path = asset("/BonusVideos/" + fileName);
    // BonusNode takes the empty path as its sign to show the word's picture instead. A "-" in the
    // table gets there by the same test, as long as no file has that name.
    return files::exists(path) ? path : std::string();
}

SoundEffect MainDepot::soundForWord(const std::string& word) {
    return CommonSound::soundForWord(word);
}

std::vector<SoundEffect> MainDepot::soundEffectsToPreload() const {
    std::vector<SoundEffect> effects;
    if (!soundForGoodAssetTouch().empty()) effects.push_back(soundForGoodAssetTouch());
    return effects;
}

void MainDepot::preloadSoundEffects() const {
    for (const SoundEffect& effect : soundEffectsToPreload()) effect.preload();
    // Preloaded apart, as the list above holds only the touch sound, and that only when it is not
    // empty.
    soundForWorkComplete().preload();
}

Ref<BigLabel> MainDepot::createBonusTextLabel(const std::string& text) {
    const Ref<BigLabel> label = BigLabel::createWithTTF(text, defaultFont(), kBonusTextSize);
    // The chalk's alpha of 229 goes into the node's opacity alone and the colour is made opaque;
    // set in both, the two could multiply to about 206 and leave the word fainter.
    label->apply({.opacity = kGreenChalk.a, .color = opaque(kGreenChalk)});
    return label;
}

Ref<Label> MainDepot::createNextLabel() {
    return Label::create(kNextPhrase.text(),
                         {.font = defaultFont(), .size = kNextLabelSize, .color = kChalk});
}

Ref<Label> MainDepot::createNextButtonLabel(const std::string& text) {
    return Label::create(text, {.font = defaultFont(), .size = kButtonLabelSize, .color = kChalk});
}

Ref<Sprite> MainDepot::createNextButtonBottomSprite() const {
    return Sprite::create(asset("/wordtracing_button_next_shadow.png"));
}

Ref<Sprite> MainDepot::createNextButtonTopSprite() const {
    return Sprite::create(asset("/tracing_image_tapes.png"));
}

Ref<Sprite> MainDepot::createNextButtonEffect() const {
    return Sprite::create(asset("/wordtracing_button_next_effect.png"));
}

Ref<Sprite> MainDepot::createNextButtonTeaserSprite(const std::string& name) const {
    const std::string picture = asset("/Teasers/" + name);
    if (files::exists(picture)) {
        if (Ref<Sprite> teaser = Sprite::create(picture)) return teaser;
    }
    return Sprite::create(asset(std::string(kStandInTeaser)));
}

Ref<ui::Button> MainDepot::createNextButton(const std::string& teaser) const {
    const Ref<Sprite> shadow = createNextButtonBottomSprite();
    Node* holder = nullptr;
    const Ref<ui::Button> button =
        ui::Button::create(asset("/wordtracing_button_next_transparent.png"));
    // The holder takes the shadow's size and sits on the button's middle, so the three layers
    // share one centre whatever the size of the button's own picture. The z values stack them:
    // shadow, teaser, then tapes on top.
    holder = button->add(create<Node>(), {.at = button->contentSize().middle(),
                                          .anchor = Anchor::Middle,
                                          .size = shadow->contentSize()});
    const Vec2 middle = holder->contentSize().middle();
    holder->add(shadow, {.at = middle, .anchor = Anchor::Middle, .z = 0});
    holder->add(createNextButtonTeaserSprite(teaser),
                {.at = middle, .anchor = Anchor::Middle, .z = 1});
    holder->add(createNextButtonTopSprite(), {.at = middle, .anchor = Anchor::Middle, .z = 2});
    return button;
}

}  // namespace zavedorovu::wordtrace
