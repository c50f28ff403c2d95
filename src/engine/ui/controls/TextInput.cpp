/*
 * Edits a text for the one field that holds the keyboard, which all fields share through
 * `focused`. That field handles the frame's input events; typing, deleting, pasting and SetText
 * all end in Replace, which filters, cuts to the limit, moves the cursor and reports. What an
 * input method has not settled yet stays apart in `composing`, shown at the cursor but not part of
 * the text. ShowText has to follow each change of text, cursor or composition, as it also places
 * the caret.
 */
#include "engine/ui/controls/TextInput.h"

#include "engine/core/files/Theme.h"
#include "engine/core/time/Time.h"
#include "engine/os/Clipboard.h"
#include "engine/os/Input.h"
#include "engine/os/Window.h"
#include "engine/scene/Register.h"
#include "engine/text/Markup.h"
#include "engine/ui/Text.h"
#include "engine/ui/input/Pointers.h"

REGISTER(TextInput);

void TextInput::SetText(std::string_view value) {
    Replace(0, CharacterCount(text), value);
}

void TextInput::Focus() {
    if (focused == this || !IsRunning()) {
        return;
    }
    if (focused) {
        // This has to come before `focused` changes, since Blur does nothing for a field that is
        // not the focused one.
        focused->Blur();
    }
    focused = this;
    cursor = CharacterCount(text);
    const Rect& area = *GetRect();
    Window::BeginTextInput(area.ToScreen(area.LocalBounds().Min), area.ToScreen(area.LocalBounds().Max));
    Pointers::Pressed.Join(this, [this](const Ref<Node>& pressed) {
        if (!pressed || !pressed->IsWithin(GetNode())) {
            Blur();
        }
    });
    ShowText();
}

void TextInput::Blur() {
    if (focused != this) {
        return;
    }
    // Cleared before Finish runs, so that its listeners find the keyboard free and a second Blur
    // does nothing.
    focused = nullptr;
    composing = {};
    Window::EndTextInput();
    Pointers::Pressed.Leave(this);
    ShowText();
    if (IsRunning()) {
        Finish({text});
    }
}

void TextInput::OnTap(const Pointer& pointer) {
    if (!Interactable()) {
        return;
    }
    // Only a tap on the field that already has the keyboard moves the cursor; the tap that focuses
    // it leaves the cursor at the end.
    if (focused == this && composing.Text.empty()) {
        cursor = std::min(Shown->CharacterAt(Shown->GetRect()->FromScreen(pointer.Position)), CharacterCount(text));
        ShowText();
    }
    Focus();
}

void TextInput::OnCreate() {
    ShowText();
}

void TextInput::OnFrame() {
    constexpr float BlinkPeriod = 1;
    for (const InputEvent& event : Input::Events()) {
        // Asked for each event, because one of them, such as Return, may take the keyboard away
        // from the field.
        if (focused == this) {
            Handle(event);
        }
    }
    // Visible for the first half of each second since the last edit, so the caret stays on during
    // steady typing.
    Caret->GetNode()->SetActive(focused == this && Wrap(Time::UnscaledNow() - lastEdit, BlinkPeriod) < BlinkPeriod / 2);
}

void TextInput::OnDisable() {
    Control::OnDisable();
    Blur();
}

void TextInput::Handle(const InputEvent& event) {
    if (const auto* typed = std::get_if<TextEvent>(&event)) {
        composing = {};
        Type(typed->Text);
    } else if (const auto* composition = std::get_if<CompositionEvent>(&event)) {
        composing = *composition;
        ShowText();
    } else if (const auto* key = std::get_if<KeyEvent>(&event);
               key != nullptr && key->IsDown && composing.Text.empty()) {
        // While a composition is open its keys belong to the input method; Backspace would
        // otherwise delete settled text.
        OnKey(*key);
    }
}

