#include "engine/core/Log.h"
#include "engine/core/files/Files.h"
#include "net/update/LZMA.h"
#include "protocol/Pack.h"
#include "tests/support/TemporaryFolder.h"

#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>

namespace fs = std::filesystem;

namespace {

/// Random bytes seldom get past the coder, so most inputs describe a sound pack and then damage one byte of it.
std::string PackFrom(FuzzedDataProvider& input) {
    if (input.ConsumeIntegralInRange(0, 3) == 0) {
        return input.ConsumeRemainingBytesAsString();
    }
    const auto place = input.ConsumeIntegral<uint8_t>();
    const auto damage = input.ConsumeIntegral<char>();
    std::vector<Pack::File> files;
    while (files.size() < 4 && input.remaining_bytes() > 0) {
        files.push_back({input.ConsumeRandomLengthString(20), input.ConsumeRandomLengthString(200)});
    }
    std::string pack = Pack::Build(files);
    pack[place % pack.size()] ^= damage;
    return pack;
}

} // namespace

// A pack writes nothing outside its folder, and one that is refused changes nothing inside it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Log::SetLevel(LogLevel::Error);
    const TemporaryFolder root;
    const fs::path target = root / "update";
    Files::Write(target / "ver", "before");

    FuzzedDataProvider input(data, size);
    const auto entriesIn = [](const fs::path& folder) { return std::distance(fs::directory_iterator(folder), {}); };
    try {
        LZMA::Decompress(PackFrom(input), target);
    } catch (const std::runtime_error&) {
        if (entriesIn(target) != 1 || Files::Read(target / "ver") != "before") {
            std::abort();
        }
    }
    if (entriesIn(root.Path()) != 1) {
        std::abort();
    }
    return 0;
}
