// The screen's output as plain text, the way line mode writes it: each character as written, one
// "\n" for every move to a new line (an ended line or the wrap after column 80), and one form feed
// for a clearing of the screen, unless nothing has been written since the start or since the last
// form feed.
#pragma once

#include <string>
#include <string_view>

namespace meridane {

inline constexpr char kFormFeed = '\f';

class Transcript {
 public:
  void character_written(char character) {
    pending_ += character;
    written_since_form_feed_ = true;
  }
  void line_moved() { character_written('\n'); }
  void screen_cleared();

  // Hands out what was recorded since the last take, and forgets it.
  std::string take();
  // What was recorded since the last take.
  std::string_view pending() const { return pending_; }

 private:
  std::string pending_;
  bool written_since_form_feed_ = false;
};

}  // namespace meridane
