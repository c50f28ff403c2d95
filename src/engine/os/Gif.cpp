/*
 * Decodes the first frame of a GIF into an RGBA bitmap. DecodeGif walks the header and the
 * extensions up to the frame, keeping the shared palette and the transparent index; ReadFrame then
 * unpacks the indices with Expand and paints them row by row. A GifReader is the cursor over the
 * bytes, so the order of the reads is the layout of the file, and a read left out shifts those
 * that follow. Reading past the end throws FormatError.
 */
#include "engine/os/Gif.h"

#include "engine/core/Errors.h"
#include "engine/os/ImageFormats.h"

#include <bit>
#include <cstring>
#include <optional>

namespace {

constexpr int HasPalette = 0x80;
constexpr int IsInterlaced = 0x40;
constexpr int FrameControl = 0xF9;
constexpr int LongestCode = 12;

[[noreturn]] void ThrowDamaged() {
    throw FormatError("the GIF is damaged");
}

class GifReader {
public:
    explicit GifReader(std::string_view bytes) : rest(bytes) {}

    std::string_view Take(std::size_t count) {
        if (count > rest.size()) {
            ThrowDamaged();
        }
        // The old view is returned while the rest moves on. The result points into the caller's
        // bytes and lives no longer than they do.
        return std::exchange(rest, rest.substr(count)).substr(0, count);
    }

    int Byte() { return static_cast<std::uint8_t>(Take(1).front()); }

    int Word() {
        // Read in its own statement, since C++ does not fix which operand of | is evaluated first.
        const int low = Byte();
        return low | Byte() << 8;
    }

    /// Three bytes a colour; empty if the flags announce none.
    std::string_view Palette(int flags) { return Take((flags & HasPalette) != 0 ? 3 * (2 << (flags & 7)) : 0); }

    /// The pieces up to the empty one, joined.
    std::string Blocks() {
        std::string joined;
        // A length byte leads each piece; the 0 that ends the chain is consumed too.
        while (const int length = Byte()) {
            joined += Take(length);
        }
        return joined;
    }

private:
    std::string_view rest;
};

/// Undoes LZW, and gives `count` indices into the palette.
std::string Expand(std::string_view packed, int rootBits, std::size_t count) {
    struct Phrase {
        std::size_t Start = 0;
        std::size_t Length = 0;
    };

    const unsigned clearCode = 1U << rootBits;
    // The code between the two marks the end of the data. With 2 root bits the indices are 0 to 3,
    // clear is 4, the end is 5 and phrases begin at 6.
    const unsigned firstPhraseCode = clearCode + 2;
    std::string indices;
    // Each code's output, with the first index of the next code's, is a new phrase. It so lies in the output itself.
    std::vector<Phrase> phrases;
    GifReader input(packed);
    unsigned bits = 0;
    int bitCount = 0;
    while (indices.size() < count) {
        // With no phrases this is the end code. For 2 root bits the codes start 3 bits wide
        // (highest 5) and grow to 4 bits when the third phrase makes the highest 8.
        const auto highestCode = static_cast<unsigned>(firstPhraseCode + phrases.size() - 1);
        const int width = std::min<int>(std::bit_width(highestCode), LongestCode);
        for (; bitCount < width; bitCount += 8) {
            bits |= static_cast<unsigned>(input.Byte()) << bitCount;
        }
        const unsigned code = bits & ((1U << width) - 1);
        bits >>= width;
        bitCount -= width;

        const std::size_t start = indices.size();
        if (code == clearCode) {
            phrases.clear();
            continue;
        }
        if (code < clearCode) {
            indices += static_cast<char>(code);
        } else if (code >= firstPhraseCode && code <= highestCode) {
            const Phrase phrase = phrases[code - firstPhraseCode];
            // Copied one by one, because the newest phrase ends in the first index that this loop
            // writes: after a single 7 it has length 2, and gives 7 7.
            for (std::size_t offset = 0; offset < phrase.Length; ++offset) {
                indices += indices[phrase.Start + offset];
            }
        } else {
            // The end code lands here too, as it comes before the frame has all its indices.
            ThrowDamaged();
        }
        // The extra 1 in the length is the next code's first index, not written yet. A full table
        // stays as it is until a clear code.
        if (highestCode < 1U << LongestCode) {
            phrases.push_back({start, indices.size() - start + 1});
        }
    }
    return indices;
}

/// The rows in the order in which the file has them.
std::vector<int> RowOrder(int height, bool isInterlaced) {
    using Passes = std::vector<std::pair<int, int>>;
    std::vector<int> rows;
    // Ten interlaced rows come as 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
    for (const auto& [first, step] : isInterlaced ? Passes{{0, 8}, {4, 8}, {2, 4}, {1, 2}} : Passes{{0, 1}}) {
        for (int y = first; y < height; y += step) {
            rows.push_back(y);
        }
    }
    return rows;
}

Bitmap ReadFrame(GifReader& file, std::string_view sharedPalette, std::optional<std::uint8_t> clearIndex) {
    file.Take(4); // Its offset.
    const int width = file.Word();
    const int height = file.Word();
    CheckImageSize(width, height);
    const int flags = file.Byte();
    const std::string_view palette = (flags & HasPalette) != 0 ? file.Palette(flags) : sharedPalette;
    const int rootBits = file.Byte();
    if (rootBits < 2 || rootBits > 8) {
        ThrowDamaged();
    }
    // Expand throws rather than return too few indices, so the loop below can advance without a
    // test. Its last phrase may run over the count; the surplus is ignored.
    const std::string indices = Expand(file.Blocks(), rootBits, static_cast<std::size_t>(width) * height);

    Bitmap picture(width, height);
    auto next = indices.begin();
    for (const int y : RowOrder(height, (flags & IsInterlaced) != 0)) {
        std::uint8_t* pixel = picture.Row(y).data();
        for (int x = 0; x < width; ++x, pixel += Bitmap::BytesPerPixel) {
            const auto index = static_cast<std::uint8_t>(*next++);
            // Other pixels stay as Bitmap made them. An empty clearIndex differs from every index.
            if (index != clearIndex && index < palette.size() / 3) {
                std::memcpy(pixel, &palette[index * 3], 3);
                pixel[3] = UINT8_MAX;
            }
        }
    }
    return picture;
}

} // namespace

Bitmap DecodeGif(std::string_view bytes) {
    GifReader file(bytes);
    file.Take(10); // The signature, and the size of the whole animation.
    const int flags = file.Byte();
    file.Take(2); // The background colour and the shape of a pixel.
    const std::string_view palette = file.Palette(flags);

    std::optional<std::uint8_t> clearIndex;
    int introducer = 0;
    while ((introducer = file.Byte()) == '!') {
        const int kind = file.Byte();
        const std::string extension = file.Blocks();
        // The data are flags, two bytes of delay and the transparent index, which counts only if
        // the lowest flag is set.
        if (kind == FrameControl && extension.size() >= 4 && (extension[0] & 1) != 0) {
            clearIndex = extension[3];
        }
    }
    if (introducer != ',') {
        throw FormatError("the GIF has no frame");
    }
    return ReadFrame(file, palette, clearIndex);
}
