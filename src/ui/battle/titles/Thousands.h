#pragma once

#include <algorithm>
#include <string>

/// Hit points as the title bars write them: whole thousands, and never less than "1k".
inline std::string Thousands(int hitPoints) {
    return std::to_string(std::max(hitPoints / 1000, 1)) + "k";
}
