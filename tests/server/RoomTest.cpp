/*
 * Plays whole battles between scripted clients and a server that runs inside the test, and checks
 * what the other side of a battle is told. Clients send protocol messages on their battle links;
 * Take hands back a list of what has come, which may be empty and so can show silence, while Await
 * stands for one message that has to come. RunFor moves the clock on, and cooldowns, respawns and
 * repairs wait for it. The fixtures build on one another: a room of two opponents, then a flood of
 * one kind of message at a time, then a flood by a player who keeps coming back. Ships and
 * captains are chosen before the battle starts, and durations mostly come from the server's own
 * data or messages, so that the tests follow them.
 */
#include "engine/core/Log.h"
#include "server/battle/RelayLimits.h"
#include "tests/server/Pinger.h"
#include "tests/server/ServerTest.h"
#include "tests/support/ExpectedError.h"

using Server::Mode;

namespace {

/// Ann, of team 1, holds the AI. Bob is in team 2.
class Room : public ServerTest {
protected:
    void Start() { StartBattle(Mode::KillRace, {&ann, &bob}); }
    // Finds the room through Ann, so she must be in a battle and the id on its field; neither
    // lookup is checked. The reference reaches into the server's own state, which lets a test set
    // HP directly.
    Server::Fighter& ShipOf(Server::PlayerId id) { return *server->Battles().RoomOf(ann.Id)->Field().Find(id); }

    // Stands for two clients that both report the same event, Ann's report first. The tests that
    // use it expect the server to act on the pair once.
    template <class Message>
    void BothSend(const Message& message) {
        ann.Battle->Send(message);
        bob.Battle->Send(message);
    }

    // Both log in while the fixture is built, Ann first, so their ids are known before a test body
    // or SetUp runs.
    Sailor ann = LogIn("ann");
    Sailor bob = LogIn("bob");
};

TEST_F(Room, TwoPlayersShareABattleAndSeeEachOthersCommands) {
    Start();
    EXPECT_EQ(ann.Begin.roomid(), bob.Begin.roomid());
    // A set drops duplicates, so ten entries mean that no two players share a berth. Pairs compare
    // by team first, so the last one, (2, 5), is the fifth place of team 2.
    std::set<std::pair<int, int>> berths;
    for (const Msg::PVPPlayer& entry : ann.Begin.players()) {
        berths.emplace(entry.teamid(), entry.posidx());
    }
    EXPECT_EQ(berths.size(), 10u);
    EXPECT_EQ(*berths.rbegin(), std::pair(2, 5));
    // The last notice counts, as the role can pass from one to another.
    EXPECT_EQ(bob.Battle->Take<Msg::AIHolder>().back().holderid(), ann.Id);

    // Empties Ann's inbox first, so that the check below speaks of the pose she is about to send:
    // it reaches Bob and is not echoed to her.
    ann.Battle->Take<Msg::SyncTrans>();
    Place(ann, ann.Id, 3, 4);
    EXPECT_EQ(bob.Battle->Take<Msg::SyncTrans>().back().posx(), 3);
    EXPECT_TRUE(ann.Battle->Take<Msg::SyncTrans>().empty());

    bob.Battle->Send(Make<Msg::SyncMainFire>("playerID: {} targetID: {} gunIdx: 1", bob.Id, ann.Id));
    bob.Battle->Send(Make<Msg::SendBattleQuickMsg>("type: 1 index: 2"));
    // Unlike a pose, a salvo and a quick message also come back to their sender.
    for (const Sailor* sailor : {&ann, &bob}) {
        const auto salvo = sailor->Battle->Await<Msg::SyncMainFire>();
        // Bob's message gave neither a send time nor an act; the server fills in both.
        EXPECT_GT(salvo.sendtime(), bob.Begin.servertime());
        EXPECT_NE(salvo.act(), 0);
        // The quick message went out without a name. The server adds the id of the link's player,
        // so a client has no field in which to pose as another.
        EXPECT_EQ(sailor->Battle->Await<Msg::BattleQuickMsg>().id(), bob.Id);
    }
}

TEST_F(Room, NobodySpeaksForAShipThatHeDoesNotDrive) {
    Start();
    bob.Battle->Send(Make<Msg::SyncSpeedUp>("playerID: {}", ann.Id));
    // A bot of Bob's own team is not his to drive either, since Ann holds the AI.
    bob.Battle->Send(Make<Msg::SyncSpeedUp>("playerID: {}", BotOfTeam(bob, 2)));
    // Holding the AI does not extend to a ship that a connected player drives himself.
    ann.Battle->Send(Make<Msg::SyncSpeedUp>("playerID: {}", bob.Id));
    EXPECT_TRUE(ann.Battle->Take<Msg::SyncSpeedUp>().empty());
    // Neither vote may count: Bob is not the holder, and the holder's own names a ship of her team
    // as the target.
    bob.Battle->Send(Make<Msg::MainHitVote>("playerID: {} targetID: {}", bob.Id, ann.Id));
    ann.Battle->Send(Make<Msg::MainHitVote>("playerID: {} targetID: {}", ann.Id, BotOfTeam(ann, 1)));
    EXPECT_TRUE(ann.Battle->Take<Msg::MainHit>().empty());

    // One has an account but no seat in this battle; the other has a seat, but it is a bot's.
    for (const Server::PlayerId id : {LogIn("cat").Id, BotOfTeam(ann, 1)}) {
        BareClient& stranger = Connect(Options().BattlePort);
        stranger.Send(Make<Msg::Ready>("playerID: {}", id));
        EXPECT_FALSE(stranger.Await<Msg::Begin>().ok());
    }
    // A pose that is not a number costs the sender his link, and Ann's stays open.
    bob.Battle->Send(Make<Msg::SyncTrans>("playerID: {} posX: nan", bob.Id));
    EXPECT_TRUE(bob.Battle->AwaitClosed());
    EXPECT_FALSE(ann.Battle->WasClosed());
}

/// A fire boat of four shells and a carrack of six.
constexpr int FireBoat = 14;
constexpr int Carrack = 15;

/// Poses of these ships, as many of each as asked, framed as they come over the link.
std::string PosesOf(const std::vector<Server::PlayerId>& ships, int each) {
    std::string frames;
    // Goes pose by pose and not ship by ship. For ships 1 and 2 and two poses each, the order is 1
    // at 0, 2 at 0, 1 at 1, 2 at 1, so each ship's own poses stay in sequence.
    for (int pose = 0; pose < each; ++pose) {
        for (const Server::PlayerId ship : ships) {
            frames += Framing::Wrap(Common::PackMsg(Make<Msg::SyncTrans>("playerID: {} posX: {}", ship, pose)));
        }
    }
    return frames;
}

/// One kind of message that a player's client sends in a battle and the server relays to the others.
struct RelayedKind {
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters, digits or underscores.
    const char* Name;
    // Sent and Heard differ where the server relays under another type, as it does for
    // QuickMessage.
    Msg::MsgType Sent;
    Msg::MsgType Heard;
    /// Its text, with the sender's id, another player's, and the first shell of a salvo.
    const char* Text;
    /// Whether only the AI holder sends it, for any ship of the battle.
    bool IsTheHolders = false;
    /// Whether it names a shell, of a salvo that the sender fires first.
    bool NamesAShell = false;
};

// The texts are format strings: {0} is the flooder, {1} the listener and {2} the shell. An entry
// may leave out those it has no use for. For the holder's kinds {0} is Ann, for the others Bob.
const RelayedKind RelayedKinds[] = {
    {"Pose", Msg::TheSyncTrans, Msg::TheSyncTrans, "playerID: {0} posX: 1"},
    {"Lock", Msg::TheSyncLock, Msg::TheSyncLock, "senderID: {0} targetID: {1}"},
    {"CaptainsAim", Msg::TheCaptainLock, Msg::TheCaptainLock, "playerID: {0} tX: 1 tZ: 1"},
    {"MainGuns", Msg::TheSyncMainFire, Msg::TheSyncMainFire, "playerID: {0} targetID: {1} gunIdx: 1"},
    {"Crossbow", Msg::TheSyncSubFire, Msg::TheSyncSubFire, "playerID: {0} targetID: {1}"},
    {"Torpedoes", Msg::TheSyncTorpedoFire, Msg::TheSyncTorpedoFire, "playerID: {0} toX: 1 toZ: 1"},
    {"Flames", Msg::TheSyncShotFire, Msg::TheSyncShotFire, "playerID: {0} targetX: 1 targetY: 1"},
    {"Dash", Msg::TheSyncSpeedUp, Msg::TheSyncSpeedUp, "playerID: {0}"},
    {"TorpedoEnd", Msg::TheSyncTorpedoDestroy, Msg::TheSyncTorpedoDestroy, "playerID: {1} torpedoIdx: 1"},
    {"QuickMessage", Msg::TheSendBattleQuickMsg, Msg::TheBattleQuickMsg, "type: 2 index: 3"},
    {.Name = "ShellBurst",
     .Sent = Msg::TheSyncShotBomb,
     .Heard = Msg::TheSyncShotBomb,
     .Text = "index: {2}",
     .IsTheHolders = true,
     .NamesAShell = true},
    {.Name = "TorpedoesMet",
     .Sent = Msg::TheSyncTorpedoCollide,
     .Heard = Msg::TheSyncTorpedoCollide,
     .Text = "player1ID: {1} torpedoIdxOfPlayer1: 1 player2ID: {0} torpedoIdxOfPlayer2: 2",
     .IsTheHolders = true},
};

/// So that a failure names the kind.
void PrintTo(const RelayedKind& kind, std::ostream* out) {
    *out << kind.Name;
}

// Runs its test once for each entry of RelayedKinds. One player floods while the other, on a link
// of his own, measures what the flood costs those who behave. The kind decides who plays which
// part.
class RelayFlood : public Room, public testing::WithParamInterface<RelayedKind> {
protected:
    /// Bob, or Ann for a kind that only the holder sends.
    Sailor& Flooder() { return GetParam().IsTheHolders ? ann : bob; }
    Sailor& Listener() { return GetParam().IsTheHolders ? bob : ann; }

