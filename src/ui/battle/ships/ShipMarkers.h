#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Node.h"

struct Bounds;
class BattleChatTextContentUI;
class BubbleUI;
class Camera;
class EmojiUI;
class HitTipsUI;
class ShipControl;
class ShipUIControl;

/// Everything that floats over the ships: names and hit points, hit numbers, speech bubbles and emoji. It pins them
/// to their ships on every second frame.
class ShipMarkers : public Component {
public:
    /// Makes the widgets of every ship. What is said goes to `ticker` too.
    void AddFleet(const Ref<BattleChatTextContentUI>& ticker);
    void AddWidget(const Ref<ShipControl>& ship);
    /// Drops the overhead widgets of those players, and makes those that are missing.
    void RefreshWidgets(const std::vector<int64_t>& dropped);

    void ShowHit(int64_t playerId, int damage, bool isCrit);
    void ShowBossHit(int damage, bool isCrit);
    void ShowPhrase(int64_t playerId, int index, float dur);
    void ShowEmoji(int64_t playerId, int index, float dur);

    /// Whether that rectangle of the screen, in pixels, lies over the name or the hit points of a ship that are shown.
    bool Covers(const Bounds& screenArea) const;

    /// The size of an overhead widget at that distance from the camera.
    static float WidgetScale(float distance);

    void OnAfterFrame() override;

private:
    REFLECT(ShipMarkers, Component, Fields(ShipUI, Bubble, Emoji, HitTipsItem, Speech));

    /// A ship as the camera sees it.
    struct Sighting {
        const ShipControl& Ship;
        float Distance;
        /// On the screen; z is its depth.
        Vec3 Top;
    };

    void ShowNumber(Ref<HitTipsUI>& number, const Node& topPoint, int damage, bool isCrit);

    void PlaceAll(const Camera& camera);
    static void PlaceWidget(ShipUIControl& widget, const Sighting& seen, const Camera& camera);
    /// These two give whether it is to be seen.
    static bool PlaceBubble(BubbleUI& bubble, const Sighting& seen, const Camera& camera);
    static bool PlaceEmoji(EmojiUI& emoji, const Sighting& seen);
    static void PlaceHit(HitTipsUI& number, Vec3 top, bool isSunk);
    /// Where distant ships bunch on the horizon, a widget that lies under a nearer one's is not drawn, so that the
    /// nearer name and bar read clearly; nor is one under a panel of the screen that stands above them.
    void ClearCrowdedWidgets();
    void HideWidgetsUnderPanels();
    void HideWidgetsOfSunk();

    /// Adds the sender's line to the ticker, and gives whether the sender is near enough to be seen saying it.
    bool Announce(int64_t playerId, const std::string& words, int emoji);

    // Templates
    Ref<Node> ShipUI;
    Ref<Node> Bubble;
    Ref<Node> Emoji;
    Ref<Node> HitTipsItem;

    /// Holds the bubbles and emoji.
    Ref<Node> Speech;
    Ref<BattleChatTextContentUI> chatTicker;

    OrderedMap<int64_t, Ref<ShipUIControl>> shipUIs;
    /// Only the own team has these.
    OrderedMap<int64_t, Ref<BubbleUI>> bubbleUIs;
    OrderedMap<int64_t, Ref<EmojiUI>> Emojis;
    OrderedMap<int64_t, Ref<HitTipsUI>> HitTipsUIs;
    Ref<HitTipsUI> HitBossTipsUi;

    /// The bubbles and emoji in view, with their distances. Kept for its memory.
    std::vector<std::pair<float, Node*>> speechInView;
    /// The overhead widgets in view, with their distances. Kept for its memory.
    std::vector<std::pair<float, ShipUIControl*>> widgetsInView;
    int Count = 0;
};
