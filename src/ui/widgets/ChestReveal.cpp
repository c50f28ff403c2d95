#include "ui/widgets/ChestReveal.h"

#include "assets/Resources.h"
#include "assets/SoundMgr.h"
#include "data/Rewards.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "rules/Kinds.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/art/CardResourceMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/ItemRow.h"
#include "ui/widgets/PaidAction.h"
#include "ui/widgets/RewardView.h"

#include <fmt/format.h>

REGISTER(ChestReveal);

namespace {

constexpr float CardSeconds = 0.3F;

} // namespace

Reward ChestReveal::RewardOf(const MyCard& card) {
    switch (card.Type) {
    case MyCard::Gem:
        return Reward::Of(Currency::Gems, card.Num);
    case MyCard::Gold:
        return Reward::Of(Currency::Gold, card.Num);
    case MyCard::CaptainPice:
        return {.Kind = RewardKind::CaptainPart, .Id = card.Id, .Count = card.Num};
    default:
        if (card.Type >= Msg::MT_Armor && card.Type <= Msg::MT_Horns) {
            return {.Kind = RewardKind::ShipModulePart, .Id = card.Id, .Count = card.Num, .Module = card.Type};
        }
        return {};
    }
}

Task<bool> ChestReveal::OpenChest(Opening opening) {
    GameData::OpenBoxType = opening.Origin;
    Rewards::Cards.clear();
    bool success = false;
    {
        const LoadingGuard loading;
        success = co_await opening.Request();
        if (success && !Rewards::Cards.empty() && CardResourceMgr::Ins) {
            co_await CardResourceMgr::Ins->LoadBoxObjs(opening.BoxKind, opening.Quality);
            co_await CardResourceMgr::Ins->LoadCardObjs();
        }
    }
    PaidAction::RefreshTopBar();
    if (!success || Rewards::Cards.empty()) {
        co_return success;
    }
    if (EnterView) {
        EnterView();
    } else if (MenuMgr::Ins) {
        co_await Open(MenuMgr::Ins->DialogPanel, opening.From, opening.Quality, Rewards::Cards);
    }
    co_return true;
}

Task<> ChestReveal::Open(Ref<Node> parent, Ref<Node> origin, int quality, std::vector<MyCard> cards) {
    const Ref<ChestReveal> view = Resources::Load("Widgets/ChestReveal")->Instantiate<ChestReveal>(parent);
    co_await view->IReveal(std::move(origin), quality, std::move(cards));
    if (view) {
        view->GetNode()->Destroy();
    }
}

void ChestReveal::OnTap() {
    tapped = true;
}

Task<> ChestReveal::IReveal(Ref<Node> origin, int quality, std::vector<MyCard> cards) {
    Chest->SetSprite(Sprite::Get(fmt::format("chests/chest{}", std::clamp(quality, 0, QualityCount))));
    const Ref<Rect> chestPlace = Chest->GetRect();
    const Vec3 home = chestPlace->WorldPosition();
    if (origin) {
        chestPlace->SetWorldPosition(origin->Get<Rect>()->WorldPosition());
        Tween::Move(Chest->GetNode(), home, CardSeconds);
    }
    const auto views = Cards->Fill<RewardView>(static_cast<int>(cards.size()));
    for (const Ref<RewardView>& card : views) {
        card->GetNode()->SetActive(false);
    }
    for (size_t index = 0; index < views.size(); ++index) {
        Left->SetText(std::to_string(views.size() - index));
        tapped = false;
        co_await Until([this] { return tapped; });
        Audio::Play(SoundMgr::ButtonOn);
        const Ref<RewardView>& card = views.at(index);
        card->GetNode()->SetActive(true);
        card->Show(RewardOf(cards.at(index)));
        card->GetNode()->SetLocalScale(0.2F);
        Tween::Scale(card->GetNode(), 1.0F, CardSeconds);
    }
    Left->GetNode()->Parent()->SetActive(false);
    Hint->SetActive(true);
    tapped = false;
    co_await Until([this] { return tapped; });
}
