#pragma once

/// The activity that the own clan's page shows, raised at once by a member's gift instead of waiting for the page's
/// next fetch of the clan.
namespace OwnClanActivity {

/// While the own clan's page is shown, adds to the clan's activity and week's activity what the server adds for a
/// gift that gave the member that many clan tokens (`Contributions::ActivityOf`), and redraws them.
void Raise(int clanTokens);

} // namespace OwnClanActivity
