// What the kernel says of a process's memory.
#pragma once

#include <fmt/format.h>
#include <sys/types.h>

#include <fstream>

// `figure` is "VmRSS" for what is resident now, or "VmHWM" for the most that ever was.
inline double memoryMegabytes(pid_t process, const std::string& figure) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == figure + ":" && status >> kilobytes) return kilobytes / 1024;
    }
    throw std::runtime_error("the process to be measured has ended");
}
