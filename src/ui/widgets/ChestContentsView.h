#pragma once

#include "engine/scene/Node.h"

#include <vector>

class Image;
class Text;

/// What a chest holds, for the chest previews of the menu, the shop and the daily tasks: its picture with the glow of
/// its quality, the gold, the number of parts, and one line per quality with the parts and the drop rate. Qualities
/// that cannot drop are left out.
///
///     const auto view = Resources::Load("Widgets/ChestContents")->Instantiate<ChestContentsView>(DialogLayer);
///     view->Show(chestId, GameData::MyArenaLv());
class ChestContentsView : public Component {
public:
    /// A chest that the tables lack shows the plain chest and no lines.
    void Show(int chestId, int arenaLevel);

private:
    REFLECT(ChestContentsView, Component, Fields(Chest, Glow, Gold, PartCount, Tiers));

    Ref<Image> Chest;
    Ref<Image> Glow;
    Ref<Text> Gold;
    Ref<Text> PartCount;
    /// One row per quality, from the ordinary ones: children "Amount" and "Rate".
    std::vector<Ref<Node>> Tiers;
};
