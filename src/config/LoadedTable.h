#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace google::protobuf {
class Message;
}

/// One table in memory with the index of its keys. It never changes; a newer version is another object.
class LoadedTable {
public:
    using Message = google::protobuf::Message;

    explicit LoadedTable(std::unique_ptr<const Message> table);
    ~LoadedTable();

    const Message& Contents() const { return *table; }
    std::int64_t Version() const { return version; }

    /// The last row with that key, or null.
    const Message* Find(int key) const;
    const Message* Find(std::string_view key) const;

private:
    std::unique_ptr<const Message> table;
    std::int64_t version = 0;
    std::unordered_map<int, const Message*> rowsByNumber;
    std::unordered_map<std::string_view, const Message*> rowsByText;
};