    /// So many copies of the kind, framed as they come over the link.
    std::string Flood(int copies) {
        // The message is built by its type number and filled from text, so one body serves all
        // kinds. Call this after FireASalvo: the shell's number goes into the text here, and it is
        // still 0 before.
        const auto message = MsgTypes::Create(GetParam().Sent);
        const std::string text = fmt::format(fmt::runtime(GetParam().Text), Flooder().Id, Listener().Id, shell);
        EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, message.get())) << text;
        // The copies are identical, so one frame is packed and then repeated.
        const std::string frame = Framing::Wrap(Common::PackMsg(*message, GetParam().Sent));
        std::string frames;
        for (int copy = 0; copy < copies; ++copy) {
            frames += frame;
        }
        return frames;
    }

    /// Gives the flood a shell in flight to name, if its kind names one.
    void FireASalvo() {
        // The server numbers the shells, so the first number is read from the salvo that the
        // listener hears. The flooder's ship must have a flame gun, or no salvo comes.
        if (GetParam().NamesAShell) {
            Flooder().Battle->Send(Make<Msg::SyncShotFire>("playerID: {} targetX: 1 targetY: 1", Flooder().Id));
            shell = Listener().Battle->Await<Msg::SyncShotFire>().beginindex();
        }
    }

    /// Milliseconds from the listener's ping to its answer, in the time of this thread, on which the server runs: a
    /// loaded machine that keeps the thread off its core for a while adds nothing.
    double ListenersPing() {
        BareClient& link = *Listener().Battle;
        // Drops pings that came earlier; Await could otherwise return one of those at once and the
        // measured time would be too short.
        link.Take<Msg::Ping>();
        const double sent = ThreadSeconds(CLOCK_THREAD_CPUTIME_ID);
        link.Send(Msg::Ping());
        link.Await<Msg::Ping>();
        // Dividing seconds by 1e-3 gives milliseconds: 0.002 s becomes 2.
        constexpr double Millisecond = 1e-3;
        return (ThreadSeconds(CLOCK_THREAD_CPUTIME_ID) - sent) / Millisecond;
    }

    /// Waits until the server has read all that the flooder has sent. False once it has closed his link.
    bool HasHeardTheFlooder() {
        BareClient& link = *Flooder().Battle;
        link.Take<Msg::Ping>();
        // The ping travels behind the flood on the same link, and a link keeps its order. Its
        // answer therefore shows that the bytes before it have been read.
        link.Send(Msg::Ping());
        return link.Arrives<Msg::Ping>();
    }

    // First shell of the flooder's salvo. It stays 0 for kinds that name no shell, whose texts do
    // not use it.
    int shell = 0;
};

