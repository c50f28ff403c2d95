/*
 * Drives a main server through its clients' messages and checks the answers, the links left open
 * or closed, and what the accounts hold afterwards. Expected values come from the server's own
 * tables where these decide them, so a change of game data need not change the tests. Where a test
 * restarts the server, it logs its players in again or reads the stored accounts directly. The
 * tests of reports have a fixture that plays two battles first and keeps log lines only from when
 * a test asks, so its own preparations do not show among them.
 */
#include "config/TableFile.h"
#include "engine/core/Log.h"
#include "engine/core/strings/Strings.h"
#include "engine/core/time/Clock.h"
#include "protocol/MessageValues.h"
#include "tests/server/ServerTest.h"
#include "tests/support/ExpectedError.h"
#include "tests/support/TableEdits.h"

namespace {

using MainServer = ServerTest;

TEST_F(MainServer, ListsTheWholeFleetAndLetsOnlyWhatIsOwnedSail) {
    const Sailor sailor = LogIn("ann");
    BareClient& main = *sailor.Main;
    EXPECT_EQ(main.Ask<Msg::AllShipsR>().ships_size(), Data().Get<Config::ships>()->records_size());
    EXPECT_EQ(main.Ask<Msg::AllCaptainsR>().captains_size(), Data().Get<Config::captains>()->records_size());
    EXPECT_EQ(main.Ask<Msg::AllShipSkinsR>().shipskins_size(), Data().Get<Config::ship_skin>()->records_size());

    // Ship 5 and captain 9 are refused here and taken below, with only the edit that makes them
    // owned in between, so it is ownership that decides.
    EXPECT_FALSE(main.Ask(Make<Msg::ChangeShipR>("shipId: 5")).ok());
    EXPECT_FALSE(main.Ask(Make<Msg::ChangeCaptain4ShipR>("shipId: 1 captainCfgId: 9")).ok());
    EXPECT_FALSE(main.Ask(Make<Msg::ChangeCrewForm4ShipR>("shipId: 1 crewFormIndex: 99")).ok());
    server->Players().Edit(sailor.Id, [](Server::Account& account) {
        Server::FindById(*account.mutable_ships(), 5)->set_builded(true);
        Server::FindById(*account.mutable_captains(), 9)->set_onwed(true);
    });
    // The captain is put on ship 5 before that ship is chosen, and the record must show both once
    // it sails.
    EXPECT_TRUE(main.Ask(Make<Msg::ChangeCaptain4ShipR>("shipId: 5 captainCfgId: 9")).ok());
    EXPECT_TRUE(main.Ask(Make<Msg::ChangeShipR>("shipId: 5")).ok());
    EXPECT_EQ(sailor.Record().nowship(), 5);
    EXPECT_EQ(sailor.Record().nowcaptain(), 9);
}

TEST_F(MainServer, AnAccountOpensOnlyToItsTokenAndToOneClientAtATime) {
    const Sailor first = LogIn("ann");
    EXPECT_NE(LogIn("bob").Id, first.Id);

    // The account exists, but its token is 'ann!'. The refusal must give a reason and leave the
    // link of the player who is already in alone.
    const auto forged = Make<Msg::ChannelLoginR>("channelType: 'GUEST' channelToken: 'ann' accessToken: 'guess'");
    const auto refusal = Connect(Options().MainPort).Ask(forged);
    EXPECT_FALSE(refusal.success());
    EXPECT_NE(refusal.failreason(), "");
    EXPECT_FALSE(first.Main->WasClosed());

    // The right token takes the account over. The first link is told so once and stays open, but
    // it no longer has a player, so its next `PlayerInfoR` is answered without one.
    EXPECT_EQ(LogIn("ann").Id, first.Id);
    EXPECT_EQ(first.Main->Take<Msg::OtherLogin>().size(), 1u);
    EXPECT_FALSE(first.Main->Ask<Msg::PlayerInfoR>().has_player());
    EXPECT_FALSE(first.Main->WasClosed());
}

// The account of a login whose store failed is undone, and its number goes to the next newcomer: the login must then
// find no account rather than his.
TEST_F(MainServer, ALoginWhoseAccountWasNotStoredFindsNoOtherAccountWhenItComesAgain) {
    {
        // Lives only as long as this block, so the same error in the logins that follow would not
        // be expected.
        const ExpectedError expected("The disk is full");
        // Makes each write to the store fail until the empty hook below replaces this one, which
        // must happen before Bob's account can be stored.
        server->Store().BeforeWrite([](std::string_view) { throw std::runtime_error("The disk is full"); });
        BareClient& failed = Connect(Options().MainPort);
        failed.Send(Make<Msg::ChannelLoginR>("channelType: 'GUEST' channelToken: 'ann' accessToken: 'ann!'"));
        // The login is sent rather than asked, because its link is expected to close. The count
        // bounds the loop if it does not.
        for (int pump = 0; pump < 100 && !failed.WasClosed(); ++pump) {
            server->Pump(0.001);
            failed.Receive();
        }
        EXPECT_TRUE(failed.AwaitClosed());
        server->Store().BeforeWrite({});
    }
    // Bob comes before Ann's second try so that he gets the number her undone account had. If
    // anything still tied her token to that number, she would be let into his account. His own
    // second login shows that his token still leads to him.
    const Sailor bob = LogIn("bob");
    const Sailor ann = LogIn("ann");
    EXPECT_NE(ann.Id, bob.Id);
    EXPECT_EQ(LogIn("bob").Id, bob.Id);
}

TEST_F(MainServer, QueuesAndSendsOnlyNewerTables) {
    // The first ask is told to wait the whole 5 seconds, and the same link is told 0 once they
    // have passed.
    Options().QueueSeconds = 5;
    BareClient& client = Connect(Options().MainPort);
    EXPECT_EQ(client.Ask<Msg::QueuingR>().second(), 5);
    RunFor(5);
    EXPECT_EQ(client.Ask<Msg::QueuingR>().second(), 0);

    // One name for each outcome: `ships` at the server's version, `arena` one version behind, and
    // a table that does not exist.
    const auto answer =
        client.Ask(Make<Msg::TableR>("tableNames: ['ships', 'arena', 'nothing'] oldVersions: [{}, {}, 0]",
                                     Data().Version("ships"), Data().Version("arena") - 1));
    EXPECT_EQ(std::vector(answer.rlts().begin(), answer.rlts().end()),
              (std::vector<int>{Msg::TableA::HasLatest, Msg::TableA::NeedUpdate, Msg::TableA::NoTable}));
    // Answers stand in the order of the names asked, so index 1 is `arena`, the one table that
    // needed sending.
    EXPECT_TRUE(MessagesEqual(*TableFile::Decode("arena", answer.bytedatas(1)), *Data().Get("arena")));
}

TEST_F(MainServer, SendsATableReplacedWhileItRunsToTheNextClientThatAsks) {
    // Each download uses a new link and claims version 0, so the client's version never spares the
    // server from sending the file. The lambda returns a value, which rules out `ASSERT_` checks
    // inside it; the caller checks the result instead.
    const auto downloadShips = [&] {
        BareClient& client = Connect(Options().MainPort);
        const auto answer = client.Ask(Make<Msg::TableR>("tableNames: 'ships' oldVersions: 0"));
        EXPECT_EQ(answer.rlts(0), Msg::TableA::NeedUpdate);
        return TableFile::Decode("ships", answer.bytedatas(0));
    };
    // A test's edit keeps the version, and one for clients raises it: each is sent, not the file sent before it.
    const std::vector<std::function<void(int)>> replacements = {
        [&](int reload) {
            EditRow<Config::ships>(server->ServedTables(), 1, [&](auto& ship) { ship.set_main_cd(reload); });
        },
        [&](int reload) {
            EditRowForClients<Config::ships>(server->ServedTables(), 1, [&](auto& ship) { ship.set_main_cd(reload); });
        },
    };
    // This download comes before any replacement, so that there is an earlier file that the server
    // could wrongly send again.
    EXPECT_TRUE(MessagesEqual(*downloadShips(), *Data().Get("ships")));
    // The two replacements write 9001 and then 9002, so a file left from the first cannot pass for
    // the second.
    for (int reload = 9'001; const auto& replace : replacements) {
        replace(reload);
        const auto received = downloadShips();
        // A file that does not decode has to stop the test here, since the next line dereferences
        // it.
        ASSERT_TRUE(received);
        EXPECT_TRUE(MessagesEqual(*received, *Data().Get("ships")));
        EXPECT_EQ(Data().At<Config::ships>(1)->main_cd(), reload);
        ++reload;
    }
}

TEST_F(MainServer, AnswersAPingButNotItsEcho) {
    BareClient& client = Connect(Options().MainPort);
    client.Send(Make<Msg::Ping>("time1: 7"));
    const auto answer = client.Await<Msg::Ping>();
    EXPECT_EQ(answer.time1(), 7);
    // Two ends that answered each other's answers would keep one ping going for ever, so the
    // server's own answer sent back to it must bring nothing.
    client.Send(answer);
    EXPECT_TRUE(client.Take<Msg::Ping>().empty());
}

TEST_F(MainServer, RenamesByTheRulesAndRemembersAcrossARestart) {
    Options().Guides = {1, 2};
    const Sailor sailor = LogIn("ann");
    const auto rename = [&](const std::string& name) {
        return sailor.Main->Ask(Make<Msg::RenameR>("name: '{}' region: 'CN'", name)).rlt();
    };
    // A comma is not allowed in a name, and a name that another player holds counts as repeated.
    // Neither refusal may cost gems, which are read only after them.
    EXPECT_EQ(rename("a,b"), Msg::RenameA::Err_Illegal);
    EXPECT_EQ(rename(LogIn("bob").Record().name()), Msg::RenameA::Err_Repeated);
    const auto terms = Data().Settings<Config::rename_cost>();
    const int gems = sailor.Record().gem();
    // The bound is inclusive: with `times()` at 1 this renames twice. The later rounds give the
    // player the name he already has, which must not count as repeated. With the rename after the
    // loop, all of them together cost `cost()` once, as the gems after the restart show.
    for (int free = 0; free <= terms->times(); ++free) {
        EXPECT_EQ(rename("Ann"), Msg::RenameA::Success);
    }
    EXPECT_EQ(rename("海燕"), Msg::RenameA::Success);
    EXPECT_TRUE(sailor.Main->Ask(Make<Msg::CompleteGuideR>("GuideId: 1")).ok());

    Restart();
    // Set again before the login, since the answer lists the guides still to do: of 1 and 2, the
    // completed 1 must be gone.
    Options().Guides = {1, 2};
    const auto info = LogIn("ann").Main->Ask<Msg::PlayerInfoR>();
    EXPECT_EQ(info.player().id(), sailor.Id);
    EXPECT_EQ(info.player().name(), "海燕");
    EXPECT_EQ(info.player().gem(), gems - terms->cost());
    EXPECT_EQ(info.guidesteps(), "2");
}

TEST_F(MainServer, KeepsOnlyTheGuideStepsThatItsGuidesHave) {
    const Sailor sailor = LogIn("ann");
    const auto report = [&](int step) {
        return sailor.Main->Ask(Make<Msg::CompleteGuideStepR>("step: {}", step)).ok();
    };
    // A step and whether the server should keep it. The cases run in order on one account, so each
    // kept step replaces the one before.
    struct Case {
        int Step;
        bool IsKept;
    };
    // A menu guide reports its first row + 10000, a battle guide the steps that it enters: the trainings from 1201,
    // the crossbow's first, then the ram's and the flame's a hundred on each.
    for (const auto [step, isKept] :
         {Case{10301, true}, Case{11501, true}, Case{10399, false}, Case{19901, false}, Case{105, true},
          Case{1210, true}, Case{1309, true}, Case{1410, true}, Case{1311, false}, Case{1499, false}, Case{2201, true},
          Case{2299, false}, Case{0, false}, Case{-10301, false}}) {
        // 10301 stands for row 301 and is kept, while 10399 has the same form but no guide that
        // starts there, and is refused.
        EXPECT_EQ(report(step), isKept) << step;
        if (isKept) {
            EXPECT_EQ(server->Players().Find(sailor.Id)->guide_step(), step);
        }
    }
    Restart();
    // 2201 is the last step kept, and 2299, 0 and -10301 come after it. Finding it after the
    // restart shows both that it was stored and that the refused ones did not overwrite it.
    EXPECT_EQ(server->Players().Find(sailor.Id)->guide_step(), 2201);
}

TEST_F(MainServer, BadInputCostsOnlyThatLinkAndABadRequestOnlyARefusal) {
    // Stays logged in while other links are broken and closed, and is used at the end to show that
    // they did not touch his.
    const Sailor bystander = LogIn("ann");
    // These fail at different depths: bytes with no frame, frames whose bodies are no message, and
    // a well-formed message of a kind that the server sends and does not take.
    const std::string broken[] = {
        "not a frame",
        Framing::Wrap("x"),
        Framing::Wrap("\xff\xff"),
        Framing::Wrap(Common::PackMsg(Msg::GameOver())),
    };
    for (const std::string& bytes : broken) {
        BareClient& client = Connect(Options().MainPort);
        client.SendBytes(bytes);
        EXPECT_TRUE(client.AwaitClosed()) << testing::PrintToString(bytes);
    }

    struct Refused {
        std::string Body;
        Msg::MsgType Answer;
    };
    // These come in whole frames and name a known request, so only the request fails: a body with
    // a stray byte at its end, a question about a player before any login, and a table asked for
    // without its version.
    const Refused refused[] = {
        {Common::PackMsg(Msg::QueuingR()) + "\xff", Msg::TheQueuingA},
        {Common::PackMsg(Msg::PlayerInfoR()), Msg::ThePlayerInfoA},
        {Common::PackMsg(Make<Msg::TableR>("tableNames: 'ships'")), Msg::TheTableA},
    };
    for (const Refused& each : refused) {
        BareClient& client = Connect(Options().MainPort);
        client.SendBody(each.Body);
        const auto answer = MsgTypes::Create(each.Answer);
        Common::UnpackMsg(client.Await(each.Answer), *answer);
        // A size of 0 means that no field is set: the refusal is an empty message of the type that
        // the client waits for, and the link stays open.
        EXPECT_EQ(answer->ByteSizeLong(), 0U) << answer->GetTypeName();
        EXPECT_FALSE(client.WasClosed());
    }

    // A logged-in player's malformed request is refused with his balances, and changes nothing.
    const Msg::Player before = bystander.Record();
    // The body starts as a valid rename and is spoilt only by its last byte, so a server that used
    // what it had read before the fault would change the name. The name is compared below.
    bystander.Main->SendBody(Common::PackMsg(Make<Msg::RenameR>("name: 'Ann'")) + "\xff");
    EXPECT_EQ(bystander.Main->Await<Msg::RenameA>().rlt(), Msg::RenameA::Other);
    bystander.Main->SendBody(Common::PackMsg(Msg::BuyChestR()) + "\xff");
    // An empty answer would read as 0 gems, so this refusal has to carry the true balance.
    EXPECT_EQ(bystander.Main->Await<Msg::BuyChestA>().gem(), before.gem());
    EXPECT_EQ(bystander.Record().name(), before.name());
    EXPECT_FALSE(bystander.Main->WasClosed());
}

// The observer without a test's own list: errors go to `ExpectedError`, and lines of other levels
// are dropped.
void ReportErrors(LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) {
        ExpectedError::Report(line);
    }
}

