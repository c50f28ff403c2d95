#include "ui/widgets/ClanInfoView.h"

#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"
#include "ui/menu/root/MenuMgr.h"

namespace {

Task<> IOpenClanInfo(std::string tag) {
    Msg::ClanInfoA answer;
    {
        const LoadingGuard loading;
        answer = co_await MainClient::Ins->ClanData(tag);
    }
    if (!answer.success() || !answer.has_clandata() || answer.clandata().tag().empty() || !MenuMgr::Ins) {
        co_return;
    }
    const Ref<Node> dialog = MenuMgr::Ins->ShowDialog(ClanInfoView::DialogName);
    if (!dialog) {
        co_return;
    }
    for (const auto& component : dialog->RawComponents()) {
        if (auto* view = dynamic_cast<ClanInfoView*>(component.get())) {
            view->ShowClan(answer.clandata());
            co_return;
        }
    }
}

} // namespace

void OpenClanInfo(std::string tag) {
    if (tag.empty() || !MenuMgr::Ins || !MainClient::Ins) {
        return;
    }
    MenuMgr::Ins->Start(IOpenClanInfo(std::move(tag)));
}
