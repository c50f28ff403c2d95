/*
 * Picks each of the three parameters at the given level and formats it by itself: 2.5 becomes
 * "2.5" and 3 becomes "3". A negative level also reads 0.
 */
#include "ui/widgets/BondSkillText.h"

#include "engine/core/strings/Format.h"

#include <cmath>

namespace {

std::string ValueAt(const google::protobuf::RepeatedField<float>& values, int level) {
    const float value = level >= 0 && level < values.size() ? values[level] : 0;
    return FormatFixed(value, value - std::trunc(value) > 0 ? 1 : 0);
}

} // namespace

std::vector<std::string> BondSkillValues(const Config::yoke_skill::Record& skill, int level) {
    return {ValueAt(skill.param1(), level), ValueAt(skill.param2(), level), ValueAt(skill.param3(), level)};
}
