/*
 * Takes one ship of a logged-in player through building, module upgrades, grade-ups, experience
 * packages, part trading, coatings and skins. A test writes balances and ship state straight into
 * the stored account, sends a request over the client connection, then compares the answer or the
 * stored account with numbers from the rules and config tables. Steps inside a test depend on one
 * another, because a later expectation counts what earlier requests spent or left behind. The skin
 * test works with ship 2 and fixed skin ids instead of the ship the fixture picks.
 */
#include "rules/ShipGrowth.h"
#include "server/store/Accounts.h"
#include "tests/server/ServerTest.h"
#include "tests/support/TableEdits.h"

namespace {

using Server::FindById;

class ShipGrowth : public ServerTest {
protected:
    // Takes the first table row whose stored ship is unbuilt and whose unlock arena is at most 1.
    // The lookup is dereferenced unchecked, so the account must hold an entry for unbuilt ships
    // too. Reading the account here works because the member initialisers, including the login,
    // run before this body.
    ShipGrowth() {
        for (const auto& row : Data().Get<Config::ships>()->records()) {
            const auto* ship = FindById(Stored().ships(), row.id());
            if (!ship->builded() && row.unlock_arena() <= 1) {
                shipId = row.id();
                break;
            }
        }
    }

    // Looks the account up anew on each call, so it shows the latest edits and can still be used
    // after Restart.
    const Server::Account& Stored() { return server->Players().All().at(sailor.Id); }
    const Msg::Ship& Ship() { return *FindById(Stored().ships(), shipId); }

    // Sets the amounts rather than adding to them, with the same count for the four kinds of
    // parts. Packages go to the first and third kinds and the second stays empty: 40 gives
    // "40,0,40". Leaving the argument out resets the packages to "0,0,0".
    void Give(int parts, int gold, int packages = 0) {
        server->Players().Edit(sailor.Id, [&](Server::Account& account) {
            auto* ship = FindById(*account.mutable_ships(), shipId);
            ship->set_armorpices(parts);
            ship->set_cannonpices(parts);
            ship->set_torpedopices(parts);
            ship->set_hornspices(parts);
            account.mutable_player()->set_gold(gold);
            account.mutable_player()->set_exppackagenums(fmt::format("{},0,{}", packages, packages));
        });
    }

    Msg::BuildShipA Build() { return main.Ask(Make<Msg::BuildShipR>("shipCfgId: {}", shipId)); }
    // The module number goes out unchecked, so a test can also send one that does not exist.
    Msg::UpgradeModuleA Module(int module) {
        return main.Ask(Make<Msg::UpgradeModuleR>("shipCfgId: {} module: {}", shipId, module));
    }
    Msg::UpgradeShipA GradeUp() { return main.Ask(Make<Msg::UpgradeShipR>("shipCfgId: {}", shipId)); }
    Msg::CostExpPackageA Package(int id) {
        return main.Ask(Make<Msg::CostExpPackageR>("packageId: {} shipId: {}", id, shipId));
    }

