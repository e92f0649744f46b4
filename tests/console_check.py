#!/usr/bin/env python3
"""Drives stdio_check through a pseudo-terminal, as a user at a terminal would.

    console_check.py STDIO_CHECK

Each check starts the program on a new terminal whose session it leads,
types at it, reads the screen, and looks at the terminal's settings during
the run and after it.
"""
import fcntl
import os
import select
import signal
import subprocess
import sys
import tempfile
import termios
import time

UTF8 = {"LC_ALL": "C.UTF-8"}
PROMPT_UTF8 = "入力＞ ".encode("utf-8")
PROMPT_CP932 = "入力＞ ".encode("cp932")
CTRL_Z = b"\x1a"
CTRL_D = b"\x04"
CTRL_C = b"\x03"


class Terminal:
    def __init__(self, program, args, env, piped_output=False, cwd=None):
        self.master, slave = os.openpty()
        self.slave_name = os.ttyname(slave)
        attrs = termios.tcgetattr(slave)
        attrs[6][termios.VSUSP] = CTRL_Z
        attrs[6][termios.VEOF] = CTRL_D
        attrs[6][termios.VINTR] = CTRL_C
        termios.tcsetattr(slave, termios.TCSANOW, attrs)
        environment = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "TERM": "dumb"}
        for key in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if key in os.environ:
                environment[key] = os.environ[key]
        environment.update(env)

        def take_terminal():
            fcntl.ioctl(0, termios.TIOCSCTTY, 0)
            # Run from a background job, Ctrl+C would come ignored.
            signal.signal(signal.SIGINT, signal.SIG_DFL)

        # Standard output to a pipe, as in `program | less`: what comes through
        # it is kept in self.piped.
        out = subprocess.PIPE if piped_output else slave
        self.proc = subprocess.Popen([program] + args, stdin=slave, stdout=out, stderr=slave,
                                     env=environment, start_new_session=True, preexec_fn=take_terminal,
                                     cwd=cwd)
        os.close(slave)
        self.piped = b""
        # A handle of our own on the terminal, to read its settings.
        self.probe = os.open(self.slave_name, os.O_RDWR | os.O_NOCTTY)
        self.screen = b""

    def suspend_key(self):
        return termios.tcgetattr(self.probe)[6][termios.VSUSP]

    def reading(self, prompt=PROMPT_UTF8):
        """Waits for the prompt, then for the suspend key to go off: the program
        takes it as it starts to read, after the prompt is on the screen."""
        self.read_until(prompt)
        self.wait_for(lambda: self.suspend_key() == b"\x00", "the suspend key to go off")

    def read_until(self, wanted, timeout=20):
        end = time.time() + timeout
        while wanted not in lines(self.screen):
            left = end - time.time()
            if left <= 0:
                raise AssertionError("waited for %r, the screen holds %r" % (wanted, self.screen))
            ready, _, _ = select.select([self.master], [], [], left)
            if ready:
                try:
                    self.screen += os.read(self.master, 4096)
                except OSError:
                    raise AssertionError("the terminal closed; the screen holds %r" % self.screen)
        return self.screen

    def type(self, data):
        # The screen is read meanwhile: the echo of a long line fills it.
        while data:
            _, writable, _ = select.select([], [self.master], [], 5)
            if not writable:
                raise AssertionError("the terminal takes no more input")
            data = data[os.write(self.master, data[:512]):]
            self.drain()

    def drain(self):
        while select.select([self.master], [], [], 0)[0]:
            try:
                self.screen += os.read(self.master, 4096)
            except OSError:
                return
        self.drain_pipe()

    def drain_pipe(self):
        while self.proc.stdout and select.select([self.proc.stdout], [], [], 0)[0]:
            data = os.read(self.proc.stdout.fileno(), 4096)
            if not data:
                return
            self.piped += data

    def mode(self):
        return termios.tcgetattr(self.probe)

    def set_mode(self, attrs):
        termios.tcsetattr(self.probe, termios.TCSANOW, attrs)

    def wait_for(self, condition, what, timeout=20):
        end = time.time() + timeout
        while not condition():
            if time.time() > end:
                raise AssertionError("waited for %s" % what)
            self.drain()
            time.sleep(0.02)

    def finish(self, timeout=30):
        # The screen is read all the while: a program whose output fills the
        # terminal would otherwise wait for us.
        end = time.time() + timeout
        while True:
            status = self.proc.poll()
            ready, _, _ = select.select([self.master], [], [], 0.05 if status is None else 0.2)
            data = b""
            if ready:
                try:
                    data = os.read(self.master, 4096)
                except OSError:
                    data = b""
                self.screen += data
            self.drain_pipe()
            if status is not None and not data:
                return status
            if status is None and time.time() > end:
                self.proc.kill()
                self.proc.wait()
                raise AssertionError("the program did not end; the screen holds %r" % self.screen[-400:])

    def close(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        if self.proc.stdout:
            self.proc.stdout.close()
        os.close(self.probe)
        os.close(self.master)


def lines(screen):
    """The screen's text with the terminal's own CR bytes taken out."""
    return screen.replace(b"\r", b"")


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def typed_text_and_shown_text(program):
    t = Terminal(program, ["tty"], UTF8)
    try:
        # The prompt has no newline and is on the screen before anything is typed.
        t.reading()
        t.type("あ～A\n".encode("utf-8"))
        t.read_until(b"82 A0 81 60 41 \n")
        t.type("é\n".encode("utf-8"))  # not in code page 932
        t.read_until(b"3F \n")
        t.type(b"abc" + CTRL_Z + b"\n")
        status = t.finish()
        screen = lines(t.screen)
        # What stands before the Ctrl+Z is a last line without a newline.
        check(b"61 62 63 \n" + PROMPT_UTF8 + b"end" in screen, "the input did not end at Ctrl+Z: %r" % screen)
        check(b"end\t\b\a\n" in screen, "control bytes were changed: %r" % screen)
        check(screen.endswith("あ\n".encode("utf-8")), "a character written in two writes: %r" % screen)
        check(status == 0, "exit status %d" % status)
        check(t.suspend_key() == CTRL_Z, "the suspend key was not restored: %r" % t.suspend_key())
    finally:
        t.close()


def end_of_input_with_ctrl_d(program):
    t = Terminal(program, ["tty"], UTF8)
    try:
        t.read_until(PROMPT_UTF8)
        t.type(b"x\n")
        t.read_until(b"78 \n")
        t.type(CTRL_D)
        check(t.finish() == 0, "exit status")
        check(b"end" in t.screen, "no end after Ctrl+D: %r" % t.screen)
    finally:
        t.close()


def other_locales_pass_bytes(program):
    t = Terminal(program, ["tty"], {"LC_ALL": "C"})
    try:
        t.reading(PROMPT_CP932)
        t.type(b"\x82\xa0\n")
        t.read_until(b"82 A0 \n")
        t.type(CTRL_Z + b"\n")
        check(t.finish() == 0, "exit status")
        check(lines(t.screen).endswith(b"\x82\xa0\n"), "bytes were changed: %r" % t.screen)
    finally:
        t.close()


def exit_restores_the_terminal(program):
    t = Terminal(program, ["tty", "exit"], UTF8)
    try:
        t.reading()
        t.type(CTRL_Z + b"\n")
        check(t.finish() == 5, "exit status")
        check(t.suspend_key() == CTRL_Z, "the suspend key was not restored after exit")
    finally:
        t.close()


def ctrl_c_restores_the_terminal(program):
    t = Terminal(program, ["tty"], UTF8)
    try:
        t.reading()
        t.type(CTRL_C)
        status = t.finish()
        check(status == -signal.SIGINT, "ended with %d, not by SIGINT" % status)
        check(t.suspend_key() == CTRL_Z, "the suspend key was not restored after Ctrl+C")
    finally:
        t.close()


def crash_restores_the_terminal(program, mode="crash"):
    t = Terminal(program, [mode], UTF8)
    try:
        t.reading()
        t.type(b"go\n")
        status = t.finish()
        check(status != 0, "a crash that ended with status 0")
        check(t.suspend_key() == CTRL_Z, "the suspend key was not restored after a crash")
    finally:
        t.close()


def long_line_is_taken_whole(program, env):
    # What the program leaves of a line, the shell after it would read.
    script = '"$0" number; IFS= read -r rest; printf "rest=[%s]\\n" "$rest"'
    t = Terminal("/bin/sh", ["-c", script, program], env)
    try:
        t.read_until("点数＞ ".encode("utf-8" if env is UTF8 else "cp932"))
        t.type(b"80" + b" " * 4000 + b"echo LEAKED\n")
        t.read_until(b"n=1 80\n")
        t.type(b"after\n")
        check(t.finish() == 0, "exit status")
        screen = lines(t.screen)
        check(b"rest=[after]\n" in screen, "the rest of the line was left for the shell: %r" % screen[-200:])
    finally:
        t.close()


def others_changes_survive(program):
    t = Terminal(program, ["tty"], UTF8)
    try:
        t.reading()
        # A pager beside the program changes the mode while it waits.
        attrs = t.mode()
        attrs[3] &= ~(termios.ECHO | termios.ICRNL)
        attrs[6][termios.VERASE] = b"\x08"
        t.set_mode(attrs)
        t.type(CTRL_Z + b"\n")
        check(t.finish() == 0, "exit status")
        after = t.mode()
        check(not after[3] & termios.ECHO, "the echo another process turned off is on again")
        check(after[6][termios.VERASE] == b"\x08", "the erase key another process set was undone")
        check(t.suspend_key() == CTRL_Z, "the suspend key was not restored: %r" % t.suspend_key())
    finally:
        t.close()


def a_program_that_never_reads_leaves_the_terminal(program):
    with tempfile.TemporaryDirectory() as work:
        fifo = os.path.join(work, "data")
        os.mkfifo(fifo)
        t = Terminal(program, ["wait", fifo], UTF8)
        try:
            t.read_until(b"ready\n")
            check(t.suspend_key() == CTRL_Z, "the suspend key was taken by a program that reads no terminal")
            attrs = t.mode()
            attrs[3] &= ~termios.ECHO
            t.set_mode(attrs)
            with open(fifo, "wb") as f:
                f.write(b"done\r\n")
            check(t.finish() == 0, "exit status")
            check(b"done\n" in lines(t.screen), "the file was not read: %r" % t.screen)
            check(not t.mode()[3] & termios.ECHO, "the mode another process set was undone")
        finally:
            t.close()


def ctrl_z_ends_input_once_continued(t):
    t.wait_for(lambda: t.suspend_key() == b"\x00", "the suspend key to go off again after SIGCONT")
    t.type(CTRL_Z + b"\n")
    check(t.finish() == 0, "exit status")
    check(b"end" in t.screen, "Ctrl+Z did not end the input: %r" % t.screen)
    check(t.suspend_key() == CTRL_Z, "the suspend key was not restored")


def ctrl_z_ends_input_after_stop_and_continue(program):
    t = Terminal(program, ["tty"], UTF8)
    try:
        t.read_until(PROMPT_UTF8)
        t.type(b"x\n")
        t.read_until(b"78 \n")
        os.kill(t.proc.pid, signal.SIGSTOP)
        os.waitpid(t.proc.pid, os.WUNTRACED)
        # The shell takes the terminal back while the job is stopped.
        attrs = t.mode()
        attrs[6][termios.VSUSP] = CTRL_Z
        t.set_mode(attrs)
        os.kill(t.proc.pid, signal.SIGCONT)
        ctrl_z_ends_input_once_continued(t)
    finally:
        t.close()


def yen_sign(program):
    t = Terminal(program, ["yen"], UTF8)
    try:
        t.read_until("¥120 表\n".encode("utf-8"))
        t.type("¥5\n".encode("utf-8"))
        t.read_until("5C 35 ¥5\n".encode("utf-8"))
        t.type(CTRL_Z + b"\n")
        check(t.finish() == 0, "exit status")
    finally:
        t.close()


def piped_output_leaves_the_key_alone(program):
    # As in `program | less`: the pager puts back the mode it saved, after
    # the program has ended, so a key the program took would stay off.
    t = Terminal(program, ["piped"], UTF8, piped_output=True)
    try:
        t.type("あ\n".encode("utf-8"))
        # The line has been read, so any taking of the key is done by now.
        t.read_until("[あ]\n".encode("utf-8"))
        check(t.suspend_key() == CTRL_Z, "the suspend key was taken with output to a pipe")
        # The pager takes the terminal out of line mode: Ctrl+D is then a
        # byte the terminal passes on, and still ends the input.
        attrs = t.mode()
        attrs[3] &= ~(termios.ICANON | termios.ECHO)
        attrs[6][termios.VMIN] = 1
        attrs[6][termios.VTIME] = 0
        t.set_mode(attrs)
        t.type(b"7\n")
        t.read_until(b"[7]\n")
        t.type(CTRL_D)
        check(t.finish() == 0, "exit status")
        check(t.piped == "入力＞ 入力＞ 入力＞ end\r\n".encode("cp932"), "through the pipe: %r" % t.piped)
        check(t.suspend_key() == CTRL_Z, "the suspend key is off after the run")
    finally:
        t.close()


# A job-control shell that leaves the terminal as a stopped job left it (as
# dash does): it runs the program in a process group of its own, in the
# foreground, and goes on waiting while the program is stopped. The program's
# group is then not orphaned, so a stop signal stops it.
LEAVING_SHELL = """
import os, signal, sys
signal.signal(signal.SIGTTOU, signal.SIG_IGN)
pid = os.fork()
if pid == 0:
    os.setpgid(0, 0)
    os.tcsetpgrp(0, os.getpgrp())
    for sig in (signal.SIGTTOU, signal.SIGPIPE, signal.SIGXFSZ):
        signal.signal(sig, signal.SIG_DFL)
    os.execv(sys.argv[1], sys.argv[1:])
try:
    os.setpgid(pid, pid)
except OSError:
    pass
_, status = os.waitpid(pid, 0)
sys.exit(os.waitstatus_to_exitcode(status))
"""


def process_state(pid):
    with open("/proc/%d/stat" % pid) as f:
        return f.read().rsplit(")", 1)[1].split()[0]


def a_stop_signal_gives_the_key_back_first(program):
    t = Terminal(sys.executable, ["-c", LEAVING_SHELL, program, "tty"], UTF8)
    try:
        t.reading()
        job = os.tcgetpgrp(t.master)  # the foreground group of the terminal
        check(job != t.proc.pid, "the program does not run in a group of its own")
        os.killpg(job, signal.SIGTSTP)  # `kill -TSTP`: Ctrl+Z is input here
        t.wait_for(lambda: process_state(job) == "T", "the program to stop")
        check(t.suspend_key() == CTRL_Z, "the suspend key stayed off while stopped: %r" % t.suspend_key())
        os.killpg(job, signal.SIGCONT)
        ctrl_z_ends_input_once_continued(t)
    finally:
        t.close()


def a_line_cut_inside_a_character(program):
    # The terminal keeps 4,095 bytes of a line: x and 1,364 あ take 4,093 of
    # them, and the next あ is cut after two of its three bytes.
    t = Terminal(program, ["cut"], UTF8)
    try:
        t.reading()
        t.type(("x" + "あ" * 1400 + "\n").encode("utf-8"))
        check(t.finish() == 0, "exit status")
        check(b": 82 A0 3F\n" in lines(t.screen), "the line's last bytes: %r" % lines(t.screen)[-40:])
    finally:
        t.close()


def typed_name(program, typed, files):
    """Types a name for the program to write in a folder holding `files`;
    returns the exit status, the screen and what the folder holds after."""
    with tempfile.TemporaryDirectory() as work:
        for name, content in files.items():
            with open(os.path.join(work, name), "wb") as f:
                f.write(content)
        t = Terminal(program, ["ask"], UTF8, cwd=work)
        try:
            t.reading()
            t.type(typed)
            status = t.finish()
            after = {}
            for name in os.listdir(work):
                with open(os.path.join(work, name), "rb") as f:
                    after[name] = f.read()
            return status, lines(t.screen), after
        finally:
            t.close()


def typed_names_reach_no_other_file(program):
    # The code page has no overline: the name arrives with '?' and opens nothing.
    files = {"メモ~.txt": b"keep\r\n"}
    status, screen, after = typed_name(program, "メモ‾.txt\n".encode("utf-8"), files)
    check(status == 1 and b"open error" in screen, "an overline name was opened: %d %r" % (status, screen))
    check(after == files, "the folder holds %r" % after)
    # A character cut off by Ctrl+Z arrives as '?', as one cut by Enter does.
    status, screen, after = typed_name(program, "新".encode("utf-8") + b"\xe3\x81" + CTRL_Z + b"\n", {})
    check(status == 1 and b"open error" in screen, "a cut name was opened: %d %r" % (status, screen))
    check(after == {}, "the folder holds %r" % after)


def a_character_cut_by_the_end_key_as_a_byte(program):
    t = Terminal(program, ["tty"], UTF8)
    try:
        t.reading()
        # Out of line mode Ctrl+D is a byte, and ends the input as Ctrl+Z does.
        attrs = t.mode()
        attrs[3] &= ~termios.ICANON
        attrs[6][termios.VMIN] = 1
        attrs[6][termios.VTIME] = 0
        t.set_mode(attrs)
        t.type("新".encode("utf-8") + b"\xe3\x81" + CTRL_D)
        check(t.finish() == 0, "exit status")
        check(b"90 56 3F \n" in lines(t.screen), "the cut character: %r" % lines(t.screen)[-80:])
    finally:
        t.close()


CHECKS = [
    ("typed UTF-8 arrives as code page 932, output shown as UTF-8, Ctrl+Z Enter ends input",
     typed_text_and_shown_text),
    ("Ctrl+D ends input", end_of_input_with_ctrl_d),
    ("outside a UTF-8 locale bytes pass unchanged", other_locales_pass_bytes),
    ("exit restores the terminal", exit_restores_the_terminal),
    ("Ctrl+C restores the terminal", ctrl_c_restores_the_terminal),
    ("a crash restores the terminal", crash_restores_the_terminal),
    ("a stack overflow restores the terminal", lambda program: crash_restores_the_terminal(program, "overflow")),
    ("a long line is taken whole in a UTF-8 locale", lambda program: long_line_is_taken_whole(program, UTF8)),
    ("a long line is taken whole in another locale",
     lambda program: long_line_is_taken_whole(program, {"LC_ALL": "C"})),
    ("changes another process makes to the mode survive the end", others_changes_survive),
    ("a program that never reads the terminal leaves it alone", a_program_that_never_reads_leaves_the_terminal),
    ("Ctrl+Z ends input after a stop and continue", ctrl_z_ends_input_after_stop_and_continue),
    ("a lone 0x5C shows as a yen sign, a typed yen sign is 0x5C", yen_sign),
    ("with output to a pipe the suspend key is left alone", piped_output_leaves_the_key_alone),
    ("a stop signal gives the suspend key back before the stop", a_stop_signal_gives_the_key_back_first),
    ("a character cut off at the end of a long line arrives as '?'", a_line_cut_inside_a_character),
    ("a typed overline, or a character cut by Ctrl+Z, names no file", typed_names_reach_no_other_file),
    ("a character cut by the end key out of line mode arrives as '?'", a_character_cut_by_the_end_key_as_a_byte),
]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    program = sys.argv[1]
    failed = 0
    for name, run in CHECKS:
        try:
            run(program)
            print("ok   %s" % name)
        except AssertionError as e:
            failed += 1
            print("FAIL %s\n  %s" % (name, str(e).replace("\n", "\n  ")))
    print("%d passed, %d failed" % (len(CHECKS) - failed, failed))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
