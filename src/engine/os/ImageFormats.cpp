/*
 * Turns picture files into RGBA bitmaps and bitmaps into PNGs. DecodeImage picks the format by the
 * first bytes, not by a file name: GIFs go to DecodeGif, while PNGs and JPEGs have their size read
 * from the header and checked before SDL_image may decode them. What SDL_image decodes, drawings
 * included, passes through ToBitmap, which settles the pixel format. Surfaces and streams are held
 * by owning pointers, so that an exception frees them.
 */
#include "engine/os/ImageFormats.h"

#include "engine/core/Errors.h"
#include "engine/core/files/Files.h"
#include "engine/os/Gif.h"

#include <SDL_image.h>
#include <cstring>
#include <fmt/format.h>
#include <memory>
#include <mutex>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_RWclose(stream); })>;

// Wide enough for any 32-bit side of a PNG: 0xFFFFFFFF stays 4294967295 and is refused as too
// large, where an int could turn negative.
struct Size {
    std::int64_t Width = 0;
    std::int64_t Height = 0;
};

/// Reads the numbers of a header, and throws past its end.
class Header {
public:
    explicit Header(std::string_view bytes) : bytes(bytes) {}

    std::int64_t Byte(std::size_t at) const {
        if (at >= bytes.size()) {
            throw FormatError("the picture is cut short");
        }
        return static_cast<std::uint8_t>(bytes[at]);
    }
    std::int64_t Big16(std::size_t at) const { return Byte(at) << 8 | Byte(at + 1); }
    std::int64_t Big32(std::size_t at) const { return Big16(at) << 16 | Big16(at + 2); }

private:
    std::string_view bytes;
};

Size SizeOfPng(const Header& header) {
    constexpr std::int64_t HeaderChunk = 0x49484452; // "IHDR"
    // Eight bytes of signature and four of chunk length come before the chunk's name at 12; width
    // and height follow it at 16 and 20.
    if (header.Big32(12) != HeaderChunk) {
        throw FormatError("the PNG does not begin with its header");
    }
    return {header.Big32(16), header.Big32(20)};
}

Size SizeOfJpeg(const Header& header) {
    constexpr int Fill = 0xFF;
    for (std::size_t at = 2; header.Byte(at) == Fill;) {
        const std::int64_t marker = header.Byte(at + 1);
        // C4, C8 and CC lie in the range of the frame markers but do not begin a frame.
        const bool startsFrame = (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // Nothing without a length belongs before the frame; the decoder would read on where this skips.
        const bool lacksLength = marker <= 0x01 || (marker >= 0xD0 && marker <= 0xD9);
        if (startsFrame) {
            // Behind the marker come two bytes of length and one of sample depth, then the height
            // before the width.
            return {header.Big16(at + 7), header.Big16(at + 5)};
        }
        if (lacksLength) {
            break;
        }
        // A segment's length counts its own two bytes but not the marker: at 2, a length of 16
        // leads to 20. A second FF is padding, passed one byte at a time. Even a length of 0 moves
        // on by 2, so the loop ends at the latest when Header throws.
        at += marker == Fill ? 1 : 2 + header.Big16(at + 2);
    }
    throw FormatError("the JPEG has no frame");
}

struct Format {
    std::string_view Signature;
    Size (*SizeOf)(const Header&);
    SDL_Surface* (*Load)(SDL_RWops*);
};

const Format Formats[] = {
    {"\x89PNG\r\n\x1A\n", SizeOfPng, IMG_LoadPNG_RW},
    {"\xFF\xD8", SizeOfJpeg, IMG_LoadJPG_RW},
};

void StartCodecs() {
    static std::once_flag once;
    // Several threads may decode at once; call_once makes the others wait until the codecs are
    // ready.
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

Stream StreamOf(std::string_view bytes) {
    // The stream borrows the bytes, which must outlive it. SDL gives null for a size of 0.
    Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!stream) {
        throw FormatError("the picture is empty");
    }
    return stream;
}

Bitmap ToBitmap(const Surface& decoded) {
    // RGBA32 means the byte order R, G, B, A on every machine. A failed load arrives here as null,
    // and SDL_GetError still tells its reason.
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba) {
        throw FormatError(fmt::format("the picture cannot be decoded: {}", SDL_GetError()));
    }
    Bitmap picture(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        const std::span<std::uint8_t> row = picture.Row(y);
        // Row by row, because SDL may pad its rows: the pitch can exceed width x 4.
        std::memcpy(row.data(), static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, row.size());
    }
    return picture;
}

std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

} // namespace

void CheckImageSize(std::int64_t width, std::int64_t height) {
    if (width < 1 || height < 1 || width > MaxImageSide || height > MaxImageSide) {
        throw FormatError(fmt::format("a picture cannot be {} x {} pixels", width, height));
    }
}

Bitmap DecodeImage(std::string_view bytes) {
    if (bytes.starts_with("GIF8")) {
        return DecodeGif(bytes);
    }
    StartCodecs();
    for (const Format& format : Formats) {
        if (bytes.starts_with(format.Signature)) {
            const Size size = format.SizeOf(Header(bytes));
            CheckImageSize(size.Width, size.Height);
            // The temporary stream lives to the end of the full expression, so it is closed only
            // after the decoder has returned.
            return ToBitmap(Surface(format.Load(StreamOf(bytes).get())));
        }
    }
    throw FormatError("the picture is no PNG, JPEG or GIF");
}

Bitmap RasterizeSvg(std::string_view text, int width, int height) {
    if (text.find("<svg") == std::string_view::npos) {
        throw FormatError("the drawing is no SVG");
    }
    // A plain search for the beginning of a tag, so "<text" also refuses "<textPath".
    for (const std::string_view element : {"<text", "<use", "<filter", "<clipPath", "<mask"}) {
        if (text.find(element) != std::string_view::npos) {
            throw FormatError(fmt::format("{}> cannot be drawn", element));
        }
    }
    // A side of 0 is still to be derived and passes as 1; a negative one is refused.
    CheckImageSize(width == 0 ? 1 : width, height == 0 ? 1 : height);
    return ToBitmap(Surface(IMG_LoadSizedSVG_RW(StreamOf(text).get(), width, height)));
}

std::string EncodePng(const Bitmap& picture) {
    StartCodecs();
    // The surface borrows the picture's pixels and does not free them. The cast is there because
    // SDL takes no const pointer.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(picture.Data()), picture.Width(), picture.Height(), Bitmap::BytesPerPixel * 8,
        picture.Width() * Bitmap::BytesPerPixel, SDL_PIXELFORMAT_RGBA32));
    std::string png;
    SDL_RWops stream{};
    // Only writing is provided for. The 0 passed to IMG_SavePNG_RW keeps it from closing the
    // stream, which has no close function.
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &png;
    if (picture.IsEmpty() || !surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) {
        throw FormatError("the picture cannot be written as a PNG");
    }
    return png;
}

bool SavePng(const Bitmap& picture, const std::filesystem::path& file) {
    // An empty picture gives false here, where EncodePng would throw.
    return !picture.IsEmpty() && Files::Write(file, EncodePng(picture));
}
