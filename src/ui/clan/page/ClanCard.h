#pragma once

#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"

class Image;
class LanguageLabel;
class Text;

/// What a clan's card and the own clan's page both show of its record: name, tag, description, emblem, members,
/// activity and the rule of joining. On the node of the screen that shows them.
class ClanCard : public Component {
public:
    void Show(const Msg::ClanData& clan) const;
    void ShowActivity(const Msg::ClanData& clan) const;
    void ShowMembers(int count, int most) const;
    void ShowEmblem(int icon, int lv) const;
    void SetName(const std::string& name) const;

private:
    REFLECT(ClanCard, Component,
            Fields(NameText, IdText, Des, Icon, MemberNum, WeeklyActive, SeasonActive, NeedCup, Condition));

    Ref<Text> NameText;
    Ref<LanguageLabel> IdText;
    Ref<Text> Des;
    Ref<Image> Icon;
    Ref<Text> MemberNum;
    Ref<Text> WeeklyActive;
    Ref<Text> SeasonActive;
    Ref<Text> NeedCup;
    Ref<LanguageLabel> Condition;
};
