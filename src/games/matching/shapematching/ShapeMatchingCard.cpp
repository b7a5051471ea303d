#include "games/matching/shapematching/ShapeMatchingCard.h"

#include <fmt/format.h>

#include "engine/Files.h"
#include "engine/Sprite.h"
#include "games/matching/shapematching/Faces.h"
#include "locale/LanguageManager.h"
#include "toolkit/Labels.h"

namespace {

constexpr float kCountLift = 55;      // the number stands above the middle, its word below
constexpr float kCountWordTop = 165;  // clear of the card's rim, for a word at the least size
constexpr float kCountWordHeight = 120;
constexpr float kCountWordInset = 10;

// One word a line: "right_triangle" stands as "right" over "triangle".
std::string namedLines(std::string text) {
    for (char& c : text) {
        if (c == '_' || c == ' ') c = '\n';
    }
    return text;
}

}  // namespace

void ShapeMatchingCard::init() {
    MatchingCard::init(ShapeMatching::kPictureFolder);
}

void ShapeMatchingCard::setImage(int side, int pairIndex, const std::string& face,
                                 const std::string& text, int rotation, float scale) {
    Ref<Sprite> background = Sprite::create(kBackground);
    const Size size = background ? background->contentSize() : defaultSize();
    addIfAny(background,
             {.at = size.middle(), .anchor = Anchor::Middle, .scale = kBackgroundScale});
    setContentSize(size);

    float lift = 0;
    if (Ref<Node> node = createFace(face, text, rotation, scale, lift)) {
        add(node, {.at = size.middle() + Vec2(0, lift), .anchor = Anchor::Middle});
    }
    setPair(side, pairIndex);
    createShiningParticle();
}

Ref<Node> ShapeMatchingCard::createFace(const std::string& face, const std::string& text,
                                        int rotation, float scale, float& lift) {
    // A name or a count is no file, and is not looked for as one.
    const std::string path = ShapeMatching::kPictureFolder + face;
    if (Ref<Sprite> picture = files::exists(path) ? Sprite::create(path) : nullptr) {
        picture->setRotation(float(rotation));
        picture->setScale(scale);
        return picture;
    }
    const Size size = contentSize();
    if (const ShapeMatching::CountFace count = ShapeMatching::countFaceOf(face);
        count.number >= 0) {
        const std::string word = LanguageManager::getInstance().getLocalizedString(count.word);
        add(MavoUtil::createLabel(word, kCountWordSize,
                                  {size.width - kCountWordInset, kCountWordHeight}, kFont,
                                  kTextColor, Align::Center, VerticalAlign::Center),
            {.at = {size.width / 2, kCountWordTop}, .anchor = Anchor::MiddleTop});
        lift = kCountLift;
        return Sprite::create(
            fmt::format(fmt::runtime(ShapeMatching::kNumberPicture), count.number));
    }
    Ref<Node> name = MavoUtil::createLabel(namedLines(text), kNameSize, {}, kFont, kTextColor,
                                           Align::Center, VerticalAlign::Center);
    name->setName(kNameLabel);
    return name;
}

Size ShapeMatchingCard::paperSize() {
    const Ref<Sprite> background = Sprite::create(kBackground);
    return (background ? background->contentSize() : defaultSize()) * kBackgroundScale;
}

float ShapeMatchingCard::nameRoom() const {
    return contentSize().width * kBackgroundScale - 2 * kNameMargin;
}

void ShapeMatchingCard::setShapeScale(float scale) {
    if (Node* label = nameLabel()) label->setScale(scale);
}
