/*
 * Finds the files of the letter tracing game and puts together the trailer's label and button from
 * them. The button is a stack of pictures whose middle one is a teaser, looked up by the bytes of
 * the coming letter. Missing files are met here: an absent video becomes an empty path and an
 * absent teaser a question mark.
 */
#include "games/tracing/lettertrace/MainDepot.h"

#include <fmt/format.h>

#include "engine/Files.h"
#include "toolkit/HostPhrase.h"

namespace zavedorovu::lettertrace {
namespace {

constexpr HostPhrase kChooseOne{.en = "Choose one.",
                                .hi = "किसी एक को चुने।",
                                .ur = "ایک کا انتخاب کریں.",
                                .bn = "একটি নির্বাচন করুন",
                                .sw = "Chagua moja."};
constexpr float kNextLabelSize = 250;
constexpr Vec2 kEffectInset{41, 48};  // from the button's top-right corner

}  // namespace

std::vector<SoundEffect> MainDepot::soundEffectsToPreload() const {
    std::vector<SoundEffect> effects;
    // Letters without a voice are left out. Voices for texts outside a to z, such as ng', are not
    // loaded ahead.
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        if (SoundEffect voice = soundForLetter({letter}); !voice.empty()) effects.push_back(voice);
    }
    effects.insert(effects.end(),
                   {soundForLetterBetweenWords(), soundForTraceEnd(), soundForGoodAssetTouch(),
                    soundForBadAssetTouch(), soundForWorkComplete()});
    return effects;
}

std::string MainDepot::videoFilePathByFileName(const std::string& fileName) const {
    const std::string path = videoFolder() + fileName;
    return files::exists(path) ? path : std::string();
}

Ref<Label> MainDepot::createNextLabel() {
    return Label::create(kChooseOne.text(), {.size = kNextLabelSize, .color = kTextBrown});
}

Ref<ui::Button> MainDepot::createNextButton(const std::string& text) const {
    // The button's own picture is the transparent one; what the child sees is the face added to it
    // below.
    const Ref<ui::Button> button = ui::Button::create(nextButtonPicture("layer-transparent"));
    const Ref<Sprite> bottom = createNextButtonBottomSprite();
    const Size size = bottom->contentSize();
    // The face takes the size of the bottom picture, and the other parts are placed by that size.
    // They are added from the bottom up, so that the teaser lies between the two layers.
    Node* face = button->add(create<Node>(), {.size = size});
    face->add(bottom, {.at = size.middle()});
    face->addIfAny(createNextButtonTextSprite(text), {.at = size.middle()});
    face->add(createNextButtonTopSprite(), {.at = size.middle()});
    // On a face of 400 by 400 the effect is placed at (359, 352).
    face->add(createNextButtonEffect(), {.at = size.at(Anchor::TopRight) - kEffectInset});
    return button;
}

// The question mark stands in both when the teaser's file does not exist and when it exists but
// gives no sprite.
Ref<Sprite> MainDepot::createNextButtonTextSprite(const std::string& text) const {
    const std::string picture = teaserPicture(text);
    const Ref<Sprite> teaser = files::exists(picture) ? Sprite::create(picture) : nullptr;
    return teaser ? teaser : Sprite::create(teaserPicture("?"));
}

std::string MainDepot::nextButtonPicture(std::string_view part) const {
    return asset(fmt::format("/lettertracing_button_next_{}.png", part));
}

Ref<Sprite> MainDepot::nextButtonPart(std::string_view part) const {
    return Sprite::create(nextButtonPicture(part));
}

std::string MainDepot::teaserPicture(std::string_view text) const {
    // The bytes' names are joined without a separator: "a" becomes "c_61", and "ng'" becomes
    // "c_6ec_67c_27". The question mark's own picture is "c_3f".
    std::string name;
    // Packs name their teasers by sign-extended bytes: 0xe0 is "c_ffffffe0".
    for (const std::int8_t byte : text) name += fmt::format("c_{:x}", std::uint32_t(byte));
    return asset("/Teasers/" + name + ".png");
}

}  // namespace zavedorovu::lettertrace
