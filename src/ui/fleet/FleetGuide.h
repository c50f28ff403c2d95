#pragma once

#include "ui/widgets/MenuGuide.h"

/// The fleet's screens speak of the menu guide by this name.
namespace FleetGuide = MenuGuide;
