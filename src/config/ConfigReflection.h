#pragma once

namespace google::protobuf {
class FileDescriptor;
}

namespace Config {

/// The description of config.proto: its tables in their order, and the columns of each.
class ConfigReflection {
public:
    ConfigReflection() = delete;

    /// Built at the first request, and the same object on every call. Loading and lookups never need it.
    static const google::protobuf::FileDescriptor& Descriptor();
};

} // namespace Config
