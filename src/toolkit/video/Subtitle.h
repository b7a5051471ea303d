// Shows the cues of an .srt file by a clock of its own, in white with a black outline. Only the
// first line of a cue is shown.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"

struct SubtitleStruct {
    Seconds start = 0;
    Seconds end = 0;
    std::string text;

    bool operator==(const SubtitleStruct&) const = default;
};

class Subtitle : public Node {
public:
    // "00:01:02,500" is 62.5. The last part's digits are a count of milliseconds, so "00:00:01,5"
    // is 0.015: a misread cue only shows at another moment. Negative for what is not a time code.
    static Seconds getSecondFromTimeCode(std::string_view timeCode);
    // Leaves out the cues whose times cannot be read; `file` names the text in reports of those.
    static std::vector<SubtitleStruct> parse(std::string_view file, const std::string& text);

    // A missing file has no cues.
    void setFileName(const std::string& path);
    void start();

    void setContent(const std::string& text);
    const std::string& content() const { return text_; }

private:
    void tick();

    std::vector<SubtitleStruct> cues_;
    int ticks_ = 0;
    std::string text_;
};
