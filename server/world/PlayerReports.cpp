#include "server/world/PlayerReports.h"

#include "engine/core/Log.h"

namespace Server {

PlayerReports::PlayerReports()
    : repeats(0, [](const GatheredLog::Minute& minute) {
          Log::Info("Took {} reports that repeat one taken before{}", minute.Count, minute.Most("reports"));
      }) {}

void PlayerReports::Take(std::int64_t reporter, std::int64_t reported, std::int64_t battle) {
    const std::string line = fmt::format("Player {} reports player {} of battle {}", reporter, reported, battle);
    if (taken.emplace(reporter, reported, battle).second) {
        Log::Info("{}", line);
    } else {
        repeats.Logs(line);
    }
}

} // namespace Server
