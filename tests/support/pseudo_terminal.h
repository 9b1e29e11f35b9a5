// A pseudo-terminal pair for tests that need a terminal of their own without tmux: the program's
// side (the terminal it reads, draws on or writes its messages to) and the side of the terminal
// emulator, where typed bytes go in and the program's output comes out.
#pragma once

#include <string>
#include <string_view>

namespace meridane {

class PseudoTerminal {
 public:
  PseudoTerminal();
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  bool opened() const { return program_ >= 0; }
  int program_side() const { return program_; }
  // Closes the program's side in this process, once a child holds it.
  void close_program_side();
  // Types bytes, as the terminal emulator passes on the keys pressed.
  void type(std::string_view bytes) const;
  // What the program wrote, as the emulator receives it, until the program's side is closed by
  // every process that held it.
  std::string output_until_closed() const;

 private:
  int emulator_ = -1;
  int program_ = -1;
};

}  // namespace meridane
