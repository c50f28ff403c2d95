/*
 * Times the making, laying out and destroying of a ranking built from markup, against bare nodes
 * made and destroyed in the same number. The markup is parsed once beforehand, so the timed part
 * starts from a finished template. Both sides flush their destroyed nodes themselves, as no frame
 * runs between the rounds.
 */
#include "bench/harness/Bench.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/NodeStore.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"

#include <fmt/format.h>

namespace {

constexpr int RowCount = 40;
// The row itself and its four children, so 40 rows make 200 nodes.
constexpr int NodesPerRow = 5;

/// A ranking: rows of a place, a picture, a name and a score.
std::string RankingTemplate() {
    std::string rows;
    for (int place = 1; place <= RowCount; ++place) {
        // The scores fall by 37 a place, from 4963 for the first to 3520 for the fortieth.
        rows += fmt::format(R"(<Row gap="16" width="900"><Text text="{0}"/><Image size="64 64"/>)"
                            R"(<Text text="船长 Captain {0}"/><Text text="{1}"/></Row>)",
                            place, 5000 - place * 37);
    }
    return fmt::format(R"(<Column gap="8">{}</Column>)", rows);
}

void MakeBareNodes() {
    const Ref<Node> root = Node::Create();
    for (int index = 0; index < RowCount * NodesPerRow; ++index) {
        Node::Create("Bare", root);
    }
    root->Destroy();
    // Inside the timed part, so that the cost of destruction is counted and nodes do not pile up
    // from round to round.
    NodeStore::DestroyDue();
}

} // namespace

int main() {
    const Engine engine({.Mode = EngineMode::Offscreen});
    const Ref<Node> canvas = Templates::Parse("<Canvas/>", "canvas.xml")->Instantiate();
    const Ref<Node> ranking = Templates::Parse(RankingTemplate(), "ranking.xml");
    const auto openAndClose = [&] {
        const Ref<Node> copy = ranking->Instantiate(canvas);
        Canvas::LayOutAll();
        copy->Destroy();
        NodeStore::DestroyDue();
    };
    Bench::Report({.Name = "Instantiate, lay out and destroy a template of 200 nodes",
                   .Value = Bench::SecondsPer(openAndClose),
                   .AtMost = 2e-3,
                   .BaselineName = "200 bare nodes",
                   .Baseline = Bench::SecondsPer(MakeBareNodes)});
    return Bench::Result();
}
