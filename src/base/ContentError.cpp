#include "base/ContentError.h"

#include "base/Log.h"

void reportSkippedRow(std::string_view file, int line, std::string_view cause) {
    logWarning("{}:{}: {}", file, line, cause);
}
