/*
 * Sorts players by presence and score, and writes a presence into a label. Both sort overloads
 * reduce their record to a `Standing`, so friends and clan members follow one order.
 */
#include "ui/widgets/FriendState.h"

#include "engine/ui/Text.h"
#include "ui/common/language/LanguageLabel.h"

#include <algorithm>
#include <string>

namespace {

constexpr int SecondsADay = 86400;
constexpr int MostDaysShown = 7;
constexpr size_t OfflineColour = 3;

struct Standing {
    int State = 0;
    int Score = 0;
    int64_t Id = 0;
};

bool ComesFirst(const Standing& a, const Standing& b) {
    // Time away collapses to 0, the same as online, so those players compare by score; only the
    // negative busy states stay apart, -2 before -1.
    const int keyA = std::min(a.State, 0);
    const int keyB = std::min(b.State, 0);
    if (keyA != keyB) {
        return keyA < keyB;
    }
    if (a.Score != b.Score) {
        return a.Score > b.Score;
    }
    return a.Id < b.Id;
}

} // namespace

namespace FriendState {

bool InOrder::operator()(const Shared<MyFriend>& a, const Shared<MyFriend>& b) const {
    return ComesFirst({a->state, a->score, a->id}, {b->state, b->score, b->id});
}

bool InOrder::operator()(const Msg::Player4Clan& a, const Msg::Player4Clan& b) const {
    return ComesFirst({a.state(), a.score(), a.id()}, {b.state(), b.score(), b.id()});
}

void Show(LanguageLabel& label, const std::vector<Color>& colors, int state, bool plainOffline) {
    size_t colour = OfflineColour;
    if (state <= 0) {
        // State -1 gives 1, hence the key friend_state2 and colour 1; anything below -2 counts as
        // -2.
        const int busy = std::min(-state, 2);
        colour = static_cast<size_t>(busy);
        label.Show("[[friend_state" + std::to_string(busy + 1) + "]]", {});
    } else if (plainOffline) {
        label.Show("[[friend_state4]]", {});
    } else if (state < SecondsADay) {
        label.Show("[[offline1]]", {});
    } else {
        // Whole days, at most 7: 200000 seconds shows 2, and 900000, over ten days, shows 7.
        const int days = std::clamp(state / SecondsADay, 1, MostDaysShown);
        label.Show("[[offline2]]", {std::to_string(days)});
    }
    // A shorter colour list leaves the label's colour unchanged.
    if (colour < colors.size()) {
        label.GetText()->SetColor(colors[colour]);
    }
}

} // namespace FriendState