void TextInput::OnKey(const KeyEvent& key) {
    const size_t length = CharacterCount(text);
    const bool isReturn = key.Key == "Return" || key.Key == "Keypad Enter";
    if (isReturn && Multiline) {
        Type("\n");
    } else if (isReturn) {
        Submit({text});
        // A copy, so that a listener that changes the text does not alter what later listeners
        // get.
        Submitted.Raise(std::string(text));
        Blur();
    } else if (key.Key == "Backspace" && cursor > 0) {
        Replace(cursor - 1, 1, "");
    } else if (key.Key == "Delete") {
        // At the end of the text this removes nothing, since erasing from there is allowed and
        // cuts its count short.
        Replace(cursor, 1, "");
    } else if (key.Key == "V" && key.Control) {
        Type(Clipboard::Text());
    } else if (key.Key == "Left" && cursor > 0) {
        --cursor;
    } else if (key.Key == "Right" && cursor < length) {
        ++cursor;
    } else if (key.Key == "Home" || key.Key == "End") {
        cursor = key.Key == "Home" ? 0 : length;
    }
    ShowText();
}

void TextInput::Type(std::string_view typed) {
    if (Replace(cursor, 0, typed)) {
        Overflowed.Raise(Limit);
    }
}

bool TextInput::Replace(size_t first, size_t count, std::string_view typed) {
    // The old characters go first and so make room for new ones. With a limit of 5, typing "xyz"
    // at 2 in "abcd" leaves room for one: the text becomes "abxcd", the cursor 3, and the result
    // is true.
    std::u32string characters = DecodeUtf8(text).erase(first, count);
    std::u32string added = DecodeUtf8(Markup::Plain(Markup::Literal(typed)));
    // Refused characters are dropped before the limit applies, so they neither take up room nor
    // count as overflow.
    std::erase_if(added, [this](char32_t code) { return !Accepts(code); });
    const size_t room =
        Limit > 0 ? static_cast<size_t>(std::max(Limit - static_cast<int>(characters.size()), 0)) : added.size();
    const bool isCut = added.size() > room;
    added.resize(std::min(added.size(), room));
    cursor = first + added.size();
    const std::string before = std::exchange(text, EncodeUtf8(characters.insert(first, added)));
    ShowText();
    if (text != before) {
        Change({text});
        Changed.Raise(std::string(text));
    }
    return isCut;
}

bool TextInput::Accepts(char32_t code) const {
    if (DigitsOnly) {
        return code >= U'0' && code <= U'9';
    }
    // Control characters such as tabs and carriage returns are refused; a line feed passes only in
    // a field of several lines.
    return code >= U' ' || (code == U'\n' && Multiline);
}

void TextInput::ShowText() {
    const std::string before = FirstCharacters(text, cursor);
    const std::string pending =
        composing.Text.empty()
            ? ""
            : fmt::format("<color={}>{}</color>", Theme::GetColor("primary").ToHex(), Markup::Literal(composing.Text));
    // `before` is cut by characters, but its size is in bytes, which is what substr needs to find
    // the rest.
    Shown->SetText(Markup::Literal(before) + pending + Markup::Literal(text.substr(before.size())));
    if (Placeholder) {
        Placeholder->SetActive(text.empty() && composing.Text.empty());
    }
    lastEdit = Time::UnscaledNow();

    // The pending text starts at the cursor, so the input method's own cursor adds to it. Without
    // the keyboard the caret goes to 0, which scrolls the field back to its start.
    const Bounds caret = Shown->CaretAt(focused == this ? cursor + std::max(composing.Cursor, 0) : 0);
    Caret->SetHeight(caret.Size().y);
    Caret->SetLocalPosition(caret.Center());
    KeepCaretInView(caret);
}

void TextInput::KeepCaretInView(const Bounds& caret) const {
    const Ref<Rect> line = Shown->GetRect();
    const Bounds window = line->GetNode()->Parent()->Get<Rect>()->LocalBounds();
    // Back to the resting place first, so that the overshoot is measured from there and not from
    // the last shift.
    line->SetAnchoredPosition(Vec2(0));
    const Vec2 origin = line->LocalPosition();
    const float pastRight = origin.x + caret.Max.x + Caret->Width() - window.Max.x;
    const float pastBottom = window.Min.y - (origin.y + caret.Min.y);
    line->SetAnchoredPosition(Multiline ? Vec2(0, std::max(pastBottom, 0.0F)) : Vec2(-std::max(pastRight, 0.0F), 0));
}
