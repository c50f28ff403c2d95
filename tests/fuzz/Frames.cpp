#include "protocol/Framing.h"

#include <cstdlib>

// However a stream is cut into reads, the same bodies come out, and they frame back to the stream's beginning.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const size_t step = data[0] + 1;
    const std::string_view stream(reinterpret_cast<const char*>(data) + 1, size - 1);

    std::vector<std::string> atOnce;
    const bool intact = FrameReader().Feed(stream, atOnce);

    FrameReader reader;
    std::vector<std::string> inPieces;
    bool intactInPieces = true;
    for (size_t start = 0; start < stream.size(); start += step) {
        intactInPieces = reader.Feed(stream.substr(start, step), inPieces);
    }

    std::string framed;
    for (const std::string& body : atOnce) {
        framed += Framing::Wrap(body);
    }
    if (intact != intactInPieces || atOnce != inPieces || !stream.starts_with(framed) || reader.Percent() > 99) {
        std::abort();
    }
    return 0;
}
