#pragma once

#include "engine/core/tasks/Task.h"

#include <string>

/// What the payment service tells the game server once a page has been paid: the order's page parameters go to the
/// server's payment desk, on a short link of their own, never on the game's main link.
namespace PayDeskLink {

/// Whether the server took the order: false if it was unknown, paid already, its offer has ended, or the desk could
/// not be reached.
Task<bool> Settle(std::string pageParameters);

} // namespace PayDeskLink
