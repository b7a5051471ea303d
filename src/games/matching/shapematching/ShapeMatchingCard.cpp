#include "games/matching/shapematching/ShapeMatchingCard.h"

#include <fmt/format.h>

#include <optional>

#include "engine/Files.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "games/matching/shapematching/Faces.h"
#include "locale/LanguageManager.h"
#include "toolkit/Labels.h"

namespace {

constexpr float kCountLift = 55;      // the number stands above the middle, its word below
constexpr float kCountWordTop = 165;  // clear of the card's rim, for a word at the least size
constexpr float kCountWordHeight = 120;
constexpr float kCountWordInset = 10;

constexpr std::size_t kShortestPart = 3;  // letters on either side of a broken word's hyphen
constexpr float kCloseLines = 1.1f;       // of the name's size, from one line to the next

// One word a line: "right_triangle" stands as "right" over "triangle".
std::string namedLines(std::string text) {
    for (char& c : text) {
        if (c == '_' || c == ' ') c = '\n';
    }
    return text;
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

float widthOf(Label& label, const std::string& text) {
    label.setText(text);
    return label.contentSize().width;
}

// The word broken on two lines as a line is broken at its end: with the longest head that fits,
// so that most of the word reads at once. Nothing where no break leaves both lines within `room`.
// Only between two Latin letters: a break inside a cluster of another script would change what
// it reads.
std::optional<std::string> brokenWord(Label& label, const std::string& word, float room) {
    if (word.size() < 2 * kShortestPart) return std::nullopt;
    for (std::size_t at = word.size() - kShortestPart; at >= kShortestPart; --at) {
        if (!isLetter(word[at - 1]) || !isLetter(word[at])) continue;
        const std::string head = word.substr(0, at) + "-";
        const std::string tail = word.substr(at);
        if (widthOf(label, head) <= room && widthOf(label, tail) <= room) return head + "\n" + tail;
    }
    return std::nullopt;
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

void ShapeMatchingCard::fitName(float room) {
    auto* label = dynamic_cast<Label*>(nameLabel());
    if (!label) return;
    const std::string name = label->text();
    std::string fitted;
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find('\n', start), name.size());
        const std::string line = name.substr(start, end - start);
        const std::optional<std::string> broken =
            widthOf(*label, line) > room ? brokenWord(*label, line, room) : std::nullopt;
        fitted += (fitted.empty() ? "" : "\n") + broken.value_or(line);
        start = end + 1;
    }
    label->setText(fitted);
    // The font's own lines stand far apart: three of them reach from the paper's upper rim to its
    // lower, with none of the air that a name keeps from the sides. They stand closer, as close as
    // keeps one line's lower strokes clear of the next one's upper.
    if (label->lineCount() > 2) label->setLineHeight(kCloseLines * kNameSize);
    setShapeScale(std::min(1.0f, room / label->contentSize().width));
}
