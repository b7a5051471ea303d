// A dialog of the host's platform. It does not stall the app: the callback runs later, on the main
// thread, when the host reports that the dialog has closed.
#pragma once

#include <functional>
#include <string>

class NativeAlert {
public:
    using Text = const std::string&;

    enum class ButtonType { Negative = -1, Other = 0, Positive = 1 };
    using Callback = std::function<void(int tag, ButtonType button)>;

    static void show(Text title, Text message, Text buttonText = "OK");
    // An empty text leaves its button out.
    static void showWithCallback(Text title, Text message, Text firstButton, Text secondButton,
                                 Text thirdButton, int tag, Callback callback);

    static void alertDidDismiss(Text alertID, int buttonIndex);
};
