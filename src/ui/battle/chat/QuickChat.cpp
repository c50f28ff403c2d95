/*
 * Builds keys and sprite paths from an index, so 3 gives [[battle_message3]] or emoji/emoji3;
 * IsPhrase and IsEmoji test the range.
 */
#include "ui/battle/chat/QuickChat.h"

#include "engine/ui/draw/Sprite.h"

#include <fmt/format.h>

std::string QuickChat::Phrase(int index) {
    return fmt::format("[[battle_message{}]]", index);
}

Shared<Sprite> QuickChat::Emoji(int index) {
    return Sprite::Get(fmt::format("emoji/emoji{}", index));
}
