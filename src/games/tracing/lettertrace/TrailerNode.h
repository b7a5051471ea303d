// What is shown between two letters: a request to choose, and a button with the coming letter.
#pragma once

#include <functional>
#include <string>

#include "base/Chain.h"
#include "engine/Node.h"

namespace zavedorovu::lettertrace {

class TrailerNode : public Node {
public:
    void init() { clear(); }
    void clear();

    Chain<std::string> NextButtonText;
    std::function<void()> OnNextButtonClicked;

private:
    void clearInternals();
    void updateNextLabel();
    void updateNextButton();
    void handleNextButtonTextValueUpdate(const std::string&) { updateNextButton(); }

    Node* nextLabel = nullptr;
    Node* nextButton = nullptr;
};

}  // namespace zavedorovu::lettertrace
