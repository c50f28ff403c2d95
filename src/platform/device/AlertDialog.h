#pragma once

#include "engine/core/Callback.h"

#include <optional>
#include <string>

/// What a button of an alert does.
using DialogOnClickListener = Callback<>;

/// The system's own alert, for where the game's dialogs are not at hand. Set a title, a message and a positive button,
/// perhaps a negative one, and then call `create` and `show`.
class AlertDialog {
public:
    void setTitle(const std::string& text) { title = text; }
    void setMessage(const std::string& text) { message = text; }
    void setPositiveButton(const std::string& name, DialogOnClickListener confirmListener);
    void setNegativeButton(const std::string& name, DialogOnClickListener cancelListener);
    void create() { isCreated = true; }

    /// If a step is missing, a toast names it instead.
    void show() const;

private:
    std::optional<std::string> title;
    std::optional<std::string> message;
    std::optional<std::string> positiveLabel;
    std::string negativeLabel;
    DialogOnClickListener onPositive;
    DialogOnClickListener onNegative;
    bool isCreated = false;
};
