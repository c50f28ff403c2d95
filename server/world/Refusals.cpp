/*
 * Works through protobuf reflection, so that one function serves answers of any type: it finds
 * `rlt` by name and leaves an answer without such an enumeration untouched.
 */
#include "server/world/Refusals.h"

#include <google/protobuf/descriptor.h>

namespace Server::Refusals {

void Mark(google::protobuf::Message& answer) {
    const auto* result = answer.GetDescriptor()->FindFieldByName("rlt");
    if (result == nullptr || result->enum_type() == nullptr) {
        return;
    }
    if (const auto* refusal = result->enum_type()->FindValueByName("Err_Other")) {
        answer.GetReflection()->SetEnum(&answer, result, refusal);
    } else {
        answer.GetReflection()->ClearField(&answer, result);
    }
}

} // namespace Server::Refusals
