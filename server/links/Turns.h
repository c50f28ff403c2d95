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
    /// What takes its steps in the turns, one at a time: a link with work. The turns hold it while its step waits, so
    /// that a link closed meanwhile outlives it, and posting it costs no allocation: it is its own place in the queue.
    class Taker {
    public:
        Taker() = default;
        Taker(const Taker&) = delete;
        Taker& operator=(const Taker&) = delete;

        virtual void TakeStep() = 0;

    protected:
        ~Taker() = default;

    private:
        friend class Turns;

        /// Set while its step waits.
        std::shared_ptr<Taker> held;
        Taker* behind = nullptr;
    };

    using Moment = std::chrono::steady_clock::time_point;
    using Duration = std::chrono::steady_clock::duration;

    /// What a client may take at once, more than the game's login and its reconnect take with all that they ask. While
    /// it goes on, it takes its part of the server's time among the clients at work: a tenth of it beside nine others,
    /// a sixtieth beside fifty-nine.
    static constexpr Duration Burst = std::chrono::milliseconds(50);
    /// The clients among whom the time is shared, however few are at work: a client alone at work takes a third of it
    /// at most, so that a battle's message, or a newcomer's, finds the thread free most of the time.
    static constexpr size_t FewestSharing = 3;

    /// Takers in the order of their steps, each once at most.
    class Queue {
    public:
        Queue() = default;
        Queue(const Queue&) = delete;
        Queue& operator=(const Queue&) = delete;
        ~Queue() { Clear(); }

        bool IsEmpty() const { return front == nullptr; }
        size_t Size() const { return size; }
        /// The taker must not be waiting already.
        void Push(std::shared_ptr<Taker> taker);
        /// The first taker, whom the queue no longer holds.
        std::shared_ptr<Taker> Pop();
        /// Lets go of every taker.
        void Clear();

    private:
        Taker* front = nullptr;
        Taker* back = nullptr;
        size_t size = 0;
    };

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
        Queue steps;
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

    /// Lets the taker take its step in the client's next turn, behind the steps that wait already.
    void Post(Part& part, std::shared_ptr<Taker> taker);
    /// Lets it take its step before any client's next: a battle's message.
    void PostFirst(std::shared_ptr<Taker> taker);
    /// Runs the step before any client's next, in the same order as the takers': what the network must do for every
    /// client.
    void PostFirst(std::function<void()> step);
    /// Runs the step once the clients' turns have taken in what the sockets told of after it was posted: at the end of
    /// the first round ranked on that news, or at a look for news once it has waited `AfterRoundWithin`, whichever
    /// comes first. With no client at work, that round is empty, and it runs as soon as the sockets have been asked.
    void PostAfterRound(std::function<void()> step);

    /// How long a step posted to run after a round waits for it at most. A round of the few clients at work beside a
    /// run of connects takes well under that, so that it is the round's end that lets such a step go; and however long
    /// the rounds, steps posted one after another still run about a thousand times a second, beside their own cost.
    static constexpr Duration AfterRoundWithin = std::chrono::milliseconds(1);

    /// When a step may run next: now if one may, or once a client has earned its turn again. Empty if none waits.
    std::optional<Moment> NextTurn() const;

    /// How often a run asks for news of the sockets between the clients' steps, so that a battle's message that came
    /// meanwhile goes before the next.
    static constexpr Duration ListenEvery = std::chrono::microseconds(500);

    /// Runs in rounds until no step may run or the time is up: in each, what goes first, and then one step of each
    /// client within its part, the one with most left first; a client past its part waits until it has earned its turn
    /// again. `listen` takes in the news of the sockets between, and the steps posted to run after a round run as they
    /// come due. The step that runs as the time comes up ends before it returns; what is left waits for the next call.
    void Run(Moment until, const std::function<void()>& listen);

    /// Forgets the clients that no link holds any more.
    void Sweep();

private:
    /// A client that takes a step in the round, by what it has left of its part and where it stands among those at
    /// work.
    struct Ranked {
        Duration Credit;
        size_t Place = 0;
        Part* Client = nullptr;
    };

    /// A step that waits for the clients' turns to take in the news that came after it.
    struct AfterRound {
        std::function<void()> Step;
        /// The sockets' news taken in before it was posted, and when it was.
        size_t Listened = 0;
        Moment PostedAt;
    };

    size_t Sharing() const { return std::max(atWork.size(), FewestSharing); }
    void RunFirst(Moment until);
    /// Runs the steps posted to run after a round that are due: once the round has ended, those posted before the news
    /// that it was ranked on; and at any look, those that have waited `AfterRoundWithin`.
    void RunAfterRound(Moment until, bool hasRoundEnded);
    /// Puts in `round` the clients that take a step in this round, in their order.
    void Rank(Moment now);
    void RunOneStep(Part& part);
    /// Behind the clients at work.
    void StartWork(std::shared_ptr<Part> part);
    void EndWork(Part& part);

    Queue first;
    /// In the order in which they were posted.
    std::deque<AfterRound> afterRound;
    /// How often the sockets' news has been taken in, and how often it had been as the round that runs was ranked.
    size_t listened = 0;
    size_t listenedAtRank = 0;
    /// The clients that have steps waiting, each once, in the order of their turns.
    std::list<std::shared_ptr<Part>> atWork;
    /// Empty places, which clients that come to work take, so that a step posted costs no allocation.
    std::list<std::shared_ptr<Part>> spare;
    /// The round that runs, kept from one to the next for its room. Each of its clients is at work until its step.
    std::vector<Ranked> round;
    std::unordered_map<std::string, std::weak_ptr<Part>> parts;
};

} // namespace Server
