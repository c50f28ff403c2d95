// The rows that long lists of the menu are made of: a player row, a chat line and a reward, each instantiated, filled,
// laid out and destroyed, warm.

#include "assets/Resources.h"
#include "bench/harness/Bench.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/os/Device.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/NodeStore.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "rules/ChatRecord.h"
#include "ui/widgets/ChatLineView.h"
#include "ui/widgets/PlayerRow.h"
#include "ui/widgets/RewardView.h"

#include <functional>

namespace {

// Covers one whole round of a row, from instantiating to destroying, for all three rows alike.
constexpr double RowBudgetSeconds = 0.3e-3;

/// As many bare nodes as the template has, made and destroyed: what the machine does for nothing.
std::function<void()> BareNodesLike(const Ref<Node>& original) {
    // Counted once, out here, so that the search through the template stays out of the timed
    // closure.
    const int count = static_cast<int>(original->GetAllBelow<Component>().size());
    return [count] {
        const Ref<Node> root = Node::Create();
        for (int index = 0; index < count; ++index) {
            Node::Create("Bare", root);
        }
        root->Destroy();
        NodeStore::DestroyDue();
    };
}

template <class Row>
void ReportRow(const std::string& name, const std::string& path, const Ref<Node>& canvas,
               const std::function<void(Row&)>& fill) {
    // Loaded before the timed closure, so the figure leaves out reading the template.
    const Ref<Node> original = Resources::Load(path);
    const auto makeRow = [&] {
        const Ref<Row> row = original->Instantiate<Row>(canvas);
        fill(*row);
        // Comes after fill, so that the pass works on the row with its content rather than on the
        // bare template.
        Canvas::LayOutAll();
        // Without this, rows would pile up under the shared canvas over the many calls of one
        // measurement.
        row->GetNode()->Destroy();
        NodeStore::DestroyDue();
    };
    // Only AtMost can turn the result into a failure; the baseline is measured for comparison and
    // printed beside it.
    Bench::Report({.Name = "Instantiate, fill and lay out " + name,
                   .Value = Bench::SecondsPer(makeRow),
                   .AtMost = RowBudgetSeconds,
                   .BaselineName = "as many bare nodes",
                   .Baseline = Bench::SecondsPer(BareNodesLike(original))});
}

} // namespace

int main() {
    const Engine engine({.Mode = EngineMode::Offscreen});
    CfgMgr::Open(Device::DataFolder(), "1.0.0");
    GameData::MyPlayerInfo = MakeShared<MyPlayer>();
    GameData::MyPlayerInfo->id = 1;
    const Ref<Node> canvas = Templates::Parse("<Canvas/>", "canvas.xml")->Instantiate();

    const PlayerRowData player{.Id = 2, .Name = "船长 Captain", .Score = 1800, .State = -2, .ClanName = "North Wind"};
    ReportRow<PlayerRow>("a player row", "Widgets/PlayerRow", canvas, [&](PlayerRow& row) { row.Show(player, 1); });

    // The result is dereferenced at once, so the text must be one that ParseTalk accepts. The
    // message after the third comma holds a comma of its own.
    const ChatRecord words = *ChatRecord::ParseTalk(",1800,船长 Captain,明天一起出海吧, all hands");
    ReportRow<ChatLineView>("a chat line", "Widgets/ChatLine", canvas,
                            [&](ChatLineView& line) { line.ShowTalk(words, 0, false, 2); });

    const Reward gold = Reward::Of(Currency::Gold, 12500);
    ReportRow<RewardView>("a reward", "Widgets/RewardIcon", canvas, [&](RewardView& view) { view.Show(gold); });

    // Being global, the pointer would otherwise hold the player until static destruction, when
    // engine, a local of main, is already gone.
    GameData::MyPlayerInfo = nullptr;
    CfgMgr::Close();
    return Bench::Result();
}
