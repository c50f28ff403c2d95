// Who may send what on the battle link. A message from someone who may not is dropped without a word, because the
// roles move while messages are on their way.

#include "engine/core/time/Clock.h"
#include "server/battle/Room.h"
#include "server/battle/Standings.h"

namespace Server {
namespace {

// The two kinds of quick message that go out to the clients; OnQuickMessage sends any other type
// on as an Emoji.
constexpr int QuickLine = 1;
constexpr int Emoji = 2;

/// Positions go on to the other players' clients, so one peer's NaN would become everyone's.
void RequireFinite(const google::protobuf::Message& message) {
    // ListFields gives only the fields that the message carries, so an unset one costs nothing
    // here and keeps its default.
    const auto& access = *message.GetReflection();
    std::vector<const google::protobuf::FieldDescriptor*> fields;
    access.ListFields(message, &fields);
    for (const auto* field : fields) {
        if (field->type() != google::protobuf::FieldDescriptor::TYPE_FLOAT) {
            continue;
        }
        const bool isList = field->is_repeated();
        for (int index = 0; index < (isList ? access.FieldSize(message, field) : 1); ++index) {
            const float value =
                isList ? access.GetRepeatedFloat(message, field, index) : access.GetFloat(message, field);
            if (!std::isfinite(value)) {
                // Thrown before the handler runs, so a message with one bad number changes nothing
                // in the battle.
                throw BadInput(field->full_name() + " is not a number");
            }
        }
    }
}

/// If the body holds one of these messages, hands it to `handle`. Returns whether it did.
template <class... Messages, class Handler>
bool Take(std::string_view body, const Handler& handle) {
    // Only the type is read at first. The body is unpacked once that type has matched one of
    // Messages.
    const Msg::MsgType type = Common::UnpackMsgType(body);
    const auto take = [&]<class Message>() {
        const auto message = Common::UnpackMsg<Message>(body);
        RequireFinite(message);
        handle(message);
        return true;
    };
    // The fold stops at the first match, and `take` returns true whatever the handler made of the
    // message. So the result says whose kind it is, not whether it was obeyed.
    return ((type == MsgTypeOf<Messages> && take.template operator()<Messages>()) || ...);
}

// Some commands name their ship in senderid and others in playerid. The field is chosen when
// compiling, and senderid wins if a message has both.
template <class Command>
PlayerId ShipOf(const Command& command) {
    if constexpr (requires { command.senderid(); }) {
        return command.senderid();
    } else {
        return command.playerid();
    }
}

} // namespace

// The link must be seated already, since value() throws for one that has no seat. Only the request
// for the records and the exit from training are heeded once the battle is over; the rest is then
// ignored.
void Room::OnMessage(Link& link, std::string_view body) {
    const PlayerId sender = SeatOf(link).value();
    const Msg::MsgType type = Common::UnpackMsgType(body);
    if (type == Msg::TheBattleRecordsR) {
        Msg::BattleRecordsA answer;
        *answer.mutable_records() = RatedRecords(field);
        link.Send(answer);
    } else if (type == Msg::TheExitTraining) {
        // In any other kind of battle the message is accepted but does nothing, rather than
        // falling through to the throw below.
        if (field.Plan.Kind == BattleKind::Practice) {
            Abandon();
        }
    } else if (!IsOver()) {
        // Counted before the sender's role is looked at, so messages that end up dropped count
        // towards the flood as well.
        CountAgainstFlood(sender, type);
        // Each of the three returns true for a kind it knows, even if it drops the message. Only a
        // kind unknown to all three gets to the throw.
        if (!OnCommand(sender, body) && !OnReport(sender, body) && !OnModeMessage(sender, body)) {
            throw BadInput(fmt::format("message {} on the battle link", static_cast<int>(type)));
        }
    }
}

// Gives the ship only if it is afloat and the sender drives it now. With holder 7 and player 9
// lost, ship 9 answers to 7 and gives null to 9 until he is taken out of `lost`.
Fighter* Room::DrivenShip(PlayerId sender, PlayerId shipId) {
    Fighter* ship = field.Find(shipId);
    if (ship == nullptr || !ship->IsAfloat()) {
        return nullptr;
    }
    const bool unmanned = ship->Entry.isai() || lost.contains(shipId);
    return sender == (unmanned ? holder : shipId) ? ship : nullptr;
}

// Follows the same rule as DrivenShip but counts sunken ships too, so a sender's flood limit does
// not shrink as his ships go down.
int Room::ShipsDrivenBy(PlayerId sender) const {
    return static_cast<int>(std::ranges::count_if(field.Fighters, [&](const Fighter& ship) {
        const bool unmanned = ship.Entry.isai() || lost.contains(ship.Id());
        return sender == (unmanned ? holder : ship.Id());
    }));
}

void Room::CountAgainstFlood(PlayerId sender, Msg::MsgType kind) {
    // A kind without a pace has no flood limit.
    const RelayPace* pace = paces.Find(kind);
    if (pace == nullptr) {
        return;
    }
    // A sender may have something to report about every ship in the battle for such a kind, so his
    // limit grows with the whole fleet and not just with the ships he drives.
    const int ships = pace->AboutAnyShip ? static_cast<int>(field.Fighters.size()) : ShipsDrivenBy(sender);
    const int limit = RelayFlood::Limit(*pace, ships);
    if (floods[sender][kind].Counts(Clock::Monotonic(), limit)) {
        throw BadInput(fmt::format("player {} has sent more than {} {} a second for {} s, for {} ships", sender, limit,
                                   MsgTypes::Describe(kind)->name(), RelayFlood::Seconds, ships));
    }
}

// The kind must have an entry in `paces`, because the result of Find is dereferenced unchecked.
bool Room::IsWithinPace(PlayerId sender, Msg::MsgType kind, PlayerId ship) {
    const RelayPace& pace = *paces.Find(kind);
    // With Sender left at 0 the allowance belongs to the ship, so it carries over when the ship
    // passes from its player to the holder or back.
    const RelayKey key{.Sender = pace.AboutAnyShip ? sender : 0, .Ship = ship, .Kind = kind};
    return allowances[key].Admits(Clock::Monotonic(), pace);
}

bool Room::OnCommand(PlayerId sender, std::string_view body) {
    const auto run = [&]<class Command>(const Command& command) {
        // The driver is checked before the pace, so that commands from someone else do not use up
        // the ship's allowance.
        Fighter* ship = DrivenShip(sender, ShipOf(command));
        if (ship != nullptr && IsWithinPace(sender, MsgTypeOf<Command>, ship->Id())) {
            commands.Run(*ship, command);
        }
    };
    return Take<Msg::SyncTrans>(body, [&](const auto& pose) { OnTransform(sender, pose); }) ||
           Take<Msg::SendBattleQuickMsg>(body, [&](const auto& message) { OnQuickMessage(sender, message); }) ||
           Take<Msg::SyncLock, Msg::SyncMainFire, Msg::SyncSubFire, Msg::SyncTorpedoFire, Msg::SyncShotFire,
                Msg::SyncSpeedUp, Msg::CaptainLock, Msg::CaptainFire, Msg::PutMine>(body, run);
}

bool Room::OnReport(PlayerId sender, std::string_view body) {
    const auto vote = [&](const auto& message) { combat.OnVote(message); };
    const auto report = [&](const auto& message) { commands.OnReport(message); };
    // A report about an id that is no ship is dropped before IsWithinPace, which would otherwise
    // add an allowance for it.
    const auto relayAbout = [&]<class Message>(const Message& message, PlayerId ship) {
        if (field.Find(ship) != nullptr && IsWithinPace(sender, MsgTypeOf<Message>, ship)) {
            field.Broadcast(message);
        }
    };
    // Every client ends a torpedo that met a team mate of its launcher, and the holder one that met anything else.
    const auto torpedoEnd = [&](const Msg::SyncTorpedoDestroy& message) { relayAbout(message, message.playerid()); };
    // The holder bursts every ship's shells, and ends every pair of torpedoes that met.
    const auto shellBurst = [&](const Msg::SyncShotBomb& message) {
        relayAbout(message, commands.ShooterOf(message.index()));
    };
    // Both ships must exist, but the message is charged to the allowance of the first one only.
    const auto torpedoesMet = [&](const Msg::SyncTorpedoCollide& message) {
        if (field.Find(message.player2id()) != nullptr) {
            relayAbout(message, message.player1id());
        }
    };
    // Wraps a handler so that it runs for the holder alone. Take still returns true for others, so
    // a client that has just lost the role is not treated as sending an unknown message.
    const auto ofHolder = [&](const auto& handle) {
        return [&](const auto& message) {
            if (sender == holder) {
                handle(message);
            }
        };
    };
    // A vote from someone other than the holder counts only if the caster named in it is in the
    // battle and has a homing skill.
    const auto skillVote = [&](const Msg::CaptainHitVote& message) {
        const Fighter* caster = field.Find(message.playerid());
        if (sender == holder || (caster != nullptr && caster->HasHomingSkill())) {
            vote(message);
        }
    };
    // The server times the bots' repairs as it does everyone's, so their reports of quiet tell it nothing.
    const auto ignore = [](const auto&) {};
    return Take<Msg::MainHitVote, Msg::TorpedoHitVote, Msg::SubHitVote, Msg::ShotHitVote, Msg::FinalHitVote>(
               body, ofHolder(vote)) ||
           Take<Msg::HornsHitVote>(body, vote) || Take<Msg::CaptainHitVote>(body, skillVote) ||
           Take<Msg::SyncSkillTreatment, Msg::SyncNovaTreatment>(body, ofHolder(report)) ||
           Take<Msg::SyncSkillBlessing, Msg::MineBomb>(body, report) ||
           Take<Msg::SyncShotBomb>(body, ofHolder(shellBurst)) ||
           Take<Msg::SyncTorpedoCollide>(body, ofHolder(torpedoesMet)) ||
           Take<Msg::SyncTorpedoDestroy>(body, torpedoEnd) || Take<Msg::SyncRestoreHP>(body, ignore);
}

bool Room::OnModeMessage(PlayerId sender, std::string_view body) {
    // A layout is taken from any sender. EscortRules and FlagRules keep the first usable one, so
    // later copies from other clients change nothing.
    const auto layout = [&](const auto& message) { rules->OnLayout(message); };
    const auto report = [&](const auto& message) {
        if (sender == holder) {
            rules->OnReport(message);
        }
    };
    return Take<Msg::GameConfig, Msg::GameConfigM2, Msg::HuSongGameConfig>(body, layout) ||
           Take<Msg::HuSongGo, Msg::PickFlag>(body, report);
}

void Room::OnTransform(PlayerId sender, const Msg::SyncTrans& pose) {
    // Done before DrivenShip, because a player whose ship is sunk or under the AI still shows by
    // his own transform that his scene runs.
    if (pose.playerid() == sender && !seats.at(sender).Running) {
        OnRunning(sender);
    }
    Fighter* ship = DrivenShip(sender, pose.playerid());
    if (ship != nullptr && IsWithinPace(sender, Msg::TheSyncTrans, ship->Id())) {
        ship->Pose = pose;
        ship->Pose->set_toback(false);
        // A client that got its own ship's transform back would stop steering it.
        field.Broadcast(*ship->Pose, seats.at(sender).Client);
    }
}

// An id of 0 means the sender himself, who may speak even when his ship is sunk. For another ship
// he must be its driver, which lets the holder speak for the bots.
void Room::OnQuickMessage(PlayerId sender, const Msg::SendBattleQuickMsg& message) {
    const PlayerId speaker = message.id() != 0 ? message.id() : sender;
    const bool maySpeak = speaker == sender || DrivenShip(sender, speaker) != nullptr;
    if (maySpeak && IsWithinPace(sender, Msg::TheSendBattleQuickMsg, speaker)) {
        Msg::BattleQuickMsg said;
        said.set_id(speaker);
        said.set_type(message.type() == QuickLine ? QuickLine : Emoji);
        said.set_index(message.index());
        field.Broadcast(said);
    }
}

} // namespace Server
