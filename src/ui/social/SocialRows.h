#pragma once

#include <string>

class Image;
struct MyFriend;

/// What the rows of the social lists show alike.
namespace SocialRows {

/// The name as the player wrote it, with the platform's nickname after it in brackets when he has one.
std::string NameOf(const MyFriend& player);
std::string NameOf(const std::string& name, const std::string& platformName);

/// The league badge of that trophy score.
void ShowLeague(Image& icon, int score);

} // namespace SocialRows
