/*
 * Holds the state that the adapter's entry points share, and carries messages between them and the
 * game. Notify sends results out as JSON text, while Ask keeps a callback under a number until
 * AnswerPanel brings the choice for it. SetHost has to come before setBridge, because it resets
 * the whole state, the bridge included.
 */
#include "platform/local/nerio/Adapter.h"

#include <cstring>

Adapter& Adapter::Instance() {
    // Never destroyed: the game reports errors as late as the end of the process.
    static auto* const instance = new Adapter;
    return *instance;
}

void Adapter::Notify(const char* method, int flag, Json result) const {
    if (Bridge == nullptr) {
        return;
    }
    Json message{{"NerioMethod", method}, {"flag", flag}, {"platform", Player ? Player->Platform : ePlatform_None}};
    // A key in the result replaces a common one of the same name.
    message.update(result);
    // The bridge returns allocated text that belongs to the caller, so it is freed unread.
    std::free(Bridge(Store::ToText(message).c_str()));
}

void Adapter::Ask(const PanelRequest& request, PanelAnswer onAnswer) {
    if (Host.ShowPanel == nullptr) {
        onAnswer("", "");
        return;
    }
    // Stored before the panel is shown, so that an answer given during that call finds it.
    OpenPanels[++lastPanel] = std::move(onAnswer);
    Host.ShowPanel(lastPanel, &request);
}

OwnedText HandOver(const std::string& text) {
    // The copy comes from malloc, and whoever receives it has to free it.
    return strdup(text.c_str());
}

void setBridge(SendToGame bridge) {
    Adapter::Instance().Bridge = bridge;
}

void SetHost(const AdapterHost* host) {
    Adapter& adapter = Adapter::Instance();
    adapter = {};
    adapter.Host = *host;
    adapter.SharedFolder = Given(host->SharedFolder);
    adapter.DeviceFolder = Given(host->DeviceFolder);
    adapter.PagesFolder = Given(host->PagesFolder);
}

void AnswerPanel(int panel, NativeText choice, NativeText typed) {
    // Taken out before it runs, so a second answer to the same panel does nothing, and the
    // callback may open another.
    if (const auto open = Adapter::Instance().OpenPanels.extract(panel)) {
        open.mapped()(Given(choice), Given(typed));
    }
}
