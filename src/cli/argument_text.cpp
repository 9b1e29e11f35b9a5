#include "cli/argument_text.h"

namespace meridane::cli {

std::optional<FoundFault> byte_fault(std::string_view text) {
  for (std::size_t offset = 0; offset < text.size();) {
    const std::optional<checks::Decoded> character = checks::decode_utf8(text.substr(offset));
    if (!character) return FoundFault{ByteFault::not_utf8, offset};
    if (checks::is_control(character->code)) {
      return FoundFault{ByteFault::control_character, offset};
    }
    offset += character->length;
  }
  return std::nullopt;
}

std::string_view fault_words(ByteFault fault) {
  return fault == ByteFault::control_character ? "holds a control character" : "is not UTF-8 text";
}

std::string with_echo(std::string_view message, std::string_view argument) {
  const std::string quoted = "'" + std::string(argument) + "'";
  const std::size_t at = message.find(quoted);
  if (at == std::string_view::npos) return printable(message);
  return printable(message.substr(0, at)) + echoed(argument) +
         printable(message.substr(at + quoted.size()));
}

}  // namespace meridane::cli
