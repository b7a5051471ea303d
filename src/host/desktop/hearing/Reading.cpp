#include "host/desktop/hearing/Reading.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace hearing {
namespace {

constexpr double kShortestSpeech = 0.1;  // seconds: two volumes; a knock or a click is less

// Common short words of early readers, so that a misread word is heard as one of these.
constexpr std::string_view kDistractors[] = {
    "a",     "the",   "and",  "is",   "it",    "in",   "on",   "to",   "we",   "go",   "see",
    "big",   "run",   "up",   "no",   "yes",   "you",  "my",   "dog",  "hat",  "sun",  "bed",
    "pig",   "hen",   "box",  "fox",  "bus",   "cup",  "map",  "man",  "can",  "ran",  "red",
    "ten",   "sit",   "hot",  "top",  "mud",   "fun",  "bag",  "bat",  "rat",  "fan",  "pan",
    "jam",   "leg",   "net",  "pen",  "web",   "fin",  "lip",  "pot",  "log",  "hug",  "rug",
    "bug",   "nut",   "van",  "wet",  "zip",   "kid",  "mom",  "dad",  "cow",  "owl",  "egg",
    "ant",   "ox",    "bee",  "boy",  "girl",  "tree", "ball", "book", "fish", "bird", "frog",
    "duck",  "cake",  "kite", "bike", "boat",  "goat", "rain", "tail", "fly",  "sky",  "star",
    "car",   "park",  "shop", "ship", "chip",  "this", "that", "with", "for",  "are",  "was",
    "he",    "she",   "they", "have", "like",  "look", "come", "play", "jump", "said", "here",
    "there", "where", "one",  "two",  "three", "all",  "am",   "at",   "be",   "but",  "do",
    "get",   "had",   "has",  "his",  "her",   "how",  "its",  "let",  "me",   "not",  "now",
    "of",    "old",   "our",  "out",  "put",   "saw",  "so",   "too",  "us",   "way",  "who",
    "why",   "will",
};

bool isWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '\'';
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

Words wordsOf(std::string_view text) {
    Words words;
    std::string word;
    const auto finish = [&] {
        const auto first = word.find_first_not_of('\'');
        const auto last = word.find_last_not_of('\'');
        if (first != std::string::npos) words.push_back(word.substr(first, last - first + 1));
        word.clear();
    };
    for (const char c : text) {
        if (isWordCharacter(lower(c))) {
            word += lower(c);
        } else {
            finish();
        }
    }
    finish();
    return words;
}

Words vocabularyFor(const Words& expected, const std::function<bool(const std::string&)>& isKnown) {
    std::set<std::string> seen;
    Words vocabulary;
    const auto add = [&](const std::string& word) {
        if (isKnown(word) && seen.insert(word).second) vocabulary.push_back(word);
    };
    for (const std::string& word : expected) add(word);
    for (const std::string_view word : kDistractors) add(std::string(word));
    return vocabulary;
}

std::string grammarOf(const Words& vocabulary) {
    return fmt::format("#JSGF V1.0;\ngrammar reading;\npublic <reading> = ( {} )*;\n",
                       fmt::join(vocabulary, " | "));
}

int readingScore(const Words& expected, const Words& heard) {
    if (expected.empty()) return 0;
    // The longest run of expected words that the heard ones hold in order.
    std::vector<size_t> row(heard.size() + 1, 0);
    for (const std::string& word : expected) {
        size_t diagonal = 0;
        for (size_t j = 1; j <= heard.size(); ++j) {
            const size_t above = row[j];
            row[j] = word == heard[j - 1] ? diagonal + 1 : std::max(row[j], row[j - 1]);
            diagonal = above;
        }
    }
    return static_cast<int>(kFullScore * row.back() / expected.size());
}

int speechScore(double secondsOfSpeech) {
    return secondsOfSpeech >= kShortestSpeech ? kFullScore : 0;
}

}  // namespace hearing
