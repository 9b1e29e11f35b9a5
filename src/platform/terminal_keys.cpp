#include "platform/terminal_keys.h"

#include <array>

namespace meridane {
namespace {

constexpr char kEscape = '\x1b';
constexpr char kNul = '\0';
constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';
constexpr char kDeleteByte = '\x7f';

struct KeySequence {
  std::string_view bytes;
  ScanCode scan_code;
};

// No sequence is the start of another one, so the first that matches is the only one.
constexpr std::array kKeySequences{
    // Cursor keys: ESC [ in normal cursor mode, ESC O in application mode (xterm, VT220, tmux).
    KeySequence{"\x1b[A", kScanUp},
    KeySequence{"\x1bOA", kScanUp},
    KeySequence{"\x1b[B", kScanDown},
    KeySequence{"\x1bOB", kScanDown},
    KeySequence{"\x1b[C", kScanRight},
    KeySequence{"\x1bOC", kScanRight},
    KeySequence{"\x1b[D", kScanLeft},
    KeySequence{"\x1bOD", kScanLeft},
    // Home and End: xterm's two modes, then the VT220 editing-keypad form (Linux console, tmux,
    // screen), then the rxvt form.
    KeySequence{"\x1b[H", kScanHome},
    KeySequence{"\x1bOH", kScanHome},
    KeySequence{"\x1b[1~", kScanHome},
    KeySequence{"\x1b[7~", kScanHome},
    KeySequence{"\x1b[F", kScanEnd},
    KeySequence{"\x1bOF", kScanEnd},
    KeySequence{"\x1b[4~", kScanEnd},
    KeySequence{"\x1b[8~", kScanEnd},
    // The rest of the editing keypad, the same everywhere.
    KeySequence{"\x1b[2~", kScanInsert},
    KeySequence{"\x1b[3~", kScanDelete},
    KeySequence{"\x1b[5~", kScanPageUp},
    KeySequence{"\x1b[6~", kScanPageDown},
    // F1 to F4: PF1 to PF4 of xterm, VT220 and tmux/screen; the older xterm and rxvt form; the
    // Linux console, which also has its own F5.
    KeySequence{"\x1bOP", kScanF1},
    KeySequence{"\x1b[11~", kScanF1},
    KeySequence{"\x1b[[A", kScanF1},
    KeySequence{"\x1bOQ", kScanF2},
    KeySequence{"\x1b[12~", kScanF2},
    KeySequence{"\x1b[[B", kScanF2},
    KeySequence{"\x1bOR", kScanF3},
    KeySequence{"\x1b[13~", kScanF3},
    KeySequence{"\x1b[[C", kScanF3},
    KeySequence{"\x1bOS", kScanF4},
    KeySequence{"\x1b[14~", kScanF4},
    KeySequence{"\x1b[[D", kScanF4},
    KeySequence{"\x1b[15~", kScanF5},
    KeySequence{"\x1b[[E", kScanF5},
    // F6 to F12: the VT220 numbering (17 to 24, with gaps), common to all of them.
    KeySequence{"\x1b[17~", kScanF6},
    KeySequence{"\x1b[18~", kScanF7},
    KeySequence{"\x1b[19~", kScanF8},
    KeySequence{"\x1b[20~", kScanF9},
    KeySequence{"\x1b[21~", kScanF10},
    KeySequence{"\x1b[23~", kScanF11},
    KeySequence{"\x1b[24~", kScanF12},
};

enum class Match { complete, unfinished, none };

// A control sequence of any kind: CSI (ESC [, parameter bytes 0x30-0x3F, intermediate bytes
// 0x20-0x2F, one final byte 0x40-0x7E) or SS3 (ESC O and one byte). Sets `length` when complete.
Match match_control_sequence(std::string_view input, std::size_t& length) {
  if (input.size() < 2) return Match::unfinished;
  if (input[1] == 'O') {
    if (input.size() < 3) return Match::unfinished;
    length = 3;
    return Match::complete;
  }
  if (input[1] != '[') return Match::none;
  std::size_t position = 2;
  while (position < input.size() && input[position] >= 0x30 && input[position] <= 0x3f) ++position;
  while (position < input.size() && input[position] >= 0x20 && input[position] <= 0x2f) ++position;
  if (position == input.size()) return Match::unfinished;
  if (input[position] < 0x40 || input[position] > 0x7e) return Match::none;
  length = position + 1;
  return Match::complete;
}

std::optional<DecodedKey> decode_escape(std::string_view input, bool more_may_follow) {
  bool known_prefix = false;
  for (const KeySequence& sequence : kKeySequences) {
    if (input.starts_with(sequence.bytes))
      return DecodedKey{extended_key(sequence.scan_code), sequence.bytes.size()};
    if (sequence.bytes.starts_with(input)) known_prefix = true;
  }
  std::size_t length = 0;
  const Match match = match_control_sequence(input, length);
  if (more_may_follow && (known_prefix || match == Match::unfinished)) return std::nullopt;
  if (match == Match::complete) return DecodedKey{kNoKey, length};
  return DecodedKey{kEscapeKey, 1};
}

}  // namespace

std::optional<DecodedKey> decode_key(std::string_view input, bool more_may_follow) {
  if (input.empty()) return std::nullopt;
  switch (input.front()) {
    case kEscape: return decode_escape(input, more_may_follow);
    case kCarriageReturn:
    case kLineFeed: return DecodedKey{kEnterKey, 1};
    case kDeleteByte: return DecodedKey{kBackspaceKey, 1};
    case kNul: return DecodedKey{kNoKey, 1};
    default: return DecodedKey{Key(1, input.front()), 1};
  }
}

}  // namespace meridane
