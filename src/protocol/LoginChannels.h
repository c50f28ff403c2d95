#pragma once

#include <string_view>

/// The kinds of login, numbered as the platform numbers them, and the words by which a channel login
/// (`Msg::ChannelLoginR::channelType`) names them to the main server.
namespace LoginChannels {

enum Kind { NotLoggedIn = -1, Guest, Messenger, Im, Apple };

/// The word for a kind; a kind without a word of its own logs in as a guest.
std::string_view WordOf(int kind);

/// The kind that a word names; any other word is a guest's.
int KindOf(std::string_view word);

} // namespace LoginChannels
