#include "server/links/Turns.h"

#include <algorithm>

namespace Server {
namespace {

using std::chrono::steady_clock;

} // namespace

Turns::~Turns() {
    // The steps own links, which hold their parts: each part at work lets go of its steps, or they would keep each
    // other.
    for (const std::shared_ptr<Part>& part : atWork) {
        std::exchange(part->steps, {}).clear();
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

void Turns::Post(Part& part, Step step) {
    part.steps.push_back(std::move(step));
    if (!part.place) {
        part.place = atWork.insert(atWork.end(), part.shared_from_this());
    }
}

void Turns::PostFirst(Step step) {
    first.push_back(std::move(step));
}

std::optional<Turns::Moment> Turns::NextTurn() const {
    if (!first.empty()) {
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
    const auto hearNews = [&] {
        listen();
        listenedAt = steady_clock::now();
        RunFirst(until);
    };
    // At least one round, so that a server that does not wait gets on with its work.
    for (bool isFirstRound = true; isFirstRound || steady_clock::now() < until; isFirstRound = false) {
        RunFirst(until);
        const std::vector<std::shared_ptr<Part>> round = Round(steady_clock::now());
        if (round.empty() && first.empty()) {
            return;
        }
        for (const std::shared_ptr<Part>& part : round) {
            if (!part->steps.empty()) {
                RunOneStep(part);
            }
            // The kernel is asked what came meanwhile often enough for a battle's messages to go before the rest.
            if (steady_clock::now() >= listenedAt + ListenEvery) {
                hearNews();
            }
            if (steady_clock::now() >= until) {
                break;
            }
        }
        hearNews();
    }
}

void Turns::RunFirst(Moment until) {
    // Those posted meanwhile wait for the next round, so that a step that posts another cannot hold the turn.
    const size_t count = first.size();
    for (size_t step = 0; step < count && (step == 0 || steady_clock::now() < until); ++step) {
        const Step next = std::move(first.front());
        first.pop_front();
        next();
    }
}

std::vector<std::shared_ptr<Turns::Part>> Turns::Round(Moment now) const {
    // Those within their part, most left first; the rest wait until they have earned their turn again.
    std::vector<std::pair<Duration, std::shared_ptr<Part>>> ranked;
    for (const std::shared_ptr<Part>& part : atWork) {
        if (const Duration credit = part->CreditAt(now, Sharing()); credit >= Duration::zero()) {
            ranked.emplace_back(credit, part);
        }
    }
    // Stable, so that of equals the one whose turn came first goes first.
    std::ranges::stable_sort(ranked, std::ranges::greater(), &std::pair<Duration, std::shared_ptr<Part>>::first);
    std::vector<std::shared_ptr<Part>> round;
    for (auto& ranking : ranked) {
        round.push_back(std::move(ranking.second));
    }
    return round;
}

void Turns::RunOneStep(const std::shared_ptr<Part>& part) {
    const size_t sharing = Sharing();
    const Step step = std::move(part->steps.front());
    part->steps.pop_front();
    // Behind the others, if it has more.
    atWork.erase(*std::exchange(part->place, std::nullopt));
    if (!part->steps.empty()) {
        part->place = atWork.insert(atWork.end(), part);
    }
    const auto start = steady_clock::now();
    step();
    part->Spend(start, steady_clock::now(), sharing);
}

void Turns::Sweep() {
    std::erase_if(parts, [](const auto& known) { return known.second.expired(); });
}

} // namespace Server
