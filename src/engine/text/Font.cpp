/*
 * A name is resolved to a file, in the pack if possible, and each file is opened once and cached
 * by its full path. Opening builds a private fontconfig configuration that holds just that file
 * and its fallbacks, and a Pango context on top of it, so text can draw on no other fonts. Hinting
 * and rounding are turned off, so that measures grow evenly with the size; this lets measure()
 * take them once and keep them per em.
 */
#include "engine/text/Font.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <filesystem>

#include "base/Singleton.h"
#include "engine/Files.h"

namespace {

constexpr const char* kFontFolder = "fonts/";
constexpr const char* kDefaultFont = "fonts/arial.ttf";
constexpr const char* kInstalledDefaultFont = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";
constexpr const char* kInstalledFallbacks = "/usr/share/fonts/truetype/noto/";
constexpr const char* kScriptFamilies[] = {"NotoSansDevanagari", "NotoSansBengali",
                                           "NotoNaskhArabic"};
constexpr const char* kSymbolFont = "NotoSansSymbols2-Regular.ttf";
// Pango measures in whole units, so a large size keeps the rounding error per em small.
constexpr int kMeasuringSize = 1000;

struct LoadedFonts {
    std::map<std::string, std::unique_ptr<Font>> byFullPath;

    // Keeps fontconfig from reading the machine's settings and fonts, which would be slow and would
    // make text differ from one machine to the next.
    LoadedFonts() {
        static std::once_flag once;
        std::call_once(once, [] {
            FcConfig* empty = FcConfigCreate();
            FcConfigSetCurrent(empty);
            FcConfigDestroy(empty);
        });
    }

    const Font* find(const std::string& fullPath) {
        // A file that fails to open leaves a null entry, so it is not tried again at each request.
        // Fonts are held by pointer and nothing here removes them, so references that named()
        // hands out stay good as the map grows.
        const auto [entry, isNew] = byFullPath.try_emplace(fullPath);
        if (isNew) entry->second = Font::open(fullPath);
        return entry->second.get();
    }
};

std::string defaultFontPath() {
    const std::string inPack = files::find(kDefaultFont);
    return inPack.empty() ? kInstalledDefaultFont : inPack;
}

std::string fallbackPath(const std::string& fileName) {
    const std::string inPack = files::find(kFontFolder + fileName);
    return inPack.empty() ? kInstalledFallbacks + fileName : inPack;
}

bool addFont(FcConfig* config, const std::string& fullPath) {
    return FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(fullPath.c_str()));
}

// A pack need not bring fallbacks, but those that it brings should be whole.
void addFallback(FcConfig* config, const std::string& fullPath) {
    // The set exists by now, as Font::open() has already found the primary font in it.
    const auto faceCount = [config] { return FcConfigGetFonts(config, FcSetApplication)->nfont; };
    const int before = faceCount();
    addFont(config, fullPath);
    // Whether a font was added is judged by the number of faces. A file that does not exist is
    // passed over in silence.
    if (faceCount() == before && files::exists(fullPath))
        files::reportMissing(fullPath, "not a font");
}

void addFallbacks(FcConfig* config, const FcPattern* primary) {
    // Stays regular when the font states no single weight. From demibold on, the scripts' bold
    // files are taken, such as "NotoSansBengali-Bold.ttf".
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(primary, FC_WEIGHT, 0, &weight);
    const std::string suffix = weight >= FC_WEIGHT_DEMIBOLD ? "-Bold.ttf" : "-Regular.ttf";

    FcCharSet* characters = nullptr;
    FcPatternGetCharSet(primary, FC_CHARSET, 0, &characters);
    // A font without "a", such as one of symbols alone, gets the default font for its Latin
    // letters.
    if (!FcCharSetHasChar(characters, 'a')) addFallback(config, defaultFontPath());
    for (const char* family : kScriptFamilies) addFallback(config, fallbackPath(family + suffix));
    addFallback(config, fallbackPath(kSymbolFont));
}

GlibRef<PangoContext> newContext(FcConfig* config) {
    // The context keeps its own reference to the map, and the map one to the configuration, so
    // both outlive the local owners here and in Font::open().
    const GlibRef<PangoFontMap> map(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map.get()), config);
    GlibRef<PangoContext> context(pango_font_map_create_context(map.get()));
    // Fixed, as Pango would otherwise take the language from the machine's locale, which can
    // change the choice of fonts and shapes.
    pango_context_set_language(context.get(), pango_language_from_string("en"));
    pango_context_set_round_glyph_positions(context.get(), false);

    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);
    return context;
}

}  // namespace

const Font& Font::named(const std::string& name) {
    LoadedFonts& fonts = singleton<LoadedFonts>();
    const bool isFileName = std::filesystem::path(name).has_extension();
    std::string fullPath = files::find(name);
    // A name without an extension is taken as a .ttf file: "arial" becomes "fonts/arial.ttf".
    if (fullPath.empty()) fullPath = files::find(kFontFolder + name + (isFileName ? "" : ".ttf"));

    if (!fullPath.empty()) {
        if (const Font* font = fonts.find(fullPath)) return *font;
        files::reportMissing(name, "not a font");
    } else if (isFileName) {
        files::reportMissing(name);
    }
    // The installed font is tried as well in case the pack's default is there but cannot be
    // opened. If the pack has none, both paths are the same and the second try just meets the
    // cached null.
    for (const std::string& standIn : {defaultFontPath(), std::string(kInstalledDefaultFont)}) {
        if (const Font* font = fonts.find(standIn)) return *font;
    }
    throw std::runtime_error("There is no font, neither in the pack nor on this machine.");
}

std::unique_ptr<Font> Font::open(const std::string& fullPath) {
    const std::unique_ptr<FcConfig, void (*)(FcConfig*)> config(FcConfigCreate(), FcConfigDestroy);
    addFont(config.get(), fullPath);
    const FcFontSet* faces = FcConfigGetFonts(config.get(), FcSetApplication);
    if (!faces || faces->nfont == 0) return nullptr;

    // Taken before the fallbacks join the same set, so this is the first face of the requested
    // file.
    FcPattern* primary = faces->fonts[0];
    addFallbacks(config.get(), primary);
    auto font = std::make_unique<Font>();
    // The size is left out of the description, as newLayout() sets it for each layout.
    font->description_ = pango_fc_font_description_from_pattern(primary, false);
    font->context_ = newContext(config.get());
    // Needs both the description and the context, as it makes a layout of its own.
    font->measure();
    return font;
}

Font::~Font() {
    pango_font_description_free(description_);
}

void Font::measure() {
    // Even an empty layout has one line with the font's height and baseline. A height of 1150 at
    // size 1000 gives a line height of 1.15.
    const auto emptyLine = newLayout(kMeasuringSize);
    int height = 0;
    pango_layout_get_size(emptyLine.get(), nullptr, &height);
    lineHeight_ = pango_units_to_double(height) / kMeasuringSize;
    ascent_ = pango_units_to_double(pango_layout_get_baseline(emptyLine.get())) / kMeasuringSize;
}

GlibRef<PangoLayout> Font::newLayout(float size) const {
    GlibRef<PangoLayout> layout(pango_layout_new(context_.get()));
    // The one description is resized for each layout. The layout copies it, so those made earlier
    // keep their size. An absolute size is not in points, so no screen resolution scales it.
    pango_font_description_set_absolute_size(description_, pango_units_from_double(size));
    pango_layout_set_font_description(layout.get(), description_);
    return layout;
}
