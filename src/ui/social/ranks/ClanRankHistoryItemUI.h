#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/controls/RecycledList.h"
#include "protocol/msg.pb.h"

class Text;

/// One past period of the clan ranking, and the clans that led it. A tap on a clan opens it, if it still exists.
class ClanRankHistoryItemUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int index) override;
    void Init(int index);
    void Onclick(int i);

private:
    REFLECT(ClanRankHistoryItemUI, Component, Fields(TimeLabel, Items), Actions(Onclick));

    Ref<Text> TimeLabel;
    std::vector<Ref<Node>> Items;
    std::vector<Msg::ClanData4RankHistory> Infos;
};