// Sorts once, when built, and then reads its figures by position. It needs at least one ping: the
// test gives it thirty at rest, and one or more under the flood, since that loop runs at least
// once.
struct Pings {
    explicit Pings(std::vector<double> milliseconds) : Sorted(std::move(milliseconds)) { std::ranges::sort(Sorted); }
    // With an even count this is the upper of the two middle values: of 30 pings, index 15, the
    // sixteenth smallest.
    double Median() const { return Sorted.at(Sorted.size() / 2); }
    double Max() const { return Sorted.back(); }
    /// Under the sanitizers, on a busy machine, a few pings in fifty take some milliseconds at rest too.
    double NinetiethPercentile() const { return Sorted.at(Sorted.size() * 9 / 10); }
    // Ascending, which all three figures rely on. Of 30 pings the ninetieth percentile is index
    // 27, with two slower ones behind it.
    std::vector<double> Sorted;
};

// Takes pings at rest for three seconds, then floods until the server cuts the sender. It checks
// when the cut comes, how much was relayed before it, how little the listener was slowed, and that
// he can play on.
TEST_P(RelayFlood, IsHeldToAClientsPaceAndItsSenderCut) {
    // A fire boat, since only a ship with a flame gun fires a salvo.
    Equip(Flooder(), FireBoat, CaptainSkill::Freeze);
    Start();
    FireASalvo();
    std::vector<std::string> warnings;
    // Takes the place of the observer set before, so it has to pass errors on to ExpectedError
    // itself. It holds a reference to a local list and must be replaced before the test returns.
    Log::Observe([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) {
            ExpectedError::Report(line);
        } else if (level == LogLevel::Warning) {
            warnings.emplace_back(line);
        }
    });
    constexpr double Stride = 0.1;
    std::vector<double> atRest;
    for (int ping = 0; ping < 30; ++ping) {
        atRest.push_back(ListenersPing());
        RunFor(Stride);
    }
    BareClient& listener = *Listener().Battle;
    // Forgets what came before the flood, so that the first round counts the flood's copies alone.
    listener.Take(GetParam().Heard);

    // Twenty thousand a second, where his client sends at most a few hundred.
    const std::string flood = Flood(2000);
    // The paces come from the same data as the server's, so the bounds below move with the data.
    const Server::RelayPaces paces(Data());
    ASSERT_NE(paces.Find(GetParam().Sent), nullptr) << "no pace";
    const Server::RelayPace pace = *paces.Find(GetParam().Sent);
    double flooded = 0;
    std::size_t relayed = 0;
    std::vector<double> underFlood;
    bool isFlooderHeard = true;
    // Ten seconds end the loop if the cut does not come.
    while (isFlooderHeard && flooded < 10) {
        Flooder().Battle->SendBytes(flood);
        // Waits for the server to read the whole burst before the listener is timed; his ping
        // would otherwise measure an unknown part of it.
        isFlooderHeard = HasHeardTheFlooder();
        underFlood.push_back(ListenersPing());
        // Taken after the listener's ping was answered: what the server relayed to him before that
        // answer lies ahead of it on his link.
        const std::size_t heard = listener.Take(GetParam().Heard).size();
        // However many copies a burst holds, one round may pass on no more than the pace allows at
        // once.
        EXPECT_LE(heard, pace.AtOnce) << "after " << flooded << " s";
        relayed += heard;
        RunFor(Stride);
        flooded += Stride;
    }
    const Pings rest(atRest);
    const Pings flooding(underFlood);
    RecordProperty("figures",
                   fmt::format("{} heard in {:.1f} s; ping at rest {:.2f} ms, max {:.2f}; under the flood "
                               "{:.2f} ms, max {:.2f}",
                               relayed, flooded, rest.Median(), rest.Max(), flooding.Median(), flooding.Max()));
    EXPECT_GT(flooded, Server::RelayFlood::Seconds - 1);
    EXPECT_LE(flooded, Server::RelayFlood::Seconds + 1);
    // With a pace of, say, 20 a second and 10 at once, a cut after 5 s allows at most 20 * 5 + 10
    // = 110 copies.
    EXPECT_LE(static_cast<double>(relayed), pace.PerSecond * flooded + pace.AtOnce);
    // The flood must not choke off what the pace grants. With the same figures at least 20 * 4 =
    // 80 copies come through, one second being left as slack.
    EXPECT_GE(static_cast<double>(relayed), pace.PerSecond * (flooded - 1));
    // A loaded machine slows every ping, at rest too; what the flood may add is measured against rest.
    EXPECT_LT(flooding.Median(), rest.Median() + 1);
    // The slow end of the pings scatters more than the median, so it is given 3 ms and not 1.
    EXPECT_LT(flooding.NinetiethPercentile(), rest.NinetiethPercentile() + 3);
    const std::string cut = fmt::format("player {} has sent more than", Flooder().Id);
    // The warning has to name both the player and the kind. The spaces around the kind keep a
    // longer name that contains it from matching.
    const std::string kind = MsgTypes::Describe(GetParam().Sent)->name();
    EXPECT_TRUE(std::ranges::any_of(warnings, [&](const std::string& line) {
        return line.find(cut) != std::string::npos && line.find(" " + kind + " ") != std::string::npos;
    })) << fmt::format("{}", fmt::join(warnings, "\n"));
    // Lets go of the local list of warnings before it is destroyed, and still reports errors.
    Log::Observe([](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) {
            ExpectedError::Report(line);
        }
    });

    // The cut is told to the others as a loss, and the listener's own pose and message then show
    // that the battle goes on for him.
    EXPECT_EQ(listener.Await<Msg::LostPlayer>().playerid(), Flooder().Id);
    Place(Listener(), Listener().Id, 7, 7);
    listener.Send(Make<Msg::SendBattleQuickMsg>("type: 1 index: 2"));
    EXPECT_EQ(listener.Await<Msg::BattleQuickMsg>().id(), Listener().Id);
    EXPECT_FALSE(listener.WasClosed());
}

