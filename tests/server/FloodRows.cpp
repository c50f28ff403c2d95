/*
 * Builds the rows that stand for what a client can send to the five ports. AllRows goes through
 * the update commands, one pay notice, the voice kinds and then the message codes, which it sorts
 * between the main and the battle port largely by whether they have an answer. A row holds a
 * function, so main and battle messages are built with the sender's id when the row is used.
 */
#include "tests/server/FloodRows.h"

#include "config/TableSchema.h"
#include "protocol/Common.h"
#include "protocol/MsgTypes.h"
#include "protocol/VoiceFrame.h"
#include "server/pay/PayDesk.h"
#include "server/update/UpdateServer.h"

#include <fmt/format.h>

#include <set>
#include <stdexcept>

namespace FloodRows {

using google::protobuf::FieldDescriptor;

std::string MessageBody(int code, Server::PlayerId sender) {
    const auto message = MsgTypes::Create(code);
    const auto& access = *message->GetReflection();
    for (int index = 0; index < message->GetDescriptor()->field_count(); ++index) {
        const FieldDescriptor* field = message->GetDescriptor()->field(index);
        // Reflection's singular setters abort on a repeated field, so these stay empty.
        if (field->is_repeated()) {
            continue;
        }
        if (field->type() == FieldDescriptor::TYPE_INT64) {
            access.SetInt64(message.get(), field, sender);
        } else if (field->type() == FieldDescriptor::TYPE_INT32) {
            access.SetInt32(message.get(), field, 1);
        }
    }
    // The largest answer of the main link: every table.
    if (auto* tables = dynamic_cast<Msg::TableR*>(message.get())) {
        for (const std::string& name : TableSchema::Names()) {
            tables->add_tablenames(name);
            tables->add_oldversions(0);
        }
    }
    return Common::PackMsg(*message, static_cast<Msg::MsgType>(code));
}

namespace {

// Codes that answer some other code. AllRows needs them because an answer for which AnswerTo gives
// nothing would otherwise pass for a battle message.
std::set<int> AnswerCodes() {
    std::set<int> answers;
    for (int code = 0; code <= Msg::MsgType_MAX; ++code) {
        if (const auto answer = MsgTypes::AnswerTo(code)) {
            answers.insert(*answer);
        }
    }
    return answers;
}

// Dereferences what Describe returns, so the code must be a known one; AllRows skips the others
// first.
std::string NameOf(int code) {
    return MsgTypes::Describe(code)->name();
}

} // namespace

std::vector<Row> AllRows() {
    std::vector<Row> rows;
    for (const auto& command : Server::UpdateServer::Commands) {
        std::string text(command.Name);
        // With two arguments the text becomes the name, then ":120", then ":2018".
        for (size_t argument = 0; argument < command.Arguments; ++argument) {
            // Numbers where the game sends numbers, and the oldest date, so that packs are sent.
            text += argument + 1 == command.Arguments ? ":2018" : ":120";
        }
        rows.push_back({Port::Update, text, [text](Server::PlayerId) { return text; }});
    }
    const std::string notice = std::string(Server::PayDesk::SettleCommand) + "player=1&order=none";
    rows.push_back({Port::Pay, notice, [notice](Server::PlayerId) { return notice; }});
    // Stepping by one relies on consecutive values from Join to Speech.
    for (auto kind = VoiceFrame::Kind::Join; kind <= VoiceFrame::Kind::Speech;
         kind = static_cast<VoiceFrame::Kind>(static_cast<int>(kind) + 1)) {
        const std::string frame = VoiceFrame{.What = kind, .Room = "crew", .Packet = std::string(80, 'v')}.Encode();
        rows.push_back({Port::Voice, fmt::format("voice {}", static_cast<int>(kind)),
                        [frame](Server::PlayerId) { return frame; }});
    }
    const std::set<int> answers = AnswerCodes();
    for (int code = 0; code <= Msg::MsgType_MAX; ++code) {
        if (!MsgTypes::Describe(code)) {
            continue;
        }
        const auto body = [code](Server::PlayerId sender) { return MessageBody(code, sender); };
        if (MsgTypes::AnswerTo(code) || code == Msg::ThePing) {
            rows.push_back({Port::Main, NameOf(code), body});
        }
        // Ready and AIHR, which enter a battle or wait to host one, are held by rules of their own.
        const bool isBattleKind = (!MsgTypes::AnswerTo(code) && !answers.contains(code) && code != Msg::TheReady) ||
                                  code == Msg::TheBattleRecordsR;
        // BattleRecordsR gets a battle row even if it has an answer, and then a main row too.
        if (isBattleKind) {
            rows.push_back({Port::Battle, NameOf(code), body});
        }
    }
    return rows;
}

// Builds the whole list again and returns a copy of the first match, so a prefix that several rows
// of a port share gives the earliest of them.
Row RowNamed(Port on, std::string_view name) {
    for (Row& row : AllRows()) {
        if (row.On == on && row.Name.starts_with(name)) {
            return row;
        }
    }
    throw std::invalid_argument(fmt::format("No row {}", name));
}

} // namespace FloodRows
