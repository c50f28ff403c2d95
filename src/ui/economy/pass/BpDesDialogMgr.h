#pragma once

#include "engine/core/Shared.h"
#include "ui/common/BaseDialog.h"

class Image;
class LanguageLabel;
class Sprite;

/// What a reward of the pass is: a ship experience package, a skin, crew tokens, skin tokens or the pass VIP. The
/// last three say it in their template's own words; the first two are filled from their rows.
class BpDesDialogMgr : public BaseDialog {
public:
    enum class Kind { ShipExpPackage, ShipSkin, CrewTokens, SkinTokens, PassVip };

    void Init(int id);
    void Close() { CloseAnim(SoundMgr::ButtonOff); }

    /// The dialog of a kind, by the name of its template.
    static std::string_view TemplateOf(Kind kind);

    Kind Shows = Kind::PassVip;

private:
    REFLECT(BpDesDialogMgr, BaseDialog, Fields(Shows), Optional(Icon, Des, Name, ShipIcon, Bg, Sprs), Actions(Close));

    void ShowSkin(int id);

    Ref<Image> Icon;
    Ref<LanguageLabel> Des;
    Ref<LanguageLabel> Name;
    Ref<Image> ShipIcon;
    Ref<Image> Bg;
    std::vector<Shared<Sprite>> Sprs; ///< By package kind, from 1.
};

REFLECT_ENUM(BpDesDialogMgr::Kind, ShipExpPackage, ShipSkin, CrewTokens, SkinTokens, PassVip);
