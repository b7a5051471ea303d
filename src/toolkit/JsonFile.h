// Reads a JSON file of the pack. Comments are allowed in it.
#pragma once

#include <json/value.h>

#include <string>

#include "base/ContentError.h"

namespace zavedorovu {

// False when the file is missing or malformed, which is reported; `value` then holds what could
// be read.
bool jsonFromFile(const std::string& path, Json::Value& value);

// Reports the file as damaged, and gives the error that ends the play.
ContentError wrongTypeIn(const std::string& path, const Json::Exception& fault);

// Runs `read` over values of the JSON file at `path`, which it takes for what they should be. One
// of another type is reported as damage of that file, and ends the play with a `ContentError`.
template <class Read>
auto readingJson(const std::string& path, Read&& read) -> decltype(read()) {
    try {
        return read();
    } catch (const Json::Exception& fault) {
        throw wrongTypeIn(path, fault);
    }
}

}  // namespace zavedorovu
