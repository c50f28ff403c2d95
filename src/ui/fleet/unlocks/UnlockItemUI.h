/*
 * Declares the list cell that shows one arena, with a fixed set of ship and captain slots that are
 * switched on as needed.
 */
#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/controls/RecycledList.h"

class Image;
class LanguageLabel;
class Text;
class UnlockSlotUI;

/// One arena of the unlock list.
class UnlockItemUI : public Component, public ListCell {
public:
    // Takes a row counted from 0 and shows the arena one above it.
    void ScrollCellIndex(int idx) override;

private:
    REFLECT(UnlockItemUI, Component,
            Fields(Icon, NameText, ScoreText, ShipItems, CaptainItems, ShipComingSoonLabel, CaptainComingSoonLabel,
                   UnlockModeBg, UnlockModeText));

    // The captains flag decides how the ids are read, as captain ids or as ship ids.
    void ShowSlots(const std::vector<Ref<UnlockSlotUI>>& slots, const std::vector<int>& ids, bool captains,
                   bool locked) const;

    Ref<Image> Icon;
    Ref<LanguageLabel> NameText;
    Ref<Text> ScoreText;
    // Its length limits how many of an arena's ships can be seen.
    std::vector<Ref<UnlockSlotUI>> ShipItems;
    std::vector<Ref<UnlockSlotUI>> CaptainItems;
    // Shown when the arena opens no ship.
    Ref<Node> ShipComingSoonLabel;
    Ref<Node> CaptainComingSoonLabel;
    Ref<Node> UnlockModeBg;
    Ref<LanguageLabel> UnlockModeText;
};
