// A colour as four bytes, not premultiplied.
#pragma once

#include <cstdint>

inline constexpr int kOpaque = 255;

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = kOpaque;

    constexpr Color() = default;
    constexpr Color(int r, int g, int b, int a = kOpaque) : r(r), g(g), b(b), a(a) {}

    constexpr bool operator==(const Color&) const = default;
    constexpr Color withAlpha(int alpha) const { return {r, g, b, alpha}; }

    static const Color White, Black, Gray, Red, Green, Blue, Yellow, Clear;
};

inline constexpr Color Color::White{255, 255, 255};
inline constexpr Color Color::Black{0, 0, 0};
inline constexpr Color Color::Gray{166, 166, 166};
inline constexpr Color Color::Red{255, 0, 0};
inline constexpr Color Color::Green{0, 255, 0};
inline constexpr Color Color::Blue{0, 0, 255};
inline constexpr Color Color::Yellow{255, 255, 0};
inline constexpr Color Color::Clear{0, 0, 0, 0};
