/*
 * Settles on one content folder for the life of the process, then checks, reads and lists the
 * files below it. Exists and Read pass the name through Files::Inside before touching the disk, so
 * a refused name looks just like a missing file.
 */
#include "engine/core/files/Content.h"

#include "engine/core/files/Files.h"

#include <algorithm>
#include <cstdlib>

namespace fs = std::filesystem;

namespace {

fs::path FindRoot() {
    if (const char* chosen = std::getenv("SKARNELL_CONTENT")) {
        return chosen;
    }
    // Climbs until only the root is left. Looking for theme.xml keeps an unrelated folder called
    // "content" from being taken.
    for (fs::path folder = Files::ProgramFolder(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (Files::Exists(folder / "content" / "theme.xml")) {
            return folder / "content";
        }
    }
    return "content";
}

} // namespace

const fs::path& Content::Root() {
    static const fs::path root = FindRoot();
    return root;
}

bool Content::Exists(std::string_view name) {
    const auto file = Files::Inside(Root(), name);
    return file && Files::Exists(*file);
}

std::optional<std::string> Content::Read(std::string_view name) {
    const auto file = Files::Inside(Root(), name);
    return file ? Files::Read(*file) : std::nullopt;
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension) {
    const fs::path top = Root() / folder;
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(top, ignored)) {
        if (entry.path().extension() == extension) {
            names.push_back(entry.path().lexically_relative(top).replace_extension().string());
        }
    }
    // Directory order is unspecified; sorting gives the same list on every machine.
    std::ranges::sort(names);
    return names;
}
