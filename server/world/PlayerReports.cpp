#include "server/world/PlayerReports.h"

#include "engine/core/Log.h"

namespace Server {

PlayerReports::PlayerReports()
    : repeats(0, [](const GatheredLog::Minute& minute) {
          Log::Info("Took {} reports that repeat one taken before{}", minute.Count, minute.Most("reports"));
      }) {}

void PlayerReports::Take(std::int64_t reporter, std::int64_t reported, std::int64_t battle) {
    const std::string line = fmt::format("Player {} reports player {} of battle {}", reporter, reported, battle);
    Battle& reports = taken[reporter];
    if (reports.Room != battle) {
        // Reports come only from his last battle, so the one before it can no longer be reported from.
        reports = {.Room = battle};
    }
    if (reports.Reported.insert(reported).second) {
        Log::Info("{}", line);
    } else {
        repeats.Logs(line);
    }
}

size_t PlayerReports::Held() const {
    size_t held = 0;
    for (const auto& [reporter, reports] : taken) {
        held += reports.Reported.size();
    }
    return held;
}

} // namespace Server
