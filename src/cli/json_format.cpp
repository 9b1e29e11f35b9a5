// JSON Lines: one object per answer, keyed by the CSV header's names, numbers (seconds since 1970
// among them) as numbers, texts as strings, null for a value that does not exist. The texts are
// times, dates and fixed words, none of which needs an escape.
#include "cli/row_format.h"
#include "cli/row_writers.h"

namespace meridane::cli {
namespace {

class JsonRowWriter : public RowWriter {
 public:
  explicit JsonRowWriter(std::span<const Column> columns) : columns_(columns) {}

  void header(std::string&) const override {}

  void row(std::span<const Cell> cells, std::string& out) const override {
    out += '{';
    for (std::size_t index = 0; index < columns_.size(); ++index) {
      if (index > 0) out += ',';
      out += '"';
      out += columns_[index].name;
      out += "\":";
      const ColumnKind kind = columns_[index].kind;
      const Cell& cell = cells[index];
      if (is_number_column(kind) && cell.number) {
        append_number(out, *cell.number, decimals_of(kind, Format::json), kind);
      } else if (kind == ColumnKind::epoch && !cell.text.empty()) {
        out += cell.text;  // the digits of a number, written as one
      } else if (!is_number_column(kind) && !cell.text.empty()) {
        out += '"';
        out += cell.text;
        out += '"';
      } else {
        out += "null";
      }
    }
    out += "}\n";
  }

 private:
  std::span<const Column> columns_;
};

}  // namespace

std::unique_ptr<RowWriter> json_row_writer(std::span<const Column> columns) {
  return std::make_unique<JsonRowWriter>(columns);
}

}  // namespace meridane::cli
