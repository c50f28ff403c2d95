#include "engine/ui/layout/CellGrid.h"

#include "engine/scene/Register.h"

REGISTER(CellGrid);

float CellGrid::NeededWidth() {
    const std::vector<Rect*> flow = Flow();
    const Plan plan = PlanFor(flow, std::nullopt);
    return Span(std::min(plan.Columns, static_cast<int>(flow.size())), plan, 0) + Padding().Total().x;
}

float CellGrid::NeededHeight(float width) {
    const Plan plan = PlanFor(Flow(), width - Padding().Total().x);
    return Span(plan.Rows, plan, 1) + Padding().Total().y;
}

void CellGrid::Arrange(Vec2 size) {
    const std::vector<Rect*> flow = Flow();
    const float room = size.x - Padding().Total().x;
    const Plan plan = PlanFor(flow, room);
    const int count = static_cast<int>(flow.size());
    const bool hugs = GetRect()->WidthRule().How == Extent::Rule::Auto;
    const float block = Span(hugs ? std::min(plan.Columns, count) : plan.Columns, plan, 0);
    for (int i = 0; i < count; ++i) {
        const int row = i / plan.Columns;
        const int inRow = std::min(plan.Columns, count - row * plan.Columns);
        const float lead = Lead(align, room - block) + Lead(justify, block - Span(inRow, plan, 0));
        const Vec2 cellCorner = FirstCorner() + Vec2(lead, 0) + Vec2(i % plan.Columns, row) * (plan.Cell + Gap());

        const float width = flow[i]->WidthIn(plan.Cell.x);
        const Vec2 childSize(width, flow[i]->HeightIn(plan.Cell.y, width));
        flow[i]->PlaceInFlow(cellCorner + (plan.Cell - childSize) / 2.0F, childSize);
    }
}

CellGrid::Plan CellGrid::PlanFor(const std::vector<Rect*>& flow, std::optional<float> room) const {
    constexpr float Rounding = 0.001F;
    const int count = static_cast<int>(flow.size());
    const bool shares = room && columns > 0;
    const auto share = shares ? std::optional((*room + Gap().x) / static_cast<float>(columns) - Gap().x) : std::nullopt;
    Plan plan;
    for (Rect* child : flow) {
        const float width = child->WidthIn(share);
        plan.Cell = glm::max(plan.Cell, Vec2(width, child->HeightIn(std::nullopt, width)));
    }
    const int fitting = room ? FloorToInt(SafeDivide(*room + Gap().x, plan.Cell.x + Gap().x) + Rounding) : count;
    plan.Columns = std::max(columns > 0 ? columns : fitting, 1);
    plan.Rows = (count + plan.Columns - 1) / plan.Columns;
    return plan;
}

float CellGrid::Span(int cells, const Plan& plan, int axis) const {
    return std::max(static_cast<float>(cells) * (plan.Cell[axis] + Gap()[axis]) - Gap()[axis], 0.0F);
}
