#include "server/links/Turns.h"

#include <algorithm>
#include <stdexcept>

namespace Server {
namespace {

using std::chrono::steady_clock;

/// A step of the network's own, which waits among the links' steps that go first.
class StepOnce final : public Turns::Taker {
public:
    explicit StepOnce(std::function<void()> step) : step(std::move(step)) {}

    void TakeStep() override { step(); }

private:
    std::function<void()> step;
};

} // namespace

Turns::~Turns() {
    // The steps hold links, which hold their parts: each part at work lets go of its steps, or they would keep each
    // other.
    for (const std::shared_ptr<Part>& part : atWork) {
        part->steps.Clear();
    }
}

void Turns::Queue::Push(std::shared_ptr<Taker> taker) {
    Taker& pushed = *taker;
    // A taker waits in one place at a time: a second would break the queue that holds it.
    if (pushed.held) {
        throw std::logic_error("A step posted while another of its taker waits");
    }
    pushed.held = std::move(taker);
    (back ? back->behind : front) = &pushed;
    back = &pushed;
    ++size;
}

std::shared_ptr<Turns::Taker> Turns::Queue::Pop() {
    Taker& popped = *front;
    front = std::exchange(popped.behind, nullptr);
    if (!front) {
        back = nullptr;
    }
    --size;
    return std::exchange(popped.held, nullptr);
}

void Turns::Queue::Clear() {
    while (!IsEmpty()) {
        Pop();
    }
}

Turns::Duration Turns::Part::CreditAt(Moment now, size_t sharing) const {
    // Each of the clients at work earns its part of the time that passes.
    return std::min(Burst, credit + (now - filledAt) / static_cast<Duration::rep>(sharing));
}

Turns::Moment Turns::Part::TurnAt(size_t sharing) const {
    return credit >= Duration::zero() ? filledAt : filledAt - credit * static_cast<Duration::rep>(sharing);
}

void Turns::Part::Spend(Moment start, Moment end, size_t sharing) {
    credit = CreditAt(start, sharing) - (end - start);
    filledAt = start;
}

std::shared_ptr<Turns::Part> Turns::PartOf(const std::string& address) {
    std::weak_ptr<Part>& known = parts[address];
    std::shared_ptr<Part> part = known.lock();
    if (!part) {
        part = std::make_shared<Part>(address);
        known = part;
    }
    return part;
}

void Turns::Post(Part& part, std::shared_ptr<Taker> taker) {
    part.steps.Push(std::move(taker));
    if (!part.place) {
        StartWork(part.shared_from_this());
    }
}

void Turns::PostFirst(std::shared_ptr<Taker> taker) {
    first.Push(std::move(taker));
}

void Turns::PostFirst(std::function<void()> step) {
    first.Push(std::make_shared<StepOnce>(std::move(step)));
}

void Turns::PostAfterRound(std::function<void()> step) {
    afterRound.push_back({.Step = std::move(step), .Listened = listened, .PostedAt = steady_clock::now()});
}

std::optional<Turns::Moment> Turns::NextTurn() const {
    // A step that waits for a round runs at once if no client is at work, and else in their turns, which run now.
    if (!first.IsEmpty() || !afterRound.empty()) {
        return steady_clock::now();
    }
    std::optional<Moment> next;
    for (const std::shared_ptr<Part>& part : atWork) {
        const Moment turn = part->TurnAt(Sharing());
        next = next ? std::min(*next, turn) : turn;
    }
    return next;
}

void Turns::Run(Moment until, const std::function<void()>& listen) {
    auto listenedAt = steady_clock::now();
    const auto hearNews = [&](bool hasRoundEnded) {
        // Before the news, so that what came with the links that those steps take in is heard with it.
        RunAfterRound(until, hasRoundEnded);
        listen();
        ++listened;
        listenedAt = steady_clock::now();
        RunFirst(until);
    };
    // At least one round, so that a server that does not wait gets on with its work.
    for (bool isFirstRound = true; isFirstRound || steady_clock::now() < until; isFirstRound = false) {
        RunFirst(until);
        Rank(steady_clock::now());
        if (round.empty() && first.IsEmpty() && afterRound.empty()) {
            return;
        }
        bool hasRoundEnded = true;
        for (const Ranked& ranked : round) {
            if (!ranked.Client->steps.IsEmpty()) {
                RunOneStep(*ranked.Client);
            }
            // The kernel is asked what came meanwhile often enough for a battle's messages to go before the rest.
            if (steady_clock::now() >= listenedAt + ListenEvery) {
                hearNews(false);
            }
            if (steady_clock::now() >= until) {
                hasRoundEnded = &ranked == &round.back();
                break;
            }
        }
        hearNews(hasRoundEnded);
    }
}

void Turns::RunFirst(Moment until) {
    // Those posted meanwhile wait for the next round, so that a step that posts another cannot hold the turn.
    const size_t count = first.Size();
    for (size_t step = 0; step < count && (step == 0 || steady_clock::now() < until); ++step) {
        first.Pop()->TakeStep();
    }
}

void Turns::RunAfterRound(Moment until, bool hasRoundEnded) {
    // Those posted meanwhile wait for news of their own.
    const size_t count = afterRound.size();
    for (size_t step = 0; step < count; ++step) {
        const AfterRound& next = afterRound.front();
        const auto now = steady_clock::now();
        const bool isHeard = hasRoundEnded && next.Listened < listenedAtRank;
        const bool hasWaited = now >= next.PostedAt + AfterRoundWithin;
        if (!(isHeard || hasWaited) || (step > 0 && now >= until)) {
            return;
        }
        const std::function<void()> due = std::move(afterRound.front().Step);
        afterRound.pop_front();
        due();
    }
}

void Turns::Rank(Moment now) {
    listenedAtRank = listened;
    // Those within their part, most left first; the rest wait until they have earned their turn again.
    round.clear();
    size_t place = 0;
    for (const std::shared_ptr<Part>& part : atWork) {
        if (const Duration credit = part->CreditAt(now, Sharing()); credit >= Duration::zero()) {
            round.push_back({.Credit = credit, .Place = place, .Client = part.get()});
        }
        ++place;
    }
    // Of equals, the one whose turn came first goes first.
    std::ranges::sort(round, [](const Ranked& one, const Ranked& other) {
        return one.Credit != other.Credit ? one.Credit > other.Credit : one.Place < other.Place;
    });
}

void Turns::RunOneStep(Part& part) {
    const size_t sharing = Sharing();
    const std::shared_ptr<Taker> taker = part.steps.Pop();
    // Held through its step, which may close the last link that holds it.
    const std::shared_ptr<Part> held = **part.place;
    // Behind the others, if it has more.
    if (part.steps.IsEmpty()) {
        EndWork(part);
    } else {
        atWork.splice(atWork.end(), atWork, *part.place);
    }
    const auto start = steady_clock::now();
    taker->TakeStep();
    part.Spend(start, steady_clock::now(), sharing);
}

void Turns::StartWork(std::shared_ptr<Part> part) {
    if (spare.empty()) {
        spare.emplace_back();
    }
    Part& starting = *part;
    spare.front() = std::move(part);
    atWork.splice(atWork.end(), spare, spare.begin());
    starting.place = std::prev(atWork.end());
}

void Turns::EndWork(Part& part) {
    const auto place = *std::exchange(part.place, std::nullopt);
    spare.splice(spare.end(), atWork, place);
    spare.back() = nullptr;
}

void Turns::Sweep() {
    std::erase_if(parts, [](const auto& known) { return known.second.expired(); });
}

} // namespace Server