/// A main server whose log lines a test keeps from when it asks. Ann and Bob have played a battle together, whose
/// scoreboard Ann has seen and Bob has not; Carl has played a practice against bots.
class MainServerLog : public ServerTest {
protected:
    // The three sailors are members with initialisers, so they are logged in before this body
    // runs. Ann acknowledges her scoreboard and Bob does not, which leaves his for the server to
    // show again after a restart.
    MainServerLog() {
        StartBattle(Server::Mode::KillRace, {&ann, &bob});
        together = PlayOut(ann).roomid();
        // As the game does when it shows the scoreboard, before any report from it.
        ann.Main->Send(Msg::CheckGameOverN());
        carl.Main->Ask<Msg::BeginTrainingR>();
        Enter(carl);
        const Msg::GameOver practice = PlayOut(carl);
        carlsPractice = practice.roomid();
        // At most one of the first two records is Carl's own, so if the first is his, the second
        // belongs to a bot.
        carlsBot =
            practice.records(0).playerid() != carl.Id ? practice.records(0).playerid() : practice.records(1).playerid();
    }

    // The observer from `KeepLines` holds `this` and writes to `lines`, so it must be replaced
    // before the fixture's members are gone.
    ~MainServerLog() override { Log::Observe(ReportErrors); }

    // Ends the sailor's battle directly in its room, without playing it, and returns the result
    // that he is sent, from which the callers read the room's number.
    Msg::GameOver PlayOut(const Sailor& sailor) {
        server->Battles().RoomOf(sailor.Id)->Finish(1);
        return sailor.Main->Await<Msg::GameOver>();
    }

