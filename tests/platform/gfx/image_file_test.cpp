/*
 * Tests image file input and output. LoadBitmapFile reads BMP or PNG from a path into a Bitmap,
 * SaveBitmapPng and EncodePng write PNG, and DecodeImage decodes bytes under a pixel limit. The
 * fixture gives each test a fresh temporary folder and deletes it afterwards. MakeBmp builds BMP
 * files byte by byte, so each header field can be set or broken on purpose. Failed loads must
 * leave the target bitmap exactly as it was.
 */
#include "platform/gfx/image_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"

namespace stavik {
namespace {

class ImageFileTest : public ::testing::Test {
 protected:
  ImageFileTest() {
    // The random seed and test name make the folder distinct per run and per test.
    dir_ = std::filesystem::temp_directory_path() /
           ("stavik_gfx_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  ~ImageFileTest() override { std::filesystem::remove_all(dir_); }

  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

  // The stream closes when the function returns, so the file is complete before the caller loads
  // the returned path.
  std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    std::ofstream file(PathOf(name), std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return PathOf(name);
  }

  std::filesystem::path dir_;
};

// Low byte first, the little-endian order BMP headers use.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(std::uint8_t(v));
  out.push_back(std::uint8_t(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// A BMP with an info header, `palette` (BGRX entries) and the given pixel data.
std::vector<std::uint8_t> MakeBmp(int width, int height, int bits, std::uint32_t compression,
                                  const std::vector<std::uint32_t>& palette,
                                  const std::vector<std::uint8_t>& data) {
  std::vector<std::uint8_t> out;
  // Pixel data starts after the 14-byte file header, the 40-byte info header and 4 bytes per
  // palette entry; for example, 4 entries give 70.
  const std::uint32_t offset = 14 + 40 + std::uint32_t(palette.size()) * 4;
  out.push_back('B');
  out.push_back('M');
  Put32(out, offset + std::uint32_t(data.size()));
  Put32(out, 0);
  Put32(out, offset);
  Put32(out, 40);
  Put32(out, std::uint32_t(width));
  Put32(out, std::uint32_t(height));
  // Planes, then bits per pixel. The compression field after them is 0 for plain rows and 1 for
  // RLE8 in these tests.
  Put16(out, 1);
  Put16(out, std::uint32_t(bits));
  Put32(out, compression);
  Put32(out, std::uint32_t(data.size()));
  Put32(out, 2835);
  Put32(out, 2835);
  // Colours used equals the palette size; the last field, important colours, is 0.
  Put32(out, std::uint32_t(palette.size()));
  Put32(out, 0);
  for (std::uint32_t entry : palette) Put32(out, entry);
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

TEST_F(ImageFileTest, PngRoundTrip) {
  Bitmap original(5, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) original.SetPixelAt(x, y, RgbColor(x * 50, y * 100, 7));
  }
  ASSERT_TRUE(SaveBitmapPng(PathOf("round.png"), original));
  Bitmap loaded(1, 1);
  ASSERT_TRUE(LoadBitmapFile(PathOf("round.png"), loaded));
  ASSERT_EQ(loaded.Width(), 5);
  ASSERT_EQ(loaded.Height(), 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) EXPECT_EQ(loaded.PixelAt(x, y), original.PixelAt(x, y));
  }
}

// At most 256 colours make a palette image, one more an RGB one; both come back exactly.
TEST_F(ImageFileTest, PngIsPalettedUpTo256ColoursAndExactEitherWay) {
  struct Case {
    int colours;
    int colour_type;  // IHDR: 3 palette, 2 RGB
  };
  for (const Case c : {Case{1, 3}, Case{256, 3}, Case{257, 2}}) {
    Bitmap original(40, 20);  // colours in runs of two, as on a screen
    for (int i = 0; i < 800; ++i) {
      // Each colour covers two adjacent pixels. With 257 colours, k reaches 256, and k >> 8 puts 1
      // in the second component, keeping it distinct from k = 0.
      const int k = (i / 2) % c.colours;
      original.SetPixelAt(i % 40, i / 40, RgbColor(k & 255, k >> 8, 200));
    }
    const std::vector<std::uint8_t> png = EncodePng(original);
    ASSERT_GT(png.size(), 26u);
    // Byte 25 is the IHDR colour type: 8 signature bytes, 4 length, 4 type, 4 width, 4 height and
    // 1 bit depth come first.
    EXPECT_EQ(png[25], c.colour_type) << c.colours;
    const std::string path = PathOf("colours.png");
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    Bitmap loaded;
    ASSERT_TRUE(LoadBitmapFile(path, loaded));
    for (int i = 0; i < 800; ++i)
      ASSERT_EQ(loaded.PixelAt(i % 40, i / 40), original.PixelAt(i % 40, i / 40)) << c.colours;
  }
  // An empty bitmap encodes to no bytes.
  EXPECT_TRUE(EncodePng(Bitmap()).empty());
}

TEST_F(ImageFileTest, TwentyFourBitBmpBottomUpWithRowPadding) {
  // 2 x 2: bottom row blue, white; top row red, green. Rows are padded to 8 bytes.
  const std::vector<std::uint8_t> data = {0xFF, 0, 0,    0xFF, 0xFF, 0xFF, 0, 0,
                                          0,    0, 0xFF, 0,    0xFF, 0,    0, 0};
  Bitmap bitmap;
  ASSERT_TRUE(LoadBitmapFile(Write("rgb.bmp", MakeBmp(2, 2, 24, 0, {}, data)), bitmap));
  // Bytes are stored blue, green, red, bottom row first. So the first triple, 0xFF,0,0, is pixel
  // (0,1), read as Color 0xFF0000.
  EXPECT_EQ(bitmap.PixelAt(0, 0), 0x0000FFu);
  EXPECT_EQ(bitmap.PixelAt(1, 0), 0x00FF00u);
  EXPECT_EQ(bitmap.PixelAt(0, 1), 0xFF0000u);
  EXPECT_EQ(bitmap.PixelAt(1, 1), 0xFFFFFFu);
}

TEST(DecodeImage, RefusesPicturesAboveThePixelLimit) {
  // A run-length BMP that ends at once is a whole picture of its first colour: a few bytes
  // may describe the largest picture, so the limit is checked before anything is allocated.
  const std::vector<std::uint8_t> ends_at_once = MakeBmp(4, 4, 8, 1 /* RLE8 */, {0x0000FF}, {0, 1});
  // Palette entry 0x0000FF is stored as bytes FF 00 00 00, i.e. blue. Data 0,1 is the RLE8
  // end-of-bitmap escape. A 4 by 4 picture is 16 pixels: a limit of 16 passes and 15 refuses.
  ASSERT_TRUE(DecodeImage(ends_at_once, 16));
  EXPECT_EQ(DecodeImage(ends_at_once, 16)->PixelAt(3, 3), 0xFF0000u);
  EXPECT_FALSE(DecodeImage(ends_at_once, 15));
  Bitmap picture(4, 4);
  picture.Fill(0x123456);
  const std::vector<std::uint8_t> png = EncodePng(picture);
  // The PNG decoder applies the same limit.
  EXPECT_TRUE(DecodeImage(png, 16));
  EXPECT_FALSE(DecodeImage(png, 15));
}

TEST_F(ImageFileTest, PalettedBmps) {
  const std::vector<std::uint32_t> palette = {0x000000, 0x0000FF, 0x00FF00, 0xFF0000};
  Bitmap eight;
  // Three 8-bit pixels take 3 bytes, padded to 4; indexes 1, 2 and 3 pick palette entries.
  ASSERT_TRUE(LoadBitmapFile(Write("p8.bmp", MakeBmp(3, 1, 8, 0, palette, {1, 2, 3, 0})), eight));
  EXPECT_EQ(eight.PixelAt(0, 0), 0xFF0000u);  // BGRX 0x0000FF is blue
  EXPECT_EQ(eight.PixelAt(1, 0), 0x00FF00u);
  EXPECT_EQ(eight.PixelAt(2, 0), 0x0000FFu);
  Bitmap one;
  ASSERT_TRUE(LoadBitmapFile(
      Write("p1.bmp", MakeBmp(10, 1, 1, 0, {0x000000, 0xFFFFFF}, {0xA0, 0x40, 0, 0})), one));
  EXPECT_EQ(one.PixelAt(0, 0), kColorWhite);
  EXPECT_EQ(one.PixelAt(1, 0), kColorBlack);
  EXPECT_EQ(one.PixelAt(2, 0), kColorWhite);
  EXPECT_EQ(one.PixelAt(9, 0), kColorWhite);
  // RLE8: three pixels of index 2, then one literal... as an encoded run and end markers.
  Bitmap rle;
  ASSERT_TRUE(LoadBitmapFile(
      Write("rle.bmp", MakeBmp(4, 1, 8, 1, palette, {3, 2, 1, 3, 0, 0, 0, 1})), rle));
  EXPECT_EQ(rle.PixelAt(0, 0), 0x00FF00u);
  EXPECT_EQ(rle.PixelAt(2, 0), 0x00FF00u);
  EXPECT_EQ(rle.PixelAt(3, 0), 0x0000FFu);
}

TEST_F(ImageFileTest, BadFilesFailAndLeaveTheBitmapAlone) {
  // A valid 2 by 2 24-bit file with all-zero pixel data, used as the base for the broken variants.
  const std::vector<std::uint8_t> good = MakeBmp(2, 2, 24, 0, {}, std::vector<std::uint8_t>(16));
  std::vector<std::uint8_t> truncated(good.begin(), good.end() - 5);
  std::vector<std::uint8_t> huge = good;
  // The width field starts at byte 18, after the 14-byte file header and the 4-byte header size.
  huge[18] = 0xFF;  // width 255 + ...
  huge[21] = 0x7F;  // ... about two billion
  std::vector<std::uint8_t> bad_depth = good;
  // Byte 28 is the bits-per-pixel field, set to 7.
  bad_depth[28] = 7;
  // Eleven bytes in all, too few for any PNG header.
  std::vector<std::uint8_t> png_header = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0};
  // Covers a missing path, a directory, empty and non-image files, truncated data, an enormous
  // width, a bad depth, a short PNG, and an RLE8 absolute run of three that has only one data byte
  // left.
  std::vector<std::string> paths = {
      PathOf("missing.bmp"),
      dir_.string(),  // a directory
      Write("empty.bmp", {}),
      Write("text.bmp", {'h', 'e', 'l', 'l', 'o'}),
      Write("truncated.bmp", truncated),
      Write("huge.bmp", huge),
      Write("depth.bmp", bad_depth),
      Write("broken.png", png_header),
      Write("rle_overrun.bmp", MakeBmp(2, 2, 8, 1, {0}, {0, 3, 0xFF})),
  };
  // Each failure must keep the 3 by 1 size and the marked pixel.
  for (const std::string& path : paths) {
    Bitmap bitmap(3, 1);
    bitmap.SetPixelAt(1, 0, 0x123456);
    EXPECT_FALSE(LoadBitmapFile(path, bitmap)) << path;
    EXPECT_EQ(bitmap.Width(), 3) << path;
    EXPECT_EQ(bitmap.PixelAt(1, 0), 0x123456u) << path;
  }
}

// File names come from the user as bytes; "ä" in UTF-8 must reach the file system unchanged,
// and so must a byte that is no UTF-8 at all.
TEST_F(ImageFileTest, PathsReachTheFileSystemByteForByte) {
  // Each file is saved, found on disk by the same bytes through std::filesystem, then loaded
  // again.
  for (const std::string name : {"\xC3\xA4.png", "\xE4-latin1.png"}) {
    const std::string folder = PathOf("dir-\xC3\xB6");
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/" + name;
    ASSERT_TRUE(SaveBitmapPng(path, Bitmap(2, 2))) << path;
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
    Bitmap loaded;
    EXPECT_TRUE(LoadBitmapFile(path, loaded)) << path;
    EXPECT_EQ(loaded.Width(), 2);
  }
}

TEST_F(ImageFileTest, SavingFailsCleanly) {
  // An empty bitmap is not saved and leaves no file behind.
  EXPECT_FALSE(SaveBitmapPng(PathOf("empty.png"), Bitmap()));
  EXPECT_FALSE(std::filesystem::exists(PathOf("empty.png")));
  EXPECT_FALSE(SaveBitmapPng(PathOf("no/such/dir/x.png"), Bitmap(2, 2)));
  // Saving onto an existing directory fails and must leave the directory in place.
  EXPECT_FALSE(SaveBitmapPng(dir_.string(), Bitmap(2, 2)));
  EXPECT_TRUE(std::filesystem::is_directory(dir_));
}

}  // namespace
}  // namespace stavik
