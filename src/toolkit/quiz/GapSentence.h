// A sentence with gaps, which are written in square brackets: "The [big cat] sat on a [mat]."
#pragma once

#include <string>
#include <vector>

namespace quiz {

struct Word {
    std::string text;  // for a gap, its answer
    bool isBlank = false;

    bool operator==(const Word&) const = default;
};

struct GapSentence {
    static constexpr int kMaxCards = 12;

    // `extraWords` is a comma-separated list of the words that belong in no gap.
    static GapSentence parse(std::string sentence, const std::string& extraWords);

    // The gaps' answers in their order, then the extra words.
    std::vector<std::string> cardWords() const;
    // Empty when it can be played.
    std::string fault() const;

    std::vector<Word> words;
    std::vector<std::string> extraWords;
};

// The trimmed fields of one comma-separated line.
std::vector<std::string> splitList(const std::string& line);

}  // namespace quiz
