#include "host/desktop/hearing/Scorer.h"

#include <pocketsphinx.h>
#include <sphinxbase/ckd_alloc.h>
#include <sphinxbase/jsgf.h>
#include <sphinxbase/ngram_model.h>

#include <fstream>
#include <iterator>
#include <limits>
#include <memory>

#include "base/LateLibrary.h"
#include "base/Log.h"
#include "engine/draw/Stopwatch.h"
#include "host/desktop/hearing/Reading.h"
#include "host/desktop/hearing/Volume.h"

namespace hearing {
namespace {

// A search that replaces the current one under its name is not used until another has been; so
// each grammar is set under the name that the last one did not take.
constexpr const char* kSearches[] = {"reading", "other reading"};
// How far below the best reading of a recording that of a lone word may fall and pass, in the
// recogniser's units a frame of 10 ms; and how many of the likeliest readings are looked through.
constexpr int kWordMargin = 2;
constexpr int kLikeliestReadings = 200;

// The recogniser's libraries are opened by its thread, so that starting does not wait for them.
// These are the versions that we build against.
constexpr const char* kPocketsphinxFile = "libpocketsphinx.so.3";
constexpr const char* kSphinxbaseFile = "libsphinxbase.so.3";

struct SphinxLibraries {
    decltype(&::ps_free) ps_free;
    decltype(&::ps_args) ps_args;
    decltype(&::ps_init) ps_init;
    decltype(&::ps_lookup_word) ps_lookup_word;
    decltype(&::ps_get_logmath) ps_get_logmath;
    decltype(&::ps_get_config) ps_get_config;
    decltype(&::ps_set_fsg) ps_set_fsg;
    decltype(&::ps_set_search) ps_set_search;
    decltype(&::ps_start_utt) ps_start_utt;
    decltype(&::ps_process_raw) ps_process_raw;
    decltype(&::ps_end_utt) ps_end_utt;
    decltype(&::ps_get_hyp) ps_get_hyp;
    decltype(&::ps_get_n_frames) ps_get_n_frames;
    decltype(&::ps_nbest_free) ps_nbest_free;
    decltype(&::ps_nbest_hyp) ps_nbest_hyp;
    decltype(&::ps_nbest_next) ps_nbest_next;
    decltype(&::ps_nbest) ps_nbest;
    decltype(&::cmd_ln_init) cmd_ln_init;
    decltype(&::cmd_ln_free_r) cmd_ln_free_r;
    decltype(&::cmd_ln_float_r) cmd_ln_float_r;
    decltype(&::ckd_free) ckd_free;
    decltype(&::jsgf_parse_string) jsgf_parse_string;
    decltype(&::jsgf_get_public_rule) jsgf_get_public_rule;
    decltype(&::jsgf_build_fsg) jsgf_build_fsg;
    decltype(&::fsg_model_free) fsg_model_free;
    decltype(&::fsg_model_add_silence) fsg_model_add_silence;
    decltype(&::jsgf_grammar_free) jsgf_grammar_free;
    decltype(&::ngram_model_read) ngram_model_read;
    decltype(&::ngram_model_get_counts) ngram_model_get_counts;
    decltype(&::ngram_word) ngram_word;
    decltype(&::ngram_prob) ngram_prob;
    decltype(&::ngram_model_free) ngram_model_free;
    decltype(&::logmath_log_to_log10) logmath_log_to_log10;
};

std::unique_ptr<const SphinxLibraries> openLibraries() {
    LateLibrary pocketsphinx(kPocketsphinxFile);
    LateLibrary sphinxbase(kSphinxbaseFile);
    auto libraries = std::make_unique<SphinxLibraries>();
    pocketsphinx.need(libraries->ps_free, "ps_free");
    pocketsphinx.need(libraries->ps_args, "ps_args");
    pocketsphinx.need(libraries->ps_init, "ps_init");
    pocketsphinx.need(libraries->ps_lookup_word, "ps_lookup_word");
    pocketsphinx.need(libraries->ps_get_logmath, "ps_get_logmath");
    pocketsphinx.need(libraries->ps_get_config, "ps_get_config");
    pocketsphinx.need(libraries->ps_set_fsg, "ps_set_fsg");
    pocketsphinx.need(libraries->ps_set_search, "ps_set_search");
    pocketsphinx.need(libraries->ps_start_utt, "ps_start_utt");
    pocketsphinx.need(libraries->ps_process_raw, "ps_process_raw");
    pocketsphinx.need(libraries->ps_end_utt, "ps_end_utt");
    pocketsphinx.need(libraries->ps_get_hyp, "ps_get_hyp");
    pocketsphinx.need(libraries->ps_get_n_frames, "ps_get_n_frames");
    pocketsphinx.need(libraries->ps_nbest_free, "ps_nbest_free");
    pocketsphinx.need(libraries->ps_nbest_hyp, "ps_nbest_hyp");
    pocketsphinx.need(libraries->ps_nbest_next, "ps_nbest_next");
    pocketsphinx.need(libraries->ps_nbest, "ps_nbest");
    sphinxbase.need(libraries->cmd_ln_init, "cmd_ln_init");
    sphinxbase.need(libraries->cmd_ln_free_r, "cmd_ln_free_r");
    sphinxbase.need(libraries->cmd_ln_float_r, "cmd_ln_float_r");
    sphinxbase.need(libraries->ckd_free, "ckd_free");
    sphinxbase.need(libraries->jsgf_parse_string, "jsgf_parse_string");
    sphinxbase.need(libraries->jsgf_get_public_rule, "jsgf_get_public_rule");
    sphinxbase.need(libraries->jsgf_build_fsg, "jsgf_build_fsg");
    sphinxbase.need(libraries->fsg_model_free, "fsg_model_free");
    sphinxbase.need(libraries->fsg_model_add_silence, "fsg_model_add_silence");
    sphinxbase.need(libraries->jsgf_grammar_free, "jsgf_grammar_free");
    sphinxbase.need(libraries->ngram_model_read, "ngram_model_read");
    sphinxbase.need(libraries->ngram_model_get_counts, "ngram_model_get_counts");
    sphinxbase.need(libraries->ngram_word, "ngram_word");
    sphinxbase.need(libraries->ngram_prob, "ngram_prob");
    sphinxbase.need(libraries->ngram_model_free, "ngram_model_free");
    sphinxbase.need(libraries->logmath_log_to_log10, "logmath_log_to_log10");
    if (const std::string fault = firstFault(pocketsphinx, sphinxbase); !fault.empty()) {
        logWarning("the recogniser cannot be opened: {}", fault);
        return nullptr;
    }
    return libraries;
}

// Null when they cannot be opened, which was logged.
const SphinxLibraries* openedLibraries() {
    static const std::unique_ptr<const SphinxLibraries> opened = openLibraries();
    return opened.get();
}

// Used only where a decoder was made, which needed them.
const SphinxLibraries& sphinx() {
    return *openedLibraries();
}

// A word is common when the language model gives it at least this chance, in tens of powers: some
// ten thousand words, the "mat" of "the cat sat on the mat" among them, but not "baum" or "khad",
// whose likeness to a synthetic "ball" or "cat" would fail right readings.
constexpr double kLeastCommon = -5.5;

// The whole dictionary is read again for each recording, in a few milliseconds, rather than kept.
std::string textOf(const std::string& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

}  // namespace

Scorer::Scorer(std::string modelFolder) {
    const Stopwatch stopwatch;
    if (!openedLibraries()) return;
    const std::string acoustic = modelFolder + "/en-us";
    // The decoder's own noise and silence removal learn from each recording what the next will
    // be, so that one reading would score otherwise after others: in a second play the first card
    // of a word read right failed. Without them the same sound scores the same each time.
    dictionaryFile = modelFolder + "/cmudict-en-us.dict";
    cmd_ln_t* config =
        sphinx().cmd_ln_init(nullptr, sphinx().ps_args(), TRUE, "-hmm", acoustic.c_str(), "-dict",
                             dictionaryFile.c_str(), "-logfn", "/dev/null", "-remove_noise", "no",
                             "-remove_silence", "no", nullptr);
    decoder = config ? sphinx().ps_init(config) : nullptr;
    if (config) sphinx().cmd_ln_free_r(config);
    if (decoder) {
        loadCommonWords(modelFolder + "/en-us.lm.bin");
        logInfo("the recogniser loaded in {:.0f} ms", stopwatch.milliseconds());
    } else {
        logWarning("there is no recogniser in {}, so readings are judged on speech alone",
                   modelFolder);
    }
}

// The lines of the dictionary that give the pronunciations of the common words.
void Scorer::loadCommonWords(const std::string& languageModel) {
    ngram_model_t* model = sphinx().ngram_model_read(nullptr, languageModel.c_str(), NGRAM_AUTO,
                                                     sphinx().ps_get_logmath(decoder));
    if (!model) return;
    std::unordered_set<std::string_view> common;
    const int size = sphinx().ngram_model_get_counts(model)[0];
    for (int id = 0; id < size; ++id) {
        const char* word = sphinx().ngram_word(model, id);
        const double chance = sphinx().logmath_log_to_log10(sphinx().ps_get_logmath(decoder),
                                                            sphinx().ngram_prob(model, &word, 1));
        if (chance >= kLeastCommon) common.insert(word);
    }
    commonDictionary = entriesOf(textOf(dictionaryFile),
                                 [&](std::string_view word) { return common.contains(word); });
    sphinx().ngram_model_free(model);
}

Scorer::~Scorer() {
    if (decoder) sphinx().ps_free(decoder);
}

int Scorer::scoreOf(const Recording& recording) {
    if (const auto score = recognise(recording)) return *score;
    return speechScore(secondsOfSpeech(recording.sound, recording.triggerVolume));
}

// Null when there is nothing that the recogniser can listen for.
std::optional<int> Scorer::recognise(const Recording& recording) {
    if (!decoder) return std::nullopt;
    const auto isKnown = [this](const std::string& word) {
        char* pronunciation = sphinx().ps_lookup_word(decoder, word.c_str());
        sphinx().ckd_free(pronunciation);
        return pronunciation != nullptr;
    };
    Words expected = wordsOf(recording.expectedText);
    std::erase_if(expected, [&](const std::string& word) { return !isKnown(word); });
    if (expected.empty()) return std::nullopt;

    // The common words that sound like those that carry the text but for one sound. Put among the
    // words to be heard, they halved the right readings that passed, as the recogniser hears a
    // synthetic "ball" as "bomb" and "hat" as "cat"; so they are only a lone word's rivals.
    const NearWords near = wordsNear(
        commonDictionary, pronunciationsOf(textOf(dictionaryFile), carryingWords(expected)));
    const Words vocabulary = vocabularyFor(expected, near.sameSounding, isKnown);
    if (expected.size() == 1)
        return judgeWord(expected.front(), near.oneSoundAway, vocabulary, recording.sound);
    const auto heard = decode(grammarOf(vocabulary), recording.sound);
    if (!heard) return std::nullopt;
    lastHeard = heard->words;
    return readingScore(expected, heard->words);
}

// A lone word is judged by a choice of one word among it, the common words one sound away from it
// and the common short ones, with only silence around it, for the recogniser's noise models would
// take the place of a misread word. It passes when the choice's best reading of it comes
// within kWordMargin a frame of the best of all, unless the words that the text's own grammar
// heard held three others or more, as a sentence read for the word does.
std::optional<int> Scorer::judgeWord(const std::string& word, const Words& nearWords,
                                     const Words& vocabulary, const Sound& sound) {
    const auto heard = decode(grammarOf(vocabulary), sound);
    if (!heard) return std::nullopt;
    lastHeard = heard->words;
    const auto others = std::ranges::count_if(heard->words, [&](const std::string& other) {
        return other != word && !isLittleWord(other);
    });
    if (others > 2) return 0;
    Words choice = {word};
    for (const std::string& other : nearWords) choice.push_back(other);
    for (const std::string& other : vocabulary) {
        if (std::ranges::find(choice, other) == choice.end()) choice.push_back(other);
    }
    const auto chosen = decode(oneOf(choice), sound, true);
    if (!chosen) return std::nullopt;
    lastHeard = chosen->words;
    return marginOf(word) <= kWordMargin * chosen->frames ? kFullScore : 0;
}

// How far the best reading that the last decoding holds of the word alone falls short of its best
// reading, on the recogniser's scale; very far when it holds none among the likeliest.
int Scorer::marginOf(const std::string& word) {
    int best = 0;
    int rank = 0;
    for (ps_nbest_t* readings = sphinx().ps_nbest(decoder); readings; ++rank) {
        int score = 0;
        const char* hypothesis = sphinx().ps_nbest_hyp(readings, &score);
        if (rank == 0) best = score;
        const bool isFound = hypothesis && wordsOf(hypothesis) == Words{word};
        if (isFound || rank + 1 >= kLikeliestReadings) {
            sphinx().ps_nbest_free(readings);
            return isFound ? best - score : std::numeric_limits<int>::max();
        }
        readings = sphinx().ps_nbest_next(readings);
    }
    return std::numeric_limits<int>::max();
}

// The library's own way from a grammar's text to a search forgets to free the parsed grammar.
const char* Scorer::setGrammar(const std::string& grammar, bool silenceOnly) {
    const char* search = kSearches[searchesSet++ % std::size(kSearches)];
    jsgf_t* parsed = sphinx().jsgf_parse_string(grammar.c_str(), nullptr);
    jsgf_rule_t* rule = parsed ? sphinx().jsgf_get_public_rule(parsed) : nullptr;
    fsg_model_t* network =
        rule ? sphinx().jsgf_build_fsg(
                   parsed, rule, sphinx().ps_get_logmath(decoder),
                   float(sphinx().cmd_ln_float_r(sphinx().ps_get_config(decoder), "-lw")))
             : nullptr;
    if (network && silenceOnly)
        sphinx().fsg_model_add_silence(
            network, "<sil>", -1,
            float(sphinx().cmd_ln_float_r(sphinx().ps_get_config(decoder), "-silprob")));
    const bool isSet = network && sphinx().ps_set_fsg(decoder, search, network) >= 0;
    if (network) sphinx().fsg_model_free(network);
    if (parsed) sphinx().jsgf_grammar_free(parsed);
    return isSet ? search : nullptr;
}

std::optional<Scorer::Heard> Scorer::decode(const std::string& grammar, const Sound& sound,
                                            bool silenceOnly) {
    const char* search = setGrammar(grammar, silenceOnly);
    if (!search) return std::nullopt;
    return decodeIn(search, sound);
}

std::optional<Scorer::Heard> Scorer::decodeIn(const char* search, const Sound& sound) {
    if (sphinx().ps_set_search(decoder, search) < 0 || sphinx().ps_start_utt(decoder) < 0)
        return std::nullopt;
    sphinx().ps_process_raw(decoder, sound.samples.data(), sound.samples.size(), FALSE, TRUE);
    sphinx().ps_end_utt(decoder);
    const char* hypothesis = sphinx().ps_get_hyp(decoder, nullptr);
    return Heard{wordsOf(hypothesis ? hypothesis : ""), sphinx().ps_get_n_frames(decoder)};
}

double secondsOfSpeech(const Sound& sound, int triggerVolume) {
    const std::span<const std::int16_t> samples = sound.samples;
    int loudBlocks = 0;
    for (size_t at = 0; at + kMicrophoneBlock <= samples.size(); at += kMicrophoneBlock) {
        loudBlocks += volumeOf(samples.subspan(at, kMicrophoneBlock)) >= triggerVolume;
    }
    return loudBlocks * kVolumeSeconds;
}

}  // namespace hearing
