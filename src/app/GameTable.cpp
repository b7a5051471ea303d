#include "app/GameTable.h"

#include "app/GameRow.h"

// Tracing

// Books

// Egg quizzes

// Counting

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
