// One line of editable text. Gaining the focus selects all of it, so that typing replaces what was there. Return,
// Escape (which brings the old text back) and losing the focus end the edit.
#pragma once

#include "engine/widgets/widget.h"

namespace frelbix {

class Text;

class InputField : public Widget {
public:
    enum class Content { Any, Integer, Decimal };

    explicit InputField(Content content = Content::Any) : content(content) {}

    // What may be typed; SetText is not held to it.
    Content content;
    std::size_t characterLimit = 64;

    // Children of the node; each may be none. The label is left-aligned; the caret also shows the selection, and its
    // pivot is its left edge.
    Ref<Text> label;
    Ref<Node> caret;

    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    const std::string& Value() const { return text; }
    // Fires the change event only when the text differs.
    void SetText(std::string newText);
    void SetTextSilently(std::string newText);

    void Focus();

    std::string_view Kind() const override { return "input"; }
    std::string Caption() const override { return text; }

protected:
    void OnDisable() override;

private:
    friend class WidgetEvents;

    void BeginEdit();
    void EndEdit();
    void ReadKeys();
    void MoveCursor(std::size_t to);
    void Replace(std::size_t from, std::size_t to, std::string_view with);
    bool Accepts(std::string_view candidate) const;
    void ShowCaret() const;

    std::string text;
    std::string textBeforeEdit;
    std::size_t cursor = 0;  // in bytes
    bool isEditing = false;
    bool isAllSelected = false;
};

// Either Return key, in this frame. It tells an edit that was confirmed from one that was left.
bool IsReturnPressed();

}  // namespace frelbix
