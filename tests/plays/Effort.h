// How hard the random tests try. Unless the environment says otherwise, they run a short share
// that is the same every time.
#pragma once

#include <cstdint>
#include <cstdlib>

inline int numberFromEnvironment(const char* name) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : 1;
}

// How many times the short share is to be run, each time differently.
inline int effort() {
    return numberFromEnvironment("TARSA_EFFORT");
}

inline std::uint32_t chosenSeed() {
    return numberFromEnvironment("TARSA_SEED");
}

// To look into one failure, the other trials can be left out.
inline bool isChosenTrial(int number) {
    return !std::getenv("TARSA_TRIAL") || numberFromEnvironment("TARSA_TRIAL") == number;
}
