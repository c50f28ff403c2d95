#pragma once

#include "engine/core/Shared.h"
#include "engine/core/tasks/Task.h"
#include "engine/scene/Node.h"
#include "rules/Reward.h"
#include "ui/widgets/PaidOutcome.h"

#include <string>

class Image;
class Sprite;

/// Parts that can be bought with tokens: of one module of a ship, or of a captain. The exchange's rows and its amount
/// dialog show both alike.
struct PartsOffer {
    static PartsOffer ForShip(int shipId, int module) { return {.ShipId = shipId, .Module = module}; }
    static PartsOffer ForCaptain(int captainId) { return {.CaptainId = captainId}; }

    bool IsCaptain() const { return CaptainId != 0; }
    Shared<Sprite> Icon() const;
    /// The frame of the quality.
    Shared<Sprite> Background() const;
    /// A captain's skill and its frame; null for a ship's parts.
    Shared<Sprite> SkillIcon() const;
    Shared<Sprite> SkillBackground() const;
    /// The part's picture on its frame, and a captain's skill on its own; a ship's parts hide the skill.
    void ShowPicture(const Ref<Image>& bg, const Ref<Image>& icon, const Ref<Image>& skillBg,
                     const Ref<Image>& skillIcon) const;
    std::string Name() const;
    int Held() const;
    /// For the next grade or level.
    int Need() const;
    /// All that can still be used, whatever is held.
    int Remaining() const;
    /// Tokens for one part.
    int Price() const;
    int Balance() const;
    Currency Tokens() const { return IsCaptain() ? Currency::CaptainPartsToken : Currency::ShipPartsToken; }
    static Task<PaidOutcome> IBuy(PartsOffer offer, int num);

    int ShipId = 0;
    int Module = 0;
    int CaptainId = 0;
};
