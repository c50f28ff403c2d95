#pragma once

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Server {

/// The turns of the server's one thread, shared by client rather than by link. The steps of the battles go first, in
/// every turn; then each client that has work takes one step at a time, the one that has used least of its part of
/// late first. A client is an address: its links take their turns within its part, so that the many links of one
/// address weigh as one client, and the players behind one address share its part.
class Turns {
public:
    using Step = std::function<void()>;
    using Moment = std::chrono::steady_clock::time_point;
    using Duration = std::chrono::steady_clock::duration;

    /// What a client may take at once, more than the game's login and its reconnect take with all that they ask. While
    /// it goes on, it takes its part of the server's time among the clients at work: a tenth of it beside nine others,
    /// a sixtieth beside fifty-nine.
    static constexpr Duration Burst = std::chrono::milliseconds(50);
    /// The clients among whom the time is shared, however few are at work: a client alone at work takes a third of it
    /// at most, so that a battle's message, or a newcomer's, finds the thread free most of the time.
    static constexpr size_t FewestSharing = 3;

    /// One client's steps, and the server's time that it has used of late.
    class Part : public std::enable_shared_from_this<Part> {
    public:
        explicit Part(std::string address) : address(std::move(address)) {}

    private:
        friend class Turns;

        Duration CreditAt(Moment now, size_t sharing) const;
        /// When it has earned its next step.
        Moment TurnAt(size_t sharing) const;
        void Spend(Moment start, Moment end, size_t sharing);

        std::string address;
        std::deque<Step> steps;
        Duration credit = Burst;
        Moment filledAt;
        /// Set while it waits for its turn among the clients at work.
        std::optional<std::list<std::shared_ptr<Part>>::iterator> place;
    };

    Turns() = default;
    ~Turns();
    Turns(const Turns&) = delete;
    Turns& operator=(const Turns&) = delete;

    /// The part of the client at that address, which its links share while any holds it.
    std::shared_ptr<Part> PartOf(const std::string& address);

    /// Runs the step in the client's next turn, behind its steps that wait already.
    void Post(Part& part, Step step);
    /// Runs the step before any client's next: a battle's message, or what the network must do for every client.
    void PostFirst(Step step);

    /// When a step may run next: now if one may, or once a client has earned its turn again. Empty if none waits.
    std::optional<Moment> NextTurn() const;

    /// How often a run asks for news of the sockets between the clients' steps, so that a battle's message that came
    /// meanwhile goes before the next.
    static constexpr Duration ListenEvery = std::chrono::microseconds(500);

    /// Runs in rounds until no step may run or the time is up: in each, what goes first, and then one step of each
    /// client within its part, the one with most left first; a client past its part waits until it has earned its turn
    /// again. `listen` takes in the news of the sockets between. The
    /// step that runs as the time comes up ends before it returns; what is left waits for the next call.
    void Run(Moment until, const std::function<void()>& listen);

    /// Forgets the clients that no link holds any more.
    void Sweep();

private:
    size_t Sharing() const { return std::max(atWork.size(), FewestSharing); }
    void RunFirst(Moment until);
    /// The clients that take a step in this round, in their order.
    std::vector<std::shared_ptr<Part>> Round(Moment now) const;
    void RunOneStep(const std::shared_ptr<Part>& part);

    std::deque<Step> first;
    /// The clients that have steps waiting, each once, in the order of their turns.
    std::list<std::shared_ptr<Part>> atWork;
    std::unordered_map<std::string, std::weak_ptr<Part>> parts;
};

} // namespace Server
