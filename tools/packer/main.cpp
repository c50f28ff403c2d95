/*
 * Reads the sources of a content folder, then either validates and writes the tables or prints one
 * of them. Faults in the rows come back as a list and are all shown, while faults in the sources
 * arrive as exceptions and end the run in main. Both lead to a failing exit code.
 */
#include "config/TableFile.h"
#include "engine/core/files/Files.h"
#include "tools/packer/TableSources.h"
#include "tools/packer/Validation.h"

#include <cstdlib>
#include <fmt/format.h>

namespace {

constexpr std::string_view Usage = R"(Usage: skarnell-packer CONTENT_FOLDER OUTPUT_FOLDER
       skarnell-packer CONTENT_FOLDER --print TABLE

Checks the tables and texts of the content folder, and writes one encrypted file for each table.
The key is SKARNELL_TABLE_KEY if that is set. --print shows the rows of one table instead.
)";

bool Pack(const Tables& tables, const std::filesystem::path& folder) {
    const auto faults = ValidateTables(tables);
    for (const std::string& fault : faults) {
        fmt::print(stderr, "error: {}\n", fault);
    }
    // Nothing is written while there are faults. all_of stops at the first file that fails, and
    // those already written stay.
    return faults.empty() && std::ranges::all_of(TableSchema::Names(), [&](const std::string& name) {
               return Files::Write(folder / name, TableFile::Encode(*tables.Get(name)));
           });
}

// Skips the validation, so a table can be looked at while its rows still have faults.
void Print(const Tables& tables, std::string_view name) {
    for (const auto* row : TableSchema::RowsOf(*tables.Get(name))) {
        fmt::print("{}\n", row->Utf8DebugString());
    }
}

} // namespace

int main(int count, char** values) {
    const std::vector<std::string_view> arguments(values + 1, values + count);
    try {
        if (arguments.size() == 3 && arguments[1] == "--print") {
            Print(ReadTableSources(arguments[0]), arguments[2]);
            return EXIT_SUCCESS;
        }
        // A second argument with dashes is not taken for a folder, so --print without a table name
        // ends at the usage text.
        if (arguments.size() == 2 && !arguments[1].starts_with("--")) {
            return Pack(ReadTableSources(arguments[0]), arguments[1]) ? EXIT_SUCCESS : EXIT_FAILURE;
        }
        fmt::print("{}", Usage);
        // Asking for help succeeds. Other arguments that fit neither form get the same text but a
        // failing exit code.
        return arguments.size() == 1 && arguments[0] == "--help" ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
