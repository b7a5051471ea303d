// The one place that names the tracing engine's assets.
#pragma once

#include <json/value.h>

#include <string>
#include <vector>

#include "engine/Sprite.h"
#include "locale/SoundEffect.h"
#include "toolkit/Fonts.h"
#include "toolkit/Sounds.h"
#include "tracing/TraceKnotList.h"

namespace zavedorovu::tracefield {

struct TraceFieldDepot {
    static std::string assetPrefix() { return "Common/Controls/TraceField"; }
    // Gives the glyphs their cells.
    static std::string defaultFont() { return kTracingFont; }
    static std::string cursorFilename();
    // The cursor that cards, papers and books are traced with.
    static std::string paperCursorFilename() {
        return "ComprehensionTest/CompTrace/comprehension_tracing_icon.png";
    }
    static constexpr float cursorMaxRadius() { return 123.89999f; }

    // Placed in the lower right of a field of that size. Null when the picture is missing.
    static Ref<Sprite> createBackgroundSprite(const Size& fieldSize);

    static SoundEffect soundForTrace();
    static std::vector<SoundEffect> soundEffectsToPreload() { return {soundForTrace()}; }
    static void preloadSoundEffects() { preloadAll(soundEffectsToPreload()); }

    // Empty for a text that is not all digits, all capitals, all small letters or all punctuation.
    static std::string pathForGlyphArchive(const std::string& text);
    // Null when the text has no knot file, or that cannot be parsed.
    static Json::Value jsonForGlyphArchive(const std::string& text);
    // Empty, and reported, when the file holds anything but knots of a glyph.
    static TraceKnotList knotListForGlyphArchive(const std::string& text);
    // Empty, and reported, when the file is missing or holds anything but knots that lie within
    // `farthestKnot` of the middle of their cell.
    static TraceKnotList knotListFromFile(const std::string& path, float farthestKnot);
};

}  // namespace zavedorovu::tracefield
