#include "system/ical/ics_scanner.h"

#include <algorithm>

namespace jk {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// A BEGIN or END line is short; one longer than this is broken.
constexpr std::size_t MaxMarkBytes = 256;

bool isNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

char upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Calendar properties that stand before a calendar's components.
bool calendarProperty(std::string_view name) {
  return name == "VERSION" || name == "PRODID" || name == "CALSCALE" || name == "METHOD" ||
         name.substr(0, 5) == "X-WR-";
}

struct Split {
  std::string name;
  std::string parameters;
  std::string value;
  bool wellFormed = false;
};

// NAME *(;PARAMETER) : VALUE, where a colon inside a quoted parameter value is no end.
Split splitLine(std::string_view line) {
  Split s;
  std::size_t at = 0;
  while (at < line.size() && isNameCharacter(line[at])) s.name += upper(line[at++]);
  if (s.name.empty() || at == line.size() || (line[at] != ':' && line[at] != ';')) return s;
  const std::size_t parametersBegin = at;
  bool quoted = false;
  for (; at < line.size(); ++at) {
    if (line[at] == '"') quoted = !quoted;
    if (line[at] == ':' && !quoted) break;
  }
  if (at == line.size()) return s;
  s.parameters = std::string(line.substr(parametersBegin, at - parametersBegin));
  s.value = std::string(line.substr(at + 1));
  s.wellFormed = true;
  return s;
}

// A BEGIN or END value: a component's name, blanks after it allowed.
std::string markName(std::string_view value) {
  while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
  std::string name;
  for (char c : value) {
    if (!isNameCharacter(c)) return {};
    name += upper(c);
  }
  return name;
}

}  // namespace

void IcsScanner::feed(std::string_view text, bool last) {
  text_ = text;
  at_ = 0;
  last_ = last;
  if (!fed_ && !text_.empty()) {
    fed_ = true;
    if (text_.substr(0, ByteOrderMark.size()) == ByteOrderMark) at_ = ByteOrderMark.size();
  }
}

bool IcsScanner::nextLine(RawLine& raw) {
  if (at_ >= text_.size()) return false;
  const auto physicalEnd = [this](std::size_t from) {
    std::size_t end = from;
    while (end < text_.size() && text_[end] != '\r' && text_[end] != '\n') ++end;
    return end;
  };
  // CR LF, LF or CR alone: one line break.
  const auto afterBreak = [this](std::size_t end) {
    if (end < text_.size() && text_[end] == '\r') {
      ++end;
      if (end < text_.size() && text_[end] == '\n') ++end;
    } else if (end < text_.size() && text_[end] == '\n') {
      ++end;
    }
    return end;
  };
  raw.begin = at_;
  raw.line = ++lineNumber_;
  raw.folded = false;
  raw.end = physicalEnd(at_);
  at_ = afterBreak(raw.end);
  // A line that begins with a blank or a tab continues the one before.
  while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) {
    ++lineNumber_;
    raw.folded = true;
    raw.end = physicalEnd(at_);
    at_ = afterBreak(raw.end);
  }
  return true;
}

// The logical line from `from` on, its folds taken out.
std::string IcsScanner::unfolded(const RawLine& raw, std::size_t from) const {
  const std::string_view piece = text_.substr(from, raw.end - from);
  if (!raw.folded) return std::string(piece);
  std::string out;
  out.reserve(piece.size());
  for (std::size_t i = 0; i < piece.size(); ++i) {
    const char c = piece[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < piece.size() && piece[i + 1] == '\n') ++i;
      ++i;  // the blank or tab that folds the line
      continue;
    }
    out += c;
  }
  return out;
}

void IcsScanner::damage(const std::string& why) {
  if (inComponent_ && current_.damage.empty()) current_.damage = why;
}

// Ends the component being read (damaged by `why`) and every part open inside it, and closes
// the components open from `depth` on.
bool IcsScanner::closeTo(std::size_t depth, IcsComponent& out, const std::string& why) {
  open_.resize(std::min(open_.size(), depth));
  if (!inComponent_) return false;
  damage(why);
  out = std::move(current_);
  current_ = {};
  inComponent_ = false;
  looseLine_ = 0;
  return true;
}

bool IcsScanner::next(IcsComponent& out) {
  RawLine raw;
  while (nextLine(raw)) {
    if (take(raw, out)) return true;
  }
  if (!last_) return false;
  // The text ends inside a component.
  if (inComponent_) return closeTo(0, out, "the file ends inside it");
  return false;
}

