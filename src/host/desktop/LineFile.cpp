#include "host/desktop/LineFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "base/Log.h"

namespace {

// The file is read backwards in pieces of this many bytes to find its last line end.
constexpr std::size_t kPiece = 1 << 20;
// No record is this long, so a last line that is longer is torn, and is not read as one.
constexpr off_t kLongestLine = 16 << 20;

constexpr const char* kNotAFile = "it is not a file but a link, a folder, a pipe or the like";

// Why the file that open() gave, or failed to give with `openError`, cannot keep the lines; null
// when it can.
const char* whyNotKept(int descriptor, int openError) {
    if (descriptor < 0) {
        return openError == ELOOP || openError == EISDIR ? kNotAFile : std::strerror(openError);
    }
    struct stat status {};
    if (fstat(descriptor, &status) != 0) return std::strerror(errno);
    return S_ISREG(status.st_mode) ? nullptr : kNotAFile;
}

}  // namespace

// A link is not followed, so that nothing outside the folder is written or cut; a pipe, which has
// no end to search from, is opened without waiting for a reader, and closed again.
LineFile::LineFile(std::string filePath, const WholeLineTest& isWhole)
    : path(std::move(filePath)),
      descriptor(open(path.c_str(),
                      O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK,
                      S_IRUSR | S_IWUSR)) {
    const char* cause = whyNotKept(descriptor, errno);
    if (!cause) {
        finishLastLine(isWhole);
        return;
    }
    if (descriptor >= 0) close(std::exchange(descriptor, -1));
    logError("cannot keep {}: {}; the app runs on without it", path, cause);
}

LineFile::~LineFile() {
    if (descriptor >= 0) close(descriptor);
}

bool LineFile::append(std::string text) {
    if (descriptor < 0) return false;  // which was said at the start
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

    if (isWhole && size - end <= kLongestLine) {
        std::string last(static_cast<std::size_t>(size - end), '\0');
        if (pread(descriptor, last.data(), last.size(), end) == std::ssize(last) && isWhole(last) &&
            write(descriptor, "\n", 1) == 1) {
            return;
        }
    }
    if (ftruncate(descriptor, end) == 0) {
        logWarning("{} ended in a torn line of {} bytes, which is left out", path, size - end);
    } else {
        logWarning("{} ends in an unfinished line", path);
    }
}

off_t LineFile::endOfLastWholeLine() const {
    off_t end = lseek(descriptor, 0, SEEK_END);
    std::string piece(kPiece, '\0');
    while (end > 0) {
        const off_t start = std::max<off_t>(end - off_t(kPiece), 0);
        const auto length = static_cast<std::size_t>(end - start);
        if (pread(descriptor, piece.data(), length, start) != ssize_t(length)) return end;
        if (const void* found = memrchr(piece.data(), '\n', length))
            return start + (static_cast<const char*>(found) - piece.data()) + 1;
        end = start;
    }
    return 0;
}

void LineFile::reportFailure(const char* cause) {
    if (!isFailing) logError("cannot write to {}: {}", path, cause);
    isFailing = true;
}
