#include "app/GameTable.h"

#include "app/GameRow.h"

// Tracing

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
