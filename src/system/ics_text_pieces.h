#pragma once
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace jk {

// The text of an iCalendar file, handed out a piece at a time and from its beginning again each
// time it is restarted: the reader goes through a file twice rather than hold it whole.
class IcsTextPieces {
 public:
  virtual ~IcsTextPieces() = default;
  // Back to the beginning of the text.
  virtual void restart() = 0;
  // Appends the next piece to `text`; false, appending nothing, at the end.
  virtual bool next(std::string& text) = 0;
};

// A text held in memory, handed out in pieces of `pieceBytes`.
class IcsTextInMemory final : public IcsTextPieces {
 public:
  explicit IcsTextInMemory(std::string_view text, std::size_t pieceBytes = 64u << 10)
      : text_(text), pieceBytes_(std::max<std::size_t>(pieceBytes, 1)) {}
  void restart() override { at_ = 0; }
  bool next(std::string& text) override {
    if (at_ >= text_.size()) return false;
    const std::size_t bytes = std::min(pieceBytes_, text_.size() - at_);
    text.append(text_.substr(at_, bytes));
    at_ += bytes;
    return true;
  }

 private:
  std::string_view text_;
  std::size_t pieceBytes_;
  std::size_t at_ = 0;
};

}  // namespace jk
