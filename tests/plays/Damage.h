// The ways in which a file of a pack goes bad.
#pragma once

#include <optional>
#include <random>
#include <span>
#include <string>

struct Damage {
    const char* name;
    // The damaged bytes; none when the file is lost.
    std::optional<std::string> (*apply)(std::string bytes, std::mt19937& random);
    // No reader can take the result for a good file.
    bool isUnmistakable = false;
    // It spoils one line, which the reader must name as it skips it.
    bool spoilsOneLine = false;
};

// As against pictures, sounds, videos and fonts.
bool isText(const std::string& bytes);

// The damages that a file of this kind can come to: JSON, other text, or media.
std::span<const Damage> damagesOf(const std::string& bytes);
