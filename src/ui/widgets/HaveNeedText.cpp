#include "ui/widgets/HaveNeedText.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view EnoughColor = "#9FF110FF";
constexpr std::string_view ShortColor = "#FF0000FF";

} // namespace

std::string HaveNeedText(std::int64_t have, std::int64_t need) {
    return fmt::format("<color={}>{}</color>/{}", have < need ? ShortColor : EnoughColor, have, need);
}
