/*
 * Builds a question as a tree of nodes. The text is split at spaces, each word becomes a node made
 * of label runs and drawn blanks, and the line flow then gives every word its line and its place
 * along it. `createMultiLine` repeats that whole layout with smaller letters while the block is
 * too tall. `addQuestion` settles the box, the place and the centring, but takes the font's size
 * from the caller's style.
 */
#include "toolkit/quiz/QuestionText.h"

#include "base/MavoUtil.h"
#include "engine/DrawNode.h"
#include "toolkit/Labels.h"
#include "toolkit/LineFlow.h"

namespace quiz {
namespace {

constexpr char kBlankSign = '_';
constexpr char kChooseMarker[] = "Choose:";

// As shares of the font's size.
constexpr float kBlankSignWidth = 0.5f;
constexpr float kSpacing = 0.25f;

constexpr int kMaxAttempts = 5;
constexpr float kShrinkMargin = 0.9f;

constexpr std::size_t kLongestShortQuestion = 20;
// A long question is set smaller, but no smaller than the least size of the games' text; one too
// long for its box is then made smaller to fit.
constexpr float kShortQuestionFontSize = 80;
constexpr float kLongQuestionFontSize = 65;
constexpr Size kQuestionBox{1800, 500};
constexpr Vec2 kQuestionCentre{1280, 1200};

// The signs of a run become one unbroken line: three of them at size 80 give 80 * 0.5 * 3 = 120
// units. The node is as tall as the letters beside it, with the line along its bottom edge.
Ref<Node> createBlank(std::size_t signs, const QuestionStyle& style) {
    const Ref<DrawNode> blank = create<DrawNode>();
    blank->setContentSize({style.fontSize * kBlankSignWidth * signs, style.fontSize});
    blank->drawLine({}, {blank->width(), 0}, style.color);
    return blank;
}

Ref<Node> createRun(const std::string& run, const QuestionStyle& style) {
    // `front()` needs a run with something in it; `createWord` cuts no empty ones.
    if (run.front() == kBlankSign) return createBlank(run.size(), style);
    return MavoUtil::createLabel(run, style.fontSize, {}, style.font, style.color);
}

// In lines as even as their number lets them be, and centred where the style asks.
Ref<Node> layOut(const std::string& text, float maxWidth, const QuestionStyle& style) {
    // Both lists keep the order of the words, so one index serves for a node, its flow piece and
    // its place.
    std::vector<Ref<Node>> pieces;
    std::vector<FlowPiece> flowing;
    for (const std::string& word : MavoUtil::split(text, ' ')) {
        pieces.push_back(createWord(word, style));
        flowing.push_back({.width = pieces.back()->width()});
    }
    const float gap = style.fontSize * kSpacing;
    const LineFlow flow = flowIntoEvenLines(flowing, gap, maxWidth);

    const Ref<Node> block = create<Node>();
    Node* lines = block->add(create<Node>());
    // At size 80 with a line spacing of 1, the gap is 20 and the lines lie 100 apart.
    const float linePitch = style.fontSize + gap * style.lineSpacing;
    // The maximum of an empty range is undefined, so a layout without lines is caught first.
    const float widest = flow.lineWidths.empty() ? 0 : std::ranges::max(flow.lineWidths);
    Rect extent;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const Vec2 place = flow.places[index];
        // `place.y` is the number of the line, not a distance; `place.x` is one already.
        const float lineWidth = flow.lineWidths[std::size_t(place.y)];
        const float indent = style.centresLines ? (widest - lineWidth) / 2 : 0;
        lines->add(pieces[index],
                   {.at = {place.x + indent, -place.y * linePitch}, .anchor = Anchor::TopLeft});
        extent = extent.united(pieces[index]->boundingBox());
    }
    block->apply({.anchor = Anchor::Middle, .size = extent.size});
    // The words hang downwards from zero in `lines`. Raising it by the block's height brings them
    // inside the block's own rectangle.
    lines->setY(block->height());
    return block;
}

}  // namespace

Ref<Node> createWord(const std::string& word, const QuestionStyle& style) {
    const Ref<Node> node = create<Node>();
    float x = 0;
    // Cuts the word wherever signs and letters meet: "a__b" gives "a", "__" and "b". On the last
    // run `end` is `npos`, which `substr` cuts to the word's end and which also stops the loop.
    for (std::size_t start = 0, end = 0; start < word.size(); start = end) {
        end = word[start] == kBlankSign ? word.find_first_not_of(kBlankSign, start)
                                        : word.find(kBlankSign, start);
        const Ref<Node> run = createRun(word.substr(start, end - start), style);
        node->add(run, {.at = {x, 0}, .anchor = Anchor::BottomLeft});
        x += run->width();
    }
    node->setContentSize({x, style.fontSize});
    return node;
}

Ref<Node> createMultiLine(const std::string& text, Size maxSize, QuestionStyle style) {
    // The fifth layout is returned even if it is still too tall, so the letters shrink four times
    // at most.
    for (int attempt = 1;; ++attempt) {
        const Ref<Node> block = layOut(text, maxSize.width, style);
        if (block->height() <= maxSize.height || attempt == kMaxAttempts) return block;
        // Smaller letters make lines both lower and fewer, so the height goes roughly with the
        // square of the size, hence the root. A block 720 high for a box of 500 gives 0.9 * 0.83,
        // or about 0.75, and size 80 becomes 60.
        style.fontSize *= kShrinkMargin * std::sqrt(maxSize.height / block->height());
    }
}

float questionFontSize(const std::string& question) {
    // A question of 20 bytes still gets 80, one of 21 gets 65. In UTF-8 a Devanagari letter takes
    // three bytes, so such text counts as long much sooner.
    const float asked =
        question.size() > kLongestShortQuestion ? kLongQuestionFontSize : kShortQuestionFontSize;
    return std::max(asked, kSmallestTextSize);
}

Node* addQuestion(Node& gameNode, const std::string& question, QuestionStyle style) {
    style.centresLines = true;
    return gameNode.add(createMultiLine(question, kQuestionBox, style), {.at = kQuestionCentre});
}

// Takes out every marker, then trims the space left behind: "Choose: a cat" becomes "a cat".
// Without a marker the question stays untouched, not even trimmed.
bool removeChooseMarker(std::string& question) {
    if (!MavoUtil::contains(question, kChooseMarker)) return false;
    MavoUtil::replaceAll(question, kChooseMarker, "");
    question = MavoUtil::trim(question);
    return true;
}

}  // namespace quiz
