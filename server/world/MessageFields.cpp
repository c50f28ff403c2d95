/*
 * Reaches integer fields by name through protobuf reflection. Both directions resolve the name
 * with FieldOf and then pick the 32- or 64-bit accessor by the field's type.
 */
#include "server/world/MessageFields.h"

#include <stdexcept>

namespace Server::MessageFields {
namespace {

using google::protobuf::FieldDescriptor;

const FieldDescriptor& FieldOf(const google::protobuf::Message& message, const char* name) {
    const auto* field = message.GetDescriptor()->FindFieldByName(name);
    // Repeated fields are refused too, because the accessors used below work on single values
    // only.
    if (field == nullptr || field->is_repeated()) {
        throw std::logic_error(message.GetTypeName() + " has no number " + name);
    }
    return *field;
}

bool IsWide(const FieldDescriptor& field) {
    // Covers int64, sint64 and sfixed64 alike, which share this C++ type.
    return field.cpp_type() == FieldDescriptor::CPPTYPE_INT64;
}

} // namespace

std::int64_t Number(const google::protobuf::Message& message, const char* name) {
    const FieldDescriptor& field = FieldOf(message, name);
    const auto& access = *message.GetReflection();
    // Both branches meet in 64 bits, so a negative 32-bit number keeps its sign.
    return IsWide(field) ? access.GetInt64(message, &field) : access.GetInt32(message, &field);
}

void SetNumber(google::protobuf::Message& message, const char* name, std::int64_t number) {
    const FieldDescriptor& field = FieldOf(message, name);
    if (IsWide(field)) {
        message.GetReflection()->SetInt64(&message, &field, number);
    } else {
        message.GetReflection()->SetInt32(&message, &field, static_cast<std::int32_t>(number));
    }
}

} // namespace Server::MessageFields
