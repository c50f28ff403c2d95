#pragma once

#include <google/protobuf/message.h>

#include <cstdint>

/// Numbers of a message read and written by their field's name, for the tables of fields that many answers share.
/// The field must exist and be a 32- or 64-bit integer; otherwise they throw std::logic_error.
namespace Server::MessageFields {

std::int64_t Number(const google::protobuf::Message& message, const char* name);
void SetNumber(google::protobuf::Message& message, const char* name, std::int64_t number);

} // namespace Server::MessageFields
