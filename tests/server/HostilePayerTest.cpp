#include "server/world/Schedule.h"
#include "tests/server/ServerTest.h"
#include "tests/support/TableEdits.h"

#include <google/protobuf/util/message_differencer.h>

namespace {

using Server::Schedule::Day;

constexpr const char* Pass = "skarnell.battle_pass";
constexpr const char* LargerPass = "skarnell.battle_pass_plus";
constexpr const char* Card = "skarnell.monthly_card";
constexpr const char* Subscription = "skarnell.subscription";
constexpr const char* PackWithGems = "skarnell.offer.31";
constexpr const char* PackWithoutGems = "skarnell.offer.34";
constexpr const char* Holiday = "skarnell.holiday";
constexpr const char* ChestOffer = "skarnell.offer.12";
constexpr const char* StarterOffer = "skarnell.offer.21";
constexpr const char* Tokens = "skarnell.tokens.60";

/// An order that is refused as it is opened; the others show the desk's answer once it has been paid.
constexpr char NotOpened = 'x';
constexpr char Taken = '1';

/// The pass after the purchases: its tier, and whether the larger one's levels of score came with it.
struct PassHeld {
    int Vip = 0;
    bool WithLevels = false;
};

struct Purchase {
    const char* Name;
    /// Ordered and paid one after the other, before the rest.
    std::vector<const char*> BoughtBefore;
    /// Opened together, then paid in turn.
    std::vector<const char*> Ordered;
    /// For each of `Ordered`: not opened, or what the desk said.
    std::string Outcomes;
    /// What the main link heard of those that were taken.
    int Deliveries = 0;
    std::optional<PassHeld> PassAfter;
};

/// A scripted client that orders what it already has, or the same thing twice at once, and pays for it on the page.
/// Nothing that cannot be delivered is taken, and nothing is delivered twice.
class HostilePayer : public ServerTest {
protected:
    HostilePayer() {
        // A Wednesday of the spring sale, in the second arena, on a day of promotions.
        constexpr int SaleWeeks = 52;
        constexpr int SecondArenaScore = 150;
        Options().TimeOffsetSeconds = std::int64_t{SaleWeeks} * 7 * Day;
        Options().PrepareAccount = [](Server::Account& account) {
            account.mutable_player()->set_score(SecondArenaScore);
        };
        EditRow<Config::promotion_rate>(server->ServedTables(), 1, [](auto& rates) { rates.set_wednesday_rate(100); });
    }

    /// The order's token, or empty if it was refused.
    std::string Order(const Sailor& sailor, const std::string& name, const char* product) {
        const auto answer = sailor.Main->Ask(
            Make<Msg::BuyGoods4MorvaneR>("productId: '{}' num: '1' openId: '{}' openKey: 'key'", product, name));
        EXPECT_EQ(answer.rlt() == Msg::BuyGoods4MorvaneA::Success, !answer.token().empty());
        return answer.token();
    }

    /// What the payment desk says of the order once its page has been paid.
    std::string Pay(const Sailor& sailor, const std::string& token) {
        return Connect(Options().PayPort).AskText(fmt::format("settle:player={}&order={}", sailor.Id, token));
    }

    /// The deliveries that have reached the main link.
    static int TakeDeliveries(const Sailor& sailor) {
        sailor.Main->Ask<Msg::PlayerInfoR>();
        return static_cast<int>(sailor.Main->Take<Msg::BuyBattlePassVipA>().size() +
                                sailor.Main->Take<Msg::BuyIapPromotionA>().size() +
                                sailor.Main->Take<Msg::BuyIOSExclusivePackageA>().size() +
                                sailor.Main->Take<Msg::BuyAndroidExclusivePackageA>().size() +
                                sailor.Main->Take<Msg::BuyIapHolidayPromotionA>().size());
    }

    /// The score of the pass's first levels.
    int ScoreOfLevels(int levels) {
        int score = 0;
        const auto& rows = Data().Get<Config::battle_pass_reward>()->records();
        for (const auto& row : rows) {
            // Every season holds the same levels.
            if (row.season() == rows[0].season() && row.is_buy() == 0 && row.index() <= levels) {
                score += row.need_score();
            }
        }
        return score;
    }

