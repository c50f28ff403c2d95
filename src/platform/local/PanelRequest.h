#pragma once

#include <string>
#include <vector>

/// What a stand-in of the platform wants to show the player. The local adapter includes this too, so it holds no code.
/// `Title`, `Text`, `InputHint` and the buttons' labels may hold "[[keys]]"; the rest is shown as it stands.
struct PanelRequest {
    struct Option {
        std::string Label;
        /// What the answer carries. Closing the panel answers with the empty text.
        std::string Value;
        /// A remark beside an entry; it may hold keys.
        std::string Note;
    };

    std::string Title;
    /// A sprite's name.
    std::string Icon;
    std::string Text;
    /// A line that stands out, such as a name or an amount.
    std::string Detail;
    /// A long text, which scrolls.
    std::string Page;
    /// A list to pick from.
    std::vector<Option> Entries;
    /// With one, the panel has a field to type into.
    std::string InputHint;
    int InputLimit = 0;
    /// The button that goes ahead, and answers `Confirmed`; none if empty.
    std::string Confirm;
    /// The button that closes the panel; none if empty.
    std::string Cancel;

    static constexpr const char* Confirmed = "confirmed";
};
