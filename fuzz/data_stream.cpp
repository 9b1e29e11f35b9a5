// The data-stream reader on arbitrary data lines. The input's first line is a plan of reads, one
// byte each: "n" reads a number, "r" rewinds, any other byte reads a text; the other lines are the
// data lines. The reads are checked against a model of the item syntax, built here from the lines
// independently of the reader:
// - a text read yields the next item's text, or "Syntax error" when the item is followed by
//   anything but a comma or the end of its line;
// - a number read of an unquoted item yields its text read by the number syntax ("Overflow"
//   beyond the range, "Syntax error" when the number stops before the item's end); a quoted item
//   is a "Syntax error";
// - a read past the last item is "Out of DATA";
// - the first failure ends the plan, as it ends the program.
#include "classic/data_stream.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "arithmetic/fault.h"
#include "arithmetic/number_syntax.h"
#include "fuzz_cases.h"

namespace meridane::fuzz {
namespace {

constexpr char kPlanEnd = '\n';
constexpr char kReadNumber = 'n';
constexpr char kRewind = 'r';

bool is_blank(char character) { return character == ' ' || character == '\t' || character == '\n'; }

struct ModelItem {
  std::string text;
  bool quoted = false;
  bool syntax_error = false;  // the item is followed by something other than a comma or the end
};

// The items of the lines in reading order; the stream ends after an item with a syntax error,
// since no read gets past it.
std::vector<ModelItem> model_items(const std::vector<std::string>& lines) {
  std::vector<ModelItem> items;
  for (const std::string& line : lines) {
    std::size_t position = 0;
    for (;;) {
      while (position < line.size() && is_blank(line[position])) ++position;
      ModelItem item;
      if (position < line.size() && line[position] == '"') {
        item.quoted = true;
        const std::size_t closing = line.find('"', position + 1);
        const std::size_t text_end = closing == std::string::npos ? line.size() : closing;
        item.text = line.substr(position + 1, text_end - position - 1);
        position = closing == std::string::npos ? line.size() : closing + 1;
      } else {
        const std::size_t comma = line.find(',', position);
        const std::size_t item_end = comma == std::string::npos ? line.size() : comma;
        std::size_t text_end = item_end;
        while (text_end > position && is_blank(line[text_end - 1])) --text_end;
        item.text = line.substr(position, text_end - position);
        position = item_end;
      }
      while (position < line.size() && is_blank(line[position])) ++position;
      if (position < line.size() && line[position] != ',') {
        item.syntax_error = true;
        items.push_back(item);
        return items;
      }
      items.push_back(item);
      if (position == line.size()) break;
      ++position;  // behind the comma: the next item is on this line, even an empty one
    }
  }
  return items;
}

// What one read gives: a text, a number, or the message of the run-time error.
struct Outcome {
  std::string text;
  std::optional<Real> number;
  std::string error;

  bool operator==(const Outcome& other) const = default;
};

std::string described(const Outcome& outcome) {
  if (!outcome.error.empty()) return "error \"" + outcome.error + "\"";
  if (outcome.number) return "number " + std::to_string(outcome.number->to_double());
  return "text \"" + outcome.text + "\"";
}

Outcome error_outcome(const char* message) { return {.text = {}, .number = {}, .error = message}; }

Outcome model_read(const ModelItem* item, bool as_number) {
  if (item == nullptr) return error_outcome("Out of DATA");
  if (!as_number) {
    if (item->syntax_error) return error_outcome("Syntax error");
    return {.text = item->text, .number = {}, .error = {}};
  }
  if (item->quoted) return error_outcome("Syntax error");
  const ScannedNumber scanned = scan_number(item->text, 0);
  if (scanned.overflow) return error_outcome("Overflow");
  if (scanned.end != item->text.size()) return error_outcome("Syntax error");
  return {.text = {}, .number = scanned.value, .error = {}};
}

Outcome stream_read(DataStream& stream, bool as_number) {
  const int expected_step = as_number ? kReadNumberStep : kReadTextStep;
  try {
    if (as_number) return {.text = {}, .number = stream.read_number(), .error = {}};
    return {.text = stream.read_text(), .number = {}, .error = {}};
  } catch (const RunTimeError& error) {
    require(error.step() == expected_step,
            "the read's own step with \"" + std::string(error.what()) + "\"");
    return {.text = {}, .number = {}, .error = error.what()};
  }
}

}  // namespace

void data_stream_case(std::string_view input) {
  const std::size_t plan_end = input.find(kPlanEnd);
  const std::string_view plan = input.substr(0, plan_end);
  std::vector<std::string> lines;
  if (plan_end != std::string_view::npos) {
    std::size_t start = plan_end + 1;
    for (;;) {
      const std::size_t end = input.find(kPlanEnd, start);
      lines.emplace_back(input.substr(start, end == std::string_view::npos ? end : end - start));
      if (end == std::string_view::npos) break;
      start = end + 1;
    }
  }

  const std::vector<ModelItem> items = model_items(lines);
  DataStream stream(lines);
  std::size_t next_item = 0;
  for (std::size_t step = 0; step < plan.size(); ++step) {
    if (plan[step] == kRewind) {
      stream.rewind();
      next_item = 0;
      continue;
    }
    const bool as_number = plan[step] == kReadNumber;
    const ModelItem* item = next_item < items.size() ? &items[next_item] : nullptr;
    const Outcome expected = model_read(item, as_number);
    const Outcome actual = stream_read(stream, as_number);
    require(actual == expected, "read " + std::to_string(step + 1) + " of the plan gives " +
                                    described(expected) + ", not " + described(actual));
    if (!actual.error.empty()) return;
    ++next_item;
  }
}

}  // namespace meridane::fuzz
