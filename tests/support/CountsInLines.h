#pragma once

#include <regex>
#include <string>
#include <vector>

/// Of the lines that the pattern finds, the numbers that each of its groups captured, added up: a sum a group. For the
/// counts that a log's lines give, such as how many links a minute's line says were closed.
std::vector<int> CountsInLines(const std::vector<std::string>& lines, const std::regex& pattern);
