// Keys as the keyboard delivers them: an empty string when no key is waiting, one character for a
// key with a character code (Enter is code 13), or NUL followed by the scan code for a key
// without one (function and cursor keys).
#pragma once

#include <string>

namespace meridane {

using Key = std::string;

inline const Key kNoKey;
inline const Key kEnterKey = "\r";
inline const Key kBreakKey = "\x03";
inline const Key kEscapeKey = "\x1b";
inline const Key kBackspaceKey = "\x08";
inline const Key kDeleteCharacterKey = "\x7f";  // what most terminals send for Backspace

// The key without a character code whose scan code is given.
inline Key extended_key(unsigned char scan_code) { return Key{'\0', static_cast<char>(scan_code)}; }

// Scan codes of the keys without a character code.
enum ScanCode : unsigned char {
  kScanF1 = 59,
  kScanF2 = 60,
  kScanF3 = 61,
  kScanF4 = 62,
  kScanF5 = 63,
  kScanF6 = 64,
  kScanF7 = 65,
  kScanF8 = 66,
  kScanF9 = 67,
  kScanF10 = 68,
  kScanF11 = 133,
  kScanF12 = 134,
  kScanHome = 71,
  kScanUp = 72,
  kScanPageUp = 73,
  kScanLeft = 75,
  kScanRight = 77,
  kScanEnd = 79,
  kScanDown = 80,
  kScanPageDown = 81,
  kScanInsert = 82,
  kScanDelete = 83,
};

}  // namespace meridane
