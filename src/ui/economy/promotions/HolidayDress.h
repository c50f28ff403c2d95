#pragma once

#include "engine/scene/Node.h"

#include <initializer_list>
#include <string>
#include <string_view>

/// The holiday look of the promotions, which they wear while the player's holiday flag is set: pictures of the
/// holiday bundle in place of their own backgrounds, over which the offers' own backgrounds give way.
namespace HolidayDress {

bool IsOn();

/// Gives a node the holiday picture of that name, at the picture's size. Without such a picture, or without the
/// flag, the node stays as it was.
void Put(const Ref<Node>& node, const std::string& name);

/// Hides the pictures, but not the children, of an offer's nodes of those names while the flag is set.
void Undress(const Ref<Node>& offer, std::initializer_list<std::string_view> names);

} // namespace HolidayDress
