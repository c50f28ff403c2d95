/*
 * Links message codes with the protobuf classes they stand for, and requests with their answers. A
 * catalogue is built from the schema at first use and only read after that; the public functions
 * are look-ups in it. The link rests on names alone: a code named "The" plus a message name
 * belongs to that message, which has to be in the same schema file as Ping.
 */
#include "protocol/MsgTypes.h"

#include <stdexcept>
#include <unordered_map>

namespace MsgTypes {
namespace {

constexpr std::string_view CodePrefix = "The";

/// What each code names, found once by name: one code is reserved, so a message's place in the file is not its code,
/// and a look-up by name at every message would cost a busy server more than the message.
class Catalogue {
public:
    Catalogue() {
        const auto* codes = Msg::MsgType_descriptor();
        for (int index = 0; index < codes->value_count(); ++index) {
            Enter(*codes->value(index));
        }
        // Needs the finished tables, because an answer may be listed after its request.
        // ChannelLoginR, for example, looks for ChannelLoginA; if there is no such message, or it
        // has no code, Answer stays empty.
        for (auto& [code, entry] : byCode) {
            std::string answerName = entry.Prototype->GetDescriptor()->name();
            if (answerName.ends_with('R')) {
                answerName.back() = 'A';
                entry.Answer = CodeNamed(answerName);
            }
        }
    }

    struct Entry {
        // Belongs to the protobuf library and must not be deleted.
        const google::protobuf::Message* Prototype = nullptr;
        std::optional<Msg::MsgType> Answer;
    };

    // The pointer stays valid, since the tables do not change once the catalogue is built.
    const Entry* Find(int code) const {
        const auto found = byCode.find(code);
        return found != byCode.end() ? &found->second : nullptr;
    }

    std::optional<Msg::MsgType> CodeOf(const google::protobuf::Descriptor& message) const {
        const auto found = byMessage.find(&message);
        return found != byMessage.end() ? std::optional(found->second) : std::nullopt;
    }

private:
    void Enter(const google::protobuf::EnumValueDescriptor& code) {
        if (!code.name().starts_with(CodePrefix)) {
            return;
        }
        const auto* message =
            Msg::Ping::descriptor()->file()->FindMessageTypeByName(code.name().substr(CodePrefix.size()));
        // Codes that name no message get no entry, so an entry's Prototype can be used without a
        // null check.
        if (message == nullptr) {
            return;
        }
        const auto type = static_cast<Msg::MsgType>(code.number());
        byCode[type].Prototype = google::protobuf::MessageFactory::generated_factory()->GetPrototype(message);
        byMessage.emplace(message, type);
    }

    std::optional<Msg::MsgType> CodeNamed(const std::string& messageName) const {
        const auto* message = Msg::Ping::descriptor()->file()->FindMessageTypeByName(messageName);
        return message != nullptr ? CodeOf(*message) : std::nullopt;
    }

    std::unordered_map<int, Entry> byCode;
    // Keyed by the address of the descriptor, which all objects of one generated class share.
    std::unordered_map<const google::protobuf::Descriptor*, Msg::MsgType> byMessage;
};

const Catalogue& Codes() {
    static const Catalogue catalogue;
    return catalogue;
}

} // namespace

const google::protobuf::Descriptor* Describe(int code) {
    const auto* entry = Codes().Find(code);
    return entry != nullptr ? entry->Prototype->GetDescriptor() : nullptr;
}

std::unique_ptr<google::protobuf::Message> Create(int code) {
    const auto* entry = Codes().Find(code);
    // New gives an empty message of the same class, which the caller then owns.
    return entry != nullptr ? std::unique_ptr<google::protobuf::Message>(entry->Prototype->New()) : nullptr;
}

Msg::MsgType CodeOf(const google::protobuf::Message& message) {
    const auto code = Codes().CodeOf(*message.GetDescriptor());
    // Unlike the look-ups by code, which answer with nothing, a message without a code is an error
    // of the caller.
    if (!code) {
        throw std::invalid_argument(message.GetTypeName() + " has no message code");
    }
    return *code;
}

// Empty both for an unknown code and for a message without an answer.
std::optional<Msg::MsgType> AnswerTo(int code) {
    const auto* entry = Codes().Find(code);
    return entry != nullptr ? entry->Answer : std::nullopt;
}

} // namespace MsgTypes
