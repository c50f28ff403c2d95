#pragma once

#include <google/protobuf/generated_enum_reflection.h>

#include <string>

/// How a paid request ended: the answer's result code and its enumeration name, which a refusal without a prompt of
/// its own shows as it stands.
///
///     const auto answer = co_await MainClient::Ins->BuyShip(id);
///     co_return PaidOutcome::Of(answer.rlt(), Msg::BuyShipA::Success);
struct PaidOutcome {
    bool Success = false;
    int Code = 0;
    std::string Name;

    template <class Enum>
    static PaidOutcome Of(Enum result, Enum success) {
        const auto* value = google::protobuf::GetEnumDescriptor<Enum>()->FindValueByNumber(static_cast<int>(result));
        return {.Success = result == success,
                .Code = static_cast<int>(result),
                .Name = value ? std::string(value->name()) : std::to_string(static_cast<int>(result))};
    }
};
