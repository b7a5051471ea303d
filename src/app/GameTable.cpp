#include "app/GameTable.h"

#include "app/GameRow.h"

// Tracing
#include "games/tracing/lettertrace/LetterTraceScene.h"
#include "games/tracing/lettertracingcard/LetterTracingCardScene.h"
#include "games/tracing/numbertraceext/NumberTraceExtScene.h"

// Books

// Egg quizzes

// Counting
#include "games/counting/counting/CountingScene.h"

// Spelling

// Arithmetic

// Word quizzes

// Place value

// Word building

// Matching

// Sentences

// Wooden puzzles

// Shop

// Levelled comprehension

// Digital quiz

std::vector<GameEntry> gameTable() {
    return {
        // Tracing
        wrapped<LetterTrace>("LetterTrace"),
        numbered(
            "LetterTracingCard", [](int level) { return LetterTracingCard().createScene(level); },
            zavedorovu::lettertracingcard::LetterTracingCardScene::getLevelIDs),
        numbered(
            "NumberTracingExt", [](int level) { return NumberTraceExt().createScene(level); },
            upTo(zavedorovu::numbertraceext::NumberTraceExtScene::kLevelCount)),

        // Books

        // Egg quizzes

        // Counting
        numbered("Counting", CountingScene::createScene, zavedorovu::counting::levelIDs),

        // Spelling

        // Arithmetic

        // Word quizzes

        // Place value

        // Word building

        // Matching

        // Sentences

        // Wooden puzzles

        // Shop

        // Levelled comprehension

        // Digital quiz

        // Only the level chooser knows this name.
        {.name = "CompMatching", .levels = [] { return asGameLevels(upTo(1)()); }},
    };
}
