// The pack's fonts that more than one screen is set in, and the least size of a game's text.
#pragma once

// No word that a child reads in a game is set smaller, in the game node's units (2560 x 1800):
// then it is drawn at least as large as the counting game's smallest label at every window shape.
inline constexpr float kSmallestTextSize = 80;

inline constexpr char kSystemFont[] = "arial";
inline constexpr char kBoldFont[] = "fonts/mukta-bold.ttf";
inline constexpr char kFormalFont[] = "fonts/Aileron-Regular.otf";
inline constexpr char kCurlyFont[] = "fonts/MavoMainCurly.ttf";
// Heavy letters for the fish quiz's popup, the matching board's button, the fish tank's numbers and
// the mango shop's equals sign.
inline constexpr char kDisplayFont[] = "fonts/chanakya.ttf";
// Plain bold letters for the questions of the levelled comprehension and the numbers of quick
// facts.
inline constexpr char kPlainBoldFont[] = "fonts/AndikaNewBasic-B.ttf";
// Its letters have the shapes that a child traces.
inline constexpr char kTracingFont[] = "fonts/vorvinalphabet.ttf";
