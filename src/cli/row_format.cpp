#include "cli/row_format.h"

#include <charconv>

#include "cli/row_writers.h"

namespace meridane::cli {
namespace {

// 0.0001 degree is a third of an arcsecond, finer than the precise engine's accuracy; 0.01 degree
// is finer than anyone can aim by eye.
constexpr int kDataDecimals = 4;
constexpr int kTextDegreeDecimals = 2;
constexpr int kTextPercentDecimals = 1;
// A thousandth of the sunlight a mirror catches.
constexpr int kTextRatioDecimals = 3;

bool is_zero_text(std::string_view digits) {
  for (const char character : digits) {
    if (character != '0' && character != '.') return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<RowWriter> row_writer(Format format, std::span<const Column> columns) {
  switch (format) {
    case Format::text: return text_row_writer(columns);
    case Format::csv: return csv_row_writer(columns);
    case Format::json: return json_row_writer(columns);
  }
  return text_row_writer(columns);
}

int decimals_of(ColumnKind kind, Format format) {
  if (format != Format::text) return kDataDecimals;
  if (kind == ColumnKind::percent) return kTextPercentDecimals;
  return kind == ColumnKind::ratio ? kTextRatioDecimals : kTextDegreeDecimals;
}

void append_number(std::string& out, double value, int decimals, ColumnKind kind) {
  char digits[64];
  auto result =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
  std::string_view text(digits, static_cast<std::size_t>(result.ptr - digits));
  if (text.front() == '-' && is_zero_text(text.substr(1))) text.remove_prefix(1);
  if (kind == ColumnKind::bearing && text.starts_with("360") && is_zero_text(text.substr(3))) {
    result = std::to_chars(digits, digits + sizeof digits, 0.0, std::chars_format::fixed, decimals);
    text = std::string_view(digits, static_cast<std::size_t>(result.ptr - digits));
  }
  out += text;
}

std::string data_degrees(double value) {
  std::string text;
  append_number(text, value, decimals_of(ColumnKind::degrees, Format::csv), ColumnKind::degrees);
  return text;
}

}  // namespace meridane::cli
