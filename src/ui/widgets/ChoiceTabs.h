#pragma once

#include "engine/core/Ref.h"

#include <vector>

class Button;

/// A strip of ChoiceTab buttons of which one is chosen: lit, and not pressed again. The others stay pressable.
///
///     <ChoiceTab name="Type1" bind="TypeBtns" size="fill 72" text="[[crew_type_hull]]" click="OnType(1)"/>
///     ChoiceTabs::Choose(TypeBtns, type - 1);
namespace ChoiceTabs {

void Choose(const std::vector<Ref<Button>>& tabs, int chosen);
void SetChosen(const Ref<Button>& tab, bool chosen);

} // namespace ChoiceTabs
