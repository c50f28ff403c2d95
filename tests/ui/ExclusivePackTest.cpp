// What an exclusive pack shows of its former price.
#include "ui/economy/exclusive/ExclusivePackDialog.h"

#include <gtest/gtest.h>

TEST(ExclusivePack, TheFormerPriceIsThePriceOverThreeTenthsRoundedUp) {
    const std::pair<std::string, std::string> cases[] = {
        {"6元", "20元"}, {"30元", "100元"}, {"25元", "84元"}, {"68元", "227元"},
        {"18", "60元"},  {"元", ""},        {"free", ""},
    };
    for (const auto& [price, former] : cases) {
        EXPECT_EQ(ExclusivePackDialog::OldCostOf(price), former) << price;
    }
}
