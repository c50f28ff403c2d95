/*
 * Declares a recycled row that holds a share of its clan's record between the binding and a press.
 */
#pragma once

#include "engine/core/Shared.h"
#include "engine/ui/controls/RecycledList.h"
#include "protocol/msg.pb.h"

class Image;
class LanguageLabel;
class Sprite;
class Text;

/// A clan in the search's results: emblem, name, members, trophies asked, the rule of joining, and join or apply.
class GuildItemUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int index) override;
    void QuickJoin();
    void Onclick();

private:
    REFLECT(GuildItemUI, Component,
            Fields(Bg, Icon, Name, ScoreText, MemberNum, TypeText, Btn, BtnText, BgSpr, BgSpr2, SelfBg, SelfBg2,
                   BtnSpr1, BtnSpr2),
            Actions(QuickJoin, Onclick));

    // Static and given its own share of the record, so it needs nothing of the row while the
    // request runs.
    static Task<> IJoin(Shared<Msg::ShortClanData> clan);

    Ref<Image> Bg;
    Ref<Image> Icon;
    Ref<Text> Name;
    Ref<Text> ScoreText;
    Ref<Text> MemberNum;
    Ref<LanguageLabel> TypeText;
    Ref<Image> Btn;
    Ref<LanguageLabel> BtnText;
    Shared<Sprite> BgSpr;
    Shared<Sprite> BgSpr2;
    // For the own clan on even rows, SelfBg2 on odd ones.
    Shared<Sprite> SelfBg;
    Shared<Sprite> SelfBg2;
    // For joining; BtnSpr2 is for applying.
    Shared<Sprite> BtnSpr1;
    Shared<Sprite> BtnSpr2;

    // Set by the binding, which must come before a press.
    Shared<Msg::ShortClanData> Clan;
    // As of the last binding.
    bool IsFull = false;
};
