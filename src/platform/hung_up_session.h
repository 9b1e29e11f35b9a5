// The way out after a hang-up: the terminal's session is over, and the program leaves it.
//
// When a terminal hangs up, the kernel signals its session's leader (SIGHUP, SIGCONT), and when
// that leader (the shell) then leaves, it sends SIGHUP and SIGCONT to the terminal's foreground
// group, the program's; a shell may pass signals on to that group as well. They come whenever the
// shell gets to it, often while the program is on its way out. There a SIGCONT is not harmless in
// a sanitizer build: the leak check at exit stops the program's threads with ptrace, whose stop
// (SIGSTOP) a SIGCONT takes away, and the check then waits for that stop for ever, at full
// processor time. Out of the session, the program is in no group that the session still signals.
#pragma once

namespace meridane {

// Leaves the hung-up terminal's session for a session and process group of its own. A process
// that leads its process group (a shell with job control made it one) cannot, and stays.
void leave_hung_up_session();

}  // namespace meridane
