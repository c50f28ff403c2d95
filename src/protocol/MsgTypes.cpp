#include "protocol/MsgTypes.h"

#include <stdexcept>

namespace MsgTypes {
namespace {

constexpr std::string_view CodePrefix = "The";

std::optional<Msg::MsgType> CodeNamed(const std::string& messageName) {
    Msg::MsgType code{};
    if (!Msg::MsgType_Parse(std::string(CodePrefix) + messageName, &code)) {
        return std::nullopt;
    }
    return code;
}

} // namespace

const google::protobuf::Descriptor* Describe(int code) {
    if (!Msg::MsgType_IsValid(code)) {
        return nullptr;
    }
    // By name: one code is reserved, so a message's place in the file is not its code.
    return Msg::Ping::descriptor()->file()->FindMessageTypeByName(Msg::MsgType_Name(code).substr(CodePrefix.size()));
}

std::unique_ptr<google::protobuf::Message> Create(int code) {
    const auto* descriptor = Describe(code);
    if (descriptor == nullptr) {
        return nullptr;
    }
    const auto* prototype = google::protobuf::MessageFactory::generated_factory()->GetPrototype(descriptor);
    return std::unique_ptr<google::protobuf::Message>(prototype->New());
}

Msg::MsgType CodeOf(const google::protobuf::Message& message) {
    const auto code = CodeNamed(message.GetDescriptor()->name());
    if (!code) {
        throw std::invalid_argument(message.GetTypeName() + " has no message code");
    }
    return *code;
}

std::optional<Msg::MsgType> AnswerTo(int code) {
    const auto* descriptor = Describe(code);
    if (descriptor == nullptr || !descriptor->name().ends_with('R')) {
        return std::nullopt;
    }
    std::string name = descriptor->name();
    name.back() = 'A';
    return CodeNamed(name);
}

} // namespace MsgTypes
