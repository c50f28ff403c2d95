#pragma once

/// Fills the menu's hooks into the screens of this feature. The interface calls it once, as it is assembled.
void FillFleetHooks();
