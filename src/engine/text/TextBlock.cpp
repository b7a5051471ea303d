/*
 * Breaks a text into lines with Pango, measures them, and draws their letters through cairo as a
 * white image. TextBlock::of() turns a style into a Setting, the key of a shared store of blocks,
 * and tries smaller sizes where the text has to fit its box. A block lays out its lines once, in
 * its constructor. ink() merely wraps those lines in an image for each outline width, and the
 * pixels are made when render() is called on it. The images share ownership of the lines, so they
 * can outlive the block.
 */
#include "engine/text/TextBlock.h"

#include <pango/pangocairo.h>

#include "base/Singleton.h"
#include "engine/text/Font.h"

namespace {

constexpr float kSmallestSize = 1;
constexpr float kLargestSize = 4000;
constexpr float kWidestBox = 100000;
constexpr float kShrinkStep = 0.95f;
constexpr std::size_t kMostKeptBlocks = 512;
constexpr float kInkMargin = 4;  // clear, so that the edges are smooth at any angle
constexpr Size kLargestBitmap{4096, 4096};

// Unlike std::clamp, it also tames what is not a number.
float limited(float value, float low, float high) {
    // Comparisons with NaN are false, so it comes out as `low`. The results end up in map keys,
    // where a NaN would break the ordering.
    return value > low ? std::min(value, high) : low;
}

// Pango counts in units of 1/1024: a width of 2048 becomes 2.
Rect inUnits(const PangoRectangle& rect) {
    return {pango_units_to_double(rect.x), pango_units_to_double(rect.y),
            pango_units_to_double(rect.width), pango_units_to_double(rect.height)};
}

GlibRef<PangoLayout> layOut(const Font& font, const TextBlock::Setting& setting) {
    auto layout = font.newLayout(setting.size);
    // Pango needs valid UTF-8, so bad bytes are replaced in a copy. The layout keeps its own copy
    // of that, which is why this one can be freed at once.
    gchar* validText = g_utf8_make_valid(setting.text.data(), gssize(setting.text.size()));
    pango_layout_set_text(layout.get(), validText, -1);
    g_free(validText);
    // Without a width, lines end only at the text's own line breaks.
    if (setting.wrapWidth == 0) return layout;

    pango_layout_set_width(layout.get(), pango_units_from_double(setting.wrapWidth));
    pango_layout_set_wrap(layout.get(),
                          setting.breaksWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    // Pango would otherwise show a hyphen where it breaks inside a word. The layout holds its own
    // reference to the list, so ours is given back.
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(false));
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);
    return layout;
}

// Takes the logical extents, by which the pen advances, and not those of the ink, so that spaces
// count.
float widthOf(PangoLayoutLine* line) {
    PangoRectangle extents;
    pango_layout_line_get_extents(line, nullptr, &extents);
    return inUnits(extents).size.width;
}

// Taken on a surface without edges: cairo leaves out the letters that lie beyond a surface's.
cairo_path_t* outlinesOf(PangoLayoutLine* line, Vec2 baselineStart) {
    cairo_surface_t* endless = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
    cairo_t* cairo = cairo_create(endless);
    cairo_move_to(cairo, baselineStart.x, baselineStart.y);
    pango_cairo_layout_line_path(cairo, line);
    // The copy depends on neither context nor surface, so both can go. The caller has to destroy
    // it.
    cairo_path_t* path = cairo_copy_path(cairo);
    cairo_destroy(cairo);
    cairo_surface_destroy(endless);
    return path;
}

struct KeptBlocks {
    std::map<TextBlock::Setting, std::shared_ptr<TextBlock>> blocks;
    std::size_t limit = kMostKeptBlocks;

    std::shared_ptr<TextBlock> find(const TextBlock::Setting& setting) {
        if (const auto found = blocks.find(setting); found != blocks.end()) return found->second;
        // Done before the new block is stored, as nobody but the map would hold that one yet.
        if (blocks.size() >= limit) removeUnused();
        return blocks[setting] = std::make_shared<TextBlock>(setting);
    }

    void removeUnused() {
        // A count of 1 means that only this map still holds the block.
        std::erase_if(blocks, [](const auto& entry) { return entry.second.use_count() == 1; });
        // Counted from what is left, so that many blocks in use don't cause a sweep at every new
        // text: if 300 remain, the next one comes at 812.
        limit = blocks.size() + kMostKeptBlocks;
    }
};

// A box side of 0 sets no limit.
bool overflows(Size text, Size box) {
    return (box.width > 0 && text.width > box.width) ||
           (box.height > 0 && text.height > box.height);
}

}  // namespace

// Shared by a block and its images. The lines belong to `layout`, so it must live as long as they
// are used and must not be changed after they are taken.
struct TextBlock::Lines {
    struct Line {
        PangoLayoutLine* glyphs;  // the layout's
        Vec2 baselineStart;
    };

    GlibRef<PangoLayout> layout;
    std::vector<Line> all;

    Rect inkArea() const {
        std::optional<Rect> area;
        for (const Line& line : all) {
            PangoRectangle extents;
            pango_layout_line_get_extents(line.glyphs, &extents, nullptr);
            Rect ink = inUnits(extents);
            // Extents are relative to the baseline, with y negative above it: ink from -30 on a
            // baseline at 40 starts at 10 in the block.
            ink.origin += line.baselineStart;
            // The first line is united with itself, so that no empty starting rectangle counts
            // towards the area.
            area = ink.united(area.value_or(ink));
        }
        return area.value_or(Rect{});
    }
};