    // Takes the place of the observer set before, so it passes each line to `ReportErrors` itself;
    // otherwise errors would go unreported while lines are kept.
    void KeepLines() {
        Log::Observe([this](LogLevel level, std::string_view line) {
            ReportErrors(level, line);
            lines.emplace_back(line);
        });
    }

    /// Sends the reports as fast as the server takes them, each after a request that is refused if asked, and checks
    /// that each is answered as the game waits for. Fails once no answer has come for half a minute.
    void SendReports(const Sailor& reporter, int copies,
                     const std::function<std::pair<Server::PlayerId, std::int64_t>(int copy)>& reportOf,
                     bool besideARefusal) {
        // Within what the server holds of a client's unread answers.
        constexpr int Together = 100;
        // Measured on the real clock from the latest answer, not from the start, so a slow server
        // passes as long as it keeps answering.
        constexpr auto MostSilence = std::chrono::seconds(30);
        // A refused request beside each report doubles the answers to wait for: a batch of 100
        // reports then brings 200.
        const int asked = besideARefusal ? 2 : 1;
        auto answeredAt = std::chrono::steady_clock::now();
        const std::string emptyAnswer = Common::PackMsg(Msg::ReportPlayerA());
        const std::string refused = Framing::Wrap(Common::PackMsg(Make<Msg::ActiveMatchRankR>("MatchId: 987654")));
        for (int sent = 0; sent < copies;) {
            // 10,000 copies go in 100 batches of 100, and a single copy in a batch of 1.
            const int batch = std::min(Together, copies - sent);
            std::string bytes;
            for (int copy = sent; copy < sent + batch; ++copy) {
                bytes += besideARefusal ? refused : "";
                const auto [player, room] = reportOf(copy);
                bytes +=
                    Framing::Wrap(Common::PackMsg(Make<Msg::ReportPlayerR>("playerId: {} roomId: {}", player, room)));
            }
            reporter.Main->SendBytes(bytes);
            // The next batch waits until this one is fully answered, which keeps the unread
            // answers within one batch.
            for (int answered = 0; answered < asked * batch;) {
                ASSERT_FALSE(reporter.Main->HasEnded());
                const int before = answered;
                for (const auto& refusal : reporter.Main->Take<Msg::ActiveMatchRankA>()) {
                    EXPECT_FALSE(refusal.has_selfinfo());
                    ++answered;
                }
                // Taken as raw bodies to compare them byte for byte. A report that is taken,
                // repeated or refused gets the same empty answer, so only the log tells them
                // apart.
                for (const std::string& answer : reporter.Main->Take(Msg::TheReportPlayerA)) {
                    EXPECT_EQ(answer, emptyAnswer);
                    ++answered;
                }
                const auto now = std::chrono::steady_clock::now();
                // Moves only when this round brought an answer, so rounds without one add up to
                // the silence checked next.
                answeredAt = answered > before ? now : answeredAt;
                ASSERT_LT(now - answeredAt, MostSilence)
                    << fmt::format("The server answered {} of {} requests, and then none for {} s",
                                   asked * sent + answered, asked * copies, MostSilence.count());
            }
            sent += batch;
        }
    }

