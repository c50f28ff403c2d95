#pragma once

#include <google/protobuf/generated_enum_reflection.h>
#include <google/protobuf/message.h>

#include <string>

// What the game needs of a message as a value, beyond what its generated class offers.

/// The message as JSON, for the log. The keys are the field names as the schema spells them.
std::string MessageText(const google::protobuf::Message& message);

/// Whether two messages are of one class and equal in every field.
bool MessagesEqual(const google::protobuf::Message& left, const google::protobuf::Message& right);

std::string ResultName(const google::protobuf::EnumDescriptor& enumeration, int value);

/// A result code as the player sees it when it has no text of its own: `Err_NotOwn` is "ErrNotOwn", and a number that
/// the enumeration does not name is that number.
template <class Enumeration>
std::string ResultName(Enumeration value) {
    return ResultName(*google::protobuf::GetEnumDescriptor<Enumeration>(), static_cast<int>(value));
}
