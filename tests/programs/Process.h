// A program that a test runs, with all that it prints kept in a file. It is killed when the test
// lets go of it.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "support/TempFolder.h"

class Process {
public:
    using Words = std::vector<std::string>;

    // `environment` is put before the command of `env`: "NAME=value", or "-u" and a name.
    explicit Process(const Words& command, const Words& environment = {});
    ~Process();

    pid_t processId() const { return id; }
    void signal(int number);
    bool isRunning();
    // Waits for the end. A signal gives its negative number; a hang gives nothing.
    std::optional<int> exitStatus();

    // Standard output and standard error so far.
    std::string output() const;

private:
    TempFolder folder;
    pid_t id = 0;
    std::optional<int> status;
};
