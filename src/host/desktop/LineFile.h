// A file that grows by whole lines. Each line is with the system before append() returns, so it
// survives a kill, and the part of a line that a kill or a full disk left is taken off again.
#pragma once

#include <string>

class LineFile {
public:
    explicit LineFile(std::string path);
    LineFile(const LineFile&) = delete;
    ~LineFile();

    // Line breaks inside the text become blanks. A failure is logged, once, and answers false.
    bool append(std::string text);

private:
    void dropUnfinishedLine() const;
    void reportFailure(const char* cause);

    std::string path;
    int descriptor;
    bool isFailing = false;
};
