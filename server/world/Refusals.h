#pragma once

#include <google/protobuf/message.h>

/// How an answer says no, whatever its enumeration: its result becomes a refusal.
namespace Server::Refusals {

/// A result of 0 is a refusal already, except in the few enumerations that begin with success; there it becomes
/// `Err_Other`. An answer without a result says no by its other fields' defaults.
void Mark(google::protobuf::Message& answer);

} // namespace Server::Refusals
