/*
 * Writes a number with its currency's icon. A price goes through the same path as a plain amount
 * and is then coloured by what the wallet can pay.
 */
#include "ui/widgets/PriceTag.h"

#include "engine/core/files/Theme.h"
#include "engine/core/strings/Format.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/Wallet.h"

REGISTER(PriceTag);

void PriceTag::Show(const ::Price& price) {
    ShowAmount(price.Currency, price.Amount);
    // Comes after ShowAmount, which resets the colour to white; in the other order the red would
    // be lost.
    if (!Wallet::CanPay(price.Currency, price.Amount)) {
        Amount->SetColor(Theme::GetColor("bad"));
    }
}

void PriceTag::ShowAmount(Currency currency, std::int64_t amount) {
    Amount->SetText(FormatGrouped(amount));
    Amount->SetColor(Color::White);
    ShowIcon(currency);
}

void PriceTag::ShowIcon(Currency currency) const {
    // What costs nothing has no currency to show.
    Icon->GetNode()->SetActive(currency != Currency::None);
    // A currency whose icon is not found falls back to the token sprite.
    Icon->SetSprite(Sprite::Find(Wallet::Icon(currency)) ?: Sprite::Get("icons/token"));
}
