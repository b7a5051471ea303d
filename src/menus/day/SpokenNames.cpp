/*
 * Says a game's name aloud in two ways: a recorded effect found by the game's name, and a text
 * handed to VoiceMoldManager. The text comes from a constant table with a row for each game and a
 * column for each language; spokenNameOf finds the row, chooses the column and adds the locale for
 * the voice. sayGameName joins the two, so a game without a row still has its recording requested.
 */
#include "menus/day/SpokenNames.h"

#include <algorithm>

#include "locale/GameSoundManager.h"
#include "locale/LanguageManager.h"
#include "locale/VoiceMoldManager.h"

namespace {

// `game` is the name that callers pass in, and the other three are what is heard. The two can
// differ widely: DoraVira is spoken as "Typing" and Tapping as "Bubble Pop".
struct Names {
    std::string_view game;
    const char* hindi;
    const char* english;
    const char* bengali;
};

// Searched from the top for an exact match, case included. The order of the rows is therefore
// free, but a second row with the same `game` would never be found. Different games may share
// their words, as NumberTracing and NumberTracingExt do.
constexpr Names kNames[] = {
    {"AlphabetPuzzle", "वर्णमाला की पहेली", "Alphabet Puzzle", "বর্ণমালা পাজল"},
    {"AnimalPuzzle", "पशुओं की पहेली", "Animal Puzzle", "পশু পাজল"},
    {"BirdPhonics", "पक्षी की ध्वनि", "Bird Phonics", "বার্ড ফনিক্স"},
    {"BookWithQuiz", "प्रश्नोत्तरी के साथ बुक करें", "Book With Quiz", "কুইজ সঙ্গে বুক"},
    {"Counting", "गिनती", "Counting", "গণনাকারী"},
    {"DoraVira", "टाइपिंग", "Typing", "টাইপিং"},
    {"DoubleDigit", "दो अंको की गणित", "Double Digit", "ডাবল ডিজিট"},
    {"EquationMaker", "समीकरण बनाने वाला", "Equation Maker", "সমীকরণ মেকার"},
    {"FeedingTime", "खिलाने का समय", "Feeding Time", "খাওয়ানোর সময়"},
    {"FishTank", "मछली घर", "Fish Tank", "মাছের ট্যাঁক"},
    {"HundredPuzzle", "100 पहेली", "Hundred Puzzle", "শত পাজল"},
    {"LRComprehension", "समझ बुझ", "Comprehension", "কম্প্রিহেনশন"},
    {"Labeling", "अंकितक लगाना", "Labeling", "লেবেল"},
    {"LetterMatching", "अक्षर मिलाना", "Letter Matching", "বর্ণমালা ম্যাচিং"},
    {"LetterTrace", "अक्षर बनाएं", "Letter Trace", "বর্ণমালা ট্রেস"},
    {"LetterTracingCard", "अक्षर ट्रेसिंग कार्ड", "Letter Tracing Card", "বর্ণমালা ট্রেসিং কার্ড"},
    {"LineMatching", "रेखा मिलान", "Line Matching", "লাইন ম্যাচিং"},
    {"MissingNumber", "अनुपस्तिथ संख्या", "Missing Number", "অনুপস্থিত সংখ্যা"},
    {"MovingInsects", "कीड़े की गिनती", "Moving Insects", "বাগ ম্যাথ"},
    {"MultiplicationBoard", "गुणा पट्ट", "Multiplication Board", "গুণমান ল্যাম্প"},
    {"NumberMatching", "संख्या मिलाना", "Number Matching", "সংখ্যা ম্যাচিং"},
    {"NumberPuzzle", "संख्यायों की पहेलियाँ", "Number Puzzle", "সংখ্যা ব্লক"},
    {"NumberTracing", "संख्या अनुरेखण", "Number Tracing", "সংখ্যা ট্রেসিং"},
    {"NumberTracingExt", "संख्या अनुरेखण", "Number Tracing", "সংখ্যা ট্রেসিং"},
    {"NumberTrain", "संख्या ट्रेन", "Number Train", "নম্বর ট্রেন"},
    {"PatternTrain", "पैटर्न ट्रेन", "Pattern Train", "প্যাটার্ন ট্রেন"},
    {"PlaceValue", "मान रखे", "Place Value", "স্থানিক মূল্য"},
    {"QuickFacts", "तुरन्त तथ्य", "Quick Facts", "দ্রুত ঘটনা"},
    {"ReadingBird", "पढ़ने वाला पक्षी", "Reading Bird", "পাখি পড়া"},
    {"RovurAver", "आम की दुकान", "Mango Shop", "আমের দোকান"},
    {"SentenceBridge", "वाक्यों का पुल", "Sentence Bridge", "বাক্য ব্রিজ"},
    {"SentenceMaker", "वाक्य बनाने वाला", "Sentence Maker", "বাক্য মেকার"},
    {"ShapeMatching", "आकार मिलाना", "Shape Matching", "আকার ম্যাচিং"},
    {"SoundTrain", "ध्वनि ट्रेन", "Sound Train", "সাউন্ড ট্রেন"},
    {"Spelling", "वर्तनी", "Spelling", "বানান"},
    {"Tapping", "बबल पॉप", "Bubble Pop", "বাবল পপ"},
    {"ThirtyPuzzle", "30 पहेली", "Thirty Puzzle", "30 পাজল"},
    {"TutorialTrace", "लाइन खीचें", "Line Tracing", "লাইন ট্রেসিং"},
    {"VaduVazEzado", "जोड़ी खोजिए", "Find The Match", "ম্যাচ খুঁজুন"},
    {"VuzuZarira", "Math किकर", "Math Kicker", "স্থানিক কিকের"},
    {"WhatIsThis", "यह क्या है?", "What Is This?", "এটা কি?"},
    {"WordKicker", "शब्द किकर", "Word Kicker", "শব্দ কিকের"},
    {"WordMachine", "शब्दों की मशीन", "Word Machine", "শব্দ মেশিন"},
    {"WordMatrix", "शब्द आव्यूह", "Word Matrix", "শব্দ ম্যাট্রিক্স"},
    {"WordNote", "शब्द नोट", "Word Note", "শব্দ নোট"},
    {"WordTracing", "शब्द अनुरेखण", "Word Tracing", "শব্দ ট্রেসিং"},
    {"WordWindow", "वर्ड विंडो", "Word Window", "শব্দ উইন্ডো"},
};

}  // namespace

std::optional<SpokenName> spokenNameOf(std::string_view gameName, std::string_view languageCode) {
    const auto names = std::ranges::find(kNames, gameName, &Names::game);
    // A name such as "Book" has no row, and going on would read past the end of the table.
    if (names == std::end(kNames)) return std::nullopt;
    // Codes are compared whole: "ur" gives the Hindi text and "sw" the English one, as would
    // "bn-IN", since it is not "bn". Hindi and English texts both go out with the locale hi-IN.
    if (languageCode == "bn") return SpokenName{names->bengali, "bn-IN"};
    const bool hearsHindi = languageCode == "hi" || languageCode == "ur";
    return SpokenName{hearsHindi ? names->hindi : names->english, "hi-IN"};
}

void sayGameName(const std::string& gameName) {
    // For "Counting" this asks for WordVoice/GameName/Counting.m4a. It comes before the lookup and
    // does not depend on it.
    sounds().playEffectSoundForAutoStart("WordVoice/GameName/" + gameName + ".m4a");
    if (const auto name = spokenNameOf(gameName, LanguageManager::getInstance().languageCode)) {
        VoiceMoldManager::shared().speak(name->text, name->locale);
    }
}
