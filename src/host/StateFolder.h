// A host's part in the key-value store: where it lies, and the two switches that the host sets
// in it for the app to read.
#pragma once

#include <stdexcept>
#include <string>

struct Modes {
    bool signLanguage = false;
    // Shows the reviewers' tools, whose "Reset" erases every child's progress without a password.
    bool review = false;
};

// Makes the folder if need be, opens the store in it and writes the modes. Answers the folder's
// path with a "/" at its end. Throws StateFolderError when there can be no such folder.
std::string openStateFolder(const std::string& folder, const Modes& modes);

// Empties the store of everything but the modes.
void resetStore(const Modes& modes);

struct StateFolderError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
