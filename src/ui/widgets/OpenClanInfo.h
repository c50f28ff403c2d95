#pragma once

#include <string>

/// Fetches a clan under the overlay and opens its card, as every row that shows a clan does when tapped. An answer that
/// brings no clan opens nothing, rather than the clan fetched before.
void OpenClanInfo(const std::string& tag);
