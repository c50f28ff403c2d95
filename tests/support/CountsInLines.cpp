/*
 * Adds up the whole numbers that a pattern's groups capture, over the lines where it is found.
 */
#include "tests/support/CountsInLines.h"

std::vector<int> CountsInLines(const std::vector<std::string>& lines, const std::regex& pattern) {
    std::vector<int> sums(pattern.mark_count());
    for (const std::string& line : lines) {
        std::smatch match;
        if (!std::regex_search(line, match, pattern)) {
            continue;
        }
        for (size_t group = 0; group < sums.size(); ++group) {
            // Group 0 is the whole match, hence the shift by one; a group without a leading number
            // makes std::stoi throw.
            sums[group] += std::stoi(match[group + 1]);
        }
    }
    return sums;
}
