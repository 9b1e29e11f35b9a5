// The built-in data as one ordered stream of items: data lines of comma-separated items, quoted
// or not, read strictly in order as numbers or as text.
//
// Item syntax: blanks (space, tab, line feed) before an item and between an item and its comma
// are ignored. A quoted item is the text after its opening quote up to the next quote on the line,
// or to the end of the line when none follows. An unquoted item runs from its first non-blank
// character to the next comma or the end of the line. An item never continues onto the next line,
// and an item may be empty ("" or nothing between two commas). How the items are grouped into
// lines does not matter to the reader: only their order counts.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "arithmetic/real.h"
#include "arithmetic/step_numbers.h"

namespace meridane {

class DataStream {
 public:
  explicit DataStream(std::vector<std::string> lines);

  // The next read takes the first item of the first line.
  void rewind();
  // The next item as a number. "Out of DATA" past the last item, "Syntax error" when the item
  // is not followed by a comma or the end of its line, "Overflow" beyond the largest Real: each
  // a RunTimeError.
  //
  // The item is read by the number syntax of typed input; an item without any digit (an empty
  // one) reads as 0. An item that does not begin as a number ("startdocument", a quoted item) is
  // a "Syntax error", not a 0. Reports kReadNumberStep.
  Real read_number();
  // The next item as text, with the same failures as read_number.
  //
  // A quoted item yields the characters between its quotes, an unquoted one its characters
  // without the blanks that follow it. Reports kReadTextStep.
  std::string read_text();

 private:
  // Moves to the first character of the next item, rewinding first when no read has happened
  // yet; "Out of DATA" at the end of the stream.
  void start_item(int step);
  // Past the blanks behind an item: at a comma moves behind it, at the end of the line moves to
  // the next line; anything else is a "Syntax error".
  void finish_item(int step);
  const std::string& current_line() const { return lines_[line_]; }
  bool at_line_end() const { return column_ >= current_line().size(); }
  void skip_blanks();

  std::vector<std::string> lines_;
  bool position_set_ = false;
  std::size_t line_ = 0;  // lines_.size() once the stream has been read to its end
  std::size_t column_ = 0;
};

}  // namespace meridane
