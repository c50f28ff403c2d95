#pragma once

#include <string>

namespace Nerio {

/// Reads a callback text as the handler of that name does, and raises its event. Throws FormatError for a name that
/// has no handler.
void HandleMessage(const std::string& method, const std::string& text);

} // namespace Nerio
