#pragma once

#include "engine/core/Shared.h"
#include "engine/core/maths/Color.h"
#include "engine/ui/controls/RecycledList.h"
#include "protocol/msg.pb.h"

class Image;
class LanguageLabel;
class Sprite;
class Text;

/// A clan member in the list of a MemberListHost: place, league, name, trophies, contribution, job, and, in the own
/// clan's card, whether he is online. A tap opens his profile.
class GuildMemberItemUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int index) override;
    void Onclick();

private:
    REFLECT(GuildMemberItemUI, Component,
            Fields(Bg, RankText, OnlineIcon, InBattleIcon, LvIcon, Name, ScoreText, Donation, Avatar, Job, OffLineTime,
                   RankColors, OnlineColor, OfflineColor, BgSpr, BgSpr2, SelfBg, SelfBg2),
            Actions(Onclick));

    void ShowPresence(int state) const;

    Ref<Image> Bg;
    Ref<Text> RankText;
    Ref<Node> OnlineIcon;
    Ref<Node> InBattleIcon;
    Ref<Image> LvIcon;
    Ref<Text> Name;
    Ref<Text> ScoreText;
    Ref<Text> Donation;
    Ref<Node> Avatar;
    Ref<LanguageLabel> Job;
    Ref<LanguageLabel> OffLineTime;
    std::vector<Color> RankColors;
    std::vector<Color> OnlineColor;
    Color OfflineColor = Color::White;
    Shared<Sprite> BgSpr;
    Shared<Sprite> BgSpr2;
    Shared<Sprite> SelfBg;
    Shared<Sprite> SelfBg2;

    std::int64_t memberId = 0;
};
