/*
 * Holds the host in use and the alert handler together in one HostState singleton, and works out
 * the manager settings from the environment. host() hands out what setHost() stored last, while
 * the report of a closed alert goes the other way, through the scheduler to the handler. Each
 * setting is checked separately, so one bad variable leaves the other in force.
 */
#include "host/Host.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "base/Log.h"
#include "base/Singleton.h"
#include "engine/Scheduler.h"

namespace {

constexpr const char* kDefaultManagerPassword = "9713";
constexpr const char* kDefaultManagerTaps = "llllrrrr";

struct HostState {
    std::shared_ptr<Host> host = std::make_shared<Host>();
    AlertDismissHandler alertDismissHandler;
};

constexpr std::size_t kPasswordLength = 4;
constexpr std::size_t kTapCount = 8;

bool isPassword(std::string_view text) {
    return text.size() == kPasswordLength &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool isTapSequence(std::string_view text) {
    return text.size() == kTapCount &&
           std::ranges::all_of(text, [](char c) { return c == 'l' || c == 'r'; });
}

// The environment's value, or the default when it has none. A value that no adult could enter
// would lock them out, so it is reported, without the value, and the default serves.
std::string setting(const char* variable, const char* fallback, bool (*fits)(std::string_view),
                    std::string_view form) {
    const char* value = std::getenv(variable);
    // Only an unset variable falls back in silence. One that is set but empty has size 0, fails
    // `fits` and is reported.
    if (!value) return fallback;
    if (fits(value)) return value;
    logWarningOnce("{} must be {}; the default is used", variable, form);
    return fallback;
}

}  // namespace

ManagerSettings Host::managerSettings() {
    return {.password = setting("TARSA_MANAGER_PASSWORD", kDefaultManagerPassword, isPassword,
                                "four decimal digits"),
            .tapSequence = setting("TARSA_MANAGER_TAPS", kDefaultManagerTaps, isTapSequence,
                                   "eight taps, each l or r")};
}

Host& host() {
    return *singleton<HostState>().host;
}

void setHost(std::shared_ptr<Host> replacement) {
    // Null puts a plain Host back, so that host() has an object to dereference.
    singleton<HostState>().host = replacement ? std::move(replacement) : std::make_shared<Host>();
}

void setAlertDismissHandler(AlertDismissHandler handler) {
    singleton<HostState>().alertDismissHandler = std::move(handler);
}

void reportAlertDismissed(const std::string& alertID, int buttonIndex) {
    // A copy, so that a handler which sets another one while it runs does not destroy itself.
    const AlertDismissHandler handler = singleton<HostState>().alertDismissHandler;
    if (handler) scheduler().receive([&] { handler(alertID, buttonIndex); });
}
