#include "cli/option_table.h"

#include <CLI/CLI.hpp>
#include <stdexcept>

#include "cli/refusal.h"

namespace meridane::cli {
namespace {

// The help's descriptions stand beside the options' names and fit 80 columns.
constexpr std::size_t kDescriptionWidth = 48;

}  // namespace

std::vector<OptionEntry> joined(std::initializer_list<std::span<const OptionEntry>> groups) {
  std::vector<OptionEntry> options;
  for (const std::span<const OptionEntry> group : groups) {
    options.insert(options.end(), group.begin(), group.end());
  }
  return options;
}

const std::string& OptionTexts::operator[](std::string_view name) const {
  const auto found = texts_.find(name);
  // Only a reader asking for an option that no command registers comes here: a fault of the
  // program's own tables.
  if (found == texts_.end()) throw std::logic_error("no option " + std::string(name));
  return found->second;
}

bool OptionTexts::flag(std::string_view name) const {
  const auto found = flags_.find(name);
  if (found == flags_.end()) throw std::logic_error("no flag " + std::string(name));
  return found->second;
}

void OptionTexts::add(CLI::App& command, std::span<const OptionEntry> options) {
  for (const OptionEntry& option : options) {
    const std::string name(option.name);
    const std::string help = wrapped(option.help, kDescriptionWidth);
    if (option.value_name.empty()) {
      command.add_flag(name, flags_[name], help);
      texts_.try_emplace(name);
    } else {
      command.add_option(name, texts_[name], help)->type_name(std::string(option.value_name));
    }
  }
}

std::string wrapped(std::string_view text, std::size_t width) {
  std::string lines;
  std::size_t line_length = 0;
  while (!text.empty()) {
    const std::size_t blank = text.find(' ');
    const std::string_view word = text.substr(0, blank);
    if (line_length > 0 && line_length + 1 + word.size() > width) {
      lines += '\n';
      line_length = 0;
    } else if (line_length > 0) {
      lines += ' ';
      ++line_length;
    }
    lines += word;
    line_length += word.size();
    text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
  }
  return lines;
}

void require(const CLI::App& command, std::initializer_list<const char*> options) {
  for (const char* option : options) {
    if (!given(command, option)) throw Refusal(option, "missing");
  }
}

bool given(const CLI::App& command, std::string_view option) {
  const CLI::Option* found = command.get_option_no_throw(std::string(option));
  return found != nullptr && found->count() > 0;
}

}  // namespace meridane::cli
