// The one terminal setting a program changes: its suspend key. Ctrl+Z is the
// end of input on the target's console, so while a program reads from a
// terminal the key is off and Ctrl+Z reaches the program. Nothing else of the
// terminal's mode is touched: the terminal belongs to every process of the
// session, and a pager or the shell may change its mode at any time.
#pragma once

namespace crt::terminal {

// Before each read from the terminal on fd. The first one switches the
// suspend key off (when the process is in the foreground), unless standard
// output is a pipe: then the key is never taken. A stop sent to the process
// gives the key back before it stops; after the process has been stopped
// and continued, the key is switched off again.
void before_read(int fd);

// The end-of-input key (Ctrl+D) of the terminal on fd when another program,
// such as a pager, has taken the terminal out of line mode: the key then
// arrives as a byte of its own. -1 in line mode, where the terminal itself
// makes the key the end of the input.
int end_key_as_byte(int fd);

// Puts the suspend key back into the terminal's mode as it is now, unless
// something else has set that key in the meantime. At the end of a run and
// on every signal that ends the process; nothing when the key was never
// taken.
void give_back();

}  // namespace crt::terminal
