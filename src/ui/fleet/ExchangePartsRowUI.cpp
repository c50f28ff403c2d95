/*
 * Shows one offer of the exchange and answers a tap on it with the amount dialog or with the
 * reason why nothing can be bought.
 */
#include "ui/fleet/ExchangePartsRowUI.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/fleet/ExchangePartsDetailMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/HaveNeedText.h"

REGISTER(ExchangePartsRowUI);

void ExchangePartsRowUI::Init(const PartsOffer& shown) {
    offer = shown;
    offer.ShowPicture(Bg, Icon, SkillBg, SkillIcon);
    Name->UpdateValue(offer.Name());
    ProgressText->SetText(HaveNeedText::Format(offer.Held(), offer.Need()));
    Cost->SetText(std::to_string(offer.Price()));
}

void ExchangePartsRowUI::OnClick() {
    // Checked ahead of the balance, so a player who can use no more parts is told that even when
    // short of tokens. The dialog opens once the tokens cover one part, the lowest amount its
    // slider offers.
    if (offer.Remaining() == 0) {
        Audio::Play("ErrorSound");
        MenuMgr::Ins->ShowPromptDialog(
            offer.IsCaptain() ? "[[exchange_captain_parts_max_tips]]" : "[[exchange_ship_parts_max_tips]]", 1);
    } else if (offer.Balance() >= offer.Price()) {
        Audio::Play("ButtonOn");
        if (const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("ExchangePartsDetailDialog")) {
            dialog->Get<ExchangePartsDetailMgr>()->Init(offer);
        }
    } else {
        Audio::Play("ErrorSound");
        MenuMgr::Ins->ShowTips("[[exchange_parts_token_not_enough]]");
    }
}
