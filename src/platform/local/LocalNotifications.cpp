/*
 * Keeps pending notifications by id. A check in the frame's input phase takes out those that are
 * due, and shows them if the window lacks the focus and the permission is granted.
 */
#include "platform/local/LocalNotifications.h"

#include "engine/core/time/DateTime.h"
#include "engine/os/Desktop.h"
#include "engine/os/Window.h"
#include "engine/scene/Frame.h"
#include "platform/local/Permissions.h"

#include <map>

namespace {

struct Notification {
    DateTime Due;
    std::string Title;
    std::string Message;
};

std::map<int, Notification> scheduled;

const FrameSystem delivery(FramePhase::Input, [] {
    std::erase_if(scheduled, [](const auto& entry) {
        const Notification& notification = entry.second;
        const bool isDue = notification.Due <= DateTime::Now();
        if (isDue && !Window::HasFocus() && Permissions::IsGranted(Permissions::Notifications)) {
            Desktop::Notify(notification.Title, notification.Message);
        }
        // A due entry goes whether or not it was shown: one that falls due while the player is in
        // the game is dropped, not postponed.
        return isDue;
    });
});

} // namespace

void LocalNotifications::Schedule(int id, std::int64_t delayMilliseconds, const std::string& title,
                                  const std::string& message) {
    scheduled[id] = {DateTime::Now() + Duration::FromMilliseconds(static_cast<double>(delayMilliseconds)), title,
                     message};
}

void LocalNotifications::Clear() {
    scheduled.clear();
}
