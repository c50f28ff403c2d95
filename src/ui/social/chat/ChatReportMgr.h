#pragma once

#include "ui/common/BaseDialog.h"

#include <cstdint>
#include <string>

class RecycledList;

/// Reports a world line: the player picks one reason, and the line's words go with it.
class ChatReportMgr : public BaseDialog {
public:
    static inline Ref<ChatReportMgr> Ins;

    void SetPlayId(std::int64_t playerId, std::string content);
    void ChooseItem(int index);
    void BtnOnclick();

    int CurSelectIndex = 0;

private:
    REFLECT(ChatReportMgr, BaseDialog, Fields(ListView), Actions(BtnOnclick));

    void OnCreate() override;
    void OnDestroy() override;
    Task<> Report();

    Ref<RecycledList> ListView;
    std::int64_t PlayerId = 0;
    std::string Content;
};
