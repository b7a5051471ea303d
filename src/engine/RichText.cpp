/*
 * Turns markup into styled runs and sets them side by side on one baseline. The parser keeps a
 * stack of styles, one for each open element, and cuts a run wherever a tag opens or closes. Each
 * change to the runs lays all of them out anew, which keeps `runs_` and `placed_` equal in length
 * and order; painting relies on that, as it takes colour and opacity from the one and block and
 * place from the other under the same index.
 */
#include "engine/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "engine/Painter.h"
#include "engine/text/TextBlock.h"

namespace {

constexpr std::string_view kOpening = "<font";
constexpr std::string_view kClosing = "</font>";
constexpr std::size_t kColorDigits = 6;
constexpr int kHexBase = 16;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool startsWithCaseBlind(std::string_view text, std::string_view start) {
    return text.size() >= start.size() &&
           std::equal(start.begin(), start.end(), text.begin(), [](char a, char b) {
               // `tolower` is undefined for negative values other than EOF, which bytes beyond
               // ASCII have where `char` is signed.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

bool isCaseBlind(std::string_view text, std::string_view word) {
    return text.size() == word.size() && startsWithCaseBlind(text, word);
}

// '#140d07' is read as one number and split into 20, 13 and 7. Any other length, or a missing '#',
// gives nothing.
std::optional<Color> parseColor(std::string_view text) {
    if (text.size() != 1 + kColorDigits || text.front() != '#') return std::nullopt;
    unsigned value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + 1, end, value, kHexBase);
    // Without the check of `stop`, '#12345g' would pass as the number 0x12345.
    if (error != std::errc() || stop != end) return std::nullopt;
    return Color(int(value >> 16) & 0xff, int(value >> 8) & 0xff, int(value) & 0xff);
}

std::optional<float> parseSize(std::string_view text) {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Written as a negation so that NaN, which `from_chars` can read, is turned away along with
    // zero and negative sizes.
    if (error != std::errc() || stop != end || !(value > 0)) return std::nullopt;
    return value;
}

// Reads an opening tag at the start of `markup` into `style`; the length of the tag, or nothing
// when it is no whole tag.
std::optional<std::size_t> readOpening(std::string_view markup, TextRun& style) {
    if (!startsWithCaseBlind(markup, kOpening)) return std::nullopt;
    std::size_t at = kOpening.size();
    // The tag's name must end here, or "<fontsize" would count as a font tag.
    if (at < markup.size() && !isBlank(markup[at]) && markup[at] != '>') return std::nullopt;
    const auto skipBlanks = [&] {
        while (at < markup.size() && isBlank(markup[at])) ++at;
    };
    // Each round reads one attribute, until '>' ends the tag. Markup that runs out first is no
    // tag.
    for (;;) {
        skipBlanks();
        if (at >= markup.size()) return std::nullopt;
        if (markup[at] == '>') return at + 1;
        const std::size_t nameStart = at;
        while (at < markup.size() && std::isalpha(static_cast<unsigned char>(markup[at]))) ++at;
        const std::string_view name = markup.substr(nameStart, at - nameStart);
        skipBlanks();
        if (name.empty() || at >= markup.size() || markup[at] != '=') return std::nullopt;
        ++at;
        skipBlanks();
        if (at >= markup.size() || (markup[at] != '\'' && markup[at] != '"')) return std::nullopt;
        // Only the same kind of quote ends the value, so the other kind and '>' may stand inside
        // it.
        const std::size_t valueEnd = markup.find(markup[at], at + 1);
        if (valueEnd == std::string_view::npos) return std::nullopt;
        const std::string_view value = markup.substr(at + 1, valueEnd - at - 1);
        at = valueEnd + 1;

        // A colour or size that can't be read keeps the inherited one, and an unknown attribute is
        // passed over.
        if (isCaseBlind(name, "color")) {
            style.color = parseColor(value).value_or(style.color);
        } else if (isCaseBlind(name, "face")) {
            style.font = std::string(value);
        } else if (isCaseBlind(name, "size")) {
            style.size = parseSize(value).value_or(style.size);
        }
    }
}

}  // namespace

std::vector<TextRun> parseRichMarkup(std::string_view markup, const TextRun& defaults) {
    TextRun base = defaults;
    // Every style on the stack descends from this one, so text left here would be repeated at the
    // start of the runs.
    base.text.clear();
    std::vector<TextRun> runs;
    std::vector<TextRun> styles{base};
    TextRun current = base;
    // Ends the current run, if it has text, and tags it with its index. The exchange leaves an
    // empty run in the style on top of the stack, so this must come before a push or pop.
    const auto close = [&] {
        if (current.text.empty()) return;
        current.tag = int(runs.size());
        runs.push_back(std::exchange(current, styles.back()));
    };
    for (std::size_t at = 0; at < markup.size();) {
        const std::string_view rest = markup.substr(at);
        if (rest.front() == '<') {
            // A copy, because `readOpening` may have changed some attributes before it finds that
            // the tag is broken.
            TextRun style = styles.back();
            if (const auto length = readOpening(rest, style)) {
                close();
                styles.push_back(style);
                current = style;
                at += *length;
                continue;
            }
            if (startsWithCaseBlind(rest, kClosing)) {
                close();
                // The base style stays at the bottom, so a surplus closing tag does no harm and
                // `back()` always has an element.
                if (styles.size() > 1) styles.pop_back();
                current = styles.back();
                at += kClosing.size();
                continue;
            }
        }
        // A '<' that starts no tag lands here too. Going byte by byte doesn't split UTF-8
        // characters, as no byte within a longer one equals '<'.
        current.text += rest.front();
        ++at;
    }
    close();
    return runs;
}

Ref<RichText> RichText::create() {
    return ::create<RichText>();
}

Ref<RichText> RichText::createWithMarkup(std::string_view markup, const TextRun& defaults) {
    const auto text = create();
    for (TextRun& run : parseRichMarkup(markup, defaults)) text->add(std::move(run));
    return text;
}

RichText::RichText() {
    setAnchor(Anchor::Middle);
    setCascadeOpacity(true);
    setCascadeColor(true);
}

void RichText::add(TextRun run) {
    if (run.text.empty()) return;
    runs_.push_back(std::move(run));
    layOut();
}

void RichText::clear() {
    runs_.clear();
    layOut();
}

// Each run is a text block of its own, moved down so that its baseline meets the highest one's.
void RichText::layOut() {
    placed_.clear();
    float baseline = 0;
    float depth = 0;
    for (const TextRun& run : runs_) {
        auto block = TextBlock::of(run.text, {.font = run.font, .size = run.size});
        baseline = std::max(baseline, block->baseline());
        depth = std::max(depth, block->size().height - block->baseline());
        placed_.push_back({std::move(block), {}});
    }
    // The tallest rise above the baseline and the deepest drop below it may come from different
    // runs, so this can exceed every single block's height.
    const float height = baseline + depth;
    float x = 0;
    for (Placed& placed : placed_) {
        // With baselines 30 and 20 below their tops and a height of 40, the tops go to 40 and 30,
        // and both baselines lie at 10.
        placed.topLeft = {x, height - (baseline - placed.block->baseline())};
        x += placed.block->size().width;
    }
    setContentSize({x, height});
}

Rect RichText::runRect(std::size_t index) const {
    // An index out of range throws `std::out_of_range`.
    const Placed& placed = placed_.at(index);
    const Size size = placed.block->size();
    return {placed.topLeft - Vec2(0, size.height), size};
}

void RichText::paint(Painter& painter) const {
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        const TextRun& run = runs_[i];
        const TextBlock::Ink& ink = placed_[i].block->ink(0);
        const Size size = ink.image->size();
        // The ink's origin counts down from the block's top left, while the content's y goes up;
        // taking off the image's height as well gives its lower-left corner.
        const Vec2 corner = placed_[i].topLeft + Vec2(ink.origin.x, -ink.origin.y - size.height);
        painter.drawImage(*this, ink.image,
                          {.source = {{}, size},
                           .place = {corner, size},
                           .color = run.color.withAlpha(run.opacity)});
    }
}
