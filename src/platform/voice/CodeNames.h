#pragma once

#include "platform/voice/Codes.h"

#include <string>

namespace Nimbrel::Murrel {

// A code's name, or its number if it has none.
std::string NameOf(ErrorNo code);
std::string NameOf(CompleteCode code);

} // namespace Nimbrel::Murrel
