// Aligned text for people: a header, then one row per answer, each column as wide as its widest
// possible value so that a streamed table stays aligned without looking ahead, and every line
// within 80 columns:
//   - columns of one group (the mirror's elevation and bearing) stand one blank apart under the
//     group's name, written on a line above the header;
//   - columns that would pass the 80th column continue on a second line, indented, in the header
//     as in every row;
//   - a row's note stands at its end when it fits there, else in place of the empty cells that end
//     the row ("sun below the horizon" where the mirror's cells would be), else on a line of its
//     own under the row's numbers.
#include <algorithm>
#include <vector>

#include "cli/row_format.h"
#include "cli/row_writers.h"

namespace meridane::cli {
namespace {

constexpr std::size_t kGap = 2;
constexpr std::size_t kGapInGroup = 1;
constexpr std::size_t kContinuationIndent = 4;
constexpr std::string_view kMissing = "-";

std::size_t value_width(ColumnKind kind) {
  switch (kind) {
    case ColumnKind::time: return 25;   // 2026-06-21T12:00:00-05:00
    case ColumnKind::epoch: return 10;  // 1782043200
    case ColumnKind::date: return 10;
    case ColumnKind::degrees: return 7;  // -179.99
    case ColumnKind::bearing: return 6;  // 359.99
    case ColumnKind::percent: return 5;  // 100.0
    case ColumnKind::ratio: return 5;    // 1.000
    case ColumnKind::minutes: return 6;  // -14.25
    case ColumnKind::duration: return 8;
    case ColumnKind::note: return 0;
  }
  return 0;
}

std::string_view heading(const Column& column) {
  return column.label.empty() ? column.name : column.label;
}

// Where a column stands: its line of the row (0, or 1 and on for the continued columns), the
// column it starts at, and its width.
struct Place {
  std::size_t line;
  std::size_t start;
  std::size_t width;
};

class TextRowWriter : public RowWriter {
 public:
  explicit TextRowWriter(std::span<const Column> columns) : columns_(columns) {
    std::size_t line = 0;
    std::size_t end = 0;  // where the line's last column ends
    for (std::size_t index = 0; index < columns_.size(); ++index) {
      const Column& column = columns_[index];
      const std::size_t width = width_of(index);
      if (column.kind == ColumnKind::note) {
        note_ = index;
        // A header too wide for the last line's end has a line of its own, as the notes have.
        own_note_line_ = end + kGap + width > kTextLineWidth;
        places_.push_back(own_note_line_ ? Place{line + 1, kContinuationIndent, width}
                                         : Place{line, end + (index > 0 ? kGap : 0), width});
        continue;
      }
      const bool in_group = index > 0 && continues_group(index);
      std::size_t start = index == 0 ? 0 : end + (in_group ? kGapInGroup : kGap);
      // A group moves to the next line whole.
      if (index > 0 && !in_group && start + span_width(index) > kTextLineWidth) {
        ++line;
        start = kContinuationIndent;
      }
      places_.push_back({line, start, width});
      end = start + width;
      lines_ = line + 1;
    }
    note_indent_ = places_.size() > 1 && places_[1].line == 0 ? places_[1].start : 0;
  }

  bool continues_group(std::size_t index) const {
    return !columns_[index].group.empty() && columns_[index].group == columns_[index - 1].group;
  }

  std::size_t width_of(std::size_t index) const {
    const Column& column = columns_[index];
    return std::max(heading(column).size(),
                    column.text_width > 0 ? column.text_width : value_width(column.kind));
  }

  // The width of the column and the rest of its group.
  std::size_t span_width(std::size_t first) const {
    std::size_t width = width_of(first);
    for (std::size_t index = first + 1; index < columns_.size() && continues_group(index);
         ++index) {
      width += kGapInGroup + width_of(index);
    }
    return width;
  }

