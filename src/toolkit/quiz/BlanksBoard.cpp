#include "toolkit/quiz/BlanksBoard.h"

#include "base/Random.h"
#include "locale/GameSoundManager.h"
#include "toolkit/LineFlow.h"

namespace quiz {
namespace {

constexpr char kPickEffectSound[] = "Common/Sounds/Effect/SFX_Wood_SlideOut.m4a";

constexpr float kCatchRadius = 100;
constexpr Rect kTray{230, 0, 2100, 400};

// The cards' top-left corners lie about the points of a grid, in columns across this stretch and
// in rows spread evenly over the tray's felt.
constexpr float kCardAreaLeft = 580;
constexpr float kCardAreaWidth = 1400;
constexpr int kCardColumns = 4;
constexpr int kCardRows = GapSentence::kMaxCards / kCardColumns;
constexpr Vec2 kCardScatter{30, 0};
constexpr float kCardPadding = 100;
constexpr float kCardGap = 20;  // at the least, between two cards side by side

constexpr float kMaxPageHeight = 1000;
constexpr float kWordSpacing = 60;
constexpr float kLineSpacing = 80;

struct CardColumns {
    float left = 0;
    float step = 0;
    int count = 0;
};

// The grid's columns, unless cards this wide would lie over their neighbours there: then they
// stand as far apart as keeps them clear, centred on the tray, in as few columns as `cards` need
// where four would reach beyond it. Fewer cards than columns stand in a row of their own in the
// middle of the tray, rather than leave a side of it bare.
CardColumns cardColumns(float cardWidth, int cards) {
    const float gridStep = kCardAreaWidth / kCardColumns;
    const float step = cardWidth + 2 * kCardScatter.x + kCardGap;
    const auto centred = [&](float pitch, int count) {
        const float width = pitch * float(count - 1) + cardWidth;
        return CardColumns{kTray.midX() - width / 2, pitch, count};
    };
    if (step <= gridStep) {
        if (cards < kCardColumns) return centred(gridStep, std::max(cards, 1));
        return {kCardAreaLeft, gridStep, kCardColumns};
    }

    const float room = kTray.size.width - cardWidth - 2 * kCardScatter.x;
    const int fitting = 1 + int(room / step);
    const int needed = (cards + kCardRows - 1) / kCardRows;
    const int count = std::min(std::clamp(fitting, std::min(needed, kCardColumns), kCardColumns),
                               std::max(cards, 1));
    return centred(count > 1 ? std::min(step, room / float(count - 1)) : step, count);
}

// The tops of the grid's rows, from the lowest: as few rows as the cards need, as far from each
// other as from the ends of the felt that the upper rim leaves in the light. Three rows, which
// that is too low for, take the shadow too and lie a little over each other.
std::vector<float> rowTops(int rows, float cardHeight, TrayFelt felt) {
    const float lit = felt.top - felt.shadowed - felt.bottom;
    const float room = cardHeight * float(rows) > lit ? lit + felt.shadowed : lit;
    const float margin = std::max(0.0f, (room - cardHeight * float(rows)) / float(rows + 1));
    const float step = rows > 1 ? (room - 2 * margin - cardHeight) / float(rows - 1) : 0;
    std::vector<float> tops;
    for (int row = 0; row < rows; ++row) {
        tops.push_back(felt.bottom + margin + cardHeight + step * float(row));
    }
    return tops;
}

std::vector<Vec2> createRandomAreas(Size card, int cards, TrayFelt felt) {
    const CardColumns columns = cardColumns(card.width, cards);
    const int rows = std::clamp((cards + columns.count - 1) / columns.count, 1, kCardRows);
    const std::vector<float> tops = rowTops(rows, card.height, felt);
    std::vector<Vec2> places;
    for (int column = 0; column < columns.count; ++column) {
        for (const float top : tops) {
            const Vec2 point{columns.left + columns.step * float(column), top};
            places.push_back(point + Vec2{randomFloat(-kCardScatter.x, kCardScatter.x),
                                          randomFloat(-kCardScatter.y, kCardScatter.y)});
        }
    }
    return shuffled(places);
}

}  // namespace

BlanksBoard::BlanksBoard(Assets assets, GapSentence sentence, Vec2 pageCentre, float pageWidth)
    : SlotBoard(std::move(assets)),
      sentence_(std::move(sentence)),
      maxWordSize_(calculateMaxWordSize()) {
    const TrayFelt felt = assets_.trayFelt({.depth = kTrayDepth});
    rule_ = {.catchRadius = kCatchRadius,
             .tray = kTray,
             .passesOverFullSlots = true,
             .snapsFlat = true,
             .restsOn = felt};

    Ref<Node> page = createPage(pageWidth);
    const float pageScale = kMaxPageHeight / std::max(kMaxPageHeight, page->height());
    if (pageScale < 1) page = createPage(pageWidth / pageScale);
    add(page, {.at = pageCentre, .anchor = Anchor::Middle, .scale = pageScale});

    const std::vector<std::string> words = sentence_.cardWords();
    const std::vector<Vec2> randomAreas =
        createRandomAreas(wordBlockSize() * pageScale, int(words.size()), felt);
    for (const std::string& word : words) {
        addCard(createWordBlock(word), {.at = randomAreas.at(cards().size()), .scale = pageScale});
    }
}

Size BlanksBoard::calculateMaxWordSize() const {
    Size largest;
    for (const std::string& word : sentence_.cardWords()) {
        const Size size = createWordLabel(word)->contentSize();
        largest = {std::max(largest.width, size.width), std::max(largest.height, size.height)};
    }
    return largest;
}

Size BlanksBoard::wordBlockSize() const {
    return WordBlock::wordBlockSize(maxWordSize_.width + kCardPadding);
}

Ref<Node> BlanksBoard::createPage(float maxWidth) {
    slots_.clear();
    std::vector<Ref<Node>> pieces;
    std::vector<FlowPiece> flowing;
    for (const Word& word : sentence_.words) {
        pieces.push_back(word.isBlank ? createGap(word.text) : createWordLabel(word.text));
        flowing.push_back({.width = pieces.back()->width(), .sticks = word == Word{"."}});
    }
    const LineFlow flow = flowIntoEvenLines(flowing, kWordSpacing, maxWidth);

    const Ref<Node> page = create<Node>();
    Node* lines = page->add(create<Node>());
    const float linePitch = maxWordSize_.height + kLineSpacing;
    Rect extent;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const Node& piece = *pieces[index];
        const bool isBlank = sentence_.words[index].isBlank;
        const float rise = isBlank ? (piece.height() - maxWordSize_.height) / 2 : 0;
        const Vec2 place = flow.places[index];
        lines->add(pieces[index],
                   {.at = {place.x, rise - place.y * linePitch}, .anchor = Anchor::TopLeft});
        extent = extent.united(piece.boundingBox());
    }
    page->setContentSize(extent.size);
    lines->setY(-extent.minY());
    return page;
}

Ref<WordBlock> BlanksBoard::createGap(const std::string& answer) {
    const Ref<WordBlock> gap = create<WordBlock>(wordBlockSize());
    gap->initBlank(answer);
    slots_.push_back(gap.get());
    return gap;
}

Ref<WordBlock> BlanksBoard::createWordBlock(const std::string& word) const {
    const Ref<WordBlock> card = create<WordBlock>(wordBlockSize());
    card->initWord(assets_, word);
    card->onPicked = [] { sounds().playEffectSound(kPickEffectSound); };
    return card;
}

}  // namespace quiz
