/*
 * Encodes a table when its name is first asked for, and again only once the tables hold another
 * object under that name.
 */
#include "server/world/TableFiles.h"

#include "config/TableFile.h"

namespace Server {

const std::string& TableFiles::Of(const Tables& tables, std::string_view name) {
    const Shared<const google::protobuf::Message> table = tables.Get(name);
    auto found = files.find(name);
    if (found == files.end()) {
        found = files.emplace(std::string(name), Encoded{}).first;
    }
    Encoded& encoded = found->second;
    // A fresh entry holds no table yet, so it is encoded here too.
    if (encoded.Table != table) {
        encoded.File = TableFile::Encode(*table);
        encoded.Table = table;
    }
    return encoded.File;
}

} // namespace Server
