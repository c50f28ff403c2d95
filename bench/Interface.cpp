/*
 * Checks three costs of the interface: making a template of rows, scrolling a long list, and the
 * draw calls of a screen full of controls. All three hang their nodes under one canvas that main
 * creates. The long list is held to the time of a short one, so the check is about how the cost
 * grows with the rows and not about the speed of the machine.
 */
#include "bench/harness/Bench.h"
#include "engine/core/time/Time.h"
#include "engine/os/Bitmap.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Frame.h"
#include "engine/scene/NodeStore.h"
#include "engine/scene/Register.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/RecycledList.h"

/// A row of a ranking.
class RankedRow : public Component, public ListCell {
public:
    // The places repeat after twenty, so index 19 shows 20 and index 20 shows 1 again. A list of
    // 10,000 rows thus sets the same texts as one of 20.
    void ScrollCellIndex(int index) override { Place->SetText(fmt::format("第 {} 名", index % 20 + 1)); }

private:
    REFLECT(RankedRow, Component, Fields(Place));

    // Filled through the bind attribute of the same name in the list's markup.
    Ref<Text> Place;
};

REGISTER(RankedRow);

namespace {

/// Eight nodes.
std::string RowXml(std::string_view extra) {
    return fmt::format(R"(<Row style="card" size="fill 120" padding="16" gap="16">{}<Portrait/>
        <Text style="line" width="fill" text="黑胡子船长"/><Image sprite="icons/trophy" size="48"/>
        <Button style="small" text="查看"/></Row>)",
                       extra);
}

void ReportInstantiation(const Ref<Node>& canvas) {
    // With eight nodes a row, this makes the 200 of the report's name.
    constexpr int Rows = 25;
    std::string xml = "<Column size=\"fill\">";
    for (int row = 0; row < Rows; ++row) {
        xml += RowXml(fmt::format("<Text text=\"{}\"/>", row));
    }
    const Ref<Node> original = Templates::Parse(xml + "</Column>", "rows.xml");
    Bench::Report({.Name = "Instantiating, laying out and destroying a template of 200 nodes",
                   .Value = Bench::SecondsPer([&] {
                       original->Instantiate(canvas)->Destroy();
                       Canvas::LayOutAll();
                       NodeStore::DestroyDue();
                   }),
                   .AtMost = 2e-3});
}

/// A frame in which the list scrolls on.
double SecondsPerListFrame(const Ref<Node>& canvas, int rows) {
    const std::string xml = "<List>" + RowXml("<RankedRow/><Text bind=\"Place\"/>") + "</List>";
    const auto list = Templates::Parse(xml, "list.xml")->Instantiate<RecycledList>(canvas);
    list->Show(rows);
    float travelled = 0;
    const double seconds = Bench::SecondsPer([&] {
        // The way travelled wraps at twice the range, and the next line folds it back, so the list
        // runs down and up again without a jump. With a range of 1000, 300 gives position 300, and
        // 1700 gives 1000 - 700 = 300 on the way back.
        travelled = Wrap(travelled + 20, 2 * list->Range().y);
        list->ScrollTo({0, list->Range().y - std::abs(list->Range().y - travelled)});
        Frame::Run(Time::StepLength);
    });
    // The list goes before the next one is measured, or its rows would add to those frames too.
    list->GetNode()->Destroy();
    NodeStore::DestroyDue();
    return seconds;
}

void ReportDrawCalls(const Ref<Node>& canvas) {
    Templates::Load("Kit/Gallery")->Instantiate(canvas);
    // The statistics read below are those of this picture.
    Graphics::Capture();
    Bench::Report({.Name = "A screen full of the kit's controls",
                   .Value = static_cast<double>(Graphics::Statistics().DrawCalls),
                   .Unit = "draw calls",
                   .AtMost = 40});
}

} // namespace

int main() {
    const Engine engine({.Mode = EngineMode::Offscreen});
    const Ref<Node> canvas = Templates::Parse("<Canvas/>", "canvas.xml")->Instantiate();
    ReportInstantiation(canvas);

    const double shortList = SecondsPerListFrame(canvas, 20);
    Bench::Report({.Name = "Frame of a scrolling list of 10,000 rows",
                   .Value = SecondsPerListFrame(canvas, 10'000),
                   .AtMost = 1.2 * shortList,
                   .BaselineName = "20 rows",
                   .Baseline = shortList});
    ReportDrawCalls(canvas);
    return Bench::Result();
}
