// The popup that asks an adult for the manager's password. A wrong one leaves it open.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/TextField.h"
#include "toolkit/PopupBase.h"

class PasswordPrompt : public PopupBase {
public:
    struct Request {
        std::string placeholder;
        std::string confirmTitle;
        std::function<void()> onAccepted;  // runs when the prompt has gone
    };

    static void showOver(Node& screen, Request request);

    void init(Node* screen, Request request);

private:
    void checkPassword();

    ui::TextField* field_ = nullptr;
    std::function<void()> onAccepted_;
};
