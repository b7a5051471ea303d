/*
 * Reads an .srt text into cues and shows the one that fits the current time. `setFileName` has to
 * come before `start`, which sets a tick going ten times a second. Each tick looks up the cue for
 * its moment and rebuilds the label only when the text differs from the one on show.
 */
#include "toolkit/video/Subtitle.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "base/ContentError.h"
#include "base/MavoUtil.h"
#include "engine/Actions.h"
#include "engine/Files.h"
#include "engine/Label.h"
#include "toolkit/Fonts.h"

namespace {

// A time line reads "00:01:02,500 --> 00:01:04,250".
constexpr char kArrow[] = "-->";
constexpr std::size_t kTimeCodeLength = 12;
// The 12 characters of the first time code and the 5 of " --> " come before it.
constexpr std::size_t kEndCodeColumn = 17;
constexpr Seconds kNoTime = -1;
constexpr Seconds kMinute = 60;
constexpr Seconds kHour = 60 * kMinute;
constexpr float kMilliseconds = 1000;

constexpr float kTicksPerSecond = 10;
// The least size of the games' text, not 75: the screen is as high as the window, and a game's
// 1800 are scaled to it but at 4:3, so that 75 stood 38 pixels high at 1280 x 900, short of 40.
const TextStyle kStyle{.size = kSmallestTextSize,
                       .verticalAlign = VerticalAlign::Center,
                       .outline = {Color::Black, 8}};

std::optional<SubtitleStruct> readTimes(std::string_view line) {
    // `substr` throws when it starts beyond the end of the line. At exactly 17 characters the
    // second code is empty and is turned down below.
    if (line.size() < kEndCodeColumn) return {};
    const Seconds start = Subtitle::getSecondFromTimeCode(line.substr(0, kTimeCodeLength));
    const Seconds end =
        Subtitle::getSecondFromTimeCode(line.substr(kEndCodeColumn, kTimeCodeLength));
    if (start < 0 || end < 0) return {};
    return SubtitleStruct{start, end};
}

}  // namespace

Seconds Subtitle::getSecondFromTimeCode(std::string_view timeCode) {
    auto parts = MavoUtil::split(timeCode, ':');
    if (parts.size() != 3) return kNoTime;
    // Without its comma the last part is a whole number of milliseconds: "02,500" becomes "02500",
    // which gives 2.5 seconds.
    MavoUtil::replaceAll(parts[2], ",", "");
    return MavoUtil::stoi(parts[0]) * kHour + MavoUtil::stoi(parts[1]) * kMinute +
           MavoUtil::stoi(parts[2]) / kMilliseconds;
}

std::vector<SubtitleStruct> Subtitle::parse(std::string_view file, const std::string& text) {
    std::vector<SubtitleStruct> cues;
    std::optional<SubtitleStruct> pending;
    std::istringstream in(text);
    // Counts rows from 1, for the reports.
    for (int number = 1; in.good(); ++number) {
        std::string line;
        MavoUtil::safegetline(in, line);
        line = MavoUtil::trim(line);
        // A time row opens a cue and the next row closes it with its text, even when that row is
        // blank. Rows met while no cue is open, such as cue numbers and second lines of text, are
        // passed over.
        if (MavoUtil::contains(line, kArrow)) {
            pending = readTimes(line);
            if (!pending) reportSkippedRow(file, number, "the times cannot be read");
        } else if (pending) {
            cues.push_back({pending->start, pending->end, line});
            pending.reset();
        }
    }
    return cues;
}

void Subtitle::setFileName(const std::string& path) {
    cues_ = parse(path, files::exists(path) ? files::read(path) : std::string());
}

void Subtitle::start() {
    // Without cues no clock is started, so setting a file later needs another `start`.
    if (cues_.empty()) return;
    run(forever(sequence([this] { tick(); }, wait(1 / kTicksPerSecond))));
}

void Subtitle::setContent(const std::string& text) {
    text_ = text;
    removeAllChildren();
    if (!text.empty()) add(Label::create(text, kStyle));
}

void Subtitle::tick() {
    // Time is the number of earlier ticks divided by ten: the first tick stands at 0, the 26th at
    // 2.5.
    const Seconds now = ticks_++ / kTicksPerSecond;
    // Both bounds are exclusive: a cue from 1 to 2 shows at the ticks from 1.1 to 1.9. Where cues
    // overlap, the first in the file wins.
    const auto cue = std::ranges::find_if(
        cues_, [now](const SubtitleStruct& cue) { return cue.start < now && now < cue.end; });
    const std::string text = cue == cues_.end() ? std::string() : cue->text;
    if (text != text_) setContent(text);
}
