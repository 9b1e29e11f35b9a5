// CSV: one header row of the column names, then one row per answer; an empty field for a value
// that does not exist. No field can hold a comma, a quote or a line break, so none is quoted.
#include "cli/row_format.h"
#include "cli/row_writers.h"

namespace meridane::cli {
namespace {

class CsvRowWriter : public RowWriter {
 public:
  explicit CsvRowWriter(std::span<const Column> columns) : columns_(columns) {}

  void header(std::string& out) const override {
    for (std::size_t index = 0; index < columns_.size(); ++index) {
      if (index > 0) out += ',';
      out += columns_[index].name;
    }
    out += '\n';
  }

  void row(std::span<const Cell> cells, std::string& out) const override {
    for (std::size_t index = 0; index < columns_.size(); ++index) {
      if (index > 0) out += ',';
      const ColumnKind kind = columns_[index].kind;
      if (!is_number_column(kind)) {
        out += cells[index].text;
      } else if (cells[index].number) {
        append_number(out, *cells[index].number, decimals_of(kind, Format::csv), kind);
      }
    }
    out += '\n';
  }

 private:
  std::span<const Column> columns_;
};

}  // namespace

std::unique_ptr<RowWriter> csv_row_writer(std::span<const Column> columns) {
  return std::make_unique<CsvRowWriter>(columns);
}

}  // namespace meridane::cli
