#pragma once

#include "engine/core/maths/Color.h"
#include "engine/scene/Node.h"

#include <vector>

class Image;
class Text;
struct ChestContents;

/// What a chest holds at the player's arena, for the chest previews of the battle chests, the shop, the pass and the
/// tasks: its picture with the glow of its quality, the number of cards, the gold, the parts it promises of each rarity
/// (rare, epic, legendary; a rarity that promises none is left out), and the drop rate of each rarity (epic and
/// legendary are left out where they cannot drop).
///
///     const auto view = Resources::Load("Widgets/ChestContents")->Instantiate<ChestContentsView>(DialogLayer);
///     view->Show(chestId, GameData::MyArenaLv());
class ChestContentsView : public Component {
public:
    /// A battle chest glows by its look alone; any other chest of captains glows with the colour after its look's.
    enum class GlowRule { ByKind, ByLook };

    /// A chest that the tables lack shows the plain chest and no lines.
    void Show(int chestId, int arenaLevel, GlowRule glow = GlowRule::ByKind);

    /// Draws the chest with the look that its slot shows, in place of the look of the arena level that it was won at.
    void ShowLook(int quality);

    /// Marks the count and the gold of a best player's chest, which come twice over.
    void ShowDoubled(bool doubled);

    /// The drop rates of rare, epic and legendary parts in rows of one's own, each with a child text "Rate", as a
    /// dialog that keeps them in a bubble has them. The rare row always shows, the others where they can drop.
    static void ShowRates(const ChestContents& contents, const std::vector<Ref<Node>>& rows);

private:
    REFLECT(ChestContentsView, Component, Fields(Chest, Glow, Gold, PartCount, Promised),
            Optional(PromisedTitle, Rates, OrdinaryRate, Doubles, CardIcon, CardIcons));

    void ShowCardPictures(bool isCaptains);

    Ref<Image> Chest;
    Ref<Image> Glow;
    Ref<Text> Gold;
    Ref<Text> PartCount;
    /// One cell for rare, epic and legendary parts, each with a child text "Amount".
    std::vector<Ref<Node>> Promised;
    /// Shown above them while any is.
    Ref<Node> PromisedTitle;
    /// The same for the drop rates, unless the dialog keeps them elsewhere.
    std::vector<Ref<Node>> Rates;
    /// The drop rate of ordinary parts, where a chest for sale tells it beside the others.
    Ref<Node> OrdinaryRate;
    /// The card pictures of the count and of the promised parts, which a chest of captains shows as captains' cards.
    Ref<Image> CardIcon;
    std::vector<Ref<Image>> CardIcons;
    /// The "X2" marks beside the count and the gold.
    std::vector<Ref<Node>> Doubles;
};
