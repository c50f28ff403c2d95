/*
 * Fetches a clan by its tag in a task run by the menu, then hands the answer to the dialog's view.
 */
#include "ui/widgets/ClanInfoView.h"

#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/MenuServices.h"

namespace {

Task<> IOpenClanInfo(std::string tag, Callback<> whenGone) {
    Msg::ClanInfoA answer;
    {
        const LoadingGuard loading;
        answer = co_await MainClient::Ins->ClanData(tag);
    }
    // Looked up anew, because the menu may have gone during the wait.
    MenuServices* menu = MenuServices::Current();
    if (!menu) {
        co_return;
    }
    if (!answer.success() || !answer.has_clandata() || answer.clandata().tag() != tag) {
        whenGone();
        co_return;
    }
    const Ref<Node> dialog = menu->ShowDialog(ClanInfoView::DialogName);
    if (!dialog) {
        co_return;
    }
    // The interface is no component type itself, so each component is cast in turn until one
    // proves to implement it.
    for (const auto& component : dialog->RawComponents()) {
        if (auto* view = dynamic_cast<ClanInfoView*>(component.get())) {
            view->ShowClan(answer.clandata());
            co_return;
        }
    }
}

} // namespace

void OpenClanInfo(std::string tag, Callback<> whenGone) {
    MenuServices* menu = MenuServices::Current();
    if (tag.empty() || !menu || !MainClient::Ins) {
        return;
    }
    menu->Run(IOpenClanInfo(std::move(tag), std::move(whenGone)));
}