// Uses the kind's name as the test's suffix, so that a single kind can be picked by a filter.
INSTANTIATE_TEST_SUITE_P(, RelayFlood, testing::ValuesIn(RelayedKinds),
                         [](const auto& info) { return info.param.Name; });

/// Bob sends locks twice as fast as the flood's limit, 4800 a second, while his client readies itself again and again.
class Rejoin : public Room {
protected:
    /// Twenty times a second.
    static constexpr double Stride = 0.05;
    /// More than the flood's limit lets through, for the time that it allows.
    static constexpr double LongestFlood = Server::RelayFlood::Seconds + 1;

    // Starts the battle for every test of this fixture and prepares the locks of one stride, so
    // the tests neither call Start nor build messages while they flood.
    void SetUp() override {
        Start();
        const std::string lock =
            Framing::Wrap(Common::PackMsg(Make<Msg::SyncLock>("senderID: {} targetID: {}", bob.Id, ann.Id)));
        const Server::RelayPaces paces(Data());
        // Twice what the limit allows in one second, scaled to a stride. If the limit were 1000,
        // that would be 2 * 1000 * 0.05 = 100 copies a stride.
        const int perStride =
            static_cast<int>(2 * Server::RelayFlood::Limit(*paces.Find(Msg::TheSyncLock), 1) * Stride);
        for (int copy = 0; copy < perStride; ++copy) {
            locks += lock;
        }
    }

    // Asks for Bob's seat on the given link and does not wait for the answer. A test that needs
    // him seated awaits Begin itself.
    void Ready(BareClient& link) const { link.Send(Make<Msg::Ready>("playerID: {}", bob.Id)); }

    /// A link of Bob's own that is new to the battle server.
    BareClient& NewLink() { return Connect(Options().BattlePort); }

    /// What Ann has been told of Bob's comings and goings since she was last asked.
    std::pair<size_t, size_t> LossesAndReturns() const {
        // Taking empties the inbox, so successive calls can be added up without counting a notice
        // twice. Losses come first in the pair, returns second.
        return {ann.Battle->Take<Msg::LostPlayer>().size(), ann.Battle->Take<Msg::BackPlayer>().size()};
    }

    // One stride's worth of framed locks, sent in one piece.
    std::string locks;
};

TEST_F(Rejoin, AReadyRepeatedOnTheSameLinkChangesNothingAndSparesNoFlood) {
    double flooded = 0;
    std::pair<size_t, size_t> told;
    // Stops at the cut, or at twice the longest time allowed if there is none.
    for (; flooded < 2 * LongestFlood && !bob.Battle->WasClosed(); flooded += Stride) {
        // If a repeated Ready reset the count of the flood, the cut would come too late or not at
        // all; if it were taken for a return, Ann would hear of one.
        Ready(*bob.Battle);
        Place(bob, bob.Id, 1, 1);
        bob.Battle->SendBytes(locks);
        RunFor(Stride);
        const auto [lost, back] = LossesAndReturns();
        told.first += lost;
        told.second += back;
    }
    RecordProperty("figures", fmt::format("cut after {:.2f} s", flooded));
    EXPECT_GT(flooded, Server::RelayFlood::Seconds - 1);
    EXPECT_LE(flooded, LongestFlood);
    // Only the cut is heard of.
    RunFor(Stride);
    // The loss may reach Ann just after the loop has seen the link closed, so she is asked once
    // more.
    told.first += LossesAndReturns().first;
    EXPECT_EQ(told.first, 1);
    EXPECT_EQ(told.second, 0);
}

// Counts the time from the first lock over all of Bob's links. If the server counted by link, each
// move would start the flood afresh and he could outlast the limit.
TEST_F(Rejoin, AFloodThatMovesToANewLinkGoesOnCounting) {
    BareClient* link = bob.Battle;
    double flooded = 0;
    double readiedAt = 0;
    for (; flooded < 2 * LongestFlood && !link->WasClosed(); flooded += Stride) {
        // Moves on every three seconds. The loop condition looks at the newest link, so the end of
        // an old one does not stop the flood.
        if (flooded - readiedAt >= 3) {
            link = &NewLink();
            Ready(*link);
            // Waits until he is seated, so that the locks that follow come from a player of the
            // battle.
            EXPECT_TRUE(link->Await<Msg::Begin>().ok());
            readiedAt = flooded;
        }
        link->SendBytes(locks);
        RunFor(Stride);
    }
    RecordProperty("figures", fmt::format("cut after {:.2f} s", flooded));
    EXPECT_LE(flooded, LongestFlood);
}

