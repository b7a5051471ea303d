// The sentence maker's problems: a sentence cut into words, most of them blanks to fill, extra
// words that fit no blank, a picture and the sentence as it is spoken. Also the older layout of a
// whole sentence with its blanks in square brackets, and the names of the words' recordings.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace zavedorovu::sentencemaker {

inline constexpr char kDataFile[] = "SentenceMaker/SentenceMaker.tsv";
inline constexpr int kLongWordBytes = 25;  // a longer card is laid out last, in a wider tray

struct Word {
    std::string text;
    bool isBlank = false;

    bool operator==(const Word&) const = default;
};

// Reads one text by the bracket rules: "[dog]" is a blank, "dog" a plain word, and "[dog]." a
// blank and the plain word ".".
std::vector<Word> readBracketed(const std::string& text);

struct ProblemData {
    // Cells: language, level, number, words split by "/", extra words, picture, sentence.
    static ProblemData parse(const std::vector<std::string>& row);

    bool hasBlanks() const;
    // The words of the tray that are dealt in random order, and the long ones that come after.
    std::vector<std::string> shuffledCardTexts() const;
    std::vector<std::string> longCardTexts() const;

    std::vector<Word> words;
    std::vector<std::string> extraWords;
    std::string imageName;
    std::string sentence;
};

// A table of (language, level, number) to problems. A key is stored once, by its first row.
class ProblemTable {
public:
    using Key = std::tuple<std::string, int, int>;
    // How wide the card of a text is; the tray must hold a problem's cards in two rows.
    using CardWidth = std::function<float(const std::string&)>;

    ProblemTable() = default;
    ProblemTable(std::string_view text, const CardWidth& cardWidth);

    // In ascending number order.
    std::vector<ProblemData> problemsOf(const std::string& languageTag, int level) const;
    int maxLevel(const std::string& languageTag) const;
    int size() const { return int(problems_.size()); }

private:
    std::map<Key, ProblemData> problems_;
};

// The tray's width: wider when a card is long.
float trayWidthFor(const ProblemData& problem);
// Why the cards cannot lie in two rows of the tray; empty when they can.
std::string trayFault(const ProblemData& problem, const ProblemTable::CardWidth& cardWidth);

// "The cat sat." gives the.wav, cat.wav and sat.wav.
std::vector<std::string> getRefinedWordSoundName(std::string text);
std::string getLowerString(std::string text);

}  // namespace zavedorovu::sentencemaker

// The older layout: a sentence such as "The [cat] sat on the [mat]." and its extra words.
namespace SentenceMaker {

using zavedorovu::sentencemaker::Word;

struct ProblemData {
    // Cells: anything, the sentence, the extra words.
    static ProblemData parse(const std::vector<std::string>& row);

    std::vector<Word> words;
    std::vector<std::string> extraWords;
};

}  // namespace SentenceMaker
