#include "toolkit/JsonFile.h"

#include <json/reader.h>

#include "engine/Files.h"

bool zavedorovu::jsonFromFile(const std::string& path, Json::Value& value) {
    value = Json::nullValue;
    return Json::Reader().parse(files::read(path), value);
}
