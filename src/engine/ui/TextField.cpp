/*
 * Keeps a line of text and the label that shows it in step. What the keyboard sends arrives in
 * `insertText` or `editKey` and goes through `changeTo` and `setText` to `showText`, which writes
 * the label and sizes the field around it. Whether the field is being edited is not stored here
 * but read from `input()`, so starting and stopping set the receiver first and redraw afterwards,
 * or the caret would be wrong.
 */
#include "engine/ui/TextField.h"

#include <algorithm>

#include "base/Singleton.h"

namespace ui {
namespace {

constexpr int kPlaceholderOpacity =
    180;  // at 4.5:1 for ink on white, still paler than what is typed
constexpr char kMask[] = "•";
constexpr char kCaret[] = "|";

// In UTF-8 the bytes after a character's first one have the form 10xxxxxx. The dot of the mask is
// the bytes E2 80 A2, of which only E2 counts.
bool startsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

int characterCount(const std::string& text) {
    return std::ranges::count_if(text, startsCharacter);
}

std::string withoutLastCharacter(std::string text) {
    while (!text.empty() && !startsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
    return text;
}

std::string masked(const std::string& text) {
    std::string dots;
    for (int i = characterCount(text); i > 0; --i) dots += kMask;
    return dots;
}

}  // namespace

Ref<TextField> TextField::create(TextFieldOptions options) {
    return create<TextField>(std::move(options));
}

TextField::TextField(TextFieldOptions options)
    : options_(std::move(options)), label_(Label::create({}, options_.style)) {
    add(label_, {.anchor = Anchor::MiddleLeft});
    setTouchEnabled(true);
    showText();
}

TextField::~TextField() {
    // A destroyed field must not stay the receiver. This does not go through `stopEditing`, so no
    // handler runs from the destructor.
    Input* keyboard = existingSingleton<Input>();
    if (keyboard && keyboard->textReceiver() == this) keyboard->setTextReceiver(nullptr);
}

void TextField::setText(std::string text) {
    text_ = std::move(text);
    showText();
}

bool TextField::isEditing() const {
    return input().textReceiver() == this;
}

void TextField::startEditing() {
    input().setTextReceiver(this);
    showText();
}

void TextField::stopEditing() {
    if (!isEditing()) return;
    input().setTextReceiver(nullptr);
    showText();
    if (const auto handler = onEditingEnded_) handler();
}

bool TextField::touchBegan(const Touch& touch) {
    if (!accepts(touch.location)) {
        stopEditing();
        return false;
    }
    startEditing();
    return Widget::touchBegan(touch);
}

void TextField::onExit() {
    stopEditing();
}

void TextField::showText() {
    const std::string typed = options_.masked ? masked(text_) : text_;
    // An empty field still says what it asks for while it takes the keys, after the caret.
    const bool showsPlaceholder = text_.empty() && !options_.placeholder.empty();
    const std::string caret = isEditing() ? kCaret : "";
    label_->setText(showsPlaceholder ? caret + options_.placeholder : typed + caret);
    label_->setOpacity(showsPlaceholder ? kPlaceholderOpacity : kOpaque);

    // Never narrower than the placeholder, so that a short text is still easy to tap.
    const float leastWidth = measureText(options_.placeholder, options_.style).width;
    setContentSize(sizeAround({std::max(label_->width(), leastWidth), label_->height()}));
    label_->setY(height() / 2);
}

void TextField::insertText(const std::string& text) {
    const auto isDigit = [](char byte) { return '0' <= byte && byte <= '9'; };
    // One character that is no digit refuses the whole piece: "1a" adds nothing.
    if (options_.digitsOnly && !std::ranges::all_of(text, isDigit)) return;
    std::string longer = text_ + text;
    // Cuts from the end and counts characters, not bytes: with a limit of 3, "12" and then "345"
    // gives "123". In a full field the result equals the old text, so `changeTo` tells nobody.
    while (options_.maxLength > 0 && characterCount(longer) > options_.maxLength) {
        longer = withoutLastCharacter(std::move(longer));
    }
    changeTo(std::move(longer));
}

void TextField::editKey(Key key) {
    if (key == Key::Backspace) changeTo(withoutLastCharacter(text_));
    if (key != Key::Enter) return;
    if (const auto handler = onReturn_) {
        handler();
    } else {
        stopEditing();
    }
}

void TextField::changeTo(std::string text) {
    // Backspace in an empty field ends here. The handler hears of typed changes only, not of a
    // direct `setText`.
    if (text == text_) return;
    setText(std::move(text));
    if (const auto handler = onChange_) handler();
}

Ref<EditBox> EditBox::create(Size size, TextFieldOptions options) {
    return create<EditBox>(size, std::move(options));
}

EditBox::EditBox(Size size, TextFieldOptions options) : TextField(std::move(options)), size_(size) {
    // The base's constructor could not reach this class's `sizeAround`, so the size is worked out
    // again now that `size_` is set.
    showText();
}

}  // namespace ui
