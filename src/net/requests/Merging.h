#pragma once

#include "data/GameData.h"

#include <functional>
#include <string_view>
#include <vector>

// What the request families share when they take an answer into `GameData`.

/// Throws before the player's record has arrived.
inline MyPlayer& Me() {
    return *GameData::MyPlayerInfo;
}

template <class Message>
Shared<Message> Share(const Message& message) {
    return MakeShared<Message>(message);
}

template <class Message>
void Refill(GameData::List<Message>& list, const google::protobuf::RepeatedPtrField<Message>& messages) {
    list.clear();
    for (const Message& message : messages) {
        list.push_back(Share(message));
    }
}

template <class Record, class Messages>
void RefillById(GameData::Map<int64_t, Record>& records, const Messages& messages) {
    records.clear();
    for (const auto& message : messages) {
        records[message.id()] = Record::ParseFrom(message);
    }
}

/// A comma record's numbers. The server leaves the record empty until one of them differs from 0.
std::vector<int> NumbersOrZeros(std::string_view record, size_t countIfEmpty);

/// Takes one entry of an answer so that, if it is damaged, it costs a log line and not the rest of the answer.
void SkipIfDamaged(std::string_view what, const std::function<void()>& merge);