    size_t ReportsHeld() { return server->Lobby().Game().Reports.Held(); }

    Sailor ann = LogIn("ann");
    Sailor bob = LogIn("bob");
    Sailor carl = LogIn("carl");
    std::int64_t together = 0;
    std::int64_t carlsPractice = 0;
    Server::PlayerId carlsBot = 0;
    std::vector<std::string> lines;
};

// The rows run in order against one server, and each is judged by the lines and kept reports that
// it adds itself. Of 10,000 equal reports the first gets a line of its own, and the other 9,999
// are only counted in one line for the minute. Refused reports get just such a counted line and
// are not kept, so a flood of made-up ones fills neither the log nor the memory.
TEST_F(MainServerLog, AReportFromABattleThatTheTwoPlayedGetsALineAndAnyOtherOnlyTheRefusalsMinuteLine) {
    constexpr int Copies = 10'000;
    const std::string annReportsBob = fmt::format("Player {} reports player {} of battle {}", ann.Id, bob.Id, together);
    const std::string bobReportsAnn = fmt::format("Player {} reports player {} of battle {}", bob.Id, ann.Id, together);
    // The count stands in the line twice, for all refusals of the minute and for those of the
    // player named, because here Ann is the only one refused.
    const auto refused = [&](int count, std::string_view reason) {
        return fmt::format("Refused {0} requests in a minute, {0} of them for player {1}: {2}", count, ann.Id, reason);
    };
    const std::string notPlayed = "a report of a battle that he did not play";
    const std::string notWithHim = "a report of a player who did not play his battle with him";
    using Report = std::pair<Server::PlayerId, std::int64_t>;
    struct Row {
        std::string Case;
        // A pointer, because the last row logs Bob in again and assigns a new `Sailor` to the same
        // member. A copy made with the table would still hold his link from before the restart.
        Sailor* Reporter;
        int Copies;
        std::function<Report(int copy)> ReportOf;
        std::vector<std::string> Lines;
        /// Reports that the server keeps to know their repeats, beyond those that it kept before.
        size_t Kept;
        std::function<void()> Before = [] {};
        bool BesideARefusal = false;
    };
    const Row rows[] = {
        {"a battle that the two played, and its repeats, each beside a refused request",
         &ann,
         Copies,
         [&](int) { return Report{bob.Id, together}; },
         {annReportsBob, refused(Copies, "no such event match"),
          fmt::format("Took {0} reports that repeat one taken before, {0} of them for {1}", Copies - 1, annReportsBob)},
         1,
         [] {},
         true},
        {"made-up players in made-up battles",
         &ann,
         Copies,
         [](int copy) { return Report{4242 + copy, 77 + copy}; },
         {refused(Copies, notPlayed)},
         0},
        {"a real player in battles that the reporter never played",
         &ann,
         Copies,
         [&](int copy) { return Report{carl.Id, carlsPractice + copy}; },
         {refused(Copies, notPlayed)},
         0},
        {"a real battle and a real player who was not in it",
         &ann,
         Copies,
         [&](int) { return Report{carl.Id, together}; },
         {refused(Copies, notWithHim)},
         0},
        {"the reporter himself",
         &ann,
         100,
         [&](int) { return Report{ann.Id, together}; },
         {refused(100, notWithHim)},
         0},
        {"a bot on the scoreboard of a practice",
         &carl,
         1,
         [&](int) { return Report{carlsBot, carlsPractice}; },
         {fmt::format("Player {} reports player {} of battle {}", carl.Id, carlsBot, carlsPractice)},
         1},
        {"the scoreboard shown again at the login after a restart",
         &bob,
         2,
         [&](int) { return Report{ann.Id, together}; },
         {bobReportsAnn, fmt::format("Took 1 reports that repeat one taken before, 1 of them for {}", bobReportsAnn)},
         1,
         [&] {
             // The new server must still offer Bob the scoreboard that he never acknowledged. His
             // report of that battle must then be taken as a first one, though the battle was
             // played before the restart.
             Restart();
             bob = LogIn("bob");
             EXPECT_EQ(bob.Main->Ask<Msg::CheckGameOverR>().mgo().roomid(), together);
             bob.Main->Send(Msg::CheckGameOverN());
         }},
    };
    // Only now, so that the fixture's logins and battles leave no lines.
    KeepLines();
    for (const Row& row : rows) {
        row.Before();
        // After `Before`, whose restart and login may log lines that are not the row's. The count
        // of held reports is read after it too, since the last row's server is a new one.
        lines.clear();
        const size_t heldBefore = ReportsHeld();
        // A failed `ASSERT_` inside `SendReports` leaves only that function. This ends the test as
        // well, so the rows after it do not run on unfinished answers.
        ASSERT_NO_FATAL_FAILURE(SendReports(*row.Reporter, row.Copies, row.ReportOf, row.BesideARefusal)) << row.Case;
        // The lines that count refusals and repeats come once a minute, so the server's minute has
        // to pass before they are compared.
        RunFor(60);
        // Enough of them to tell, and no more: a flood would fill the failure's message.
        const std::vector<std::string> shown(lines.begin(),
                                             lines.begin() + std::min(lines.size(), row.Lines.size() + 1));
        EXPECT_EQ(shown, row.Lines) << row.Case << ": " << lines.size() << " lines";
        EXPECT_EQ(ReportsHeld(), heldBefore + row.Kept) << row.Case;
    }
}

