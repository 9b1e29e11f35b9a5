#include "console/console.h"

#include "arithmetic/fault.h"
#include "arithmetic/number_format.h"
#include "arithmetic/number_syntax.h"

namespace meridane {
namespace {

constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';
constexpr char kFieldSeparator = ',';
constexpr std::size_t kLineWidth = kScreenColumns;  // of the screen and of the printer

constexpr std::string_view kPromptMark = "? ";
constexpr std::string_view kRedoMessage = "?Redo from start";
constexpr std::string_view kOverflowMessage = "Overflow";

bool is_printable(char character) { return character >= ' ' && character <= '~'; }

bool is_blank(char character) { return character == ' ' || character == '\t'; }

std::size_t skip_blanks(std::string_view text, std::size_t position) {
  while (position < text.size() && is_blank(text[position])) ++position;
  return position;
}

const char* printer_message(PrinterStatus status) {
  switch (status) {
    case PrinterStatus::unavailable: return "Device Unavailable";
    case PrinterStatus::timeout: return "Device Timeout";
    case PrinterStatus::device_fault: return "Device Fault";
    case PrinterStatus::out_of_paper: return "Out of Paper";
    case PrinterStatus::accepted: break;
  }
  return "";
}

// The outcome of reading a typed line as `count` numbers.
enum class LineReading { accepted, refused, overflow };

LineReading read_numbers(std::string_view line, int count, std::vector<Real>& values) {
  std::size_t position = 0;
  for (int index = 1; index <= count; ++index) {
    const ScannedNumber number = scan_number(line, position);
    if (number.overflow) return LineReading::overflow;
    values.push_back(number.value);
    position = skip_blanks(line, number.end);
    if (index < count) {
      if (position >= line.size() || line[position] != kFieldSeparator) return LineReading::refused;
      ++position;
    } else if (position != line.size()) {
      return LineReading::refused;
    }
  }
  return LineReading::accepted;
}

}  // namespace

Console::Console(Display& display, Keyboard& keyboard, Printer& printer)
    : display_(display), keyboard_(keyboard), printer_(printer) {}

void Console::write_character(char character) {
  if (character == kCarriageReturn) {
    screen_.new_line();
    display_.line_moved();
    return;
  }
  const char shown = shown_character(character);
  screen_.put(shown);
  display_.character_written(shown);
  if (screen_.cursor_column() == 0) display_.line_moved();  // the wrap after column 80
}

void Console::write_characters(std::string_view text) {
  for (const char character : text) write_character(character);
}

void Console::begin_item(std::size_t length) {
  const auto column = static_cast<std::size_t>(screen_.cursor_column());
  if (column != 0 && length > kLineWidth - column) end_line();
}

void Console::print_text(std::string_view text) {
  begin_item(text.size());
  write_characters(text);
}

void Console::print_number(Real value) {
  const std::string digits = format_number(value);
  begin_item(digits.size() + 1);
  write_characters(digits);
  write_character(' ');
}

void Console::end_line() { write_character(kCarriageReturn); }

std::vector<Real> Console::input_numbers(std::string_view prompt, int count) {
  for (;;) {
    write_characters(prompt);
    write_characters(kPromptMark);
    const std::string line = read_line();
    end_line();
    std::vector<Real> values;
    const LineReading reading = read_numbers(line, count, values);
    if (reading == LineReading::accepted) return values;
    if (reading == LineReading::overflow) {
      write_characters(kOverflowMessage);
      end_line();
    }
    write_characters(kRedoMessage);
    end_line();
  }
}

Key Console::poll_key() { return keyboard_.poll(); }

Key Console::wait_key() {
  show();
  return keyboard_.wait();
}

void Console::clear_screen() {
  screen_.clear();
  display_.screen_cleared();
}

void Console::prepare_screen() { clear_screen(); }

void Console::send_to_printer(char character) {
  const PrinterStatus status = printer_.send(character);
  if (status != PrinterStatus::accepted) throw Fault(printer_message(status));
  if (character == kCarriageReturn) {
    printer_column_ = 0;
  } else if (is_printable(character)) {
    ++printer_column_;
  }
}

void Console::end_printer_line() {
  send_to_printer(kCarriageReturn);
  send_to_printer(kLineFeed);
}

void Console::print_to_printer(std::string_view text) {
  const auto column = static_cast<std::size_t>(printer_column_);
  if (column != 0 && text.size() > kLineWidth - column) end_printer_line();
  for (const char character : text) {
    send_to_printer(character);
    if (printer_column_ == kScreenColumns) end_printer_line();
  }
  end_printer_line();
}

void Console::restore_screen() {
  end_line();
  show();
}

void Console::show() { display_.show(screen_); }

}  // namespace meridane
