#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <vector>

class ChatLineView;
class ScrollView;

/// A chat's lines in a scrolling column: the newest `MostLines`, built a few a frame so that a long history does not
/// stall the screen. A rebuild first stops the batch that is still running. The column's first child is the line
/// pattern, which stays hidden.
///
///     <ScrollView bind="Lines"><ChatList/><ChatLine/></ScrollView>
///     Lines->Get<ChatList>()->Rebuild(count, [this](ChatLineView& line, int index) { Fill(line, chats.at(index)); });
///     Lines->Get<ChatList>()->Append([&](ChatLineView& line) { Fill(line, pushed); });
class ChatList : public Component {
public:
    using Filler = std::function<void(ChatLineView& line, int index)>;

    static constexpr int MostLines = 100;
    static constexpr int LinesPerFrame = 11;
    /// Fewer lines than this are built in one frame; more are built hidden, and shown together once all are there.
    static constexpr int LinesBuiltAtOnce = 31;

    /// Builds the lines of entries max(0, count - MostLines) to count - 1, oldest at the top, then scrolls to the
    /// newest. A filler may hide a line that it cannot show. A long history is built over several frames, hidden.
    void Rebuild(int count, Filler fill);
    /// One more line at the bottom, also while a rebuild still builds the older ones above it; the oldest goes when
    /// there are more than `MostLines`. With `scroll`, the list moves to the newest line, as it does for the player's
    /// own.
    void Append(const std::function<void(ChatLineView& line)>& fill, bool scroll = true);
    void Clear();

    bool Building() const { return building.Running(); }
    int LineCount() const { return static_cast<int>(lines.size()); }

    /// The first line to build of `count` entries.
    static int FirstShown(int count) { return count > MostLines ? count - MostLines : 0; }

    void OnStart() override;

private:
    REFLECT(ChatList, Component, Optional(Scroll, Content));

    Task<> IBuild(int count, Filler fill);
    Ref<Node> Container() const;
    /// A line after the last one built by the running rebuild, or at the bottom.
    Ref<ChatLineView> NewLine(bool ofTheBatch);
    /// Keeps the newest `MostLines`, once no rebuild runs.
    void DropOldest();
    void ScrollToNewest() const;

    /// The scroll view, by default the component's own node's.
    Ref<ScrollView> Scroll;
    /// Where lines go, by default the scroll view's content or the node itself.
    Ref<Node> Content;
    Ref<Node> pattern;
    /// Oldest first, as shown.
    std::vector<Ref<ChatLineView>> lines;
    /// How many of `lines` the running rebuild has made; appended lines come after them.
    size_t batchBuilt = 0;
    TaskHandle building;
};
