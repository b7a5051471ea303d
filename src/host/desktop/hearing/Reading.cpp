/*
 * Prepares what the recogniser listens for and scores what it heard. Texts become lower-case
 * words, the pronouncing dictionary yields their sounds and the words that sound like them, and
 * these shape the vocabulary and its grammar. Scoring then compares the expected words with the
 * heard ones, in order and by weight. The functions keep nothing between calls, and each
 * dictionary lookup walks the whole text given.
 */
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

// Words that carry little of a text's meaning, and the weight of each against another word.
constexpr std::string_view kLittleWords[] = {
    "a",    "an",   "the", "i",   "me",   "my",   "we",   "us",   "our",  "you",   "your",
    "he",   "him",  "his", "she", "her",  "it",   "its",  "they", "them", "their", "this",
    "that", "is",   "am",  "are", "was",  "were", "be",   "been", "has",  "have",  "had",
    "do",   "does", "did", "can", "will", "and",  "or",   "but",  "so",   "of",    "to",
    "in",   "on",   "at",  "by",  "for",  "with", "from", "as",   "not",
};
// In "the big dog" the weights are 1, 4 and 4, so leaving out "the" costs 1 of 9 and leaving out
// "dog" 4 of 9.
constexpr int kLittleWeight = 1;
constexpr int kWordWeight = 4;

using SoundList = std::vector<std::string_view>;

// The sounds are views into `pronunciation`, which has to outlive the list. Repeated spaces add no
// empty sounds.
SoundList soundsOf(std::string_view pronunciation) {
    SoundList sounds;
    size_t at = 0;
    while (at < pronunciation.size()) {
        const size_t end = std::min(pronunciation.find(' ', at), pronunciation.size());
        if (end > at) sounds.push_back(pronunciation.substr(at, end - at));
        at = end + 1;
    }
    return sounds;
}

// 0 for the same sounds, 1 for one sound changed, added or left out, and 2 for more.
int editsUpToOne(const SoundList& a, const SoundList& b) {
    const SoundList& longer = a.size() >= b.size() ? a : b;
    const SoundList& shorter = a.size() >= b.size() ? b : a;
    // Two or more sounds apart in length can never be one edit apart. The longer list comes first,
    // so the unsigned difference cannot wrap.
    if (longer.size() - shorter.size() > 1) return 2;
    size_t first = 0;
    while (first < shorter.size() && shorter[first] == longer[first]) ++first;
    if (first == longer.size()) return 0;
    // Past the first difference, the rest must agree once one sound is skipped or changed.
    const size_t skip = longer.size() == shorter.size() ? 1 : 0;
    // "K AE T" and "B AE T" differ at 0, and "AE T" agrees after it: 1. "K AE T" and "K AE T S"
    // differ at 3, where only the extra sound is left: also 1.
    return std::equal(shorter.begin() + long(first + skip), shorter.end(),
                      longer.begin() + long(first + 1))
               ? 1
               : 2;
}

// Calls `visit(word, sounds)` for each line of the dictionary, without a "(2)" after the word.
void forEachEntry(std::string_view dictionary,
                  const std::function<void(std::string_view, std::string_view)>& visit) {
    size_t at = 0;
    while (at < dictionary.size()) {
        const size_t end = std::min(dictionary.find('\n', at), dictionary.size());
        std::string_view line = dictionary.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const size_t space = line.find_first_of(" \t");
        // A line without a blank, or starting with one, gives no word and is passed over.
        if (space == std::string_view::npos || space == 0) continue;
        std::string_view word = line.substr(0, space);
        // So "read(2)" is visited as "read", and a word with several pronunciations is visited
        // once for each. A bracket at the very start is left alone.
        if (const size_t bracket = word.find('('); bracket != std::string_view::npos && bracket > 0)
            word = word.substr(0, bracket);
        const size_t sounds = line.find_first_not_of(" \t", space);
        if (sounds != std::string_view::npos) visit(word, line.substr(sounds));
    }
}

// A word that a grammar can hold: lower-case letters, with apostrophes only inside.
bool isPlainWord(std::string_view word) {
    return !word.empty() && word.front() != '\'' && word.back() != '\'' &&
           std::ranges::all_of(word, [](char c) { return (c >= 'a' && c <= 'z') || c == '\''; });
}

bool isWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '\'';
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The weight of the expected words that the heard ones hold in order, out of the weight of them
// all, where a little word weighs `littleWeight`.
int weightedScore(const Words& expected, const Words& heard, int littleWeight) {
    const auto weightOf = [littleWeight](const std::string& word) {
        return isLittleWord(word) ? littleWeight : kWordWeight;
    };
    int total = 0;
    for (const std::string& word : expected) total += weightOf(word);
    // No expected words, or only little ones at weight 0: there is nothing to score, and nothing
    // to divide by.
    if (total == 0) return 0;
    // The heaviest run of expected words that the heard ones hold in order.
    std::vector<int> row(heard.size() + 1, 0);
    // After each expected word, row[j] is the best weight found using only the first j heard
    // words. One row is enough because `diagonal` saves the previous word's value for j - 1 before
    // it is overwritten.
    for (const std::string& word : expected) {
        int diagonal = 0;
        for (size_t j = 1; j <= heard.size(); ++j) {
            const int above = row[j];
            row[j] = std::max(
                {row[j], row[j - 1], word == heard[j - 1] ? diagonal + weightOf(word) : 0});
            diagonal = above;
        }
    }
    // Words heard beyond the text's own count against it, so that a sentence read for a word
    // does not pass on that word.
    int heardWeight = 0;
    for (const std::string& word : heard) heardWeight += weightOf(word);
    // For "dog" heard as "the big dog" with little words at 1, the run weighs 4 and the heard
    // words 9, giving 4/9 of the full score, rounded down.
    return kFullScore * row.back() / std::max(total, heardWeight);
}

}  // namespace

