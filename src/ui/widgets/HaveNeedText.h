#pragma once

#include <cstdint>
#include <string>

/// "have/need", the part held in green when it is enough and in red when it is short.
std::string HaveNeedText(std::int64_t have, std::int64_t need);