    Server::Account Stored(const Sailor& sailor) { return server->Players().All().at(sailor.Id); }
};

TEST_F(HostilePayer, IsTakenForNothingThatCannotBeDeliveredAndGetsNothingTwice) {
    const Purchase purchases[] = {
        {"a second plain pass", {Pass}, {Pass}, "x", 0, PassHeld{1, false}},
        {"the plain pass over the larger", {LargerPass}, {Pass}, "x", 0, PassHeld{2, true}},
        {"a second larger pass", {LargerPass}, {LargerPass}, "x", 0, PassHeld{2, true}},
        {"two plain passes opened together", {}, {Pass, Pass}, "10", 1, PassHeld{1, false}},
        {"two larger passes opened together", {}, {LargerPass, LargerPass}, "10", 1, PassHeld{2, true}},
        {"the larger over the plain, opened twice", {Pass}, {LargerPass, LargerPass}, "10", 1, PassHeld{2, true}},
        {"the plain overtaken by the larger", {}, {LargerPass, Pass}, "10", 1, PassHeld{2, true}},
        {"the larger after the plain opened beside it", {}, {Pass, LargerPass}, "11", 2, PassHeld{2, true}},
        {"a running monthly card", {Card}, {Card}, "x", 0},
        {"two monthly cards opened together", {}, {Card, Card}, "10", 1},
        {"a running subscription", {Subscription}, {Subscription}, "x", 0},
        {"two subscriptions opened together", {}, {Subscription, Subscription}, "10", 0},
        {"an exclusive pack bought", {PackWithoutGems}, {PackWithoutGems}, "x", 0},
        {"two exclusive packs opened together", {}, {PackWithGems, PackWithGems}, "10", 1},
        {"a holiday sale sold once", {Holiday}, {Holiday}, "x", 0},
        {"two holiday sales opened together", {}, {Holiday, Holiday}, "10", 1},
        {"a chest offer bought", {ChestOffer}, {ChestOffer}, "x", 0},
        {"two chest offers opened together", {}, {ChestOffer, ChestOffer}, "10", 1},
        {"two starter offers opened together", {}, {StarterOffer, StarterOffer}, "10", 1},
        {"token packs, sold again by design", {Tokens}, {Tokens, Tokens}, "11", 0},
    };
    const int quickOpen = Data().Settings<Config::battle_pass_config>()->vip_quick_open_num();
    int buyer = 0;
    for (const Purchase& purchase : purchases) {
        const std::string name = fmt::format("buyer{}", ++buyer);
        const Sailor sailor = LogIn(name);
        for (const char* product : purchase.BoughtBefore) {
            ASSERT_EQ(Pay(sailor, Order(sailor, name, product)), "1") << purchase.Name;
        }
        TakeDeliveries(sailor);
        std::vector<std::string> tokens;
        for (const char* product : purchase.Ordered) {
            tokens.push_back(Order(sailor, name, product));
        }
        for (size_t order = 0; order < tokens.size(); ++order) {
            const char expected = purchase.Outcomes.at(order);
            EXPECT_EQ(tokens[order].empty(), expected == NotOpened) << purchase.Name << ", order " << order;
            if (tokens[order].empty()) {
                continue;
            }
            const Server::Account before = Stored(sailor);
            EXPECT_EQ(Pay(sailor, tokens[order]), std::string(1, expected)) << purchase.Name << ", order " << order;
            if (expected != Taken) {
                EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(before, Stored(sailor)))
                    << purchase.Name << ", order " << order;
            }
        }
        EXPECT_EQ(TakeDeliveries(sailor), purchase.Deliveries) << purchase.Name;
        if (purchase.PassAfter) {
            const Server::PassProgress pass = Stored(sailor).pass();
            EXPECT_EQ(pass.vip_state(), purchase.PassAfter->Vip) << purchase.Name;
            EXPECT_EQ(pass.score(), purchase.PassAfter->WithLevels ? ScoreOfLevels(1 + quickOpen) : 0) << purchase.Name;
        }
    }
}

} // namespace
