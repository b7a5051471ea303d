#include "engine/storage/FileIndex.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {

char lowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string asPrefix(const std::string& key) {
    return key.empty() ? key : key + '/';
}

}  // namespace

bool liesWithin(const fs::path& path, const fs::path& folder) {
    std::error_code pathError;
    std::error_code folderError;
    const std::string realPath = fs::canonical(path, pathError) / "";
    const std::string realFolder = fs::canonical(folder, folderError) / "";
    return !pathError && !folderError && realPath.starts_with(realFolder);
}

std::optional<std::string> FileIndex::keyOf(std::string_view path) {
    std::string key;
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
    std::error_code error;
    fs::recursive_directory_iterator walk(top, fs::directory_options::skip_permission_denied,
                                          error);
    if (error) return;

    folderPrefixes.push_back(asPrefix(keyOf(top).value_or("")));
    entries.try_emplace("", top);
    for (; walk != fs::end(walk); walk.increment(error)) {
        const std::string& path = walk->path().native();
        if (walk->is_symlink(error) && !liesWithin(path, folder)) continue;

        const std::string key = *keyOf(std::string_view(path).substr(top.size()));
        if (walk->is_directory(error)) {
            entries.try_emplace(key, path + '/');
        } else if (walk->is_regular_file(error)) {
            entries.insert_or_assign(key, path);
        }
    }
}

auto FileIndex::below(const std::string& key) const
    -> std::pair<Entries::const_iterator, Entries::const_iterator> {
    if (key.empty()) return {entries.upper_bound(key), entries.end()};
    constexpr char kAfterSlash = '/' + 1;
    return {entries.lower_bound(key + '/'), entries.lower_bound(key + kAfterSlash)};
}

void FileIndex::remove(const std::string& key) {
    const auto [first, last] = below(key);
    entries.erase(first, last);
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
        if (entry->first.find('/', nameStart) == std::string::npos) paths.push_back(entry->second);
    }
    return paths;
}

std::vector<std::string> FileIndex::keysOfFullPath(std::string_view path) const {
    std::vector<std::string> keys;
    const auto whole = keyOf(path);
    for (const std::string& prefix : folderPrefixes) {
        if (whole && asPrefix(*whole).starts_with(prefix)) {
            keys.push_back(whole->substr(std::min(prefix.size(), whole->size())));
        }
    }
    return keys;
}
