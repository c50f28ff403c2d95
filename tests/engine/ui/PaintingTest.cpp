/*
 * Shoots an icon before and after its parent is greyed and tinted, and compares one pixel at the
 * middle of the screen.
 */
#include "engine/os/Bitmap.h"
#include "engine/ui/Rect.h"
#include "tests/engine/ui/Stage.h"

#include <gtest/gtest.h>

TEST(Painting, ATintedGreyRectDarkensAndGreysWhatLiesBelowIt) {
    Stage stage(
        R"(<Box name="Plate" size="400"><Image name="Icon" sprite="kit/white" size="200" color="#FFD040"/></Box>)");
    const Color lit = stage.Shoot("engine/tint_lit").At(960, 540);
    // #FFD040 has red 1 and blue about 0.25, so the true colour passes easily while a grey pixel
    // would give 0.
    ASSERT_GT(lit.r - lit.b, 0.5F) << "the picture is drawn in its colour";

    const Ref<Rect> plate = stage.The<Rect>("Plate");
    plate->Greyed = true;
    plate->Tinted = Color{0.5F, 0.5F, 0.5F, 1};
    stage.Step();
    const Color dimmed = stage.Shoot("engine/tint_dimmed").At(960, 540);
    EXPECT_NEAR(dimmed.r, dimmed.b, 0.02F) << "grey";
    EXPECT_LT(dimmed.g, lit.g * 0.6F) << "and darker than the grey of the lit picture";
    EXPECT_GT(dimmed.g, 0.2F);
}
