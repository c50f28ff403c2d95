#pragma once

#include "engine/core/strings/Parse.h"
#include "engine/core/strings/Strings.h"
#include "protocol/msg.pb.h"

#include <optional>

/// The ship that a clan mate has just given parts for, as his notice names it first; none for any other notice.
inline std::optional<int> DonatedShipOf(const Msg::Notice& notice) {
    if (notice.msgtype() != Msg::NT_BeDonated) {
        return std::nullopt;
    }
    return TryParse<int>(Split(notice.msg(), ',').front());
}
