#pragma once

#include <google/protobuf/generated_enum_reflection.h>

#include <string>
#include <string_view>

/// How a paid request ended: the answer's result code and its enumeration name without the schema's underscores
/// ("ErrNotHasTimes" for `Err_NotHasTimes`), which a refusal without a prompt of its own shows; a code without a name
/// shows as its number.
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
                .Name = value ? ShownName(value->name()) : std::to_string(static_cast<int>(result))};
    }

    static std::string ShownName(std::string_view name) {
        std::string shown(name);
        std::erase(shown, '_');
        return shown;
    }
};
