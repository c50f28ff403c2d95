#pragma once

#include "engine/core/Shared.h"

#include <string>

class Sprite;

/// The ready-made phrases and the emoji of a battle. Both are counted from 1.
namespace QuickChat {

constexpr int PhraseCount = 8;
constexpr int EmojiCount = 11;

/// The `type` of a quick message.
constexpr int PhraseType = 1;
constexpr int EmojiType = 2;

inline bool IsPhrase(int index) {
    return index >= 1 && index <= PhraseCount;
}

inline bool IsEmoji(int index) {
    return index >= 1 && index <= EmojiCount;
}

/// Its key, in brackets.
std::string Phrase(int index);
Shared<Sprite> Emoji(int index);

} // namespace QuickChat
