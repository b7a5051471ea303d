// A folder of a test's own, removed with all it holds when the test ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class TempFolder {
public:
    TempFolder() : path(std::filesystem::temp_directory_path() / "tarsa-XXXXXX") {
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string operator/(const std::string& name) const { return path + '/' + name; }

    // Makes a file, and the folders on its way; answers its full path.
    std::string write(const std::string& name, const std::string& bytes = {}) const {
        const std::filesystem::path file = *this / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    // A file's bytes; empty when it is not there.
    std::string read(const std::string& name) const {
        std::ostringstream bytes;
        bytes << std::ifstream(*this / name, std::ios::binary).rdbuf();
        return bytes.str();
    }

    std::string path;
};
