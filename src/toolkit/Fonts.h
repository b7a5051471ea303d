// The pack's fonts that more than one screen is set in.
#pragma once

inline constexpr char kSystemFont[] = "arial";
inline constexpr char kBoldFont[] = "fonts/mukta-bold.ttf";
inline constexpr char kFormalFont[] = "fonts/Aileron-Regular.otf";
inline constexpr char kCurlyFont[] = "fonts/MavoMainCurly.ttf";
// Its letters have the shapes that a child traces.
inline constexpr char kTracingFont[] = "fonts/vorvinalphabet.ttf";
