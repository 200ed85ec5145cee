/*
 * Checks how the screen is scaled to a monitor-shaped picture, how dumps are numbered, saved and
 * printed, and what the beep's samples hold. The scaling and the tone are computed in memory; the
 * dumper writes its PNG files to a folder of the test's own and prints to a printer that only
 * counts pages.
 */
#include "frontends/common/screen_dump.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "frontends/sdl/sdl_beeper.h"
#include "platform/screen_image.h"
#include "support/temp_folder.h"

namespace jk {
namespace {

namespace fs = std::filesystem;

TEST(MonitorImage, StretchesTheScreenToFourByThreeWithSharpPixels) {
  ScreenPixels pixels{};
  pixels[0] = 1;                // top-left pixel
  pixels[199 * 640 + 639] = 1;  // bottom-right pixel
  const GreyImage image = monitorImage(pixels);
  ASSERT_EQ(image.width, 1280);
  ASSERT_EQ(image.height, 960);
  auto at = [&](int x, int y) { return image.pixels[y * 1280 + x]; };
  EXPECT_EQ(at(0, 0), 255);
  EXPECT_EQ(at(1, 4), 255);  // one screen pixel: 2 wide, 4.8 high
  EXPECT_EQ(at(2, 0), 0);
  // Output row 4 still falls in screen row 0 (4 / 4.8 is below 1), row 5 already in screen row 1.
  EXPECT_EQ(at(0, 5), 0);
  EXPECT_EQ(at(1279, 959), 255);
  EXPECT_EQ(at(1277, 959), 0);
}

class RecordingPictures : public PicturePrinter {
 public:
  void printPicture(const ScreenPixels&, ScreenMode) override { ++pages; }
  int pages = 0;
};

TEST(ScreenDumper, SavesANewPictureEachTimeAndPrintsAPage) {
  const test::TempFolder own("dump");
  const fs::path dir = own.path();
  MessageLog log;
  RecordingPictures printer;
  ScreenDumper dumper(dir, &printer, log);
  Screen screen;
  dumper.dump(screen);
  dumper.dump(screen);
  EXPECT_TRUE(fs::exists(dir / "jkcal-screen-001.png"));
  EXPECT_TRUE(fs::exists(dir / "jkcal-screen-002.png"));
  EXPECT_EQ(printer.pages, 2);

  ScreenDumper nowhere(dir / "missing", &printer, log);
  EXPECT_NO_THROW(nowhere.dump(screen));  // reported; the program goes on
  // Still 2: a picture that could not be saved is not printed either.
  EXPECT_EQ(printer.pages, 2);
}

TEST(BeepTone, IsEightHundredHertzFor247Milliseconds) {
  const auto tone = beepTone(44100);
  // 44100 * 0.247 is 10892.7, which comes to 10893 whole samples.
  EXPECT_EQ(tone.size(), 10893u);
  int rises = 0;
  for (std::size_t i = 1; i < tone.size(); ++i) rises += tone[i - 1] < 0 && tone[i] > 0;
  // 800 Hz for 0.247 s makes 197.6 periods, so the tolerance lets 197 or 198 rises pass.
  EXPECT_NEAR(rises / 0.247, 800, 5);
}

}  // namespace
}  // namespace jk
