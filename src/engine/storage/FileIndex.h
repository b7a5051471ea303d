// The files and folders of a pack, by key. A key is a path inside the pack in lower case, with
// single slashes and none at either end; the pack's own key is the empty text.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FileIndex {
public:
    // The key of a path; none when ".." climbs above its start.
    static std::optional<std::string> keyOf(std::string_view path);

    // Adds all that lies in `folder`, a full path, in place of earlier entries with the same keys.
    void add(const std::filesystem::path& folder);
    void addFile(const std::string& key, const std::string& fullPath) { entries[key] = fullPath; }
    // Removes an entry and all below it.
    void remove(const std::string& key);

    // The full path on the disk, which ends in "/" for a folder; null when there is no such key.
    const std::string* find(const std::string& key) const;
    // The full paths of a folder's own entries, in the order of their keys.
    std::vector<std::string> list(const std::string& key) const;

    // The keys that a full path has in the folders that were added.
    std::vector<std::string> keysOfFullPath(std::string_view path) const;

private:
    using Entries = std::map<std::string, std::string>;

    std::pair<Entries::const_iterator, Entries::const_iterator> below(const std::string& key) const;

    Entries entries;
    std::vector<std::string> folderPrefixes;  // each added folder's own path as a key, plus "/"
};

// Whether `path` is `folder` or lies in it, once every link has been followed.
bool liesWithin(const std::filesystem::path& path, const std::filesystem::path& folder);
