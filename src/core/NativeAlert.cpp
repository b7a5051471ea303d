/*
 * Asks the host for a dialog and matches the later dismissal with its callback. showWithCallback
 * stores tag and callback under the ID that the host returns; alertDidDismiss looks that ID up,
 * runs the callback and then removes the entry.
 */
#include "core/NativeAlert.h"

#include <unordered_map>

#include "base/Log.h"
#include "base/Singleton.h"
#include "host/Host.h"

namespace {

using ButtonType = NativeAlert::ButtonType;

struct OpenAlerts {
    struct Waiting {
        int tag;
        NativeAlert::Callback callback;
    };

    std::unordered_map<std::string, Waiting> byID;
};

ButtonType buttonAt(int index) {
    if (index == AlertRequest::kFirstButton) return ButtonType::Positive;
    return index == AlertRequest::kSecondButton ? ButtonType::Negative : ButtonType::Other;
}

}  // namespace

void NativeAlert::show(Text title, Text message, Text buttonText) {
    showWithCallback(title, message, buttonText, "", "", 0, nullptr);
}

void NativeAlert::showWithCallback(Text title, Text message, Text firstButton, Text secondButton,
                                   Text thirdButton, int tag, Callback callback) {
    setAlertDismissHandler(alertDidDismiss);
    const std::string alertID =
        host().showNativeAlert({title, message, firstButton, secondButton, thirdButton});
    // Without an ID no dismissal could be matched, so the callback is dropped uncalled.
    if (alertID.empty()) return;
    logInfo("nativeAlert showing {}", alertID);
    if (callback) singleton<OpenAlerts>().byID[alertID] = {tag, std::move(callback)};
}

void NativeAlert::alertDidDismiss(Text alertID, int buttonIndex) {
    auto& alerts = singleton<OpenAlerts>().byID;
    const auto found = alerts.find(alertID);
    if (found == alerts.end()) {
        logInfo("nativeAlert alertDidDismiss NO CALLBACK");
        return;
    }
    // A copy, so the callback outlives its entry if the map changes while it runs.
    const auto [tag, callback] = found->second;
    const ButtonType button = buttonAt(buttonIndex);
    logInfo("nativeAlert alertDidDismiss {} ({}) with {}", tag, alertID, int(button));
    callback(tag, button);
    // Erased by ID because a callback that shows another alert may rehash the map and invalidate
    // `found`.
    alerts.erase(alertID);
}
