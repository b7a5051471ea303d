// Reads a JSON file of the pack. Comments are allowed in it.
#pragma once

#include <json/value.h>

#include <string>

namespace zavedorovu {

// False when the file is missing or malformed, which is reported; `value` then holds what could
// be read.
bool jsonFromFile(const std::string& path, Json::Value& value);

}  // namespace zavedorovu
