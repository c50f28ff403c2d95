#include "platform/nerio/DataGenerator.h"

#include "engine/core/Log.h"

namespace {

constexpr std::pair<std::string_view, int> Flags[] = {
#define NERIO_FLAG(name, value) {#name, value},
#include "platform/nerio/Flags.inc"
#undef NERIO_FLAG
};

constexpr std::string_view SampleLogin = R"({"flag": 0, "desc": "sample", "platform": 5, "open_id": "sample-guest",
    "pf": "sample", "token": [{"type": 6, "value": "sample", "expiration": 0}]})";
constexpr std::string_view SampleWakeup = R"({"desc": "sample", "platform": 1, "open_id": "sample-friend"})";

std::optional<int> FlagNamed(std::string_view state) {
    for (const auto& [name, value] : Flags) {
        if (name == state) {
            return value;
        }
    }
    if (!state.empty()) {
        Log::Warning("{} is no result code of the platform SDK", state);
    }
    return std::nullopt;
}

} // namespace

DataGenerator& DataGenerator::Instance() {
    static DataGenerator instance;
    return instance;
}

Nerio::LoginRet DataGenerator::LoginData() const {
    Nerio::LoginRet failure;
    failure.flag = FlagNamed(States.loginState).value_or(Nerio::eFlag::eFlag_Succ);
    return failure.flag == Nerio::eFlag::eFlag_Succ ? Nerio::LoginRet::ParseJson(SampleLogin) : failure;
}

std::optional<Nerio::WakeupRet> DataGenerator::WakeupData() const {
    const std::optional<int> flag = FlagNamed(States.wakeupState);
    if (!flag) {
        return std::nullopt;
    }
    Nerio::WakeupRet wakeup = Nerio::WakeupRet::ParseJson(SampleWakeup);
    wakeup.flag = *flag;
    return wakeup;
}
