// Knows the app's two languages. `languageCode` is the host's and picks the interface texts and the
// curriculum file; the current locale follows the pack and is the language of the lessons.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

class LanguageManager {
public:
    enum LocaleType { SW_TZ, EN_US, HI_IN, UR_IN, BN_IN, NO_LOCALE };

    // Stands between a translation and its English form.
    static constexpr std::string_view kEnglishSeparator = "$#$";

    // The first use needs the pack's root set. It ends the process, with status 1, when the pack
    // has no curriculum.
    static LanguageManager& getInstance();
    LanguageManager();

    static LocaleType convertLocaleCodeToType(std::string_view code);
    static std::string convertLocaleTypeToCode(LocaleType type);

    LocaleType getCurrentLocaleType() const { return currentLocaleType; }
    // Such as "en-US".
    std::string getCurrentLocaleCode() const { return convertLocaleTypeToCode(currentLocaleType); }
    std::string getCurrentLanguageTag() const { return getCurrentLocaleCode(); }
    // Such as "en". It is the current locale's, and need not equal `languageCode`.
    std::string getCurrentLanguageCode() const;

    // Records the locale and sets the search paths.
    void setCurrentLocale(LocaleType type);
    // The supported locale after the current one, going round.
    LocaleType findNextLocale() const;

    // The path itself: the search paths already put localized files first.
    std::string findLocalizedResource(std::string_view path) const { return std::string(path); }
    std::string soundPathForWordFile(const std::string& word) const;
    bool isSignLanguageMode() const;

    // A phrase or a game's title in the host's language, or `key` when there is no such form.
    // `withEnglish` appends the separator and the English form to a translation.
    std::string getLocalizedString(const std::string& key, bool withEnglish = false);
    // In byte order; keys that were looked up in English are listed too.
    std::vector<std::string> getLocalizationMapKeys() const;

    // "en", "sw", "hi", "ur" or "bn" as a rule; empty when the host has none.
    const std::string languageCode;
    // The locales that have a curriculum, in ascending order.
    const std::vector<LocaleType> supportedLocales;

private:
    using PhraseMap = std::map<std::string, std::string>;

    void initLocalizationMap();

    LocaleType currentLocaleType = SW_TZ;
    std::map<std::string, PhraseMap> phrasesByLanguage;
};

// The language of the lessons and of the rows of level tables, such as "en-US".
std::string currentLanguageTag();

// A phrase in the host's language.
std::string localized(const std::string& key);