TEST_F(MainServerLog, AScoreboardKeptByAServerThatDidNotYetKeepItsBattleReportsAfterTheUpgrade) {
    // Bob's result was stored before the server kept the battles of its players.
    server->Players().Edit(bob.Id, [](Server::Account& account) { account.clear_last_battle(); });
    Restart();
    bob = LogIn("bob");
    // The rest depends on this scoreboard: with `last_battle` cleared, it is what still ties Bob
    // to the battle.
    ASSERT_EQ(bob.Main->Ask<Msg::CheckGameOverR>().mgo().roomid(), together);
    bob.Main->Send(Msg::CheckGameOverN());
    KeepLines();

    // Ann is on that scoreboard and Carl is not. Carl's report must be refused for the player and
    // not for the battle, which shows that the server knows again both the room and who was in it.
    bob.Main->Ask(Make<Msg::ReportPlayerR>("playerId: {} roomId: {}", ann.Id, together));
    bob.Main->Ask(Make<Msg::ReportPlayerR>("playerId: {} roomId: {}", carl.Id, together));
    RunFor(60);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         fmt::format("Player {} reports player {} of battle {}", bob.Id, ann.Id, together),
                         fmt::format("Refused 1 requests in a minute, 1 of them for player {}: a report of a player "
                                     "who did not play his battle with him",
                                     bob.Id)}));
}