TEST_F(Rejoin, LossesAndReturnsAreToldNoFasterThanTheGameCanComeBack) {
    constexpr double Seconds = 4;
    // Told a second apart at least, as the clock moves in strides.
    constexpr double Apart = 1 - Stride / 2;
    std::vector<double> losses;
    std::vector<double> returns;
    for (double spent = 0; spent < Seconds; spent += Stride) {
        // A new link in each stride, about eighty in four seconds, far more often than returns may
        // be told.
        bob.Battle = &NewLink();
        Ready(*bob.Battle);
        Place(bob, bob.Id, 1, 1);
        RunFor(Stride);
        const auto [lost, back] = LossesAndReturns();
        // Adds the present time once for each notice. Two in the same stride leave two equal
        // times, whose gap of 0 fails the check below.
        losses.insert(losses.end(), lost, spent);
        returns.insert(returns.end(), back, spent);
    }
    RecordProperty("figures",
                   fmt::format("{} losses and {} returns told in {} s", losses.size(), returns.size(), Seconds));
    EXPECT_GE(losses.size(), 1);
    // One a second over four seconds makes at most five, with both ends counted.
    EXPECT_LE(losses.size(), Seconds + 1);
    EXPECT_LE(returns.size(), Seconds + 1);
    for (const std::vector<double>* told : {&losses, &returns}) {
        for (size_t next = 1; next < told->size(); ++next) {
            EXPECT_GE(told->at(next) - told->at(next - 1), Apart);
        }
    }

    // As the game does after a lost link: a second's wait, then a new link, where he is seated and back at once.
    RunFor(1);
    bob.Battle->Close();
    EXPECT_EQ(ann.Battle->Await<Msg::LostPlayer>().playerid(), bob.Id);
    // Drops older poses, so that the one awaited at the end is from after his return.
    ann.Battle->Take<Msg::SyncTrans>();
    RunFor(1);
    bob.Battle = &NewLink();
    Ready(*bob.Battle);
    EXPECT_TRUE(bob.Battle->Await<Msg::Begin>().ok());
    Place(bob, bob.Id, 2, 2);
    EXPECT_EQ(ann.Battle->Await<Msg::BackPlayer>().playerid(), bob.Id);
    EXPECT_EQ(ann.Battle->Await<Msg::SyncTrans>().posx(), 2);
}

TEST_F(Rejoin, AfterHisLinkFellSilentAReturnIsToldAtOnceAndHisShipIsHisAgain) {
    constexpr double Silent = 1.5;
    Place(bob, bob.Id, 1, 1);
    // Takes his link off the list of those that are kept pinging. It falls silent without being
    // closed.
    std::erase(pinging, bob.Battle);
    RunFor(Silent);
    ann.Battle->Take<Msg::SyncTrans>();

    // His old link is still open on the server, which hears of its end only from the new one.
    bob.Battle = &NewLink();
    pinging.push_back(bob.Battle);
    Ready(*bob.Battle);
    EXPECT_TRUE(bob.Battle->Await<Msg::Begin>().ok());
    Place(bob, bob.Id, 2, 2);
    // Ann hears of both the loss and the return, though his old link did not end before the new
    // one came.
    EXPECT_EQ(ann.Battle->Await<Msg::LostPlayer>().playerid(), bob.Id);
    EXPECT_EQ(ann.Battle->Await<Msg::BackPlayer>().playerid(), bob.Id);
    EXPECT_EQ(ann.Battle->Await<Msg::SyncTrans>().posx(), 2);
    // The holder, Ann, drives his ship no more.
    Place(ann, bob.Id, 9, 9);
    Place(bob, bob.Id, 3, 3);
    EXPECT_EQ(ann.Battle->Await<Msg::SyncTrans>().posx(), 3);
    EXPECT_EQ(ShipOf(bob.Id).Pose->posx(), 3);
    // Had the server taken Ann's pose for his ship, Bob would have been sent the one at 9.
    EXPECT_TRUE(bob.Battle->Take<Msg::SyncTrans>().empty());
}

TEST_F(Room, TheHoldersPosesForEveryShipGoOnAlsoWhenAStalledNetworkHandsThemOverTogether) {
    Start();
    // Ann's own ship and the eight bots: ten berths less Bob's, as he drives himself.
    std::vector<Server::PlayerId> driven = {ann.Id};
    for (const Msg::PVPPlayer& entry : ann.Begin.players()) {
        if (entry.isai()) {
            driven.push_back(entry.id());
        }
    }
    ASSERT_EQ(driven.size(), 9u);
    bob.Battle->Take<Msg::SyncTrans>();
    std::size_t sent = 0;
    for (int second = 0; second < 8; ++second) {
        // Even seconds send one pose per ship every tenth of a second; odd ones send the same ten
        // per ship in a single burst. Both make 90 poses a second, 720 in all, and none may be
        // dropped.
        if (second % 2 == 1) {
            ann.Battle->SendBytes(PosesOf(driven, 10));
            RunFor(1);
        } else {
            for (int step = 0; step < 10; ++step) {
                ann.Battle->SendBytes(PosesOf(driven, 1));
                RunFor(0.1);
            }
        }
        sent += 10 * driven.size();
    }
    EXPECT_EQ(bob.Battle->Take<Msg::SyncTrans>().size(), sent);
    EXPECT_FALSE(ann.Battle->WasClosed());
}

TEST_F(Room, ASunkShipRespawnsUntouchableAndAWoundedOneRepairs) {
    Start();
    const auto vote = Make<Msg::MainHitVote>("playerID: {} targetID: {}", ann.Id, bob.Id);
    // Tries a hit and tells whether it counted. A hit that counts also wounds Bob, which the
    // repair at the end builds on.
    const auto isHit = [&] {
        ann.Battle->Send(vote);
        return !ann.Battle->Take<Msg::MainHit>().empty();
    };
    const Msg::MainHit last = Sink(ann, ann.Id, bob.Id);
    EXPECT_EQ(last.curhp(), 0);
    EXPECT_FALSE(isHit());
    // The last hit carries the time until the respawn; the 0.2 s make sure that it has passed.
    RunFor(last.reborth() + 0.2);
    EXPECT_EQ(bob.Battle->Await<Msg::Reborth>().playerid(), bob.Id);
    EXPECT_FALSE(isHit());
    RunFor(Data().Settings<Config::game_config>()->rebirth_invincible_dur());
    EXPECT_TRUE(isHit());

    // Repair does not begin to show at once: 4 s after the hit the ship is still short of full,
    // and 14 s after it is whole.
    RunFor(4);
    EXPECT_LT(ShipOf(bob.Id).HP, ShipOf(bob.Id).Stats.MaxHP());
    RunFor(10);
    EXPECT_EQ(ShipOf(bob.Id).HP, ShipOf(bob.Id).Stats.MaxHP());
}

