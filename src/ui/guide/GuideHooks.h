#pragma once

/// Fills the menu's hooks into the guides. The interface calls it once, as it is assembled.
void FillGuideHooks();
