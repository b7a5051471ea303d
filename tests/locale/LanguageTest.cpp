/*
 * Checks which locale the language manager gives the lessons, how it matches locale codes and what
 * its phrases look like. The host's language and the curriculum files are prepared before a test
 * asks for the manager, since its answers depend on them.
 */
#include <gmock/gmock.h>

#include "locale/LanguageManager.h"
#include "locale/Phrases.h"
#include "support/BareApp.h"

namespace {

using Language = BareApp;
using enum LanguageManager::LocaleType;

TEST_F(Language, LessonsAreEnglishWheneverThePackHasThemWhateverTheHostSpeaks) {
    fakeHost->language = "bn";
    addCurriculum("bn");
    addCurriculum("en");
    const LanguageManager& language = LanguageManager::getInstance();
    EXPECT_EQ(language.languageCode, "bn");
    EXPECT_EQ(language.getCurrentLanguageCode(), "en");
    EXPECT_EQ(store::getString("LocaleCode"), "en-US");
    EXPECT_TRUE(files::exists("curriculumdata_bn.tsv"));
}

TEST_F(Language, WithoutEnglishTheLowestLocaleIsTakenAndTheOthersComeRound) {
    for (const char* code : {"sw", "hi", "bn"}) addCurriculum(code);
    LanguageManager& language = LanguageManager::getInstance();
    EXPECT_EQ(language.getCurrentLocaleCode(), "sw-TZ");
    // A locale taken for want of English is not stored, while the English one above is.
    EXPECT_FALSE(store::contains("LocaleCode"));
    // Three steps come back to the start, and the locales without a curriculum are passed over.
    for (const auto expected : {HI_IN, BN_IN, SW_TZ}) {
        language.setCurrentLocale(language.findNextLocale());
        EXPECT_EQ(language.getCurrentLocaleType(), expected);
    }
}

TEST_F(Language, APackWithoutACurriculumEndsTheProcessAndNamesTheFile) {
    // The fast style forks without running the test program afresh, so the child starts from the
    // fixture as it stands.
    GTEST_FLAG_SET(death_test_style, "fast");
    setLogSink(nullptr);
    EXPECT_EXIT(LanguageManager::getInstance(), testing::ExitedWithCode(1),
                "localized/curriculumdata_en.tsv");
}

TEST_F(Language, LocaleCodesAreMatchedByLanguageAndRegion) {
    // A hyphen or an underscore will do and an ending after the region is ignored, but case
    // counts, and "en" alone or with another region matches nothing.
    const std::pair<const char*, LanguageManager::LocaleType> cases[] = {{"ur-IN", UR_IN},
                                                                         {"en_US.UTF-8", EN_US},
                                                                         {"en", NO_LOCALE},
                                                                         {"EN-US", NO_LOCALE},
                                                                         {"en-IN", NO_LOCALE}};
    for (const auto& [code, type] : cases) {
        EXPECT_EQ(LanguageManager::convertLocaleCodeToType(code), type) << code;
    }
    EXPECT_EQ(LanguageManager::convertLocaleTypeToCode(NO_LOCALE), "en-US");
}

TEST_F(Language, PhrasesComeWithTheirEnglishFormOrFallBackToTheKey) {
    // Host language, key, expected text. A translation is followed by $#$ and the English form, or
    // by the key itself as for चेहरा; English stands alone, and a phrase without a translation
    // gives the bare key.
    const std::array<const char*, 3> cases[] = {
        {"hi", "Great!", "बहुत अच्छे!$#$Great!"}, {"sw", "Enter", "Chomeka$#$Start writing"},
        {"sw", "चेहरा", "uso$#$चेहरा"},          {"sw", "Stop the test", "Stop the test"},
        {"en", "DoraVira", "Typing"},          {"fr", "DoraVira", "DoraVira"},
    };
    addCurriculum("en");
    for (const auto& [code, key, expected] : cases) {
        fakeHost->language = code;
        restart();
        EXPECT_EQ(LanguageManager::getInstance().getLocalizedString(key, true), expected);
    }
}

TEST_F(Language, NoPhraseLacksATranslationOrIsThereTwice) {
    addCurriculum("en");
    EXPECT_EQ(LanguageManager::getInstance().getLocalizationMapKeys().size(), 88u);
    const std::pair<const char * Phrase::*, int> counts[] = {
        {&Phrase::hi, 81}, {&Phrase::ur, 81}, {&Phrase::bn, 79}, {&Phrase::sw, 86}};
    // The form's pointer is itself the test, so null ones are not counted; a translation added to
    // the table changes these numbers.
    for (const auto& [form, count] : counts) {
        EXPECT_EQ(std::ranges::count_if(builtInPhrases(), std::identity(), form), count);
    }
}

}  // namespace
