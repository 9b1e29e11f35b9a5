// Key decoding for terminal mode: the bytes a terminal sends for one key press become the
// program's key (see key.h). This is the one place where terminal key sequences are known.
//
// - The escape sequences of the function keys F1 to F12, the arrows, Home, End, Page Up, Page
//   Down, Insert and Delete, in the forms that xterm, VT220-style terminals, the Linux console and
//   tmux/screen send, become NUL and the key's scan code.
// - Any other complete control sequence (ESC [ ... final byte, ESC O x: keys with modifiers, keypad
//   keys in application mode) stands for no key of this program and is dropped whole, so that
//   its bytes never arrive as typed characters.
// - Carriage return and line feed are both Enter (code 13); delete (127) and backspace (8) are both
//   Backspace (code 8); a NUL byte (Ctrl+Space) is dropped, since NUL only ever leads a
//   two-character key; every other byte is the one-character key with that code, Ctrl+C (3)
//   included.
// - An ESC that no further byte joins is the Escape key. Whether more bytes will come is for the
//   caller to say: it waits a short time after an ESC before it calls the sequence finished.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "console/key.h"

namespace meridane {

struct DecodedKey {
  Key key;             // the key, or kNoKey for a sequence that stands for no key of the program
  std::size_t length;  // the number of input bytes it takes, at least 1
};

// Decodes the key at the front of `input`. Returns nothing when `input` is empty, or when it is
// the unfinished start of an escape sequence and `more_may_follow` says that the rest may still
// arrive; with `more_may_follow` false an unfinished sequence is taken as a lone Escape key.
std::optional<DecodedKey> decode_key(std::string_view input, bool more_may_follow);

}  // namespace meridane