TEST_F(Room, WhatEveryClientVotesCountsOnce) {
    Equip(bob, 1, CaptainSkill::Freeze);
    Equip(ann, 1, CaptainSkill::Blessing);
    Start();
    bob.Battle->Send(Make<Msg::SyncSpeedUp>("playerID: {}", bob.Id));
    BothSend(Make<Msg::HornsHitVote>("playerID: {} targetID: {}", bob.Id, ann.Id));
    EXPECT_EQ(ann.Battle->Take<Msg::HornsHit>().size(), 1u);

    // Bob casts, then both clients vote the same hit. Exactly one may come out of it, and that one
    // is returned for a closer look.
    const auto freeze = [&] {
        bob.Battle->Send(Make<Msg::CaptainFire>("playerID: {}", bob.Id));
        BothSend(Make<Msg::CaptainHitVote>("playerID: {} targetID: {}", bob.Id, ann.Id));
        const auto hits = ann.Battle->Take<Msg::CaptainHit>();
        EXPECT_EQ(hits.size(), 1u);
        return hits.at(0);
    };
    EXPECT_GT(freeze().effectdur(), 0);
    // Waits out the cooldown, so that Bob can cast again below.
    RunFor(Data().Settings<Config::game_config>()->new_skill_cd());

    ann.Battle->Send(Make<Msg::CaptainFire>("playerID: {}", ann.Id));
    BothSend(Make<Msg::SyncSkillBlessing>("sender: {0} target: {0}", ann.Id));
    EXPECT_EQ(bob.Battle->Take<Msg::SyncSkillBlessing>().size(), 1u);
    // The second freeze meets Ann after her blessing, and its hit reports an active skill.
    EXPECT_TRUE(freeze().activeskill());
}

TEST_F(Room, ANovaHealsEachTeamMateOnceAUse) {
    Equip(ann, 1, CaptainSkill::Nova);
    Start();
    Server::Fighter& own = ShipOf(ann.Id);
    const Server::PlayerId mate = BotOfTeam(ann, 1);
    const auto treat = [&](Server::PlayerId target) {
        ann.Battle->Send(Make<Msg::SyncNovaTreatment>("sender: {} target: {}", ann.Id, target));
    };
    // Half the health leaves room for a heal to show.
    own.HP = own.Stats.MaxHP() / 2;
    treat(ann.Id);
    EXPECT_TRUE(bob.Battle->Take<Msg::SyncNovaTreatment>().empty()) << "a nova that was never cast";
    EXPECT_EQ(own.HP, own.Stats.MaxHP() / 2);

    for (int use = 0; use < 2; ++use) {
        const int wounded = own.HP;
        ann.Battle->Send(Make<Msg::CaptainFire>("playerID: {}", ann.Id));
        treat(ann.Id);
        EXPECT_EQ(bob.Battle->Await<Msg::SyncNovaTreatment>().target(), ann.Id);
        const int healed = own.HP;
        EXPECT_GT(healed, wounded);
        // Three reports for each of two ships make six messages. Ann was treated already and her
        // mate counts once, so a single one is passed on.
        for (int report = 0; report < 3; ++report) {
            treat(ann.Id);
            treat(mate);
        }
        const auto heard = bob.Battle->Take<Msg::SyncNovaTreatment>();
        ASSERT_EQ(heard.size(), 1u) << use;
        EXPECT_EQ(heard[0].target(), mate);
        EXPECT_EQ(own.HP, healed);
        RunFor(Data().Settings<Config::game_config>()->new_skill_cd());
        // The ship may have repaired itself during the cooldown. It is wounded again so that the
        // next heal can be seen, and min keeps it from gaining health here.
        own.HP = std::min(own.HP, own.Stats.MaxHP() / 2);
    }
}

TEST_F(Room, AFlameSalvoFliesEveryShellOfTheShipAroundItsAimAndEachOfThemBursts) {
    Equip(ann, FireBoat, CaptainSkill::Freeze);
    Equip(bob, Carrack, CaptainSkill::Freeze);
    Start();
    ann.Battle->Send(Make<Msg::SyncShotBomb>("index: 1"));
    EXPECT_TRUE(bob.Battle->Take<Msg::SyncShotBomb>().empty()) << "a shell that was never fired";

    for (const auto& [shooter, ship] : {std::pair(&ann, FireBoat), std::pair(&bob, Carrack)}) {
        SCOPED_TRACE(ship);
        // A point that a hostile client adds is no shell of the salvo.
        shooter->Battle->Send(
            Make<Msg::SyncShotFire>("playerID: {} targetX: 100 targetX: 900 targetY: -50 targetY: 900", shooter->Id));
        const auto salvo = ann.Battle->Await<Msg::SyncShotFire>();
        EXPECT_EQ(bob.Battle->Await<Msg::SyncShotFire>().beginindex(), salvo.beginindex());
        // The count in the data may have a fraction, which is rounded up to whole shells.
        const int shells = static_cast<int>(std::ceil(Data().At<Config::ships>(ship)->sub_cnt()));
        // The test needs a shell between the first and the last for Bob's burst below.
        ASSERT_GT(shells, 2);
        ASSERT_EQ(salvo.targetx_size(), shells);
        ASSERT_EQ(salvo.targety_size(), shells);
        EXPECT_EQ(salvo.targetx(0), 100);
        EXPECT_EQ(salvo.targety(0), -50);
        int strayed = 0;
        for (int shell = 1; shell < shells; ++shell) {
            // Measures each shell from the aim of (100, -50), so 50 is added to the second axis: a
            // shell at -62 lies at -12. Offsets are whole numbers from -30 to 29.
            for (const float offset : {salvo.targetx(shell) - 100, salvo.targety(shell) + 50}) {
                EXPECT_GE(offset, -30) << shell;
                EXPECT_LE(offset, 29) << shell;
                EXPECT_EQ(offset, std::round(offset)) << shell;
            }
            // Counts shells that are off the aim; the first lies exactly on it and is left out.
            strayed += salvo.targetx(shell) != 100 || salvo.targety(shell) != -50 ? 1 : 0;
        }
        EXPECT_GT(strayed, 0);

        // The holder bursts every ship's shells, and only those that the salvo fired.
        const int first = salvo.beginindex();
        // Shells are numbered without gaps. If a salvo of six begins at 8, its last is 13, and 7
        // and 14 lie outside it.
        const int last = first + shells - 1;
        for (const int shell : {first - 1, first, last, last + 1}) {
            ann.Battle->Send(Make<Msg::SyncShotBomb>("index: {}", shell));
        }
        // A shell of the salvo, but Bob is not the holder, so his report is dropped and two bursts
        // remain.
        bob.Battle->Send(Make<Msg::SyncShotBomb>("index: {}", first + 1));
        const auto bursts = bob.Battle->Take<Msg::SyncShotBomb>();
        ASSERT_EQ(bursts.size(), 2u);
        EXPECT_EQ(bursts[0].index(), first);
        EXPECT_EQ(bursts[1].index(), last);
    }

    // Waits until the gun is ready, so that the salvos below are refused for their missing aim and
    // not for the cooldown.
    RunFor(Data().At<Config::ships>(Carrack)->sub_cd());
    bob.Battle->Send(Make<Msg::SyncShotFire>("playerID: {}", bob.Id));
    // Half an aim is refused like none at all, and neither costs him his link.
    bob.Battle->Send(Make<Msg::SyncShotFire>("playerID: {} targetY: 1", bob.Id));
    EXPECT_TRUE(ann.Battle->Take<Msg::SyncShotFire>().empty()) << "a salvo with no aim";
    EXPECT_FALSE(bob.Battle->WasClosed());
}

