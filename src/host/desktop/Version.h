// The version that the desktop host reports.
#pragma once

#include <string_view>

constexpr std::string_view kAppVersion = "2.0.0";
static_assert(kAppVersion != "1.0.2", "the app answers that version by erasing all progress");
