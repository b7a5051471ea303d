/*
 * Folders on the disk are walked once and flattened into a sorted map from lower-case key to full
 * path, so later lookups need no disk access and ignore ASCII case. Because the map is sorted, all
 * that lies below a folder forms one unbroken range, which below() finds for both remove() and
 * list(). Each added folder's own path is also kept as a prefix, by which keysOfFullPath() turns a
 * path on the disk back into keys.
 */
#include "engine/storage/FileIndex.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

namespace fs = std::filesystem;

namespace {

// Changes ASCII letters only, whatever the locale; the bytes of other UTF-8 characters pass
// through as they are.
char lowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The empty key stays empty, as entries at the top of the pack have no leading slash.
std::string asPrefix(const std::string& key) {
    return key.empty() ? key : key + '/';
}

struct CloseFolder {
    void operator()(DIR* folder) const { closedir(folder); }
};

using Entries = std::map<std::string, std::string>;

enum class Kind { Folder, File, Other };

// Without following links, a link is neither a folder nor a regular file and so comes out as
// Other. A failed call gives Other too.
Kind kindOf(const std::string& path, bool followsLink) {
    struct stat status {};
    if ((followsLink ? stat : lstat)(path.c_str(), &status) != 0) return Kind::Other;
    if (S_ISDIR(status.st_mode)) return Kind::Folder;
    return S_ISREG(status.st_mode) ? Kind::File : Kind::Other;
}

// Read directly rather than through std::filesystem, whose paths cost most of the time that the
// pack's thousands of files took to index at every start. A link to a folder is listed as a
// folder, but what lies in it is not.
void addFolder(Entries& entries, DIR* folder, const std::string& path, const std::string& key,
               const fs::path& top) {
    while (const dirent* entry = readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;

        const std::string fullPath = path + entry->d_name;
        std::string entryKey = asPrefix(key);
        std::ranges::transform(name, std::back_inserter(entryKey), lowerCase);
        // Some file systems leave the type unknown, and then lstat() decides. A pipe or socket may
        // pass for a link here, but it ends up as Other below and is not listed.
        const bool isLink = entry->d_type == DT_LNK ||
                            (entry->d_type == DT_UNKNOWN && kindOf(fullPath, false) == Kind::Other);
        // A link that leads out of the added folder, or nowhere, is left out.
        if (isLink && !liesWithin(fullPath, top)) continue;

        const Kind kind = entry->d_type == DT_DIR   ? Kind::Folder
                          : entry->d_type == DT_REG ? Kind::File
                                                    : kindOf(fullPath, true);
        if (kind == Kind::File) {
            entries.insert_or_assign(std::move(entryKey), fullPath);
        } else if (kind == Kind::Folder) {
            entries.try_emplace(entryKey, fullPath + '/');
            // Links are not entered, so one that points to a folder above it cannot make the walk
            // endless.
            const std::unique_ptr<DIR, CloseFolder> inner(isLink ? nullptr
                                                                 : opendir(fullPath.c_str()));
            if (inner) addFolder(entries, inner.get(), fullPath + '/', entryKey, top);
        }
    }
}

}  // namespace

bool liesWithin(const fs::path& path, const fs::path& folder) {
    std::error_code pathError;
    std::error_code folderError;
    // The slash added to both paths makes whole names compare: "/pack2/" does not start with
    // "/pack/". canonical() fails for a path that does not exist, and the answer is then false.
    const std::string realPath = fs::canonical(path, pathError) / "";
    const std::string realFolder = fs::canonical(folder, folderError) / "";
    return !pathError && !folderError && realPath.starts_with(realFolder);
}

std::optional<std::string> FileIndex::keyOf(std::string_view path) {
    std::string key;
    // Takes one name at a time: "Ui//Icons/../A.PNG" grows to "ui", then "ui/icons", falls back to
    // "ui" and ends as "ui/a.png".
    while (!path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (name == "..") {
            if (key.empty()) return std::nullopt;
            const size_t lastSlash = key.rfind('/');
            key.resize(lastSlash == std::string::npos ? 0 : lastSlash);
        } else if (!name.empty() && name != ".") {
            if (!key.empty()) key += '/';
            std::ranges::transform(name, std::back_inserter(key), lowerCase);
        }
    }
    return key;
}

void FileIndex::add(const fs::path& folder) {
    const std::string top = folder / "";
    const std::unique_ptr<DIR, CloseFolder> opened(opendir(top.c_str()));
    if (!opened) return;

    folderPrefixes.push_back(asPrefix(keyOf(top).value_or("")));
    entries.try_emplace("", top);
    addFolder(entries, opened.get(), top, "", folder);
}

auto FileIndex::below(const std::string& key) const
    -> std::pair<Entries::const_iterator, Entries::const_iterator> {
    // The pack's own entry has the empty key, which upper_bound() steps over.
    if (key.empty()) return {entries.upper_bound(key), entries.end()};
    // The character after '/' is '0', so for "ui" the range runs from "ui/" up to "ui0". It holds
    // "ui/a.png" but neither "ui.txt" nor "ui2".
    constexpr char kAfterSlash = '/' + 1;
    return {entries.lower_bound(key + '/'), entries.lower_bound(key + kAfterSlash)};
}

void FileIndex::remove(const std::string& key) {
    const auto [first, last] = below(key);
    entries.erase(first, last);
    // Erased on its own, since a key such as "ui.txt" sorts between "ui" and "ui/".
    entries.erase(key);
}

const std::string* FileIndex::find(const std::string& key) const {
    const auto entry = entries.find(key);
    return entry == entries.end() ? nullptr : &entry->second;
}

std::vector<std::string> FileIndex::list(const std::string& key) const {
    const size_t nameStart = asPrefix(key).size();
    std::vector<std::string> paths;
    for (auto [entry, last] = below(key); entry != last; ++entry) {
        // A slash after the folder's prefix marks a deeper entry: for "ui", "ui/a.png" is listed
        // and "ui/icons/b.png" is not.
        if (entry->first.find('/', nameStart) == std::string::npos) paths.push_back(entry->second);
    }
    return paths;
}

std::vector<std::string> FileIndex::keysOfFullPath(std::string_view path) const {
    std::vector<std::string> keys;
    const auto whole = keyOf(path);
    for (const std::string& prefix : folderPrefixes) {
        // The slash added to the path lets the added folder itself match, with the empty key, and
        // keeps "data/pack2" from matching "data/pack/". For that prefix "/data/Pack/Ui/A.png"
        // gives "ui/a.png".
        if (whole && asPrefix(*whole).starts_with(prefix)) {
            keys.push_back(whole->substr(std::min(prefix.size(), whole->size())));
        }
    }
    return keys;
}
