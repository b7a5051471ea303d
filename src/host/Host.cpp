#include "host/Host.h"

#include <cstdlib>

#include "base/Singleton.h"

namespace {

constexpr const char* kDefaultManagerPassword = "9713";
constexpr const char* kDefaultManagerTaps = "llllrrrr";

struct HostState {
    std::shared_ptr<Host> host = std::make_shared<Host>();
    AlertDismissHandler alertDismissHandler;
};

std::string setting(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    return value && *value ? value : fallback;
}

}  // namespace

ManagerSettings Host::managerSettings() {
    return {.password = setting("TARSA_MANAGER_PASSWORD", kDefaultManagerPassword),
            .tapSequence = setting("TARSA_MANAGER_TAPS", kDefaultManagerTaps)};
}

Host& host() {
    return *singleton<HostState>().host;
}

void setHost(std::shared_ptr<Host> replacement) {
    singleton<HostState>().host = replacement ? std::move(replacement) : std::make_shared<Host>();
}

void setAlertDismissHandler(AlertDismissHandler handler) {
    singleton<HostState>().alertDismissHandler = std::move(handler);
}

void reportAlertDismissed(const std::string& alertID, int buttonIndex) {
    const AlertDismissHandler handler = singleton<HostState>().alertDismissHandler;
    if (handler) handler(alertID, buttonIndex);
}