    // Must stay declared before main, which binds to the client that sailor holds.
    Sailor sailor = LogIn("ann");
    BareClient& main = *sailor.Main;
    int shipId = 0;
};

TEST_F(ShipGrowth, ABuildTakesPartsOfEachKindAndGoldAtItsGrade) {
    // Read before building, since the parts and the price both depend on the grade.
    const int grade = Ship().grade();
    const int parts = Rules::BuildParts(Data(), shipId, grade);
    const int price = Rules::BuildPrice(Data(), shipId, grade);

    // One part short with gold to spare, so the shortage of parts alone can cause the refusal. The
    // answer must still carry the untouched balances.
    Give(parts - 1, price + 5);
    auto refused = Build();
    EXPECT_EQ(refused.rlt(), Msg::BuildShipA::Err_NotEnoughPice);
    EXPECT_EQ(refused.gold(), price + 5);
    EXPECT_EQ(refused.ship().armorpices(), parts - 1);

    // Now the parts suffice and one gold is missing, which isolates the other check.
    Give(parts + 2, price - 1);
    EXPECT_EQ(Build().rlt(), Msg::BuildShipA::Err_NotEnoughGold);
    EXPECT_FALSE(Ship().builded());

    // The surplus of 2 parts and 5 gold must be exactly what remains, which proves the amounts
    // charged.
    Give(parts + 2, price + 5);
    const auto built = Build();
    EXPECT_EQ(built.rlt(), Msg::BuildShipA::Success);
    EXPECT_EQ(built.gold(), 5);
    EXPECT_TRUE(built.ship().builded());
    EXPECT_EQ(built.ship().cannonpices(), 2);
    EXPECT_EQ(built.ship().grade(), grade);
    // With 2 parts of a kind and 5 gold left, the answer still names the ship as built, not a
    // shortage.
    EXPECT_EQ(Build().rlt(), Msg::BuildShipA::Err_Builded);

    // Reading after a restart shows that both the build and its payment were saved.
    Restart();
    EXPECT_TRUE(Ship().builded());
    EXPECT_EQ(Stored().player().gold(), 5);
}

TEST_F(ShipGrowth, FourModulesOpenTheGradeUpWhichResetsThemAndRaisesTheLevel) {
    const int grade = Ship().grade();
    const int parts = Rules::ModuleParts(Data(), shipId, grade);
    const int module = Rules::ModulePrice(Data(), shipId, grade);
    const int gradeUp = Rules::GradeUpPrice(Data(), shipId, grade);
    // Pays for the build exactly, so nothing is left to blur the sums below.
    Give(Rules::BuildParts(Data(), shipId, grade), Rules::BuildPrice(Data(), shipId, grade));
    ASSERT_EQ(Build().rlt(), Msg::BuildShipA::Success);

    // Covers four modules and one grade-up to the last coin, so an overcharge anywhere would make
    // a later step fail.
    Give(parts, 4 * module + gradeUp);
    // The gold is there, so the refusal comes from the modules that are not yet upgraded.
    EXPECT_EQ(GradeUp().rlt(), Msg::UpgradeShipA::Err_NotUpgradeModule);
    EXPECT_EQ(Module(0).rlt(), Msg::UpgradeModuleA::Err_NotExist);
    // Relies on the module kinds being consecutive numbers from armor to horns. The repeated
    // request must be refused without charge, or the gold check after the loop would fail.
    for (int kind = Msg::MT_Armor; kind <= Msg::MT_Horns; ++kind) {
        const auto answer = Module(kind);
        EXPECT_EQ(answer.rlt(), Msg::UpgradeModuleA::Success) << kind;
        EXPECT_EQ(Module(kind).rlt(), Msg::UpgradeModuleA::Err_Upgraded) << kind;
    }
    EXPECT_EQ(Stored().player().gold(), gradeUp);
    EXPECT_TRUE(Ship().armoractive() && Ship().cannonactive() && Ship().torpedoactive() && Ship().hornsactive());
    EXPECT_EQ(Ship().torpedopices(), 0);

    // Experience that waited at the grade's last level carries the ship on once the grade allows it.
    const int cap = Rules::LevelCapOfGrade(Data(), grade);
    // Row cap + 1 holds the experience that takes a ship from the cap to the next level.
    const int threshold = Data().At<Config::ships_exp>(cap + 1)->exp();
    server->Players().Edit(sailor.Id, [&](Server::Account& account) {
        auto* ship = FindById(*account.mutable_ships(), shipId);
        ship->set_lv(cap);
        ship->set_exp(threshold);
    });
    // No experience is added here: the amount already stored lifts the ship to cap + 1 as soon as
    // the grade rises.
    const auto raised = GradeUp();
    EXPECT_EQ(raised.rlt(), Msg::UpgradeShipA::Success);
    EXPECT_EQ(raised.gold(), 0);
    EXPECT_EQ(raised.ship().grade(), grade + 1);
    EXPECT_EQ(raised.ship().lv(), cap + 1);
    EXPECT_FALSE(raised.ship().armoractive() || raised.ship().hornsactive());
}

TEST_F(ShipGrowth, APackageFeedsTheShipUpToWhatItsGradeAllows) {
    // Starts from a fixed state, grade 0 at level 1 without experience, whatever ship the fixture
    // picked.
    server->Players().Edit(sailor.Id, [&](Server::Account& account) {
        auto* ship = FindById(*account.mutable_ships(), shipId);
        ship->set_builded(true);
        ship->set_grade(0);
        ship->set_lv(1);
        ship->set_exp(0);
    });
    Give(0, 0, 40);
    // Kind 2 exists but Give left it empty, while 9 is no kind at all, hence two different errors.
    EXPECT_EQ(Package(2).rlt(), Msg::CostExpPackageA::Err_NoPackage);
    EXPECT_EQ(Package(9).rlt(), Msg::CostExpPackageA::Other);

    const int cap = Rules::LevelCapOfGrade(Data(), 0);
    const int threshold = Data().At<Config::ships_exp>(cap + 1)->exp();
    Msg::CostExpPackageA answer;
    int used = 0;
    // Feeds packages until the first refusal. The 40 in stock must outlast the cap, otherwise the
    // loop would end with Err_NoPackage instead of Other.
    while ((answer = Package(3)).rlt() == Msg::CostExpPackageA::Success) {
        ++used;
    }
    EXPECT_EQ(answer.rlt(), Msg::CostExpPackageA::Other);
    // The level stops at the cap and the experience is held exactly at the next level's threshold,
    // the same state from which the grade-up test continues.
    EXPECT_EQ(answer.nowlv(), cap);
    EXPECT_EQ(answer.nowexp(), threshold);
    // The refused package is not consumed. After 7 successes, for example, the string would be
    // "40,0,33".
    EXPECT_EQ(Stored().player().exppackagenums(), fmt::format("40,0,{}", 40 - used));
}

} // namespace

