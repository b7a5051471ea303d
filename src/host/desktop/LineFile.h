// A file that grows by whole lines. Each line is with the system before append() returns, so it
// survives a kill, and the part of a line that a kill or a full disk left is taken off again.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>

class LineFile {
public:
    // Tells a last line that lacks only its line end, which is then kept, from a torn one.
    using WholeLineTest = std::function<bool(std::string_view line)>;

    // A last line without its line end is kept if `isWhole` says so, else taken off and reported.
    // A link, a pipe or anything else but a file is left as it is, with a line that says so, and
    // nothing is written.
    explicit LineFile(std::string path, const WholeLineTest& isWhole = {});
    LineFile(const LineFile&) = delete;
    ~LineFile();

    // Line breaks inside the text become blanks. A failure is logged, once, and answers false.
    bool append(std::string text);

private:
    void finishLastLine(const WholeLineTest& isWhole);
    // Answers where the last line that has its line end ends.
    off_t endOfLastWholeLine() const;
    void reportFailure(const char* cause);

    std::string path;
    int descriptor;
    bool isFailing = false;
};
