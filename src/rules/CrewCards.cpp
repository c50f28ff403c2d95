/*
 * Both amounts read a settings list at the card's level itself; a level outside the list, negative
 * ones included, yields 0 instead of the nearest entry.
 */
#include "rules/CrewCards.h"

namespace {

int AtLevel(const google::protobuf::RepeatedField<int>& byLevel, int level) {
    return level >= 0 && level < byLevel.size() ? byLevel[level] : 0;
}

} // namespace

int CrewCards::EnlistPrice(const Tables& tables, int level) {
    return AtLevel(tables.Settings<Config::sailor_config>()->sailor_enlist(), level);
}

int CrewCards::DismissGain(const Tables& tables, int level) {
    return AtLevel(tables.Settings<Config::sailor_config>()->sailor_dismiss(), level);
}
