/*
 * Writes named files into one byte string and reads them back through liblzma's raw LZMA1 coder.
 * Raw streams carry no header, so Build stores the coder properties once at the front, and Decode
 * restores them from there for whichever entry it is given. The constructor only walks the table
 * of contents and keeps views into the caller's bytes; nothing is decompressed until Decode. Each
 * reading step goes through Take, which shortens the view it is given, so the order of the calls
 * is the file format.
 */
#include "protocol/Pack.h"

#include <lzma.h>

#include <algorithm>
#include <array>
#include <memory>
#include <ostream>
#include <stdexcept>

namespace {

constexpr size_t PropertyBytes = 5;
constexpr size_t NameLengthBytes = 2;
constexpr size_t SizeBytes = 4;
constexpr size_t DecodeChunk = 64 * 1024;
constexpr uint32_t EncoderPreset = 1;

const uint8_t* AsBytes(std::string_view text) {
    return reinterpret_cast<const uint8_t*>(text.data());
}

// Cuts `count` bytes off the front and moves `pack` past them. The length check comes first
// because substr would quietly return less than was asked for.
std::string_view Take(std::string_view& pack, size_t count) {
    if (count > pack.size()) {
        throw std::runtime_error("the pack is cut short");
    }
    const std::string_view taken = pack.substr(0, count);
    pack.remove_prefix(count);
    return taken;
}

size_t TakeNumber(std::string_view& pack, size_t bytes) {
    size_t number = 0;
    int shift = 0;
    for (const char byte : Take(pack, bytes)) {
        // The cast to an unsigned byte keeps a value from 0x80 up from being sign-extended over
        // the higher bytes. The bytes 34 12 (hex) give 0x1234.
        number |= size_t{static_cast<uint8_t>(byte)} << shift;
        shift += 8;
    }
    return number;
}

void PutNumber(std::string& pack, size_t number, size_t bytes) {
    // Refuses a number that does not fit in `bytes` bytes instead of cutting it: with two bytes
    // 65535 passes and 65536 throws.
    if (number >> (8 * bytes) != 0) {
        throw std::runtime_error("a name or file is too long for a pack");
    }
    for (size_t i = 0; i < bytes; ++i) {
        pack += static_cast<char>(number >> (8 * i));
    }
}

// The filter chain, closed by the LZMA_VLI_UNKNOWN entry that liblzma looks for. It holds a
// pointer to `options`, which must therefore outlive it.
std::array<lzma_filter, 2> RawStream(lzma_options_lzma& options) {
    return {{{LZMA_FILTER_LZMA1, &options}, {LZMA_VLI_UNKNOWN, nullptr}}};
}

lzma_options_lzma ReadProperties(std::string_view properties) {
    lzma_filter filter{LZMA_FILTER_LZMA1, nullptr};
    if (lzma_properties_decode(&filter, nullptr, AsBytes(properties), properties.size()) != LZMA_OK) {
        throw std::runtime_error("the pack's coder properties are not valid");
    }
    // liblzma allocated these options with malloc, as no allocator was passed. They are copied out
    // before the pointer frees them.
    const std::unique_ptr<void, decltype(&free)> options(filter.options, free);
    return *static_cast<lzma_options_lzma*>(options.get());
}

std::string Encode(std::string_view content, const lzma_filter* filters) {
    // Data that does not compress grows by a few percent at worst.
    std::string packed(content.size() + content.size() / 3 + 128, '\0');
    size_t size = 0;
    if (lzma_raw_buffer_encode(filters, nullptr, AsBytes(content), content.size(),
                               reinterpret_cast<uint8_t*>(packed.data()), &size, packed.size()) != LZMA_OK) {
        throw std::runtime_error("a file could not be packed");
    }
    // The buffer was sized for the worst case (528 bytes for 300 of content), so it is cut to what
    // the encoder wrote.
    packed.resize(size);
    return packed;
}

} // namespace

std::string Pack::Build(const std::vector<File>& files) {
    lzma_options_lzma options{};
    lzma_lzma_preset(&options, EncoderPreset);
    const auto filters = RawStream(options);
    std::string pack(PropertyBytes, '\0');
    if (lzma_properties_encode(filters.data(), reinterpret_cast<uint8_t*>(pack.data())) != LZMA_OK) {
        throw std::runtime_error("the coder properties could not be written");
    }
    for (const File& file : files) {
        const std::string packed = Encode(file.Content, filters.data());
        PutNumber(pack, file.Name.size(), NameLengthBytes);
        pack += file.Name;
        PutNumber(pack, packed.size(), SizeBytes);
        pack += packed;
        PutNumber(pack, file.Content.size(), SizeBytes);
    }
    PutNumber(pack, 0, NameLengthBytes);
    return pack;
}

// `bytes` is the constructor's own copy of the view. Taking the properties in the initializer
// moves it on, so the body starts at the first entry.
Pack::Pack(std::string_view bytes) : properties(Take(bytes, PropertyBytes)) {
    size_t total = 0;
    while (const size_t nameLength = TakeNumber(bytes, NameLengthBytes)) {
        Entry entry;
        entry.Name = Take(bytes, nameLength);
        // The inner call runs first and moves `bytes` past the size field, so the outer one starts
        // at the packed data.
        entry.Packed = Take(bytes, TakeNumber(bytes, SizeBytes));
        entry.Size = TakeNumber(bytes, SizeBytes);
        total += entry.Size;
        // Checked before the entry is stored, so a pack may hold exactly MaxFiles entries. The
        // sizes are only the pack's claims, but Decode writes no more than the claimed size.
        if (entry.Size > MaxFileSize || total > MaxTotalSize || entries.size() == MaxFiles) {
            throw std::runtime_error("the pack is too large");
        }
        entries.push_back(entry);
    }
}

void Pack::Decode(const Entry& entry, std::ostream& out) const {
    lzma_options_lzma options = ReadProperties(properties);
    // No match reaches further back than the file is long, whatever dictionary the pack asks us to allocate.
    options.dict_size = std::max<uint32_t>(std::min<size_t>(options.dict_size, entry.Size), LZMA_DICT_SIZE_MIN);
    lzma_stream stream = LZMA_STREAM_INIT;
    const std::unique_ptr<lzma_stream, decltype(&lzma_end)> decoder(&stream, lzma_end);
    lzma_ret status = lzma_raw_decoder(&stream, RawStream(options).data());
    stream.next_in = AsBytes(entry.Packed);
    stream.avail_in = entry.Packed.size();

    // A stream need not have an end marker, so the size decides when it is done.
    std::vector<char> chunk(std::min(DecodeChunk, entry.Size));
    for (size_t left = entry.Size; left > 0;) {
        // Judges the decoder's setup or the previous round. A stream that ends before the claimed
        // size is reached has a status other than LZMA_OK and throws here; one that ends exactly
        // on it leaves the loop first. Output written before the failure stays in `out`.
        if (status != LZMA_OK) {
            throw std::runtime_error("the pack's entry " + std::string(entry.Name) + " does not decode");
        }
        // Never offers more room than is left of the entry: 100000 bytes take a full chunk of
        // 65536 and then 34464.
        const size_t room = std::min(left, chunk.size());
        stream.next_out = reinterpret_cast<uint8_t*>(chunk.data());
        stream.avail_out = room;
        status = lzma_code(&stream, LZMA_RUN);
        const size_t decoded = room - stream.avail_out;
        out.write(chunk.data(), static_cast<std::streamsize>(decoded));
        left -= decoded;
    }
}
