#pragma once

#include "engine/core/time/DateTime.h"
#include "protocol/msg.pb.h"
#include "ui/common/BaseDialog.h"

#include <optional>

class RecycledList;

/// The past periods of the clan ranking, newest first, with the clans that led each.
class ClanRankHistoryMgr : public BaseDialog {
public:
    static inline Ref<ClanRankHistoryMgr> Ins;

    void Init(const Msg::GetClanRankHistoryA& a);

    /// The first day of a period, read from the start of its text as "yyyy.M.d"; none if it does not read so.
    static std::optional<DateTime> FirstDayOf(const std::string& timeStr);

    std::vector<Msg::HistoryClanRankInfo> InfoList;

private:
    REFLECT(ClanRankHistoryMgr, BaseDialog, Fields(ListView));

    void OnCreate() override;
    void OnDestroy() override;

    Ref<RecycledList> ListView;
};