bool IcsScanner::take(const RawLine& raw, IcsComponent& out) {
  if (raw.end == raw.begin) return false;  // an empty line
  // The name and what follows it, read from the first bytes of the line.
  const std::size_t headBytes = std::min<std::size_t>(raw.end - raw.begin, MaxMarkBytes + 1);
  const std::string head =
      unfolded(RawLine{raw.begin, raw.begin + headBytes, raw.line, raw.folded}, raw.begin);
  std::size_t nameEnd = 0;
  std::string name;
  while (nameEnd < head.size() && isNameCharacter(head[nameEnd])) name += upper(head[nameEnd++]);

  if (name == "BEGIN" || name == "END") {
    const bool shortLine = raw.end - raw.begin <= MaxMarkBytes;
    const std::string mark = shortLine && nameEnd < head.size() && head[nameEnd] == ':'
                                 ? markName(std::string_view(head).substr(nameEnd + 1))
                                 : std::string();
    if (mark.empty()) {
      damage("a broken " + name + " line at line " + std::to_string(raw.line));
      return false;
    }
    if (name == "BEGIN") {
      if (deeper_ > 0 || open_.size() >= static_cast<std::size_t>(MaxIcsDepth)) {
        ++deeper_;
        damage("parts nested deeper than " + std::to_string(MaxIcsDepth) + " levels");
        return false;
      }
      bool done = false;
      // A component never holds one of its own kind or a calendar: the one open lost its END.
      if (inComponent_ && (mark == current_.name || mark == "VCALENDAR")) {
        done = closeTo(componentDepth_, out, "no END:" + current_.name);
      }
      open_.push_back(mark);
      if (mark == "VCALENDAR") sawBegin_ = true;
      if (inComponent_) {
        if (keep_(current_.name, mark, "BEGIN"))
          current_.lines.push_back({"BEGIN", "", mark, raw.line});
      } else if (open_.size() >= 2 && open_[open_.size() - 2] == "VCALENDAR" &&
                 mark != "VCALENDAR") {
        current_ = IcsComponent{mark, raw.line, {}, {}};
        inComponent_ = true;
        componentDepth_ = open_.size() - 1;
        looseLine_ = 0;
      }
      return done;
    }
    // END
    if (deeper_ > 0) {
      --deeper_;
      return false;
    }
    const auto found = std::find(open_.rbegin(), open_.rend(), mark);
    if (found == open_.rend()) {
      if (inComponent_) {
        damage("END:" + mark + " without its BEGIN at line " + std::to_string(raw.line));
        return false;
      }
      if (open_.empty() || open_.back() != "VCALENDAR") return false;
      // A component whose BEGIN was lost (on the end of another line): its lines stood in the
      // calendar itself.
      out = IcsComponent{mark, looseLine_ != 0 ? looseLine_ : raw.line, {}, "no BEGIN:" + mark};
      looseLine_ = 0;
      return true;
    }
    const std::size_t depth = static_cast<std::size_t>(open_.rend() - found) - 1;
    if (mark == "VCALENDAR") sawEnd_ = true;
    if (inComponent_ && depth > componentDepth_) {
      if (depth + 1 != open_.size()) damage("END:" + open_.back() + " missing");
      if (keep_(current_.name, mark, "END")) current_.lines.push_back({"END", "", mark, raw.line});
      open_.resize(depth);
      return false;
    }
    if (inComponent_ && depth == componentDepth_) {
      if (depth + 1 != open_.size()) damage("END:" + open_.back() + " missing");
      return closeTo(depth, out, {});
    }
    if (inComponent_) return closeTo(depth, out, "no END:" + current_.name);
    open_.resize(depth);
    looseLine_ = 0;
    return false;
  }

  if (deeper_ > 0) return false;
  if (!inComponent_) {
    if (!open_.empty() && open_.back() == "VCALENDAR" && looseLine_ == 0 &&
        !calendarProperty(name)) {
      looseLine_ = raw.line;
    }
    return false;
  }
  if (name.empty() || !keep_(current_.name, open_.back(), name)) return false;
  if (raw.end - raw.begin > MaxIcsLineBytes) {
    damage(name + " longer than " + std::to_string(MaxIcsLineBytes >> 20) + " MB at line " +
           std::to_string(raw.line));
    return false;
  }
  Split split = splitLine(unfolded(raw, raw.begin));
  if (!split.wellFormed) {
    damage(name + " cannot be read at line " + std::to_string(raw.line));
    return false;
  }
  current_.lines.push_back(
      {std::move(split.name), std::move(split.parameters), std::move(split.value), raw.line});
  return false;
}

}  // namespace jk