TEST_F(Room, OnlyAShipWithAFlameGunFiresAFlameSalvo) {
    constexpr int TorpedoBoat = 1;
    // Guards the premise: if the data made this a flame ship, the test would show nothing.
    ASSERT_NE(static_cast<ShipType>(Data().At<Config::ships>(TorpedoBoat)->type()), ShipType::Flame);
    Equip(bob, TorpedoBoat, CaptainSkill::Freeze);
    Start();
    bob.Battle->Send(Make<Msg::SyncShotFire>("playerID: {} targetX: 100 targetY: -50", bob.Id));
    EXPECT_TRUE(ann.Battle->Take<Msg::SyncShotFire>().empty());
    EXPECT_FALSE(bob.Battle->WasClosed());
}

TEST_F(Room, MinesGetIdsAndGoOffOnceOrByThemselves) {
    Equip(bob, 1, CaptainSkill::Mines);
    Start();
    for (int mine = 0; mine < 2; ++mine) {
        bob.Battle->Send(Make<Msg::CaptainFire>("playerID: {}", bob.Id));
        bob.Battle->Send(Make<Msg::PutMine>("playerId: {}", bob.Id));
    }
    const auto mines = ann.Battle->Take<Msg::PutMine>();
    // Both clients report the first mine and it goes off once; nobody reports the second, which
    // goes off when its time is up.
    BothSend(Make<Msg::MineBomb>("mineId: {}", mines.at(0).mineid()));
    RunFor(mines.at(1).dur() + 0.2);
    const auto bombs = ann.Battle->Take<Msg::MineBomb>();
    ASSERT_EQ(bombs.size(), 2u);
    EXPECT_EQ(bombs[1].mineid(), mines[1].mineid());
}

TEST_F(Room, ASkillIsUsedOnlyWithAChargeInHandAndNeverWhileSealed) {
    Equip(ann, 1, CaptainSkill::Seal);
    Equip(bob, 1, CaptainSkill::Mines);
    Start();
    // One try at the skill, a cast and then a mine. Ann must hear as many mines as casts, so a
    // refused cast lays none.
    const auto fire = [&] {
        bob.Battle->Send(Make<Msg::CaptainFire>("playerID: {}", bob.Id));
        bob.Battle->Send(Make<Msg::PutMine>("playerId: {}", bob.Id));
        const size_t fired = ann.Battle->Take<Msg::CaptainFire>().size();
        EXPECT_EQ(ann.Battle->Take<Msg::PutMine>().size(), fired);
        return fired == 1;
    };
    // The mines' captain starts with all his charges, and no mine comes without one.
    const int charges = ShipOf(bob.Id).MostSkillCharges();
    ASSERT_GT(charges, 1);
    for (int charge = 0; charge < charges; ++charge) {
        EXPECT_TRUE(fire()) << charge;
    }
    EXPECT_FALSE(fire());
    // A mine without any cast before it is refused too.
    bob.Battle->Send(Make<Msg::PutMine>("playerId: {}", bob.Id));
    EXPECT_TRUE(ann.Battle->Take<Msg::PutMine>().empty());

    // One cooldown gives back at least one charge.
    RunFor(Data().Settings<Config::game_config>()->new_skill_cd());
    EXPECT_TRUE(fire());

    // Recharges once more, so that the refusal below is the seal's doing and not an empty hand.
    RunFor(Data().Settings<Config::game_config>()->new_skill_cd());
    ann.Battle->Send(Make<Msg::CaptainFire>("playerID: {}", ann.Id));
    BothSend(Make<Msg::CaptainHitVote>("playerID: {} targetID: {}", ann.Id, bob.Id));
    const auto seals = bob.Battle->Take<Msg::CaptainHit>();
    ASSERT_EQ(seals.size(), 1u);
    // Clears Ann's inbox of casts, as fire counts those that she hears.
    ann.Battle->Take<Msg::CaptainFire>();
    EXPECT_FALSE(fire());
    RunFor(seals[0].effectdur() + 0.1);
    EXPECT_TRUE(fire());
}

TEST_F(Room, AnItemGoesToTheShipThatSailsOverIt) {
    Start();
    RunFor(Data().Settings<Config::death_match_config>()->item_birth_interval());
    // The newest notice lists the items that lie about; the first of them will do.
    const Msg::Item item = ann.Battle->Take<Msg::ItemSync>().back().items().at(0);
    Place(bob, bob.Id, static_cast<float>(item.x()), static_cast<float>(item.z()));
    RunFor(0.3);
    const auto pickUps = ann.Battle->Take<Msg::PickupItem>();
    ASSERT_EQ(pickUps.size(), 1u);
    EXPECT_EQ(pickUps[0].playerid(), bob.Id);
    EXPECT_EQ(pickUps[0].itemid(), item.itemid());
}

