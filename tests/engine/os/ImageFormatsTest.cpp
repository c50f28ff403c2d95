/*
 * Feeds DecodeImage and RasterizeSvg with pictures made in memory. Sound input must give the
 * expected pixels, and bad input must end in a FormatError. The GIF and JPEG are written out as
 * bytes, and the offsets beside them let Patched spoil a single field.
 */
#include "engine/os/ImageFormats.h"

#include "engine/core/Errors.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

constexpr Color Red{1, 0, 0, 1};

/// One pixel, in two frames: red, then blue.
const std::string Gif = "GIF89a\x01\0\x01\0\x80\0\0\xFF\0\0\0\0\xFF"
                        "!\xF9\x04\0\x0A\0\0\0,\0\0\0\0\x01\0\x01\0\0\x02\x02\x44\x01\0"
                        "!\xF9\x04\0\x0A\0\0\0,\0\0\0\0\x01\0\x01\0\0\x02\x02\x4C\x01\0;"s;
// 13 bytes of header, 6 of palette and 8 of control block come first, then the comma and four
// bytes of position: 27 + 5 = 32.
constexpr std::size_t GifFrameWidthAt = 32;
constexpr std::size_t GifCodeSizeAt = 37;

/// Eight by eight pixels of middle grey.
const std::string Jpeg = "\xFF\xD8\xFF\xDB\0\x43\0"s + std::string(64, '\x01') +
                         "\xFF\xC0\0\x0B\x08\0\x08\0\x08\x01\x01\x11\0"s + "\xFF\xC4\0\x14\0\x01"s +
                         std::string(16, '\0') + "\xFF\xC4\0\x14\x10\x01"s + std::string(16, '\0') +
                         "\xFF\xDA\0\x08\x01\x01\0\0\x3F\0\x3F\xFF\xD9"s;
// The first 71 bytes hold the start marker and the quantisation table. The frame header follows,
// with its marker, length and precision in the next five.
constexpr std::size_t JpegHeightAt = 76;
constexpr std::size_t PngWidthAt = 16;

// Takes a copy and overwrites as many bytes as the patch has, so the constants stay whole and
// later offsets still hold.
std::string Patched(std::string bytes, std::size_t at, std::string_view patch) {
    return bytes.replace(at, patch.size(), patch);
}

} // namespace

TEST(ImageFormats, PngKeepsPixelsOpacityAndRowOrder) {
    Bitmap picture(3, 2, Color::White);
    picture.Set(2, 0, Color::FromBytes(10, 20, 30, 40));
    EXPECT_EQ(DecodeImage(EncodePng(picture)), picture);

    picture.FlipRows();
    // The flip moves the marked pixel from row 0 to row 1. The crop asks for 5 by 5 but is cut to
    // the one pixel that lies inside the picture.
    EXPECT_EQ(picture.Cropped(2, 1, 5, 5), Bitmap(1, 1, Color::FromBytes(10, 20, 30, 40)));
}

TEST(ImageFormats, ReadsJpegAndTheFirstFrameOfAGif) {
    EXPECT_EQ(DecodeImage(Gif), Bitmap(1, 1, Red));
    EXPECT_EQ(DecodeImage(Jpeg), Bitmap(8, 8, Color::FromBytes(128, 128, 128)));
}

TEST(ImageFormats, RefusesHugePicturesByTheirHeaders) {
    const std::string png = EncodePng(Bitmap(1, 1));
    // 0x7F lands in the high byte of the PNG width, which turns 1 into 2130706433. The checksum no
    // longer fits either, yet the error must be about the size.
    for (const std::string& huge : {Patched(png, PngWidthAt, "\x7F"), Patched(Gif, GifFrameWidthAt, "\xFF\xFF"),
                                    Patched(Jpeg, JpegHeightAt, "\x7F")}) {
        try {
            DecodeImage(huge);
            ADD_FAILURE() << "decoded " << huge.substr(0, 4);
        } catch (const FormatError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("a picture cannot be")) << error.what();
        }
    }
}

TEST(ImageFormats, RefusesWhatIsBroken) {
    const std::string png = EncodePng(Bitmap(8, 8, Red));
    // The cuts fall after the PNG header, inside the first GIF control block and inside the JPEG
    // quantisation table.
    for (const std::string& broken : {""s, "<html>"s, png.substr(0, 45), Gif.substr(0, 22), Jpeg.substr(0, 60)}) {
        EXPECT_THROW(DecodeImage(broken), FormatError);
    }
    EXPECT_THROW(DecodeImage(Patched(Gif, GifCodeSizeAt, "\xFE")), FormatError);
}

TEST(ImageFormats, SvgKeepsItsAspectRatioAndNamesWhatItCannotDraw) {
    const std::string svg = R"(<svg width="20" height="10"><rect width="20" height="5" fill="#ff0000"/></svg>)";
    const Bitmap picture = RasterizeSvg(svg, 40, 40);
    EXPECT_EQ(picture.Width(), 40);
    // The scale is the smaller of 40 / 20 and 40 / 10, so the drawing becomes 40 by 20 and its red
    // half covers rows 0 to 9.
    EXPECT_EQ(picture.Height(), 20);
    EXPECT_EQ(picture.At(20, 2), Red);
    EXPECT_EQ(picture.At(20, 17).a, 0);
    EXPECT_EQ(RasterizeSvg(svg).Width(), 20);
    // A width of 0 leaves that side free: height 30 is three times 10, so the width becomes 60.
    EXPECT_EQ(RasterizeSvg(svg, 0, 30).Width(), 60);

    EXPECT_THROW(RasterizeSvg(R"(<svg width="9" height="9"><text>A</text></svg>)"), FormatError);
    EXPECT_THROW(RasterizeSvg("no drawing"), FormatError);
}
