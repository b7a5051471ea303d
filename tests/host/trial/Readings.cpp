/*
 * Lists the texts the pack offers, finds wrong readings for them, and cuts a reading down to what
 * the game's microphone would keep. The three add functions fill one list, which textsOfThePack
 * thins to one entry for each sequence of words. anotherText and oneSoundAway answer pointers into
 * the list they are given, so it must outlive them unchanged. The pack is read through files::, so
 * its root must be set first.
 */
#include "host/trial/Readings.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "base/MavoUtil.h"
#include "engine/Files.h"
#include "host/desktop/hearing/Reading.h"
#include "host/desktop/hearing/Volume.h"

namespace trial {
namespace {

// The reading game's own: its trigger, the relative volume at or below which the child is quiet,
// and the silence that ends a recording and its longest length, for a short text or one without a
// blank and for a longer one with blanks.
constexpr int kTrigger = 110;
constexpr int kQuiet = 40;
constexpr double kShortSilence = 0.3, kShortLongest = 3.0;
constexpr double kLongSilence = 0.8, kLongLongest = 8.0;
// Compared with the card's size, so a letter of several bytes counts more than once.
constexpr size_t kShortText = 7;  // bytes
constexpr double kBreath = 1.0;   // seconds of quiet around a reading

constexpr const char* kSpeechSheet = "Games/ReadingBird/speech.txt";
constexpr const char* kReadingLevels = "Games/ReadingBird/ReadingBird_Levels.tsv";
constexpr const char* kModelReadings = "localized/Games/ReadingBird/sound/";
constexpr const char* kWordVoices = "WordVoice/";
constexpr const char* kSentenceMaker = "SentenceMaker/SentenceMaker.tsv";
constexpr size_t kSentenceColumn = 6;

std::string withBlanks(std::string text) {
    MavoUtil::replaceAll(text, "_", " ");
    return text;
}

std::string keyOf(std::string sound) {
    MavoUtil::replace(sound, ".m4a", "");
    MavoUtil::replace(sound, ".wav", "");
    return sound;
}

void addReadingGameTexts(std::vector<Text>& texts) {
    std::map<std::string, std::string> expectedByKey;
    for (const std::string& line : MavoUtil::linesOf(files::read(kSpeechSheet))) {
        const auto fields = MavoUtil::split(line, ',');
        // emplace keeps the first line of a key that comes twice.
        if (fields.size() >= 2) expectedByKey.emplace(fields[0], fields[1]);
    }
    for (const auto& row : MavoUtil::readTSV(files::read(kReadingLevels))) {
        if (row.size() < 6) continue;
        const auto expected = expectedByKey.find(keyOf(row[5]));
        if (expected == expectedByKey.end()) continue;
        texts.push_back({.card = row[4],
                         .expected = expected->second,
                         .spoken = withBlanks(row[4]),
                         .recording = kModelReadings + row[5]});
    }
}

void addSpokenWords(std::vector<Text>& texts) {
    for (const std::string& file : files::list(kWordVoices)) {
        const std::filesystem::path path(file);
        const std::string word = path.stem().string();
        // Keeps a file only if its name comes back from wordsOf as that same single word, since
        // the name serves as card, expected text and spoken text alike.
        if (path.extension() != ".m4a" || hearing::wordsOf(word) != hearing::Words{word}) continue;
        texts.push_back({word, word, word, kWordVoices + path.filename().string()});
    }
}

void addSentenceMakerSentences(std::vector<Text>& texts) {
    for (const auto& row : MavoUtil::readTSV(files::read(kSentenceMaker))) {
        if (row.size() <= kSentenceColumn || row[kSentenceColumn].empty()) continue;
        const std::string& sentence = row[kSentenceColumn];
        texts.push_back({sentence, sentence, sentence, ""});
    }
}

std::set<std::string> carryingWords(const Text& text) {
    std::set<std::string> words;
    for (const std::string& word : hearing::wordsOf(text.expected)) {
        if (!hearing::isLittleWord(word)) words.insert(word);
    }
    return words;
}

// Lowest byte first, as WAVE files want it: field(2036, 4) gives the bytes F4 07 00 00.
std::string field(std::uint32_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) text += static_cast<char>((value >> (8 * i)) & 0xFF);
    return text;
}

}  // namespace

// The order of the three calls decides which duplicate stays: the first one in. A word that the
// game also asks for thus keeps the game's card and recording.
std::vector<Text> textsOfThePack() {
    std::vector<Text> texts;
    addReadingGameTexts(texts);
    addSpokenWords(texts);
    addSentenceMakerSentences(texts);
    std::set<hearing::Words> seen;
    std::erase_if(texts, [&](const Text& text) {
        return !seen.insert(hearing::wordsOf(text.expected)).second;
    });
    return texts;
}

