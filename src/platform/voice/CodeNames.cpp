/*
 * Turns voice library codes into readable names by expanding the shared code lists into switch
 * cases.
 */
#include "platform/voice/CodeNames.h"

namespace Nimbrel::Murrel {

// Codes.h drops its own macro of this name, which leaves it free here.
#define MURREL_CODE(name, value)                                                                                       \
    case value:                                                                                                        \
        return #name;

std::string NameOf(ErrorNo code) {
    // Switching on the number lets an unnamed code reach the default.
    switch (static_cast<int>(code)) {
#include "platform/voice/ErrorNo.inc"
    default:
        return std::to_string(static_cast<int>(code));
    }
}

std::string NameOf(CompleteCode code) {
    switch (static_cast<int>(code)) {
#include "platform/voice/CompleteCode.inc"
    default:
        return std::to_string(static_cast<int>(code));
    }
}

} // namespace Nimbrel::Murrel
