/*
 * Decodes arbitrary bytes as a picture. Either the result keeps both sides within MaxImageSide or
 * a FormatError refuses it; another exception ends the run.
 */
#include "engine/core/Errors.h"
#include "engine/os/ImageFormats.h"

// Avatars come from addresses that other players choose.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const Bitmap picture = DecodeImage({reinterpret_cast<const char*>(data), size});
        if (picture.Width() > MaxImageSide || picture.Height() > MaxImageSide) {
            std::abort();
        }
    } catch (const FormatError&) {
        return 0;
    }
    return 0;
}