namespace {

TEST_F(ShipGrowth, PartsSellOnlyAtTheTopGradeAndBuyNoMoreThanTheShipCanUse) {
    const int top = Rules::TopGrade(Data(), shipId);
    // Part prices are looked up by the ship's quality, not by its id.
    const auto cost = Data().At<Config::ship_cost>(Data().At<Config::ships>(shipId)->quality());
    Give(3, 0);
    EXPECT_EQ(main.Ask(Make<Msg::SellShipPartsR>("shipCfgId: {}", shipId)).shippartstoken(), 0) << "not at the top";
    server->Players().Edit(sailor.Id, [&](Server::Account& account) {
        auto* ship = FindById(*account.mutable_ships(), shipId);
        ship->set_builded(true);
        ship->set_grade(top);
    });
    // Three parts of four kinds make 12 sold. This also shows that the refused sale before it took
    // none.
    EXPECT_EQ(main.Ask(Make<Msg::SellShipPartsR>("shipCfgId: {}", shipId)).shippartstoken(), 12 * cost->sell_get());
    EXPECT_EQ(Ship().armorpices() + Ship().hornspices(), 0);
    EXPECT_EQ(main.Ask(Make<Msg::ExchangeShipPartsR>("shipCfgId: {} piceType: MT_Armor num: 1", shipId)).rlt(),
              Msg::ExchangeShipPartsA::Other)
        << "a ship at the top can use no more";

    // One grade below the top there is room for parts again. The tokens pay for 1000 parts, so the
    // limit refuses the larger exchange below, not the balance, as long as the remainder is under
    // 1000.
    server->Players().Edit(sailor.Id, [&](Server::Account& account) {
        FindById(*account.mutable_ships(), shipId)->set_grade(top - 1);
        account.mutable_player()->set_shippartstoken(1000 * cost->need_token());
    });
    const int remaining = Rules::PartsRemaining(Data(), shipId, top - 1, false);
    const auto exchange = [&](int num) {
        return main.Ask(Make<Msg::ExchangeShipPartsR>("shipCfgId: {} piceType: MT_Cannon num: {}", shipId, num));
    };
    // One part too many refuses the whole request rather than trimming it, as the balance after
    // the next exchange confirms.
    EXPECT_EQ(exchange(remaining + 1).rlt(), Msg::ExchangeShipPartsA::Other);
    const auto bought = exchange(remaining);
    EXPECT_EQ(bought.rlt(), Msg::ExchangeShipPartsA::Success);
    EXPECT_EQ(bought.curshippartstoken(), (1000 - remaining) * cost->need_token());
    EXPECT_EQ(Ship().cannonpices(), remaining);
}

} // namespace

