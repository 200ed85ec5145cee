#pragma once
#include <filesystem>

#include "frontends/common/monitor_image.h"
#include "platform/picture_printer.h"
#include "platform/screen.h"
#include "system/message_log.h"
#include "system/png_writer.h"

namespace jk {

// The screen dump key: saves the screen as a new PNG in the dump folder and, where the printer
// takes pictures, prints it as a page. A dump that fails is reported; the program goes on.
class ScreenDumper {
 public:
  ScreenDumper(std::filesystem::path folder, PicturePrinter* printer, MessageLog& log)
      : folder_(std::move(folder)), printer_(printer), log_(log) {}
  // `mayPrint` false: the printer is busy, the screen is only saved.
  void dump(const Screen& screen, bool mayPrint = true);

 private:
  std::filesystem::path folder_;
  PicturePrinter* printer_;
  MessageLog& log_;
};

}  // namespace jk
