#pragma once

#include "engine/core/maths/Color.h"
#include "ui/widgets/ChestPreviewDialog.h"

#include <string>
#include <string_view>
#include <vector>

class LanguageLabel;

/// What the chest behind a chest offer for money, or the monthly card's gift chest, may hold. While it shows an
/// offer's chest the shop's carousel of promotions stands still.
class PromotionBoxDialog : public ChestPreviewDialog {
public:
    static inline Ref<PromotionBoxDialog> Ins;

    /// The offer's chest at the arena that the offer names, under the offer's own name with its parameters (the name
    /// of its waters), picture and glow.
    void Init(int arenaLevel, std::string_view name, std::vector<std::string> nameParams, const Shared<Sprite>& box,
              Color light);
    /// The monthly card's gift chest at the player's arena, under the card's name where the shop shows it.
    void VipInit(const Shared<Sprite>& box, Color light, std::string_view name = "");

    void OnCreate() override;
    void OnDestroy() override;

private:
    REFLECT(PromotionBoxDialog, ChestPreviewDialog, Fields(BoxName, TitleRibbon));

    void ShowHeader(std::string_view name, std::vector<std::string> nameParams, const Shared<Sprite>& box, Color light);

    Ref<LanguageLabel> BoxName;
    Ref<Node> TitleRibbon; ///< Shown only with a name on it.
    bool IsVip = false;
};