namespace {

TEST_F(ShipGrowth, ACoatingRunsItsDurationAndTheSameOneBoughtAgainExtendsFromItsEnd) {
    const auto first = Data().At<Config::coating>(1);
    const auto second = Data().At<Config::coating>(2);
    server->Players().Edit(sailor.Id, [&](Server::Account& account) {
        FindById(*account.mutable_ships(), shipId)->set_builded(true);
        // Enough for the first coating twice, then one gem short of the second.
        account.mutable_player()->set_gem(first->price() * 2 + second->price() - 1);
    });
    const auto use = [&](int coating) {
        return main.Ask(Make<Msg::UseCoatingR>("coatingId: {} shipId: {}", coating, shipId));
    };
    const auto bought = use(1);
    EXPECT_TRUE(bought.success());
    EXPECT_EQ(bought.overtime(), first->dur());
    Options().TimeOffsetSeconds += 100;
    // After 100 seconds dur - 100 is left, and the purchase adds a full dur. With a duration of
    // 3600 that makes 7100.
    EXPECT_EQ(use(1).overtime(), 2 * first->dur() - 100) << "extends from its end";
    const auto poor = use(2);
    EXPECT_FALSE(poor.success());
    EXPECT_EQ(poor.overtime(), 2 * first->dur() - 100) << "a refusal tells the truth";
    EXPECT_EQ(poor.curgem(), second->price() - 1);

    const auto seconds = [&] {
        const auto ships = main.Ask<Msg::AllShipsR>().ships();
        return std::ranges::find(ships, shipId, &Msg::Ship::cfgid)->coatingovertime();
    };
    EXPECT_EQ(seconds(), 2 * first->dur() - 100);
    // Passes the end by 100 seconds, and the time left must read 0 rather than go negative.
    Options().TimeOffsetSeconds += 2 * first->dur();
    EXPECT_EQ(seconds(), 0) << "worn off";
    EXPECT_FALSE(use(9).success());
}

} // namespace

namespace {

TEST_F(ShipGrowth, ASkinIsWornOnlyOwnedAndFittingAndEachIsObtainedOnlyItsOwnWay) {
    // The ram is offered to every ship, so a row that names another ship must not refuse it.
    EditRow<Config::ship_skin>(server->ServedTables(), 75, [](auto& ram) { ram.set_ship_id(3); });
    server->Players().Edit(sailor.Id, [&](Server::Account& account) {
        FindById(*account.mutable_ships(), 2)->set_builded(true);
        account.mutable_player()->set_rmbtoken(200);
        account.mutable_player()->set_skintoken(40);
    });
    // Aims at ship 2, the one marked as built above, and not at shipId.
    const auto equip = [&](int skin, int type) {
        return main.Ask(Make<Msg::EquipShipSkinR>("SkinId: {} shipId: 2 skinType: {}", skin, type)).rlt();
    };
    EXPECT_EQ(equip(4, 1), Msg::EquipShipSkinA::Err_NotOwn);
    EXPECT_EQ(main.Ask(Make<Msg::BuyShipSkinR>("skinId: 4")).rlt(), Msg::BuyShipSkinA::Err_NotExist)
        << "an exchanged skin is not sold";
    // The 40 skin tokens pay for skin 4 and leave too few for skin 5.
    EXPECT_EQ(main.Ask(Make<Msg::ExchangeSkinR>("skinId: 4")).rlt(), Msg::ExchangeSkinA::Success);
    EXPECT_EQ(main.Ask(Make<Msg::ExchangeSkinR>("skinId: 5")).rlt(), Msg::ExchangeSkinA::Err_TokenNotEnough);
    EXPECT_EQ(equip(4, 2), Msg::EquipShipSkinA::Err_NotMatch) << "a hull skin is no cannon";
    EXPECT_EQ(equip(1, 1), Msg::EquipShipSkinA::Err_NotMatch) << "the hull of another ship";
    EXPECT_EQ(equip(4, 1), Msg::EquipShipSkinA::Success);
    EXPECT_EQ(FindById(Stored().ships(), 2)->armorskin(), 4);

    // The opposite of skin 4: skin 75 is sold for tokens and cannot be exchanged.
    EXPECT_EQ(main.Ask(Make<Msg::ExchangeSkinR>("skinId: 75")).rlt(), Msg::ExchangeSkinA::Other);
    const auto bought = main.Ask(Make<Msg::BuyShipSkinR>("skinId: 75"));
    EXPECT_EQ(bought.rlt(), Msg::BuyShipSkinA::Success);
    // The price is 180, taken from the 200 set above.
    EXPECT_EQ(bought.currmbtoken(), 20);
    EXPECT_EQ(main.Ask(Make<Msg::BuyShipSkinR>("skinId: 75")).rlt(), Msg::BuyShipSkinA::Err_HasOwn);
    // Accepted on ship 2 although the edited row names ship 3.
    EXPECT_EQ(equip(75, 4), Msg::EquipShipSkinA::Success);
    // Skin 0 stands for no skin and needs no purchase.
    EXPECT_EQ(equip(0, 1), Msg::EquipShipSkinA::Success) << "the ship's own look";
}

} // namespace
