/*
 * Runs a command through `env` in a forked child that appends its output to a file in a temporary
 * folder. The parent never blocks in waitpid: `isRunning` polls, collects the end once and keeps
 * the status, and the other methods build on it.
 */
#include "programs/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "support/Eventually.h"

namespace {

constexpr const char* kOutputFile = "output";
constexpr int kCannotRunStatus = 127;

}  // namespace

Process::Process(const Words& command, const Words& environment) {
    Words words{"env"};
    words.insert(words.end(), environment.begin(), environment.end());
    words.insert(words.end(), command.begin(), command.end());
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const std::string outputFile = folder.write(kOutputFile);

    id = fork();
    if (id < 0) throw std::runtime_error("cannot start " + command.front());
    if (id > 0) return;

    // The child dies with the thread that started it, so a crashed test leaves no program behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int output = open(outputFile.c_str(), O_WRONLY | O_APPEND);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    execvp(arguments.front(), arguments.data());
    _exit(kCannotRunStatus);
}

Process::~Process() {
    signal(SIGKILL);
    exitStatus();
}

void Process::signal(int number) {
    // Once the child has been collected, the system may give its number to another process.
    if (isRunning()) kill(id, number);
}

bool Process::isRunning() {
    int report = 0;
    if (!status && waitpid(id, &report, WNOHANG) == id) {
        status = WIFSIGNALED(report) ? -WTERMSIG(report) : WEXITSTATUS(report);
    }
    return !status;
}

std::optional<int> Process::exitStatus() {
    eventually([this] { return !isRunning(); });
    return status;
}

std::string Process::output() const {
    return folder.read(kOutputFile);
}
