/*
 * Reads JSON into a value, and turns both parse failures and wrongly typed values into reports on
 * the file.
 */
#include "toolkit/JsonFile.h"

#include <json/reader.h>

#include "engine/Files.h"

namespace {

bool parse(const std::string& text, Json::Value& value) {
    try {
        return Json::Reader().parse(text, value);
    } catch (const Json::Exception&) {
        return false;  // nested too deeply
    }
}

}  // namespace

// Returns the error instead of throwing it, so the caller must write `throw`.
ContentError zavedorovu::wrongTypeIn(const std::string& path, const Json::Exception& fault) {
    const std::string cause = fmt::format("a value is of the wrong type ({})", fault.what());
    files::reportMissing(path, cause);
    return ContentError("{}: {}", path, cause);
}

bool zavedorovu::jsonFromFile(const std::string& path, Json::Value& value) {
    value = Json::nullValue;
    const std::string text = files::read(path);
    if (parse(text, value)) return true;
    // A file that does not exist is not called malformed here.
    if (files::exists(path)) files::reportMissing(path, "it is not JSON");
    return false;
}
