#pragma once

#include <string>

/// The first IPv4 address of the device's own host name, or else "127.0.0.1".
std::string OwnHostAddress();
