#pragma once

#include "tests/rig/Rig.h"

#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include <string>

/// A shape of screen in which a journey looks at its busiest screens.
struct ScreenShape {
    const char* Name;
    glm::ivec2 Size;
};

/// For the failures of a parameterised test.
inline void PrintTo(const ScreenShape& shape, std::ostream* out) {
    *out << shape.Name;
}

namespace ScreenShapes {

inline const ScreenShape FourByThree{"4x3", RigWindows::FourByThree};
inline const ScreenShape SixteenByNine{"16x9", RigWindows::SixteenByNine};
inline const ScreenShape TwentyOneByNine{"21x9", RigWindows::TwentyOneByNine};

/// For INSTANTIATE_TEST_SUITE_P: every shape, or the two that the rig's usual window is not.
inline const auto Every = testing::Values(FourByThree, SixteenByNine, TwentyOneByNine);
inline const auto Odd = testing::Values(FourByThree, TwentyOneByNine);

/// Names each instance of a test after its shape.
inline std::string NameOf(const testing::TestParamInfo<ScreenShape>& info) {
    return info.param.Name;
}

/// Whether every shown node of that path, a dialog's frame or a panel, lies whole inside the window.
testing::AssertionResult InTheWindow(const Rig& rig, std::string_view path);
testing::AssertionResult InTheWindow(const Ref<Node>& node);

/// Whether that node, a panel's frame, keeps the dialogs' margin inside the window's edges: 36 units of its canvas,
/// 24 px at 1280 x 720.
testing::AssertionResult InsideTheMargin(const Ref<Node>& node);

/// How far below the lower edge of one node the top edge of the other is drawn, in units of their canvas.
float GapBetween(const Ref<Node>& above, const Ref<Node>& below);

/// Whether each of these can be pressed, and lies whole inside the window.
testing::AssertionResult InReach(const Rig& rig, std::initializer_list<std::string_view> paths);

/// Whether no shown node of that path covers a shown node of any of the others.
testing::AssertionResult StandClear(const Rig& rig, std::string_view path,
                                    std::initializer_list<std::string_view> others);

/// Whether the first shown node of that path lies wholly below the menu's top bar. A reward's count brings the bar in
/// front of the dialogs, so a title ribbon that reached into its strip would be cut.
testing::AssertionResult BelowTheTopBar(const Rig& rig, std::string_view path);
testing::AssertionResult BelowTheTopBar(const Ref<Node>& node);

/// Whether a dialog's frame lies whole inside the window, with its title ribbon below the top bar and its close
/// button in reach.
testing::AssertionResult DialogFits(const Rig& rig, const std::string& dialog);

} // namespace ScreenShapes
