#pragma once

#include "config/Tables.h"

#include <map>
#include <string>
#include <string_view>

namespace Server {

/// The encrypted file of each served table, made when a client first needs that version and kept until the table is
/// replaced, so that a download costs a copy of its bytes.
class TableFiles {
public:
    /// The file of the table of that name that `tables` holds now. The name must be one that it holds.
    const std::string& Of(const Tables& tables, std::string_view name);

private:
    struct Encoded {
        /// Holding the table keeps its address from going to a newer one: an entry is current while it is the same.
        Shared<const google::protobuf::Message> Table;
        std::string File;
    };

    std::map<std::string, Encoded, std::less<>> files;
};

} // namespace Server
