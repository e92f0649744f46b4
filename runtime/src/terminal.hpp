// The one terminal setting a program changes: its suspend key. Ctrl+Z is the
// end of input on the target's console, so while a program reads from a
// terminal the key is off and Ctrl+Z reaches the program. Nothing else of the
// terminal's mode is touched: the terminal belongs to every process of the
// session, and a pager or the shell may change its mode at any time.
#pragma once

namespace crt::terminal {

// Before each read from the terminal on fd. The first one switches the
// suspend key off (when the process is in the foreground); after the process
// has been stopped and continued, the key is switched off again.
void before_read(int fd);

// Puts the suspend key back into the terminal's mode as it is now, unless
// something else has set that key in the meantime. At the end of a run and
// on every signal that ends the process; nothing when the key was never
// taken.
void give_back();

}  // namespace crt::terminal
