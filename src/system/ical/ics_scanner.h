#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace jk {

// One property line of a component, unfolded: NAME;PARAMETERS:VALUE.
struct IcsLine {
  std::string name;        // in capitals
  std::string parameters;  // what stands between the name and the colon, the first ';' included
  std::string value;
  int line = 0;  // where it begins in the file, counted from 1
};

// A component of a calendar (an event, a time zone) as the scanner found it: the lines the
// reader uses, BEGIN and END of its parts included (as lines named BEGIN and END).
struct IcsComponent {
  std::string name;  // VEVENT, VTIMEZONE, ...
  int line = 0;      // of its BEGIN, or where it seems to begin when its BEGIN was lost
  std::vector<IcsLine> lines;
  std::string damage;  // why it cannot be read; empty when it can
};

// The deepest nesting of components a file may have, calendars included, and the longest
// property line the reader takes in (unfolded). Real calendars stay far below both.
inline constexpr int MaxIcsDepth = 16;
inline constexpr std::size_t MaxIcsLineBytes = 1u << 20;

// Walks the text of an iCalendar file line by line, as its pieces come, without recursion and
// without copying what it does not keep: a byte-order mark, CR LF, LF or CR line ends and folded
// lines are taken as they come. It hands out, one by one, the components that stand directly in a
// calendar (VCALENDAR), each with the property lines `keep` names for it; a component whose BEGIN
// or END is missing or broken comes out with its damage said.
class IcsScanner {
 public:
  // `keep(component, part, line)`: whether the reader wants a line named `line` (BEGIN and END
  // of parts included) of the part named `part` (the component itself, or a part inside it) of a
  // component named `component`.
  using KeepFunction = bool (*)(std::string_view component, std::string_view part,
                                std::string_view line);
  explicit IcsScanner(KeepFunction keep) : keep_(keep) {}

  // The next piece of the text: whole lines (a folded line with all its folds), the file's
  // first bytes first; `last` when the text ends with it. The piece must stay until the next.
  void feed(std::string_view text, bool last);
  // The next component, or false when the piece fed is used up (or, after the last, at the end
  // of the text).
  bool next(IcsComponent& component);

  bool sawCalendarBegin() const { return sawBegin_; }
  bool sawCalendarEnd() const { return sawEnd_; }

 private:
  struct RawLine {
    std::size_t begin = 0;
    std::size_t end = 0;  // the last physical line's end, its line break left out
    int line = 0;
    bool folded = false;
  };
  bool nextLine(RawLine& raw);
  std::string unfolded(const RawLine& raw, std::size_t from) const;
  // Returns true when `out` is complete.
  bool take(const RawLine& raw, IcsComponent& out);
  bool closeTo(std::size_t depth, IcsComponent& out, const std::string& why);
  void damage(const std::string& why);

  std::string_view text_;
  KeepFunction keep_;
  std::size_t at_ = 0;
  bool fed_ = false;  // whether the text's first bytes came
  bool last_ = false;
  int lineNumber_ = 0;
  std::vector<std::string> open_;  // the components open now, the outermost first
  std::size_t deeper_ = 0;         // BEGINs past the deepest nesting, not yet ended
  IcsComponent current_;           // the component being read (open_[1] or deeper in a calendar)
  bool inComponent_ = false;
  std::size_t componentDepth_ = 0;  // where in open_ it stands
  int looseLine_ = 0;  // the first property line in a calendar since its last component
  bool sawBegin_ = false;
  bool sawEnd_ = false;
};

}  // namespace jk