  void header(std::string& out) const override {
    for (std::size_t line = 0; line < lines_ + (own_note_line_ ? 1 : 0); ++line) {
      std::string groups;
      std::string labels;
      for (std::size_t index = 0; index < columns_.size(); ++index) {
        const Column& column = columns_[index];
        if (places_[index].line != line) continue;
        if (!column.group.empty() && (index == 0 || !continues_group(index))) {
          put_at(groups, places_[index].start, column.group);
        }
        put(labels, heading(column), places_[index], is_right_aligned(column.kind));
      }
      if (!groups.empty()) end_line(out, groups);
      end_line(out, labels);
    }
  }

  void row(std::span<const Cell> cells, std::string& out) const override {
    std::vector<std::string> lines(lines_);
    std::string number;
    for (std::size_t index = 0; index < columns_.size(); ++index) {
      if (note_ && index == *note_) continue;
      const Column& column = columns_[index];
      const Cell& cell = cells[index];
      std::string& line = lines[places_[index].line];
      if (is_number_column(column.kind)) {
        if (cell.number) {
          number.clear();
          append_number(number, *cell.number, decimals_of(column.kind, Format::text), column.kind);
          put(line, number, places_[index], true);
        } else {
          put(line, kMissing, places_[index], true);
        }
      } else {
        put(line, cell.text.empty() ? kMissing : cell.text, places_[index],
            is_right_aligned(column.kind));
      }
    }
    std::string note_line;
    if (note_ && !cells[*note_].text.empty()) place_note(cells, lines, note_line);
    for (std::string& line : lines) end_line(out, line);
    if (!note_line.empty()) end_line(out, note_line);
  }

 private:
  // The note at the row's end, in place of the empty cells that end it, or on a line of its own.
  void place_note(std::span<const Cell> cells, std::vector<std::string>& lines,
                  std::string& note_line) const {
    const std::string_view note = cells[*note_].text;
    const Place& at_end = places_[*note_];
    std::string& last = lines.back();
    if (!own_note_line_ && at_end.start + note.size() <= kTextLineWidth) {
      put_at(last, at_end.start, note);
      return;
    }
    // The first of the empty cells that end the last line.
    std::size_t first_empty = *note_;
    while (first_empty > 1 && places_[first_empty - 1].line == lines_ - 1 &&
           is_missing(columns_[first_empty - 1], cells[first_empty - 1])) {
      --first_empty;
    }
    if (first_empty < *note_ && places_[first_empty].start + note.size() <= kTextLineWidth) {
      last.resize(std::min(last.size(), places_[first_empty].start));
      while (!last.empty() && last.back() == ' ') last.pop_back();
      put_at(last, places_[first_empty].start, note);
      return;
    }
    put_at(note_line, own_note_line_ ? at_end.start : note_indent_, note);
  }

  static bool is_missing(const Column& column, const Cell& cell) {
    return is_number_column(column.kind) ? !cell.number : cell.text.empty();
  }

  // A value wider than its column (a time at an offset with seconds) pushes the rest along, one
  // blank apart.
  static void put_at(std::string& line, std::size_t start, std::string_view value) {
    if (line.size() < start) {
      line.append(start - line.size(), ' ');
    } else if (!line.empty()) {
      line += ' ';
    }
    line += value;
  }

  static void put(std::string& line, std::string_view value, const Place& place, bool right) {
    const std::size_t padding = place.width > value.size() ? place.width - value.size() : 0;
    put_at(line, right ? place.start + padding : place.start, value);
  }

  // No blanks at the end of a line.
  static void end_line(std::string& out, std::string& line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line;
    out += '\n';
  }

  std::span<const Column> columns_;
  std::vector<Place> places_;
  std::size_t lines_ = 1;  // the lines of a row's values
  std::optional<std::size_t> note_;
  bool own_note_line_ = false;
  std::size_t note_indent_ = 0;
};

}  // namespace

std::unique_ptr<RowWriter> text_row_writer(std::span<const Column> columns) {
  return std::make_unique<TextRowWriter>(columns);
}

}  // namespace meridane::cli
