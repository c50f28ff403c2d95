#pragma once

#include "protocol/msg.pb.h"
#include "protocol/msg_type.pb.h"

#include <memory>
#include <optional>
#include <string>

/// Ties the message classes to their codes on the wire, at compile time and at run time.
namespace MsgTypes {

template <class Message>
struct Code;
template <class Request>
struct Answer;

#define MESSAGE(Name)                                                                                                  \
    template <>                                                                                                        \
    struct Code<Msg::Name> {                                                                                           \
        static constexpr Msg::MsgType Value = Msg::The##Name;                                                          \
    };
#define REQUEST(Name, AnswerName)                                                                                      \
    template <>                                                                                                        \
    struct Answer<Msg::Name> {                                                                                         \
        using Type = Msg::AnswerName;                                                                                  \
    };
#include "protocol/MessageList.inc"
#undef MESSAGE
#undef REQUEST

/// The description of the message that a code names, or null for a code that names none.
const google::protobuf::Descriptor* Describe(int code);

/// An empty message of the class that a code names, or null.
std::unique_ptr<google::protobuf::Message> Create(int code);

Msg::MsgType CodeOf(const google::protobuf::Message& message);

/// The code of the answer to a request; nothing for any other message.
std::optional<Msg::MsgType> AnswerTo(int code);

} // namespace MsgTypes

/// The code of a message class: `MsgTypeOf<Msg::RenameR>` is `Msg::TheRenameR`.
template <class Message>
constexpr Msg::MsgType MsgTypeOf = MsgTypes::Code<Message>::Value;

/// The answer to a request: `AnswerOf<Msg::RenameR>` is `Msg::RenameA`.
template <class Request>
using AnswerOf = typename MsgTypes::Answer<Request>::Type;
