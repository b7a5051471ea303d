/*
 * Resolves loosely written paths to full ones through one shared index, and reads, writes and
 * lists files by way of them. A lookup turns the path into candidate keys, takes the first that
 * the index holds as the wanted kind, and only then asks the disk, within the allowed folders. The
 * pack and the reports each have a lock of their own, and a lookup lets go of the pack's before an
 * observer runs, so an observer may look up files itself.
 */
#include "engine/Files.h"

#include <glib.h>

#include <algorithm>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>

#include "base/Log.h"
#include "base/Singleton.h"
#include "engine/storage/FileIndex.h"

namespace fs = std::filesystem;

namespace files {
namespace {

enum class Kind { File, Folder };

// Its functions take no lock themselves and are reached through LockedPack. The mutex is not
// recursive, so code that holds a LockedPack must not call root(), exists() or another function
// that makes a second one.
struct Pack {
    std::mutex lock;
    std::string root;
    FileIndex index;
    std::vector<std::string> searchPaths;
    std::set<fs::path> allowedFolders;

    std::vector<std::string> keysToTry(std::string_view path) const;
    std::optional<std::string> findKey(std::string_view path, Kind kind) const;
    std::string findOutside(std::string_view path, Kind kind) const;
};

// Observers are called with this lock held; it is recursive so that one which finds or reports
// another file on the same thread does not block itself.
struct Reports {
    std::recursive_mutex lock;
    std::set<std::string> logged;
    MissingObserver observer;
    UseObserver useObserver;
};

// The pack, locked for as long as this lives.
struct LockedPack {
    Pack* operator->() const { return &pack; }

