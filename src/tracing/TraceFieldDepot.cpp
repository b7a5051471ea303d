/*
 * Builds the paths of the tracing assets and loads the ones stored as JSON. A glyph's text is
 * turned into a path by its character class, then the file there is parsed, built into knots and
 * checked against a distance limit. Faults in a knot file's content end as a report and an empty
 * list, so callers test the result instead of catching.
 */
#include "tracing/TraceFieldDepot.h"

#include <fmt/format.h>

#include "base/Ascii.h"
#include "base/ContentError.h"
#include "engine/Files.h"
#include "toolkit/JsonFile.h"

namespace zavedorovu::tracefield {
namespace {

constexpr int kDefaultMarginRight = 82;
constexpr int kDefaultMarginBottom = 92;
constexpr float kFarthestKnot = 1000;  // from the middle of a cell, which is some 500 high

struct Margins {
    int right = kDefaultMarginRight;
    int bottom = kDefaultMarginBottom;
};

std::string assetPath(std::string_view name) {
    return fmt::format("{}/{}", TraceFieldDepot::assetPrefix(), name);
}

// Starts from the defaults and overwrites only what the placement file supplies. The object test
// comes before the lookups because jsoncpp throws when an array is asked for a key.
Margins backgroundMargins() {
    const std::string path = assetPath("TraceField_Background.json");
    Margins margins;
    Json::Value placement;
    if (!files::exists(path) || !jsonFromFile(path, placement) || !placement.isObject()) {
        return margins;
    }
    const auto read = [&](const char* key, int& pixels) {
        const Json::Value& value = placement[key];
        // `asString` throws for arrays and objects, so such a value is passed over and its margin
        // stays.
        if (!value.isConvertibleTo(Json::stringValue)) return;
        parseIntWithSuffix(pixels, value.asString(), "px");
    };
    read("margin-right", margins.right);
    read("margin-bottom", margins.bottom);
    return margins;
}

// A distance equal to the limit passes: with a limit of 1000, a knot at (600, 800) is kept.
// Separators are not measured.
TraceKnotList checked(TraceKnotList knots, float farthestKnot) {
    if (knots.knotPoints().empty()) throw ContentError("it has no knots");
    for (const TraceKnotPoint& knot : knots.knotPoints()) {
        if (knot.isSeparator() || knot.point().length() <= farthestKnot) continue;
        throw ContentError("a knot lies far outside its cell");
    }
    return knots;
}

}  // namespace

std::string TraceFieldDepot::cursorFilename() {
    return assetPath("TraceField_Cursor2.png");
}

Ref<Sprite> TraceFieldDepot::createBackgroundSprite(const Size& fieldSize) {
    const Ref<Sprite> sprite = Sprite::create(assetPath("TraceField_Background.png"));
    if (!sprite) return nullptr;
    const Margins margins = backgroundMargins();
    // With the default margins and a field 1000 wide, the picture's lower right corner lands at
    // (918, 92).
    sprite->apply(
        {.at = {fieldSize.width - margins.right, margins.bottom}, .anchor = Anchor::BottomRight});
    return sprite;
}

SoundEffect TraceFieldDepot::soundForTrace() {
    return SoundEffect(assetPath("Sounds/SFX_PENCILLOOP.m4a"));
}

std::string TraceFieldDepot::pathForGlyphArchive(const std::string& text) {
    const auto path = [](std::string_view group, const std::string& name) {
        return fmt::format("{0}/Glyphs/{1}/{2}/{1}.{2}.json", assetPrefix(), group, name);
    };
    // One digit and several come from different glyph sets: "7" gives MSAlphabets.Digit/7, "12"
    // gives vorvinalphabet.Digit/12.
    if (isDigit(text)) {
        return path(text.size() == 1 ? "MSAlphabets.Digit" : "vorvinalphabet.Digit", text);
    }
    if (isUpper(text)) return path("vorvinalphabet.Latin_Capital", text);
    // Small letters are filed under their capital, so "a" leads to Latin_Small/A; the group alone
    // tells the two cases apart.
    if (isLower(text)) return path("vorvinalphabet.Latin_Small", toUpper(text));
    if (isPunct(text)) return path("vorvinalphabet.Special", toURLEncoded(text));
    return {};
}

Json::Value TraceFieldDepot::jsonForGlyphArchive(const std::string& text) {
    const std::string path = pathForGlyphArchive(text);
    Json::Value knots;
    return !path.empty() && jsonFromFile(path, knots) ? knots : Json::Value();
}

TraceKnotList TraceFieldDepot::knotListForGlyphArchive(const std::string& text) {
    const std::string path = pathForGlyphArchive(text);
    return path.empty() ? TraceKnotList() : knotListFromFile(path, kFarthestKnot);
}

TraceKnotList TraceFieldDepot::knotListFromFile(const std::string& path, float farthestKnot) {
    Json::Value archive;
    if (!jsonFromFile(path, archive)) return {};
    try {
        // A root that is no array builds an empty list, which `checked` rejects, and a malformed
        // knot throws while the list is built; both end in the handler below.
        return checked(TraceKnotList(archive), farthestKnot);
    } catch (const std::exception& fault) {
        files::reportMissing(path, fault.what());
        return {};
    }
}

}  // namespace zavedorovu::tracefield
