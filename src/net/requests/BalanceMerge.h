#pragma once

#include "data/Rewards.h"
#include "rules/Reward.h"

#include <cstdint>
#include <type_traits>
#include <vector>

// How the fields of an answer that repeat one of the player's balances come into the player's record. Which answer
// repeats which balance is written once, in `BalanceTable.h`; a request calls `MergeBalances` at the point of its
// merge where the balances come in.

/// How a field comes into the balance that it repeats.
enum class BalanceMerge {
    Replace, ///< the field is the new balance
    Add,     ///< the field is an amount earned
};

/// On which results a field counts.
enum class BalanceWhen {
    EveryResult, ///< a refusal brings the true balance too
    OnSuccess,
};

/// One field of an answer that repeats a balance.
template <class Answer>
struct BalanceField {
    Currency balance = Currency::None;
    std::int64_t (*read)(const Answer&) = nullptr;
    BalanceMerge merge = BalanceMerge::Replace;
    BalanceWhen when = BalanceWhen::EveryResult;
};

template <class Answer>
using BalanceFields = std::vector<BalanceField<Answer>>;

/// What an answer that brings no balance has in place of its fields.
struct NoBalanceFields {};

/// The fields of each answer that repeat a balance. Only `BalanceTable.h` gives an answer its fields, one answer at a
/// time, as a `BalanceFields`; every other answer has none, and merging one of those does not compile.
template <class Answer>
inline constexpr NoBalanceFields BalancesOf{};

/// Whether `BalanceTable.h` gives the answer its fields.
template <class Answer>
constexpr bool HasBalanceFields = !std::is_same_v<std::remove_cvref_t<decltype(BalancesOf<Answer>)>, NoBalanceFields>;

namespace BalanceFieldDetail {

template <class Getter>
struct AnswerOf;

template <class Answer, class Value>
struct AnswerOf<Value (Answer::*)() const> {
    using Type = Answer;
};

} // namespace BalanceFieldDetail

/// The answer whose accessor `Getter` is.
template <auto Getter>
using AnswerOfField = typename BalanceFieldDetail::AnswerOf<decltype(Getter)>::Type;

/// Reads the field of an answer through its accessor.
template <auto Getter>
std::int64_t Field(const AnswerOfField<Getter>& answer) {
    return static_cast<std::int64_t>((answer.*Getter)());
}

/// A row of the table: the field that `Getter` reads is the new balance.
template <auto Getter>
BalanceField<AnswerOfField<Getter>> Replaces(Currency balance, BalanceWhen when = BalanceWhen::EveryResult) {
    return {balance, Field<Getter>, BalanceMerge::Replace, when};
}

/// A row of the table: the field that `Getter` reads is an amount earned, added to the balance.
template <auto Getter>
BalanceField<AnswerOfField<Getter>> Adds(Currency balance, BalanceWhen when = BalanceWhen::EveryResult) {
    return {balance, Field<Getter>, BalanceMerge::Add, when};
}

/// Whether the answer reports success: its result is `Success` (or `Ok`, where that is the answer's word), or its
/// flag `success` is set. An answer that reports no result never counts as a success.
template <class Answer>
bool Succeeded(const Answer& answer) {
    if constexpr (requires { answer.rlt() == Answer::Success; }) {
        return answer.rlt() == Answer::Success;
    } else if constexpr (requires { answer.rlt() == Answer::Ok; }) {
        return answer.rlt() == Answer::Ok;
    } else if constexpr (requires { bool{answer.success()}; }) {
        return answer.success();
    } else {
        return false;
    }
}

/// Takes each field of the answer that repeats a balance into the player's record, in the table's order.
template <class Answer>
void MergeBalances(const Answer& answer) {
    static_assert(HasBalanceFields<Answer>, "BalanceTable.h gives this answer no balance");
    for (const BalanceField<Answer>& field : BalancesOf<Answer>) {
        if (field.when == BalanceWhen::OnSuccess && !Succeeded(answer)) {
            continue;
        }
        if (field.merge == BalanceMerge::Add) {
            Rewards::AddToBalance(field.balance, field.read(answer));
        } else {
            Rewards::SetBalance(field.balance, field.read(answer));
        }
    }
}
