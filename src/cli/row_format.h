// The three output formats of the commands, over one description of the columns: aligned text for
// people, CSV with one header row, and JSON Lines with the CSV header's names as keys. Each row is
// appended to a string, so that a table streams through a buffer of constant size.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace meridane::cli {

enum class Format { text, csv, json };

// What a column holds, which decides how its cells are written.
enum class ColumnKind {
  time,      // ISO 8601 text
  epoch,     // seconds since 1970 as text: a number in JSON, right-aligned in text
  date,      // ISO 8601 text
  degrees,   // an angle
  bearing,   // an angle clockwise from north: one that rounds to 360 is written as 0
  percent,   // an insolation factor
  ratio,     // a fraction from 0 to 1: a cosine efficiency
  minutes,   // minutes of time
  duration,  // "HH:MM:SS"
  note,      // words: "polar day", "sun below the horizon"
};

inline bool is_number_column(ColumnKind kind) {
  return kind == ColumnKind::degrees || kind == ColumnKind::bearing ||
         kind == ColumnKind::percent || kind == ColumnKind::minutes || kind == ColumnKind::ratio;
}

// Whether the column's values stand right-aligned in text, as numbers do.
inline bool is_right_aligned(ColumnKind kind) {
  return is_number_column(kind) || kind == ColumnKind::epoch;
}

struct Column {
  std::string_view name;  // also the CSV header and the JSON key
  ColumnKind kind;
  // The width of the widest value in text, when it is not the kind's usual one (a time with a
  // fraction of a second, an angle that never passes 180); 0 for the usual width.
  std::size_t text_width = 0;
  // The text format's header, when shorter than the name, and the group it stands in, named on
  // a line above ("mirror" over its "elevation" and "bearing"), so that rows fit 80 columns.
  std::string_view label = {};
  std::string_view group = {};
};

// The widest line of the text format: a terminal of 80 columns.
inline constexpr std::size_t kTextLineWidth = 80;

// One cell: the number of a number column, the text of a text column. An empty cell (no number,
// no text) is a value that does not exist: "-" in text, an empty CSV field, null in JSON.
struct Cell {
  std::optional<double> number;
  std::string_view text;
};

class RowWriter {
 public:
  virtual ~RowWriter() = default;
  // The header row (text and CSV; nothing for JSON Lines).
  virtual void header(std::string& out) const = 0;
  // One row, one cell per column in the columns' order.
  virtual void row(std::span<const Cell> cells, std::string& out) const = 0;
};

// Given the format and the columns (which must outlive the writer).
std::unique_ptr<RowWriter> row_writer(Format format, std::span<const Column> columns);

// The decimals a number column shows: text for people rounds further than the data formats.
int decimals_of(ColumnKind kind, Format format);

// Appends the number with that many decimals: never "-0.00"; a bearing that rounds to 360 as 0.
void append_number(std::string& out, double value, int decimals, ColumnKind kind);

}  // namespace meridane::cli