TEST_F(MainServer, RunsWithoutATakenVoicePortButNotWithoutAnother) {
    // A folder of its own, so that the first two servers below can fail only over a port.
    const TemporaryFolder other;
    const PortLease spare(4);
    // Three leased ports always go to update, battle and pay. The fourth stands in for whichever
    // of the main and voice ports is not the taken one.
    const auto beside = [&](int mainPort, int voicePort) {
        const std::vector<int>& own = spare.Ports();
        return Server::ServerOptions{.DataFolder = other.Path(),
                                     .UpdatePort = own[0],
                                     .MainPort = mainPort,
                                     .BattlePort = own[1],
                                     .VoicePort = voicePort,
                                     .PayPort = own[2]};
    };
    // A taken voice port is given up and shows as 0 in the options, while a taken main port stops
    // the start.
    EXPECT_EQ(Server::LocalServer(beside(spare.Ports()[3], Options().VoicePort)).Options().VoicePort, 0);
    EXPECT_THROW(Server::LocalServer(beside(Options().MainPort, spare.Ports()[3])), std::runtime_error);
    // All its ports are free here, but its data folder belongs to the running server, and that
    // alone must stop it.
    EXPECT_THROW(Server::LocalServer(OnOwnPorts({.DataFolder = folder.Path()})), std::runtime_error);
}

