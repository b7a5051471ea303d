#include "host/desktop/LineFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "base/Log.h"

LineFile::LineFile(std::string filePath)
    : path(std::move(filePath)),
      descriptor(open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (descriptor < 0) reportFailure(std::strerror(errno));
    dropUnfinishedLine();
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
    dropUnfinishedLine();
    return false;
}

void LineFile::dropUnfinishedLine() const {
    const off_t size = lseek(descriptor, 0, SEEK_END);
    off_t end = size;
    char last = 0;
    while (end > 0 && pread(descriptor, &last, 1, end - 1) == 1 && last != '\n') --end;
    if (end < size && ftruncate(descriptor, end) != 0) {
        logWarning("{} ends in an unfinished line", path);
    }
}

void LineFile::reportFailure(const char* cause) {
    if (!isFailing) logError("cannot write to {}: {}", path, cause);
    isFailing = true;
}
