#include "host/desktop/LineFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "base/Log.h"

LineFile::LineFile(std::string filePath, const WholeLineTest& isWhole)
    : path(std::move(filePath)),
      descriptor(open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (descriptor < 0) {
        reportFailure(std::strerror(errno));
        return;
    }
    finishLastLine(isWhole);
}

LineFile::~LineFile() {
    if (descriptor >= 0) close(descriptor);
}

bool LineFile::append(std::string text) {
    text.erase(text.find_last_not_of('\n') + 1);
    if (text.empty()) return true;
    std::ranges::replace(text, '\n', ' ');
    text += '\n';

    const ssize_t written = write(descriptor, text.data(), text.size());
    if (written == std::ssize(text)) {
        isFailing = false;
        return true;
    }
    reportFailure(std::strerror(written < 0 ? errno : ENOSPC));
    const off_t end = endOfLastWholeLine();
    if (end < lseek(descriptor, 0, SEEK_END) && ftruncate(descriptor, end) != 0) {
        logWarning("{} ends in an unfinished line", path);
    }
    return false;
}

void LineFile::finishLastLine(const WholeLineTest& isWhole) {
    const off_t size = lseek(descriptor, 0, SEEK_END);
    const off_t end = endOfLastWholeLine();
    if (end == size) return;

    std::string last(static_cast<std::size_t>(size - end), '\0');
    if (pread(descriptor, last.data(), last.size(), end) == std::ssize(last) && isWhole &&
        isWhole(last)) {
        if (write(descriptor, "\n", 1) == 1) return;
    }
    if (ftruncate(descriptor, end) == 0) {
        logWarning("{} ended in a torn line of {} bytes, which is left out", path, last.size());
    } else {
        logWarning("{} ends in an unfinished line", path);
    }
}

off_t LineFile::endOfLastWholeLine() const {
    off_t end = lseek(descriptor, 0, SEEK_END);
    char last = 0;
    while (end > 0 && pread(descriptor, &last, 1, end - 1) == 1 && last != '\n') --end;
    return end;
}

void LineFile::reportFailure(const char* cause) {
    if (!isFailing) logError("cannot write to {}: {}", path, cause);
    isFailing = true;
}