class TextBlock::Letters : public Image {
public:
    Letters(std::shared_ptr<const Lines> lines, const Rect& area, float outline)
        : Image(Kind::Text, area.size), lines_(std::move(lines)), area_(area), outline_(outline) {}

    Bitmap render(float density) override {
        // Lowers the density for large texts: an area of 2048 by 100 at density 3 would be 6144
        // pixels wide, so it gets density 2.
        density = std::min(density, size().scaleToFit(kLargestBitmap));
        Bitmap bitmap{.width = int(std::ceil(size().width * density)),
                      .height = int(std::ceil(size().height * density))};
        bitmap.pixels.resize(std::size_t(bitmap.width) * bitmap.height, Color::Clear);
        // Rounding up makes the bitmap slightly larger than the area: a width of 10.3 at density 2
        // takes 21 pixels, which cover 10.5. Stating that size keeps the letters from being
        // stretched.
        bitmap.area.size = Size(bitmap.width, bitmap.height) / density;

        // White is the same in cairo's order of bytes and in ours.
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
            bitmap.width, bitmap.height, bitmap.width * int(sizeof(Color)));
        cairo_t* cairo = cairo_create(surface);
        for (const Lines::Line& line : lines_->all) drawLine(cairo, line, density);
        // Cairo draws straight into the bitmap's pixels, so it has to be finished with them before
        // the bitmap is returned.
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
        return bitmap;
    }

private:
    // As outlines taken at the design size, so that letters lie alike at every density.
    void drawLine(cairo_t* cairo, const Lines::Line& line, float density) const {
        cairo_path_t* path = outlinesOf(line.glyphs, line.baselineStart - area_.origin);
        cairo_identity_matrix(cairo);
        cairo_scale(cairo, density, density);
        cairo_append_path(cairo, path);
        cairo_path_destroy(path);

        cairo_set_source_rgb(cairo, 1, 1, 1);
        if (outline_ > 0) {
            cairo_set_line_width(cairo, 2 * outline_);
            cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(cairo);
        }
        cairo_fill(cairo);
    }

    std::shared_ptr<const Lines> lines_;
    Rect area_;
    float outline_;
};

std::shared_ptr<TextBlock> TextBlock::of(std::string_view text, const TextStyle& style) {
    // Text that may shrink doesn't break inside words, so a word that is too long shows as
    // overflow and makes the size go down.
    Setting setting{.text = std::string(text),
                    .font = style.font,
                    .size = limited(style.size, kSmallestSize, kLargestSize),
                    .wrapWidth = limited(style.box.width, 0, kWidestBox),
                    .lineHeight = limited(style.lineHeight, 0, kWidestBox),
                    .align = style.align,
                    .breaksWords = !style.shrinkToFit};
    auto block = singleton<KeptBlocks>().find(setting);
    // Each round takes 5% off: 40, 38, 36.1 and so on. It ends where the next step would fall
    // below the smallest size, so the text may still overflow then. A line height of 0 stays 0 and
    // follows the font size by itself.
    while (style.shrinkToFit && overflows(block->size(), style.box) &&
           setting.size * kShrinkStep >= kSmallestSize) {
        setting.size *= kShrinkStep;
        setting.lineHeight *= kShrinkStep;
        block = singleton<KeptBlocks>().find(setting);
    }
    return block;
}

void TextBlock::removeUnused() {
    singleton<KeptBlocks>().removeUnused();
}

TextBlock::TextBlock(const Setting& setting)
    : lines_(std::make_shared<Lines>()), fontSize_(setting.size) {
    // Leaves the block without lines or layout; lineCount() and baseline() then give 0.
    if (setting.text.empty()) return;
    const Font& font = Font::named(setting.font);
    const float lineHeight =
        setting.lineHeight > 0 ? setting.lineHeight : font.lineHeight() * setting.size;

    lines_->layout = layOut(font, setting);
    for (GSList* at = pango_layout_get_lines_readonly(lines_->layout.get()); at; at = at->next) {
        auto* glyphs = static_cast<PangoLayoutLine*>(at->data);
        // Uses the height of the lines so far, before this one is added. With an ascent of 0.9,
        // size 50 and line height 60, the baselines lie at 45, 105 and 165.
        lines_->all.push_back({glyphs, {0, size_.height + font.ascent() * setting.size}});
        size_ = {std::max(size_.width, widthOf(glyphs)), size_.height + lineHeight};
    }
    // Needs a second pass, since the widest line is known only now. Lines are aligned within that
    // width, not the wrap width: in 300, a centred line of 200 starts at 50.
    for (Lines::Line& line : lines_->all) {
        line.baselineStart.x = (size_.width - widthOf(line.glyphs)) * shareBefore(setting.align);
    }
}

int TextBlock::lineCount() const {
    return int(lines_->all.size());
}

float TextBlock::baseline() const {
    return lines_->all.empty() ? 0 : lines_->all.front().baselineStart.y;
}

const TextBlock::Ink& TextBlock::ink(float outline) {
    outline = limited(outline, 0, kLargestSize);
    // A map doesn't move its entries, so the returned reference holds as long as the block does.
    Ink& ink = inks_[outline];
    if (!ink.image) {
        const Rect area = lines_->inkArea().grown(outline + kInkMargin);
        ink = {std::make_shared<Letters>(lines_, area, outline), area.origin};
    }
    return ink;
}

Size measureText(std::string_view text, const TextStyle& style) {
    return TextBlock::of(text, style)->size();
}
