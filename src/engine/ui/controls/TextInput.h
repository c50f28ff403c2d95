#pragma once

#include "engine/core/Signal.h"
#include "engine/os/InputEvent.h"
#include "engine/scene/ActionCall.h"
#include "engine/ui/controls/Control.h"

class Text;

/// A field to type in, with the keyboard or an input method. What is typed shows literally.
class TextInput : public Control {
public:
    /// The field that has the keyboard, if any.
    static Ref<TextInput> Focused() { return focused; }

    const std::string& GetText() const { return text; }
    /// Keeps to the field's limits, and reports a change just as typing does.
    void SetText(std::string_view value);

    void Focus();
    void Blur();

    /// The most characters that it takes; 0 for no limit.
    int Limit = 0;
    bool DigitsOnly = false;
    /// Return then starts a new line.
    bool Multiline = false;

    /// All get the text: at every change, when Return is pressed, and when the field loses the keyboard.
    ActionCall Change;
    ActionCall Submit;
    ActionCall Finish;
    Signal<const std::string&> Changed;
    Signal<const std::string&> Submitted;
    /// Whatever field it is: the player typed or pasted more than its limit takes, and the rest was dropped. Gives the
    /// limit.
    static inline Signal<int> Overflowed;

    void OnTap(const Pointer& pointer) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    REFLECT(TextInput, Control, Fields(text, Limit, DigitsOnly, Multiline, Change, Submit, Finish, Shown, Caret),
            Optional(Placeholder));

    void Handle(const InputEvent& event);
    void OnKey(const KeyEvent& key);
    /// Puts what the player typed at the cursor, and says so when the limit drops some of it.
    void Type(std::string_view typed);
    /// Replaces `count` characters from `first` on with as much of `typed` as the field takes, and tells whether the
    /// limit dropped any of it.
    bool Replace(size_t first, size_t count, std::string_view typed);
    bool Accepts(char32_t code) const;
    void ShowText();
    void KeepCaretInView(const Bounds& caret) const;

    static inline Ref<TextInput> focused;

    /// Its parent is the window through which it shows, and the caret is its child.
    Ref<Text> Shown;
    Ref<Rect> Caret;
    Ref<Node> Placeholder;
    std::string text;
    /// In characters.
    size_t cursor = 0;
    CompositionEvent composing;
    float lastEdit = 0;
};