TEST_F(MainServer, PaysIdleTimeAndAnAnnouncedSeaMonsterOnce) {
    const Sailor sailor = LogIn("ann");
    // Asking also collects: the reward is paid by the first call after a monster, and the next
    // call gets 0.
    const auto monsterGems = [&] { return sailor.Main->Ask<Msg::GetKillSeaMonsterRewardsR>().reward().num(); };
    EXPECT_EQ(monsterGems(), 0);

    // Two hours bring two finds: with the gold that makes two entries if they are of one kind and
    // three if they are not.
    Clock::Advance(2 * 3600);
    const Msg::Player before = sailor.Record();
    EXPECT_EQ(before.limithooktime(), 2 * 3600);
    const auto idle = sailor.Main->Ask<Msg::GetOnHookRewardsR>();
    // The gold, then a find for each hour; finds of one kind come as one entry.
    ASSERT_GE(idle.rewards_size(), 2);
    ASSERT_LE(idle.rewards_size(), 3);
    EXPECT_GT(idle.rewards(0).num(), 0);
    if (idle.rewards_size() == 3) {
        // Clears the amounts before comparing, so that two entries of one kind that differ only in
        // number still count as the same.
        const auto kindOf = [](Msg::SignItem find) {
            find.set_num(0);
            find.mutable_pices()->set_picecnt(0);
            return find.SerializeAsString();
        };
        EXPECT_NE(kindOf(idle.rewards(1)), kindOf(idle.rewards(2)));
    }
    EXPECT_EQ(sailor.Record().gold(), before.gold() + idle.rewards(0).num());
    // Asked again with no time passed, idle time pays nothing, so the same two hours cannot be
    // collected twice.
    EXPECT_EQ(sailor.Main->Ask<Msg::GetOnHookRewardsR>().rewards_size(), 0);

    // The monster was announced once during the two hours, and its gems, unlike at the start of
    // the test, can now be collected.
    EXPECT_EQ(sailor.Main->Take<Msg::SeaMonster>().size(), 1u);
    EXPECT_EQ(monsterGems(), Data().Settings<Config::octopus>()->award_gem());
    EXPECT_EQ(monsterGems(), 0);
}

} // namespace
