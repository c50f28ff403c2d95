/*
 * Reads and writes whole files through POSIX descriptors, and reports failure by return value.
 * Read and the write loop both carry on after an interrupting signal. Write fills a temporary file
 * completely before renaming it over the target, so the steps in its chain must stay in order.
 */
#include "engine/core/files/Files.h"

#include "engine/core/Log.h"
#include "engine/core/strings/Strings.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            return false;
        }
        // An interrupted call returns -1, which counts as 0 here, so the same bytes are tried
        // again. After a short write of 4096 out of 10000, the loop goes on with the other 5904.
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

} // namespace

std::optional<std::string> Files::Read(const fs::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return std::nullopt;
    }
    std::string bytes;
    std::array<char, 16384> block;
    ssize_t count = 0;
    do {
        count = read(descriptor, block.data(), block.size());
        bytes.append(block.data(), std::max<ssize_t>(count, 0));
    } while (count > 0 || (count < 0 && errno == EINTR));
    close(descriptor);
    // Only a count of 0 means the end was reached; after an error the bytes read so far are
    // dropped.
    return count == 0 ? std::optional(std::move(bytes)) : std::nullopt;
}

bool Files::Write(const fs::path& file, std::string_view bytes, Access access) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    // The temporary file lies beside the target because a rename replaces atomically only within
    // one file system.
    std::string temporary = file.string() + ".XXXXXX";
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    // mkostemp creates the file for its owner only, hence the fchmod. Syncing before the rename
    // keeps a crash from leaving the new name on unwritten data.
    const bool written = descriptor >= 0 && WriteAll(descriptor, bytes) &&
                         fchmod(descriptor, access == Access::OwnerOnly ? 0600 : 0644) == 0 &&
                         fdatasync(descriptor) == 0 && std::rename(temporary.c_str(), file.c_str()) == 0;
    if (!written) {
        Log::Warning("cannot write {}: {}", file.string(), std::generic_category().message(errno));
        unlink(temporary.c_str());
    }
    if (descriptor >= 0) {
        close(descriptor);
    }
    return written;
}

bool Files::Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::optional<fs::path> Files::Inside(const fs::path& folder, std::string_view name) {
    const auto steps = Split(name, '/');
    const bool climbs = std::ranges::find(steps, "..") != steps.end();
    // The length of 2 is needed: without it the view would end at the NUL it has to search for.
    const bool hasOddCharacter = name.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos;
    if (name.empty() || name.starts_with('/') || climbs || hasOddCharacter) {
        return std::nullopt;
    }
    return folder / name;
}

fs::path Files::ProgramFolder() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}
