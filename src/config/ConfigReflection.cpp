#include "config/ConfigReflection.h"

#include "config/config.pb.h"

const google::protobuf::FileDescriptor& Config::ConfigReflection::Descriptor() {
    // Any table's description leads to the file's, which the runtime builds once from the embedded schema.
    return *ships::descriptor()->file();
}
