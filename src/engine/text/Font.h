// A font file, backed by the fonts for the scripts that it lacks. Installed fonts are used only
// where the pack has no default font or no font for a script.
#pragma once

#include <pango/pango.h>

#include <memory>
#include <string>

struct Unreference {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <class T>
using GlibRef = std::unique_ptr<T, Unreference>;

class Font {
public:
    // By the path of its file, or its name in "fonts/". The default font stands in for any other.
    static const Font& named(const std::string& name);

    // Null when the file is not a font.
    static std::unique_ptr<Font> open(const std::string& fullPath);
    ~Font();

    // An empty layout whose measures do not depend on any device.
    GlibRef<PangoLayout> newLayout(float size) const;
    // In ems.
    float ascent() const { return ascent_; }
    float lineHeight() const { return lineHeight_; }

private:
    void measure();

    GlibRef<PangoContext> context_;
    PangoFontDescription* description_ = nullptr;
    float ascent_ = 0;
    float lineHeight_ = 0;
};
