// How an offer of the shop's carousels fades while one slides away and the next slides in.
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/Stage.h"
#include "ui/economy/promotions/OfferCarousel.h"

#include <gtest/gtest.h>

TEST(OfferFade, GroupsWithinFadeAlongAndOutlinesComeInOverTheSecondHalf) {
    Stage stage(R"(<Row name="Offer" gap="24"><AlphaGroup/>
                     <Text name="Name" style="title" text="Offer"/>
                     <Column name="Inner"><AlphaGroup/><Text name="Price" style="on-primary" text="150"/></Column>
                   </Row>)");
    const Ref<Node> offer = stage.Root->FindDeep("Offer");
    // fade, outline alpha
    const std::pair<float, float> cases[] = {{0, 0}, {0.3f, 0}, {0.5f, 0}, {0.75f, 0.5f}, {1, 1}};
    for (const auto& [fade, outline] : cases) {
        OfferCarousel::SetItemColorA(offer, fade);
        EXPECT_FLOAT_EQ(offer->Get<AlphaGroup>()->Alpha, fade);
        EXPECT_FLOAT_EQ(stage.The<AlphaGroup>("Inner")->Alpha, fade);
        for (const char* name : {"Name", "Price"}) {
            EXPECT_FLOAT_EQ(stage.The<Text>(name)->OutlineColor.a, outline) << name << " at " << fade;
        }
    }
    // The outline keeps its own colour.
    EXPECT_EQ(stage.The<Text>("Price")->OutlineColor.WithAlpha(1), Color::FromRgb(0x7A3E06));
}