Words wordsOf(std::string_view text) {
    Words words;
    std::string word;
    // Ends the current word, if there is one. Apostrophes at its ends are quotation marks and go,
    // those inside stay: "'don't'" gives "don't", and a lone apostrophe gives nothing.
    const auto finish = [&] {
        const auto first = word.find_first_not_of('\'');
        const auto last = word.find_last_not_of('\'');
        if (first != std::string::npos) words.push_back(word.substr(first, last - first + 1));
        word.clear();
    };
    for (const char c : text) {
        // Anything but ASCII letters, digits and apostrophes ends a word, including each byte of
        // an accented letter.
        if (isWordCharacter(lower(c))) {
            word += lower(c);
        } else {
            finish();
        }
    }
    // The last word may have no separator after it.
    finish();
    return words;
}

// Matches lower case only, as wordsOf() gives it.
bool isLittleWord(std::string_view word) {
    return std::ranges::find(kLittleWords, word) != std::end(kLittleWords);
}

Words carryingWords(const Words& expected) {
    Words carrying = expected;
    std::erase_if(carrying, [](const std::string& word) { return isLittleWord(word); });
    // A text of little words alone, such as "it is", is answered whole, so the result is empty
    // only for an empty text.
    return carrying.empty() ? expected : carrying;
}

// Alternative pronunciations come out as separate lines under the same bare word, since the walk
// drops their numbers.
std::string entriesOf(std::string_view dictionary,
                      const std::function<bool(std::string_view word)>& keep) {
    std::string entries;
    forEachEntry(dictionary, [&](std::string_view word, std::string_view sounds) {
        if (keep(word)) entries.append(word).append(" ").append(sounds).append("\n");
    });
    return entries;
}

std::vector<std::string> pronunciationsOf(std::string_view dictionary, const Words& words) {
    std::vector<std::string> pronunciations;
    forEachEntry(dictionary, [&](std::string_view word, std::string_view sounds) {
        if (std::ranges::find(words, word) != words.end()) pronunciations.emplace_back(sounds);
    });
    return pronunciations;
}

// Compares every plain dictionary word with each given pronunciation. Both answers come out sorted
// and without duplicates, because they are gathered in sets. An expected word found under its own
// pronunciation is among the same-sounding ones.
NearWords wordsNear(std::string_view dictionary, std::span<const std::string> pronunciations) {
    std::vector<SoundList> targets;
    for (const std::string& pronunciation : pronunciations)
        targets.push_back(soundsOf(pronunciation));
    std::set<std::string, std::less<>> near;
    std::set<std::string, std::less<>> same;
    forEachEntry(dictionary, [&](std::string_view word, std::string_view sounds) {
        if (!isPlainWord(word)) return;
        const SoundList entry = soundsOf(sounds);
        for (const SoundList& target : targets) {
            const int distance = editsUpToOne(entry, target);
            if (distance == 0) same.emplace(word);
            if (distance == 1) near.emplace(word);
        }
    });
    NearWords found{.sameSounding = {same.begin(), same.end()}};
    for (const std::string& word : near) {
        // With several pronunciations a word can be both the same and one sound away; the same
        // wins.
        if (!same.contains(word)) found.oneSoundAway.push_back(word);
    }
    return found;
}

Words vocabularyFor(const Words& expected, const Words& sameSounding,
                    const std::function<bool(const std::string&)>& isKnown) {
    // Words that sound like an expected one count as seen from the start, which keeps them out of
    // the distractors: with "two" expected and "to" given as its like, "to" is not added.
    std::set<std::string> seen(sameSounding.begin(), sameSounding.end());
    Words vocabulary;
    const auto add = [&](const std::string& word) {
        if (isKnown(word) && seen.insert(word).second) vocabulary.push_back(word);
    };
    for (const std::string& word : expected) {
        // An expected word may itself be on the same-sounding list, and has to get in all the
        // same.
        seen.erase(word);
        add(word);
    }
    for (const std::string_view word : kDistractors) add(std::string(word));
    return vocabulary;
}

// The star lets the words come in any number and order, or not at all. They are put in as they
// stand, so one containing a JSGF sign such as "|" would change the grammar.
std::string grammarOf(const Words& vocabulary) {
    return fmt::format("#JSGF V1.0;\ngrammar reading;\npublic <reading> = ( {} )*;\n",
                       fmt::join(vocabulary, " | "));
}

// Without the star, exactly one of the words is accepted.
std::string oneOf(const Words& words) {
    return fmt::format("#JSGF V1.0;\ngrammar reading;\npublic <reading> = ( {} );\n",
                       fmt::join(words, " | "));
}

int readingScore(const Words& expected, const Words& heard) {
    // Without this case a text such as "it is" would score 0 at weight 0, however well it was
    // read. An empty text also comes here, and scores 0.
    if (std::ranges::all_of(expected, isLittleWord)) {
        return weightedScore(expected, heard, kLittleWeight);
    }
    // Little words may lower the score of the others, never raise it.
    return std::min(weightedScore(expected, heard, kLittleWeight),
                    weightedScore(expected, heard, 0));
}

// All or nothing: 0.1 s of speech earns the full score, and anything shorter earns 0.
int speechScore(double secondsOfSpeech) {
    return secondsOfSpeech >= kShortestSpeech ? kFullScore : 0;
}

}  // namespace hearing
