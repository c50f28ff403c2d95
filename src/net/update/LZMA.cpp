/*
 * Unpacks a pack in two stages, so that a bad one does no harm to the folder in use. Each entry is
 * first decoded into a staging folder, and only when all have succeeded are the files renamed into
 * the target. The destructor of `Staging` removes what is left on every way out, exceptions
 * included.
 */
#include "net/update/LZMA.h"

#include "engine/core/Log.h"
#include "protocol/Pack.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool StaysInside(std::string_view name) {
    // The check goes by whole path components: "a/../b" is refused although it would end up
    // inside, while "a..b" is an ordinary name.
    const fs::path path(name);
    return name.find('\0') == std::string_view::npos && path.is_relative() &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

/// A file cannot take the place of a folder, nor a folder that of a file.
bool Fits(const fs::path& name, const fs::path& outDir) {
    // For "a/b/c" this looks at "a/b" and then at "a".
    for (fs::path folder = name.parent_path(); !folder.empty(); folder = folder.parent_path()) {
        if (fs::is_regular_file(outDir / folder)) {
            return false;
        }
    }
    return !fs::is_directory(outDir / name);
}

/// A folder beside the target in which a pack is laid out whole before any of it replaces a file in use.
class Staging {
public:
    // The added "" makes "x/data" and "x/data/" alike, so both give "x/data.part". Remains of an
    // interrupted run are cleared first.
    explicit Staging(const fs::path& outDir) : outDir(outDir), root((outDir / "").parent_path() += ".part") {
        fs::remove_all(root);
    }

    ~Staging() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    void Write(const Pack& pack, const Pack::Entry& entry) {
        // Normalised, "a/./b" and "a/b" are one name; a repeated entry overwrites the earlier file
        // and is moved once.
        const fs::path name = fs::path(entry.Name).lexically_normal();
        if (!Fits(name, outDir)) {
            throw std::runtime_error("the pack's entry " + name.string() + " clashes with what is there");
        }
        fs::create_directories((root / name).parent_path());
        std::ofstream file(root / name, std::ios::binary);
        pack.Decode(entry, file);
        // Closing flushes the buffer, so a full disk shows up in the test below.
        file.close();
        if (!file) {
            throw std::runtime_error("the pack's entry " + name.string() + " cannot be written");
        }
        if (std::ranges::find(names, name) == names.end()) {
            names.push_back(name);
        }
    }

    void MoveIntoPlace() {
        // Moved last, the version file cannot announce files that are not yet in place.
        if (std::erase(names, LZMA::VersionFile) > 0) {
            names.emplace_back(LZMA::VersionFile);
        }
        for (const fs::path& name : names) {
            fs::create_directories((outDir / name).parent_path());
            fs::rename(root / name, outDir / name);
        }
    }

private:
    fs::path outDir;
    fs::path root;
    std::vector<fs::path> names;
};

} // namespace

void LZMA::Decompress(std::string_view bytes, const fs::path& outDir) {
    const Pack pack(bytes);
    Staging staging(outDir);
    for (const Pack::Entry& entry : pack.Entries()) {
        if (StaysInside(entry.Name)) {
            staging.Write(pack, entry);
        } else {
            Log::Warning("A pack entry that leads outside its folder was skipped");
        }
    }
    staging.MoveIntoPlace();
}