Pronouncing::Pronouncing(const std::string& file) {
    std::ifstream stream(file, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

// Goes round the list from the text after `at` and stops before coming back to it: with five texts
// and `at` 3 it tries 4, 0, 1, 2. A text of little words only shares nothing and can be taken.
const Text* anotherText(const std::vector<Text>& texts, size_t at) {
    const bool isWord = hearing::wordsOf(texts[at].expected).size() == 1;
    const std::set<std::string> own = carryingWords(texts[at]);
    for (size_t step = 1; step < texts.size(); ++step) {
        const Text& other = texts[(at + step) % texts.size()];
        if ((hearing::wordsOf(other.expected).size() == 1) != isWord) continue;
        const std::set<std::string> theirs = carryingWords(other);
        if (std::ranges::none_of(theirs, [&](const auto& word) { return own.contains(word); }))
            return &other;
    }
    return nullptr;
}

// The near words come from the dictionary, and the first text in list order that is one of them is
// taken.
const Text* oneSoundAway(const std::vector<Text>& texts, size_t at, const Pronouncing& dictionary) {
    const hearing::Words asked = hearing::wordsOf(texts[at].expected);
    if (asked.size() != 1) return nullptr;
    const auto near =
        hearing::wordsNear(dictionary.text, hearing::pronunciationsOf(dictionary.text, asked));
    for (const Text& other : texts) {
        const hearing::Words words = hearing::wordsOf(other.expected);
        if (words.size() == 1 &&
            std::ranges::find(near.oneSoundAway, words.front()) != near.oneSoundAway.end())
            return &other;
    }
    return nullptr;
}

// The reading must already be at kMicrophoneRate, as it is joined to quiet counted at that rate.
// Volumes are measured by whole blocks, and samples left over at the end are not looked at.
hearing::Recording recordedAsTheGameDoes(const hearing::Sound& reading, const std::string& card,
                                         const std::string& expected) {
    using namespace hearing;
    // "the cat", 7 bytes with a blank, is long; "a cat" and "elephant" are short, and so is
    // "the_cat", which has no blank.
    const bool isLong = card.size() >= kShortText && card.find(' ') != std::string::npos;
    const double silence = isLong ? kLongSilence : kShortSilence;
    const double longest = isLong ? kLongLongest : kShortLongest;

    std::vector<std::int16_t> samples(size_t(kBreath * kMicrophoneRate), 0);
    samples.insert(samples.end(), reading.samples.begin(), reading.samples.end());
    samples.insert(samples.end(), size_t(kBreath * kMicrophoneRate), 0);
    const std::span<const std::int16_t> heard = samples;
    const size_t blocks = heard.size() / kMicrophoneBlock;
    const auto volumeAt = [&](size_t block) {
        return volumeOf(heard.subspan(block * kMicrophoneBlock, kMicrophoneBlock));
    };

    Recording recording{
        .sound = {{}, kMicrophoneRate}, .expectedText = expected, .triggerVolume = kTrigger};
    size_t first = 0;
    while (first < blocks && volumeAt(first) < kTrigger) ++first;
    if (first == blocks) return recording;
    // At least kTrigger, so the division by it below is never by zero.
    const int firstVolume = volumeAt(first);
    const auto leadIn = size_t(Listener::kLeadIn / kVolumeSeconds);
    const size_t longestBlocks = size_t(longest / kVolumeSeconds);
    // The half rounds to the nearest block, where a plain cast would drop one if the quotient came
    // out just under a whole number.
    const size_t silenceBlocks = size_t(silence / kVolumeSeconds + 0.5);
    size_t last = first;
    size_t quietBlocks = 0;
    // Ends at the last whole block, at the longest length or after enough quiet blocks in a row; a
    // louder block starts that count again.
    while (last + 1 < blocks && last - first < longestBlocks && quietBlocks < silenceBlocks) {
        ++last;
        const int volume = volumeAt(last);
        // Loudness is weighed against the first block: after a first volume of 110, 67 gives 4489
        // / 110 = 40 and is quiet, 68 gives 42 and is not.
        quietBlocks = volume * volume / firstVolume <= kQuiet ? quietBlocks + 1 : 0;
    }
    // The comparison keeps the unsigned difference from wrapping when the voice starts within the
    // lead-in.
    const size_t begin = (first > leadIn ? first - leadIn : 0) * kMicrophoneBlock;
    const size_t end = (last + 1) * kMicrophoneBlock;
    recording.sound.samples.assign(heard.begin() + long(begin), heard.begin() + long(end));
    return recording;
}

// Writes one channel of 16-bit PCM behind a 44-byte header. For 1000 samples the data size is 2000
// and the RIFF size 2036, the 36 being the header after its first 8 bytes.
void writeWave(const std::string& file, const std::vector<std::int16_t>& samples, int sampleRate) {
    const auto size = static_cast<std::uint32_t>(samples.size() * 2);
    std::ofstream stream(file, std::ios::binary);
    stream << "RIFF" << field(36 + size, 4) << "WAVEfmt " << field(16, 4) << field(1, 2)
           << field(1, 2) << field(sampleRate, 4) << field(sampleRate * 2, 4) << field(2, 2)
           << field(16, 2) << "data" << field(size, 4);
    stream.write(reinterpret_cast<const char*>(samples.data()), size);
}

}  // namespace trial
