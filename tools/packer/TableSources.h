#pragma once

#include "config/Tables.h"

#include <filesystem>

/// Runs the Lua sources under `tables/` of a content folder and merges the files under `texts/` into the language
/// table. A fault in either throws, naming the file and the line. The rows are not validated.
Tables ReadTableSources(const std::filesystem::path& contentFolder);
