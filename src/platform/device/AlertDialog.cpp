#include "platform/device/AlertDialog.h"

#include "platform/device/MemoryCString.h"
#include "platform/local/SystemPanel.h"

void AlertDialog::setPositiveButton(const std::string& name, DialogOnClickListener confirmListener) {
    positiveLabel = name;
    onPositive = std::move(confirmListener);
}

void AlertDialog::setNegativeButton(const std::string& name, DialogOnClickListener cancelListener) {
    negativeLabel = name;
    onNegative = std::move(cancelListener);
}

void AlertDialog::show() const {
    const std::pair<std::string, bool> steps[] = {{"isTitleSet=", title.has_value()},
                                                  {"isMessageSet=", message.has_value()},
                                                  {"isPositiveButtonSet=", positiveLabel.has_value()},
                                                  {"isCreated=", isCreated}};
    for (const auto& [step, isDone] : steps) {
        if (!isDone) {
            MemoryCString::showAsToast(step + "False");
            return;
        }
    }
    const auto onAnswer = [alert = *this](const std::string& choice, const std::string&) {
        (choice == PanelRequest::Confirmed ? alert.onPositive : alert.onNegative)();
    };
    SystemPanel::Show({.Title = *title, .Text = *message, .Confirm = *positiveLabel, .Cancel = negativeLabel},
                      {Object::Forever(), onAnswer});
}