TEST_F(Room, TheAiPassesOnWhenItsHolderIsLostAndHeCanComeBack) {
    Start();
    Place(ann, ann.Id, 300, 0);
    ann.Battle->Close();
    const Msg::AIHolder handOver = bob.Battle->Take<Msg::AIHolder>().back();
    EXPECT_EQ(handOver.holderid(), bob.Id);
    EXPECT_TRUE(Server::Holds(handOver.losted(), ann.Id));
    // As the new holder Bob may now drive Ann's ship. He moves it from 300 to 310, which tells his
    // pose from hers when she returns.
    Place(bob, ann.Id, 310, 0);

    ann = LogIn("ann");
    // The main server still knows her battle, which is how a client that logs in anew learns where
    // to go back to.
    EXPECT_EQ(ann.Main->Ask<Msg::InBattleR>().roomid(), bob.Begin.roomid());
    // The game waits a second before it comes back.
    RunFor(1);
    Enter(ann);
    EXPECT_EQ(ann.Begin.alltrans(0).posx(), 310);
    EXPECT_EQ(bob.Battle->Await<Msg::BackPlayer>().playerid(), ann.Id);

    // A client that hangs is lost as well.
    std::erase(pinging, bob.Battle);
    // Long enough without a ping for his link to be given up, and the AI goes back to Ann.
    RunFor(20);
    EXPECT_EQ(ann.Battle->Take<Msg::AIHolder>().back().holderid(), ann.Id);
}

TEST_F(Room, AHeadlessHostWaitsForARoomAndTakesTheAi) {
    // A host does not log in. It has a battle link alone, and its id comes with the offer of a
    // battle.
    Sailor host{.Battle = &Connect(Options().BattlePort)};
    pinging.push_back(host.Battle);
    // Asks before there is a battle, so the request has to be kept until one starts.
    host.Battle->Send(Msg::AIHR());
    Start();
    host.Id = host.Battle->Await<Msg::AIHA>().player().id();
    host.Battle->Send(Make<Msg::Ready>("playerID: {}", host.Id));
    EXPECT_TRUE(host.Battle->Await<Msg::Begin>().ok());
    Place(host, host.Id, 0, 0);
    EXPECT_EQ(ann.Battle->Take<Msg::AIHolder>().back().holderid(), host.Id);
    // The hits are Ann's, but the host reports them, which counts because it holds the AI.
    EXPECT_TRUE(Sink(host, ann.Id, bob.Id).killed());

    host.Battle->Close();
    EXPECT_EQ(ann.Battle->Take<Msg::AIHolder>().back().holderid(), ann.Id);
}

TEST_F(Room, TheResultPaysOnceAndIsKeptUntilItHasBeenSeen) {
    const Msg::Player before = ann.Record();
    Start();
    Sink(ann, ann.Id, bob.Id);
    server->Battles().RoomOf(ann.Id)->Finish(1);
    const auto result = ann.Main->Await<Msg::GameOver>();
    const Msg::BattleRecord& record = result.records(0);
    EXPECT_EQ(result.mvpid(), ann.Id);
    EXPECT_EQ(record.kills(), 1);
    // The smallest of the four is above zero, so all of them are.
    EXPECT_GT(std::min({record.cup(), record.rewardgold(), record.exp(), record.shipexp()}), 0);
    EXPECT_EQ(bob.Main->Await<Msg::GameOver>().records(1).cup(), 0);
    EXPECT_EQ(ann.Main->Ask<Msg::InBattleR>().roomid(), 0);

    // After a restart the reward and the result have to come from what the server stored.
    Restart();
    ann = LogIn("ann");
    EXPECT_EQ(ann.Record().gold(), before.gold() + record.rewardgold());
    EXPECT_EQ(ann.Record().score(), record.cup());
    EXPECT_EQ(ann.Main->Ask<Msg::BattleChestsR>().chests().at(0).quality(), record.chestid());
    EXPECT_EQ(ann.Main->Ask<Msg::CheckGameOverR>().players_size(), 10);
    // Tells the server that the result has been seen, after which it is no longer offered.
    ann.Main->Send(Msg::CheckGameOverN());
    EXPECT_FALSE(ann.Main->Ask<Msg::CheckGameOverR>().has_mgo());
}

TEST_F(Room, ASearchCanBeCancelledUntilItHasFoundARoom) {
    ann.Main->Send(Msg::JoinMatchR());
    bob.Main->Send(Msg::JoinMatchR());
    EXPECT_EQ(ann.Main->Ask<Msg::CancelBattleR>().rlt(), Msg::CancelBattleA::Success);
    RunFor(10);
    EXPECT_TRUE(ann.Main->Take<Msg::JoinMatchA>().empty());
    // Bob's search has found a room by now, so it is too late to cancel.
    EXPECT_EQ(bob.Main->Ask<Msg::CancelBattleR>().rlt(), Msg::CancelBattleA::Err_Has_Matched);

    // A room that nobody enters is given up.
    RunFor(60);
    EXPECT_EQ(bob.Main->Ask<Msg::InBattleR>().roomid(), 0);
}

TEST_F(Room, APracticeLendsAnyShipAndATrainingCounts) {
    ann.Main->Ask(Make<Msg::BeginTrainingR>("shipId: 14 captainId: 16"));
    Enter(ann);
    EXPECT_EQ(ann.Begin.players(0).shipcfgid(), 14);
    ann.Battle->Send(Msg::ExitTraining());
    // Leaving a practice ends its room at once, and Ann is free to join the next fight.
    EXPECT_EQ(server->Battles().RoomOf(ann.Id), nullptr);

    ann.Main->Ask<Msg::JoinNewFightMatchR>();
    Enter(ann);
    // Team 2 wins here, and the fight is still added to both of her counts.
    server->Battles().RoomOf(ann.Id)->Finish(2);
    EXPECT_EQ(ann.Record().newfightcnt(), 1);
    EXPECT_EQ(ann.Record().fighttimes(), 1);
}

} // namespace
