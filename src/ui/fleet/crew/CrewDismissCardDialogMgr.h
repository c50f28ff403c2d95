#pragma once

#include "protocol/msg.pb.h"
#include "ui/common/BaseDialog.h"

#include <map>

class Button;
class Text;

/// Dismisses by level, in one request, every copy that no crew form needs.
class CrewDismissCardDialogMgr : public BaseDialog {
public:
    /// The toggle of level `index` + 1.
    void BtnOnclick(int index);
    void SetSelected(int index, bool isSelected);
    int GetTokenByLv(int lv) const;
    void CheckDismissBtnEnable();
    void DismissBtnOnclick();

    /// The most copies of each card that any one form holds.
    std::map<int, int> FormsContainsCrew;
    /// What will be dismissed: the copies of each card.
    std::map<int, int> Selected;
    std::map<int, std::vector<int>> LvIds;

private:
    REFLECT(CrewDismissCardDialogMgr, BaseDialog, Fields(Btn, GetToken, LvBtns),
            Actions(BtnOnclick, DismissBtnOnclick));

    void OnCreate() override;
    Task<> IDismiss();
    void ShowTotal();

    Ref<Button> Btn;
    Ref<Text> GetToken;
    std::vector<Ref<Node>> LvBtns;
    TaskHandle running;
};
