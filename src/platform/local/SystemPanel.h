#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "platform/local/PanelRequest.h"

class Button;
class Image;
class Rect;
class Text;
class TextInput;

/// What a phone would show over the game: a login, a payment page, a question. It appears inside the game's window,
/// because a second window would take the focus, and it outlives the scenes. The frontmost has the back key to itself.
class SystemPanel : public Component {
public:
    /// Gets the value that was chosen, empty if the panel was closed, and what was typed.
    using Answer = Callback<const std::string&, const std::string&>;

    static Ref<SystemPanel> Show(const PanelRequest& request, Answer onAnswer);

    /// Raised as one opens, before it is first drawn, with the shade that holds its frame: the screen that it shows
    /// over may stand the frame as one of its own dialogs. Else it stands in the middle of the window.
    static inline Signal<const Ref<Node>&> Opened;
    /// The name of its frame, below the shade.
    static constexpr std::string_view Frame = "Panel";

    static bool IsAnyOpen();

    /// The view in which the text of a page scrolls, where the panel shows one.
    Ref<Rect> PageViewOf() const;

    /// Keeps the confirming button unusable, and counts down on it.
    void HoldConfirm(int seconds);

    void OnConfirm();
    void Close() { Choose(""); }

private:
    REFLECT(SystemPanel, Component,
            Fields(Title, Icon, Message, Detail, PageView, Page, EntryView, EntryRow, Field, Confirm, Cancel),
            Actions(OnConfirm, Close, RefreshConfirm));

    void Fill(const PanelRequest& request);
    /// A page shorter than its view leaves no room below it: the view shrinks to the page.
    void FitPage();
    void AddEntry(const PanelRequest::Option& entry);
    void RefreshConfirm();
    void Choose(const std::string& value);
    Task<> ICountDown();

    Ref<Text> Title;
    Ref<Image> Icon;
    Ref<Text> Message;
    Ref<Text> Detail;
    Ref<Node> PageView;
    Ref<Text> Page;
    Ref<Node> EntryView;
    Ref<Node> EntryRow;
    Ref<TextInput> Field;
    Ref<Button> Confirm;
    Ref<Button> Cancel;

    Answer answer;
    int secondsHeld = 0;
};
