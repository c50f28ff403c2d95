#include "engine/core/Log.h"
#include "tests/server/ServerTest.h"

namespace {

using google::protobuf::FieldDescriptor;

/// Sends well-formed messages with extreme values. A fault shows as a logged error or a sanitizer's report.
class HostileClient : public ServerTest {
protected:
    HostileClient() { Log::SetLevel(LogLevel::Error); }
    ~HostileClient() override { Log::SetLevel(LogLevel::Warning); }

    std::string RandomBody(int code, const std::vector<std::int64_t>& ids) {
        using Limits = std::numeric_limits<int>;
        const std::vector<int> numbers = {0, 1, 1, 1, 2, 3, 11, -1, Limits::min(), Limits::max()};
        const std::vector<float> floats = {0, 1, 150, -1, 3e38f, -3e38f};
        const auto message = MsgTypes::Create(code);
        const auto& access = *message->GetReflection();
        for (int index = 0; index < message->GetDescriptor()->field_count(); ++index) {
            const FieldDescriptor* field = message->GetDescriptor()->field(index);
            const auto type = field->is_repeated() ? FieldDescriptor::TYPE_GROUP : field->type();
            if (type == FieldDescriptor::TYPE_INT32) {
                access.SetInt32(message.get(), field, random.Pick(numbers));
            } else if (type == FieldDescriptor::TYPE_INT64) {
                access.SetInt64(message.get(), field, random.Pick(ids));
            } else if (type == FieldDescriptor::TYPE_FLOAT) {
                access.SetFloat(message.get(), field, random.Pick(floats));
            } else if (type == FieldDescriptor::TYPE_BOOL) {
                access.SetBool(message.get(), field, random.Value() < 0.5f);
            } else if (type == FieldDescriptor::TYPE_ENUM) {
                access.SetEnumValue(message.get(), field, random.Pick(numbers));
            }
        }
        return Common::PackMsg(*message, static_cast<Msg::MsgType>(code));
    }

    RandomGenerator random{7};
};

TEST_F(HostileClient, CannotUpsetTheMainServer) {
    Sailor sailor = LogIn("ann");
    for (int round = 0; round < 8; ++round) {
        for (int code = 0; code <= Msg::MsgType_MAX; ++code) {
            if (!MsgTypes::AnswerTo(code)) {
                continue;
            }
            sailor.Main->SendBody(RandomBody(code, {0, 1, -1, sailor.Id}));
            if (sailor.Main->WasClosed()) {
                sailor = LogIn("ann");
            }
        }
    }
    EXPECT_GE(sailor.Record().gem(), 0);
}

TEST_F(HostileClient, CannotUpsetABattleOfAnyMode) {
    const std::vector<int> codes = {
        Msg::TheGameConfig,     Msg::TheSyncTrans,         Msg::TheHuSongGameConfig,   Msg::TheHuSongGo,
        Msg::ThePickFlag,       Msg::TheSyncMainFire,      Msg::TheMainHitVote,        Msg::TheSyncSpeedUp,
        Msg::TheHornsHitVote,   Msg::TheSyncSubFire,       Msg::TheSubHitVote,         Msg::TheSyncTorpedoFire,
        Msg::TheTorpedoHitVote, Msg::TheCaptainFire,       Msg::TheCaptainHitVote,     Msg::TheFinalHitVote,
        Msg::ThePutMine,        Msg::TheMineBomb,          Msg::TheSyncShotFire,       Msg::TheShotHitVote,
        Msg::TheSyncLock,       Msg::TheSyncSkillBlessing, Msg::TheSyncSkillTreatment, Msg::TheSyncNovaTreatment,
    };
    Sailor sailor = LogIn("ann");
    // At the top score the bots have every ship and captain.
    server->Players().Edit(sailor.Id, [](Server::Account& account) { account.mutable_player()->set_bestscore(99999); });
    for (int mode = 1; mode <= static_cast<int>(Server::Mode::FreeForAll); ++mode) {
        StartBattle(static_cast<Server::Mode>(mode), {&sailor});
        while (server->Battles().RoomOf(sailor.Id) != nullptr) {
            for (int sent = 0; sent < 10; ++sent) {
                sailor.Battle->SendBody(RandomBody(random.Pick(codes), {-1, sailor.Id, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
            }
            RunFor(1);
            ASSERT_FALSE(sailor.Battle->WasClosed());
        }
        EXPECT_NE(sailor.Main->Await<Msg::GameOver>().winteam(), 0);
    }
}

} // namespace
