/*
 * Passes a notice to the handler kept in a singleton if one is set, and otherwise to the dialog,
 * which takes the title first.
 */
#include "engine/MessageBox.h"

#include "base/Singleton.h"
#include "engine/ui/Dialog.h"

namespace {

struct Replacement {
    MessageBoxHandler handler;
};

}  // namespace

void showMessageBox(const std::string& message, const std::string& title) {
    if (const auto& handler = singleton<Replacement>().handler) return handler(message, title);
    ui::showDialog(title, message);
}

void setMessageBoxHandler(MessageBoxHandler handler) {
    singleton<Replacement>().handler = std::move(handler);
}