    // Declared before the guard, because members are initialised in this order and the guard locks
    // through this reference.
    Pack& pack = singleton<Pack>();
    std::lock_guard<std::mutex> guard{pack.lock};
};

// The dots are resolved in the text alone, so the path need not exist: "/videos/a/../b" becomes
// "/videos/b".
fs::path fullPathOf(std::string_view path) {
    std::error_code ignored;
    return fs::absolute(path, ignored).lexically_normal();
}

// The keys come in order of preference: those of a full path, then one for each search path, then
// the path's own.
std::vector<std::string> Pack::keysToTry(std::string_view path) const {
    std::vector<std::string> keys;
    if (path.starts_with('/')) keys = index.keysOfFullPath(path);

    const auto ownKey = FileIndex::keyOf(path);
    // No key at all also differs from "", so a path that has none by itself is still tried behind
    // each search path, where it may get one.
    if (ownKey != "") {
        for (const std::string& folder : searchPaths) {
            const auto key = FileIndex::keyOf(folder + '/' + std::string(path));
            if (key) keys.push_back(*key);
        }
    }
    if (ownKey) keys.push_back(*ownKey);
    return keys;
}

std::optional<std::string> Pack::findKey(std::string_view path, Kind kind) const {
    for (const std::string& key : keysToTry(path)) {
        const std::string* found = index.find(key);
        // The index spells folders with a "/" at the end. A folder that bears a wanted file's name
        // is passed over, and the search goes on to the next key.
        if (found && found->ends_with('/') == (kind == Kind::Folder)) return key;
    }
    return std::nullopt;
}

// Another app may fill an allowed folder at any time, so the disk is asked and not an index.
std::string Pack::findOutside(std::string_view path, Kind kind) const {
    // The system reads a name only up to a zero byte, so the path tested here would not be the one
    // opened.
    if (!path.starts_with('/') || path.find('\0') != std::string_view::npos) return {};
    const fs::path candidate = fullPathOf(path);
    const auto holdsCandidate = [&](const fs::path& folder) {
        return liesWithin(candidate, folder);
    };
    if (std::ranges::none_of(allowedFolders, holdsCandidate)) return {};

    std::error_code ignored;
    if (kind == Kind::Folder) return fs::is_directory(candidate, ignored) ? candidate / "" : "";
    return fs::is_regular_file(candidate, ignored) ? candidate : "";
}

std::string locate(std::string_view path, Kind kind) {
    const LockedPack pack;
    const auto key = pack->findKey(path, kind);
    return key ? *pack->index.find(*key) : pack->findOutside(path, kind);
}

std::vector<std::string> listFromDisk(const std::string& folder) {
    std::vector<std::string> paths;
    std::error_code error;
    // An error, also from an empty or missing folder, turns the iterator into the end one, so the
    // list is empty or stops short and nothing is thrown.
    for (fs::directory_iterator entry(folder, error); entry != fs::end(entry);
         entry.increment(error)) {
        paths.push_back(entry->is_directory(error) ? entry->path() / "" : entry->path());
    }
    std::ranges::sort(paths);
    return paths;
}

void warnUnlessUtf8(std::string_view path, std::string_view text) {
    const char* fault = nullptr;
    if (g_utf8_validate_len(text.data(), text.size(), &fault)) return;
    // `fault` points at the first bad byte; with two line breaks before it, the line given is 3.
    logWarning("{}:{}: the text is not UTF-8", path, 1 + std::count(text.data(), fault, '\n'));
}

}  // namespace

void setRoot(std::string_view folder) {
    const LockedPack pack;
    pack->root = folder.empty() ? "" : fullPathOf(folder) / "";
    pack->index = {};
    if (!folder.empty()) pack->index.add(pack->root);
}

std::string root() {
    // The temporary holds the lock until the whole statement is done, by which time the text has
    // been copied.
    return LockedPack()->root;
}

void setSearchPaths(std::vector<std::string> folders) {
    LockedPack()->searchPaths = std::move(folders);
}

std::vector<std::string> searchPaths() {
    return LockedPack()->searchPaths;
}

void allowFolder(std::string_view folder) {
    if (!folder.empty()) LockedPack()->allowedFolders.insert(fullPathOf(folder));
}

bool exists(std::string_view path) {
    return !locate(path, Kind::File).empty();
}

bool folderExists(std::string_view path) {
    return !locate(path, Kind::Folder).empty();
}

std::string find(std::string_view path) {
    std::string fullPath = locate(path, Kind::File);
    Reports& reports = singleton<Reports>();
    const std::lock_guard guard(reports.lock);
    if (reports.useObserver && !fullPath.empty()) reports.useObserver(fullPath);
    return fullPath;
}

std::string read(std::string_view path) {
    const std::string fullPath = find(path);
    const std::ifstream file(fullPath, std::ios::binary);
    // An empty path fails to open too, so a file that was not found and one that cannot be opened
    // both end up here, told apart by the cause.
    if (!file) {
        reportMissing(path, fullPath.empty() ? "" : "it cannot be opened");
        return {};
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    warnUnlessUtf8(path, bytes.view());
    return std::move(bytes).str();
}

// The folder is looked up through the search paths, so the file lands in the first of them that
// has it. A file already indexed is overwritten under its spelling on the disk, whatever the
// letter case asked for.
bool write(std::string_view path, std::string_view bytes) {
    const fs::path asked(path);
    const LockedPack pack;
    const auto folderKey = pack->findKey(asked.parent_path().string(), Kind::Folder);
    const auto key = FileIndex::keyOf(folderKey.value_or("") + '/' + asked.filename().string());
    if (!folderKey || !key) return false;

    const std::string* existing = pack->index.find(*key);
    const std::string fullPath =
        existing ? *existing : *pack->index.find(*folderKey) + asked.filename().string();
    std::ofstream file(fullPath, std::ios::binary);
    // Flushed here so that a full disk shows up as a failure before the file enters the index.
    if (!(file << bytes << std::flush)) return false;
    pack->index.addFile(*key, fullPath);
    return true;
}

std::vector<std::string> list(std::string_view folder) {
    const LockedPack pack;
    if (const auto key = pack->findKey(folder, Kind::Folder)) return pack->index.list(*key);
    return listFromDisk(pack->findOutside(folder, Kind::Folder));
}

void reportMissing(std::string_view path, std::string_view cause) {
    Reports& reports = singleton<Reports>();
    const std::lock_guard guard(reports.lock);
    // Only the log line is held back for a repeated path; the observer hears of each report.
    if (reports.logged.emplace(path).second) {
        logWarning("cannot load \"{}\": {}", path, cause.empty() ? "no such file" : cause);
    }
    if (reports.observer) reports.observer(std::string(path));
}

void setMissingObserver(MissingObserver observer) {
    Reports& reports = singleton<Reports>();
    const std::lock_guard guard(reports.lock);
    reports.observer = std::move(observer);
}

void setUseObserver(UseObserver observer) {
    Reports& reports = singleton<Reports>();
    const std::lock_guard guard(reports.lock);
    reports.useObserver = std::move(observer);
}

void overlay(std::string_view folder) {
    LockedPack()->index.add(fullPathOf(folder));
}

void hide(std::string_view path) {
    const LockedPack pack;
    // Every candidate goes, since removing only the first would uncover the same name in a later
    // search path.
    for (const std::string& key : pack->keysToTry(path)) pack->index.remove(key);
}

}  // namespace files
