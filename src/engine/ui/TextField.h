// One line of text that the keyboard types into once it has been tapped. It is as large as its text
// or its placeholder. `EditBox` is the same in a box of a fixed size.
#pragma once

#include <string>

#include "engine/Input.h"
#include "engine/Label.h"
#include "engine/ui/Widget.h"

namespace ui {

struct TextFieldOptions {
    std::string placeholder;
    TextStyle style;
    int maxLength = 0;  // in characters; 0 is no limit
    bool digitsOnly = false;
    bool masked = false;  // shows a dot for each character
};

class TextField : public Widget, private TextReceiver {
public:
    using Widget::create;
    static Ref<TextField> create(TextFieldOptions options);

    explicit TextField(TextFieldOptions options);
    ~TextField() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);

    bool isEditing() const;
    void startEditing();
    void stopEditing() override;
    void setOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }
    // At the return key, at a tap elsewhere, and when another field takes the keyboard.
    void setOnEditingEnded(std::function<void()> handler) { onEditingEnded_ = std::move(handler); }
    // With one, the return key runs it in place of ending the editing, and the field keeps the
    // keyboard: a field that holds one answer sends it at the return key, as at its button.
    void setOnReturn(std::function<void()> handler) { onReturn_ = std::move(handler); }

protected:
    bool touchBegan(const Touch& touch) override;
    void onExit() override;
    virtual Size sizeAround(Size text) const { return text; }
    void showText();

private:
    void insertText(const std::string& text) override;
    void editKey(Key key) override;
    void changeTo(std::string text);

    TextFieldOptions options_;
    std::string text_;
    Ref<Label> label_;
    std::function<void()> onChange_;
    std::function<void()> onEditingEnded_;
    std::function<void()> onReturn_;
};

class EditBox : public TextField {
public:
    using Widget::create;
    static Ref<EditBox> create(Size size, TextFieldOptions options);

    EditBox(Size size, TextFieldOptions options);

private:
    Size sizeAround(Size) const override { return size_; }

    Size size_;
};

}  // namespace ui
