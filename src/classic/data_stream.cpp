/*
 * Reads comma-separated items through one cursor, a line and a column, that the number and text
 * readers share. Each read finds the start of an item, takes its characters and then steps past
 * its separator, which leaves the cursor ready for the next read of either kind. The step passed
 * along serves to label errors.
 */
#include "classic/data_stream.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "arithmetic/fault.h"
#include "arithmetic/number_syntax.h"

namespace meridane {
namespace {

constexpr char kQuote = '"';
constexpr char kItemSeparator = ',';

bool is_blank(char character) { return character == ' ' || character == '\t' || character == '\n'; }

}  // namespace

DataStream::DataStream(std::vector<std::string> lines) : lines_(std::move(lines)) {}

void DataStream::rewind() {
  position_set_ = true;
  line_ = 0;
  column_ = 0;
}

void DataStream::skip_blanks() {
  while (!at_line_end() && is_blank(current_line()[column_])) ++column_;
}

void DataStream::start_item(int step) {
  if (!position_set_) rewind();
  if (line_ >= lines_.size()) throw RunTimeError("Out of DATA", step);
  skip_blanks();
}

void DataStream::finish_item(int step) {
  skip_blanks();
  if (at_line_end()) {
    ++line_;
    column_ = 0;
    return;
  }
  if (current_line()[column_] != kItemSeparator) throw RunTimeError("Syntax error", step);
  // After a comma that ends its line the cursor stands at the line's end, so the next read takes
  // one more, empty item before moving on.
  ++column_;
}

Real DataStream::read_number() {
  start_item(kReadNumberStep);
  const ScannedNumber number = scan_number(current_line(), column_);
  // Thrown before the cursor passes the item, so another read would meet the same item again.
  if (number.overflow) throw RunTimeError("Overflow", kReadNumberStep);
  column_ = number.end;
  finish_item(kReadNumberStep);
  return number.value;
}

std::string DataStream::read_text() {
  start_item(kReadTextStep);
  const std::string_view line = current_line();
  std::string text;
  if (!at_line_end() && line[column_] == kQuote) {
    const std::size_t text_start = column_ + 1;
    const std::size_t closing_quote = line.find(kQuote, text_start);
    if (closing_quote == std::string_view::npos) {
      text = line.substr(text_start);
      column_ = line.size();
    } else {
      text = line.substr(text_start, closing_quote - text_start);
      column_ = closing_quote + 1;
    }
  } else {
    // Without a comma find returns npos, the largest size, and the minimum becomes the line's end.
    // For "ab , c" from column 0, item_end is 3 and text_end drops to 2, giving "ab".
    const std::size_t item_end = std::min(line.find(kItemSeparator, column_), line.size());
    std::size_t text_end = item_end;
    while (text_end > column_ && is_blank(line[text_end - 1])) --text_end;
    text = line.substr(column_, text_end - column_);
    column_ = item_end;
  }
  finish_item(kReadTextStep);
  return text;
}

}  // namespace meridane
