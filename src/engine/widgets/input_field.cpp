/*
 * Edits one line of text from the keyboard and keeps the label and caret in step with it.
 * WidgetEvents drives an edit: it calls BeginEdit when the field gets the focus, ReadKeys while it
 * holds it and EndEdit when it loses it, so code here ends an edit by clearing the focus. Typing
 * and erasing go through Replace, which checks the result, stores it and announces it. The cursor
 * is a byte offset and has to fall between whole UTF-8 characters.
 */
#include "engine/widgets/input_field.h"

#include <algorithm>

#include "engine/draw/text.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/widgets/widget_events.h"
#include "platform/utf8.h"

namespace frelbix {
namespace {

constexpr float kCaretWidth = 2;
constexpr float kSelectionAlpha = 0.35f;

bool IsShortcutHeld() {
    return Input::Held(Key::Control) || Input::Held(Key::Command);
}

}  // namespace

void InputField::SetText(std::string newText) {
    if (newText == text) return;
    SetTextSilently(newText);
    onValueChanged.Emit(newText);
}

void InputField::SetTextSilently(std::string newText) {
    text = std::move(newText);
    if (label) label->text = text;
    cursor = text.size();
    ShowCaret();
}

void InputField::Focus() {
    WidgetEvents::Current().SetFocus(this);
}

void InputField::OnDisable() {
    // Without the test, disabling an idle field would take the focus from whichever field is being
    // edited.
    if (isEditing) WidgetEvents::Current().SetFocus(nullptr);
}

void InputField::BeginEdit() {
    isEditing = true;
    textBeforeEdit = text;
    cursor = text.size();
    isAllSelected = true;
    ShowCaret();
}

void InputField::EndEdit() {
    isEditing = false;
    ShowCaret();
    // A field that goes away with its screen was not finished by the user.
    if (IsRunning()) onEndEdit.Emit(std::string(text));
}

void InputField::ReadKeys() {
    const std::string& typed = Input::TypedText();
    // Characters go in one at a time, so a refused one doesn't spoil the rest: typing "1a2" into
    // an empty Integer field leaves "12".
    for (std::size_t at = 0; at < typed.size() && !IsShortcutHeld(); at = Utf8::Next(typed, at)) {
        Replace(cursor, cursor, std::string_view(typed).substr(at, Utf8::Next(typed, at) - at));
    }
    if (Input::PressedOrRepeated(Key::Backspace)) Replace(Utf8::Previous(text, cursor), cursor, "");
    if (Input::PressedOrRepeated(Key::Delete)) Replace(cursor, Utf8::Next(text, cursor), "");
    if (Input::PressedOrRepeated(Key::Left)) MoveCursor(isAllSelected ? 0 : Utf8::Previous(text, cursor));
    if (Input::PressedOrRepeated(Key::Right)) MoveCursor(Utf8::Next(text, cursor));
    if (Input::Pressed(Key::Home)) MoveCursor(0);
    if (Input::Pressed(Key::End)) MoveCursor(text.size());
    if (Input::Pressed(Key::A) && IsShortcutHeld()) {
        isAllSelected = true;
        ShowCaret();
    }

    // The old text returns before the focus goes, so onEndEdit reports the restored text.
    if (Input::Pressed(Key::Escape)) SetText(textBeforeEdit);
    if (Input::Pressed(Key::Escape) || IsReturnPressed()) {
        WidgetEvents::Current().SetFocus(nullptr);
    }
}

void InputField::MoveCursor(std::size_t to) {
    cursor = to;
    isAllSelected = false;
    ShowCaret();
}

void InputField::Replace(std::size_t from, std::size_t to, std::string_view with) {
    if (isAllSelected) {
        from = 0;
        to = text.size();
    }
    const std::string edited = std::string(text).replace(from, to - from, with);
    // Erasing is always allowed, or a text that was set from code could never be corrected.
    if (with.empty() ? edited == text : !Accepts(edited)) return;
    SetTextSilently(edited);
    // SetTextSilently has put the cursor at the end, so it is moved back here: a "5" typed at
    // cursor 1 of "12" gives "152" with the cursor at 2.
    MoveCursor(from + with.size());
    onValueChanged.Emit(edited);
}

// Half-typed numbers such as "-" or "." pass in a Decimal field, since they come up on the way to
// "-1" or ".5". It takes "-1.5" but not "1.2.3"; an Integer field takes no point.
bool InputField::Accepts(std::string_view candidate) const {
    if (Utf8::Length(candidate) > characterLimit) return false;
    if (content == Content::Any) return true;
    if (candidate.starts_with('-')) candidate.remove_prefix(1);
    const int pointsAllowed = content == Content::Decimal ? 1 : 0;
    return candidate.find_first_not_of("0123456789.") == std::string_view::npos &&
           std::ranges::count(candidate, '.') <= pointsAllowed;
}

void InputField::ShowCaret() const {
    if (!caret || !label) return;
    caret->SetActive(isEditing);
    if (!isEditing) return;
    const bool showsSelection = isAllSelected && !text.empty();
    const float left = label->node->localPosition.x + label->node->LocalRect().min.x;
    caret->localPosition.x = showsSelection ? left : left + label->WidthOf(text.substr(0, cursor));
    caret->size.x = showsSelection ? label->WidthOf(text) : kCaretWidth;
    caret->tint.a = showsSelection ? kSelectionAlpha : 1;
}

bool IsReturnPressed() {
    return Input::Pressed(Key::Return) || Input::Pressed(Key::KeypadEnter);
}

}  // namespace frelbix
