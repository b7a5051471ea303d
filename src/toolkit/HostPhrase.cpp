/*
 * Picks the text by comparing the host's language code exactly, so a code such as "en-US" yields
 * `other`.
 */
#include "toolkit/HostPhrase.h"

#include "locale/LanguageManager.h"

std::string HostPhrase::text() const {
    const std::string& code = LanguageManager::getInstance().languageCode;
    if (code == "en") return en;
    if (code == "hi") return hi;
    if (code == "ur") return ur;
    if (code == "bn") return bn;
    if (code == "sw") return sw;
    return other;
}
