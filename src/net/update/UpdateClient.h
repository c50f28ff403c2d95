#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

#include <memory>
#include <optional>
#include <string>

class TCPClientEx;

/// Asks the update server its six questions, each over a short link of its own. No check tries again by itself.
class UpdateClient : public Component {
public:
    /// What ICheckObsolete gives.
    enum { NoAnswer = -1, Obsolete, Current, CanUpdate };

    /// What ICheckAlive gives. A server that cannot be reached reads as under maintenance.
    enum { Maintenance, Open };

    static inline Ref<UpdateClient> Ins;

    /// 1 if the server has named a host, which is then `GameConfig::MainServerHost`; else 0.
    Task<int> IVerHost();

    /// 1 if the server has named a store page, which is then `GameData::StoreURL`; else 0.
    Task<int> IStoreURL();

    Task<int> ICheckObsolete();

    /// Applies data packs until the update folder is up to date.
    Task<> ICheckVersion();

    /// Applies an asset pack, if the server has one.
    Task<> ICheckAsset();

    Task<int> ICheckAlive();

    /// How much of the answer now arriving is in, from 0 to 99.
    int Percent() const;

    /// The server's name does not resolve. The check ends as a failed one in the next frame, unless a listener has
    /// stopped the task that waits for it.
    Signal<> ErrCallback;

private:
    REFLECT(UpdateClient, Component);

    class Link;

    void OnCreate() override;

    /// A link that sends `command` as soon as it opens; null if the server cannot be reached.
    Task<std::unique_ptr<Link>> Connect(std::string command);

    /// One command on a link of its own; nothing if the link fails.
    Task<std::optional<std::string>> Ask(std::string name, std::string command);

    std::weak_ptr<TCPClientEx> client;
};
