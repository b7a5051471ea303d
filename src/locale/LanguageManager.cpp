/*
 * Finds which lesson languages the pack holds, keeps one as the current locale, and looks up
 * interface phrases in the host's language. The constructor works in a fixed order: it lists the
 * locales whose curriculum file exists, ends the process if there are none, sets the current
 * locale with the search paths, then fills the phrase maps. Look-ups read those maps by
 * languageCode, so a change of locale does not alter them.
 */
#include "locale/LanguageManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

#include "base/Log.h"
#include "base/Singleton.h"
#include "engine/Files.h"
#include "engine/Store.h"
#include "host/Host.h"
#include "locale/Phrases.h"

namespace {

using LocaleType = LanguageManager::LocaleType;

constexpr int kLocaleCount = LanguageManager::NO_LOCALE;
// Indexed by LocaleType, so the order must match the enum's.
constexpr std::array<std::string_view, kLocaleCount> kLocaleCodes = {"sw-TZ", "en-US", "hi-IN",
                                                                     "ur-IN", "bn-IN"};
constexpr LocaleType kPreferredLocale = LanguageManager::EN_US;
constexpr size_t kCodeLength = 5;
constexpr int kNoCurriculumStatus = 1;
constexpr auto kEnglish = "en";

std::string_view languageOf(std::string_view code) {
    return code.substr(0, 2);
}

std::string_view regionOf(std::string_view code) {
    return code.substr(3, 2);
}

std::string curriculumMarker(int type) {
    // Type 2, "hi-IN", gives "Localized/CurriculumData_hi.tsv". The type indexes the codes and
    // must be below kLocaleCount.
    return fmt::format("Localized/CurriculumData_{}.tsv", languageOf(kLocaleCodes[type]));
}

std::vector<LocaleType> localesWithCurriculum() {
    std::vector<LocaleType> found;
    for (int type = 0; type < kLocaleCount; ++type) {
        if (files::exists(curriculumMarker(type))) found.push_back(LocaleType(type));
    }
    return found;
}

bool holds(const std::vector<LocaleType>& locales, LocaleType type) {
    return std::ranges::find(locales, type) != locales.end();
}

}  // namespace

LanguageManager& LanguageManager::getInstance() {
    return singleton<LanguageManager>();
}

LanguageManager::LanguageManager()
    : languageCode(host().getLanguageCode()), supportedLocales(localesWithCurriculum()) {
    if (supportedLocales.empty()) {
        // Named as the pack lays it out; the look-up takes no note of case.
        std::string marker = curriculumMarker(kPreferredLocale);
        std::ranges::transform(marker, marker.begin(),
                               [](unsigned char c) { return std::tolower(c); });
        logError("no curriculum: neither {}{} nor that of another language is there", files::root(),
                 marker);
        std::exit(kNoCurriculumStatus);
    }
    // Without English the lowest supported locale is taken: of HI_IN and BN_IN, HI_IN.
    setCurrentLocale(holds(supportedLocales, kPreferredLocale) ? kPreferredLocale
                                                               : supportedLocales.front());
    initLocalizationMap();
}

LocaleType LanguageManager::convertLocaleCodeToType(std::string_view code) {
    // Short codes are turned away first, as taking the region throws on fewer than three
    // characters.
    if (code.size() < kCodeLength) return NO_LOCALE;
    const auto found = std::ranges::find_if(kLocaleCodes, [code](std::string_view known) {
        return languageOf(known) == languageOf(code) && regionOf(known) == regionOf(code);
    });
    // With no match, the distance to the end is 5, which is NO_LOCALE. The separator and whatever
    // follows the fifth character play no part, so "en_US" gives EN_US, but letter case counts:
    // "en-us" gives NO_LOCALE.
    return LocaleType(found - kLocaleCodes.begin());
}

std::string LanguageManager::convertLocaleTypeToCode(LocaleType type) {
    // NO_LOCALE has no entry in the table and gives "en-US".
    return std::string(kLocaleCodes[type < kLocaleCount ? type : kPreferredLocale]);
}

std::string LanguageManager::getCurrentLanguageCode() const {
    return std::string(languageOf(getCurrentLocaleCode()));
}

void LanguageManager::setCurrentLocale(LocaleType type) {
    if (type != currentLocaleType) {
        currentLocaleType = type;
        store::setString("LocaleCode", convertLocaleTypeToCode(type));
        store::flush();
    }
    // Set even when the locale is unchanged, since the constructor may ask for SW_TZ, the value
    // the field starts with.
    files::setSearchPaths({"localized", "localized/games", "games", "main"});
}

LocaleType LanguageManager::findNextLocale() const {
    // The search relies on the ascending order. With EN_US and HI_IN supported, EN_US leads to
    // HI_IN, and HI_IN reaches the end and wraps to EN_US. The constructor has ruled out an empty
    // list.
    const auto next = std::ranges::upper_bound(supportedLocales, currentLocaleType);
    return next != supportedLocales.end() ? *next : supportedLocales.front();
}

std::string LanguageManager::soundPathForWordFile(const std::string& word) const {
    return "LetterVoice/" + word;
}

bool LanguageManager::isSignLanguageMode() const {
    return store::getBool("sign_language_mode_on");
}

std::string LanguageManager::getLocalizedString(const std::string& key, bool withEnglish) {
    const auto phrases = phrasesByLanguage.find(languageCode);
    if (phrases == phrasesByLanguage.end()) return key;
    // Indexing adds an empty form for an unknown key, which is why the method is not const and why
    // empty counts as absent below.
    const std::string& form = phrases->second[key];
    if (form.empty()) return key;
    if (!withEnglish || languageCode == kEnglish) return form;
    return fmt::format("{}{}{}", form, kEnglishSeparator, phrasesByLanguage[kEnglish][key]);
}

std::vector<std::string> LanguageManager::getLocalizationMapKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, form] : phrasesByLanguage.at(kEnglish)) keys.push_back(key);
    return keys;
}

void LanguageManager::initLocalizationMap() {
    for (const Phrase& phrase : builtInPhrases()) {
        const std::pair<const char*, const char*> forms[] = {
            {kEnglish, phrase.en ? phrase.en : phrase.key},
            {"hi", phrase.hi},
            {"ur", phrase.ur},
            {"bn", phrase.bn},
            {"sw", phrase.sw},
        };
        for (const auto& [language, form] : forms) {
            // A null form is left out, so that a look-up falls back to the key. English has the
            // key as its stand-by above, so its map lists the built-in keys in full.
            if (form) phrasesByLanguage[language][phrase.key] = form;
        }
    }
}

std::string currentLanguageTag() {
    return LanguageManager::getInstance().getCurrentLanguageTag();
}

std::string localized(const std::string& key) {
    return LanguageManager::getInstance().getLocalizedString(key);
}
