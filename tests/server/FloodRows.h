#pragma once

#include "server/store/Accounts.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Every command of every port, as a client that floods the server sends it. The rows come from the protocol's own
/// lists, so that a command added later is held too.
namespace FloodRows {

enum class Port { Update, Pay, Voice, Main, Battle };

/// One command of one port, as the flooding client sends it.
struct Row {
    Port On = Port::Main;
    std::string Name;
    /// The body, for the flooder's player id.
    std::function<std::string(Server::PlayerId)> Body;
};

/// A message of that kind with every number set, ids to the sender's own, so that it reaches as far as it may.
std::string MessageBody(int code, Server::PlayerId sender);

/// A command of each kind of every port.
std::vector<Row> AllRows();

/// A row by the start of its name.
Row RowNamed(Port on, std::string_view name);

} // namespace FloodRows
