// A notice for adults, shown above every scene until it is dismissed. The frames go on meanwhile.
#pragma once

#include <functional>
#include <string>

void showMessageBox(const std::string& message, const std::string& title);

// Takes the place of the dialog until the singletons are reset; null brings the dialog back.
using MessageBoxHandler = std::function<void(const std::string& message, const std::string& title)>;
void setMessageBoxHandler(MessageBoxHandler handler);
