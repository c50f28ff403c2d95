/*
 * Declares the row of the join request list, whose cells are reused for different players, so
 * everything shown is set again by ScrollCellIndex.
 */
#pragma once

#include "engine/core/Shared.h"
#include "engine/ui/controls/RecycledList.h"
#include "protocol/msg.pb.h"

class Image;
class Sprite;
class Text;

/// A player who asked to join the clan, with accept and refuse.
class ApplyJoinGuildItemUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int index) override;
    void Onclick();
    void DealClanApply(bool isAgree);

private:
    REFLECT(ApplyJoinGuildItemUI, Component, Fields(Bg, LvIcon, Name, Avatar, Score, BgSpr1, BgSpr2),
            Actions(Onclick, DealClanApply));

    // Both helpers take the id instead of reading applicantId, which may belong to another player
    // by the time the answer comes.
    static Task<> IDealClanApply(std::int64_t applicant, bool isAgree);
    static void Forget(std::int64_t applicant);

    Ref<Image> Bg;
    Ref<Image> LvIcon;
    Ref<Text> Name;
    Ref<Node> Avatar;
    Ref<Text> Score;
    Shared<Sprite> BgSpr1;
    Shared<Sprite> BgSpr2;
    // Stays 0 until the first ScrollCellIndex that finds an entry.
    std::int64_t applicantId = 0;
};
