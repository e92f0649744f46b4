#!/usr/bin/env python3
"""Runs one program's table of cases through its real binary.

    run_cases.py PROGRAM CASES.py

CASES.py defines CASES, a list of dicts (the helper `case(...)` builds one).
It may import the helpers kept in tests/cases (target_rand: the target's rand).
Each case runs the program once, in a fresh empty working directory:

  name      what the case shows (for the report)
  args      command-line arguments (str is encoded as code page 932)
  stdin     what is typed (str is encoded as code page 932, nothing else
            changed; bytes are sent exactly). Default: nothing.
  stdout    what the program must write. A str is text as a text-mode stream
            writes it: code page 932 with every "\n" as CR LF. Bytes are exact.
  stdout_regex  instead of stdout, for output that depends on the run: a
            regular expression that the whole output must match, once its
            CR LF pairs are read back as "\n" (every "\n" must have its CR).
  check     a function given the output text (decoded from code page 932,
            CR LF read back as "\n") that returns None when it is right or a
            message saying what is wrong: for what only a computation can
            check, e.g. the distances between printed addresses.
  stderr    like stdout, for standard error (default: nothing at all).
  merged    True: standard error goes to the same file as standard output,
            and `stdout` is what that file must hold.
  stdout_to a path that standard output is opened on for writing instead of
            a pipe (e.g. "/dev/full", where every write fails); `stdout`
            and `stdout_regex` are then not checked.
  broken_pipe  True: standard output is a pipe whose reader has already
            gone, and SIGPIPE is ignored (as a shell's `trap '' PIPE` leaves
            it), so that each write fails with EPIPE.
  status    the exit status (default 0).
  files     files to create first: name -> content (str is encoded as code
            page 932, nothing else changed; bytes are exact). A str name is
            the host's UTF-8 spelling; a bytes name is exact. Directories
            in a name are made.
  dirs      empty directories to create first (before `files`); names as
            for `files`.
  links     symbolic links to create after `files`: name -> target, the
            target as the link holds it (relative to the link's directory).
  hardlinks hard links to create after `files`: name -> existing file.
  expect_files  files the program must leave: name -> content (str as for
            stdout, bytes exact). Names as for `files`.
  absent_files  names that must not exist afterwards.
  env       extra environment variables.
  copy_to   a path in the working directory (directories are made) where a
            copy of the program is put and run, e.g. to see a long path.
  timeout   seconds before the case counts as a hang (default 10).
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile


def case(**fields):
    return fields


def text_bytes(value):
    """A text as a text-mode stream writes it."""
    if isinstance(value, bytes):
        return value
    return value.replace("\n", "\r\n").encode("cp932")


def input_bytes(value):
    if isinstance(value, bytes):
        return value
    return value.encode("cp932")


def show(data, start, length=40):
    chunk = data[max(0, start - 20):start + length]
    text = chunk.decode("cp932", errors="backslashreplace")
    return "%s\n      text: %r" % (chunk.hex(" "), text)


def compare(label, expected, actual):
    if expected == actual:
        return None
    n = 0
    while n < min(len(expected), len(actual)) and expected[n] == actual[n]:
        n += 1
    return ("%s differs at byte %d (expected %d bytes, got %d)\n"
            "  expected: %s\n  actual:   %s" % (label, n, len(expected), len(actual),
                                                show(expected, n), show(actual, n)))


def decode_text(actual):
    """The output as text, or (None, problem)."""
    try:
        text = actual.decode("cp932")
    except UnicodeDecodeError as e:
        return None, "stdout is not code page 932 text: %s" % e
    if re.search(r"(?<!\r)\n", text):
        return None, "stdout has a newline without its CR:\n  %r" % text
    return text.replace("\r\n", "\n"), None


def check_regex(pattern, actual):
    text, problem = decode_text(actual)
    if problem:
        return problem
    if re.fullmatch(pattern, text, re.S) is None:
        return "stdout does not match %r\n  actual: %r" % (pattern, text)
    return None


def in_dir(work, name):
    """A file's path in the working directory; a bytes name is exact."""
    return os.path.join(os.fsencode(work), name) if isinstance(name, bytes) else os.path.join(work, name)


def output_target(c):
    """What standard output is given: a pipe to read back, or a file or a
    broken pipe, and what must be done in the child before it starts."""
    if "stdout_to" in c:
        return open(c["stdout_to"], "wb"), None
    if c.get("broken_pipe"):
        reader, writer = os.pipe()
        os.close(reader)
        return os.fdopen(writer, "wb"), lambda: signal.signal(signal.SIGPIPE, signal.SIG_IGN)
    return subprocess.PIPE, None


def run_case(program, c):
    problems = []
    with tempfile.TemporaryDirectory() as work:
        for name in c.get("dirs", []):
            os.makedirs(in_dir(work, name))
        for name, content in c.get("files", {}).items():
            path = in_dir(work, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(input_bytes(content))
        for name, target in c.get("links", {}).items():
            os.symlink(target, os.path.join(work, name))
        for name, existing in c.get("hardlinks", {}).items():
            os.link(os.path.join(work, existing), os.path.join(work, name))
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LC_ALL": "C", "TZ": "UTC"}
        for key in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if key in os.environ:
                env[key] = os.environ[key]
        env.update(c.get("env", {}))
        args = [a if isinstance(a, bytes) else a.encode("cp932") for a in c.get("args", [])]
        merged = c.get("merged", False)
        if "copy_to" in c:
            copy = os.path.join(work, c["copy_to"])
            os.makedirs(os.path.dirname(copy), exist_ok=True)
            program = shutil.copy2(program, copy)
        out, before = output_target(c)
        try:
            proc = subprocess.run([program] + args, input=input_bytes(c.get("stdin", b"")),
                                  stdout=out,
                                  stderr=subprocess.STDOUT if merged else subprocess.PIPE,
                                  cwd=work, env=env, timeout=c.get("timeout", 10), preexec_fn=before)
        except subprocess.TimeoutExpired:
            return ["did not end within %s seconds (a hang?)" % c.get("timeout", 10)]
        finally:
            if out is not subprocess.PIPE:
                out.close()
        piped = out is subprocess.PIPE
        if piped and "stdout_regex" in c:
            p = check_regex(c["stdout_regex"], proc.stdout)
            if p:
                problems.append(p)
        elif piped and "stdout" in c:
            p = compare("stdout", text_bytes(c["stdout"]), proc.stdout)
            if p:
                problems.append(p)
        if piped and "check" in c:
            text, p = decode_text(proc.stdout)
            if not p:
                p = c["check"](text)
            if p:
                problems.append("check: " + p)
        if not merged:
            p = compare("stderr", text_bytes(c.get("stderr", b"")), proc.stderr)
            if p:
                problems.append(p)
        status = c.get("status", 0)
        if proc.returncode != status:
            problems.append("exit status %d, expected %d" % (proc.returncode, status))
        for name, content in c.get("expect_files", {}).items():
            path = in_dir(work, name)
            if not os.path.exists(path):
                problems.append("file %r was not written" % name)
                continue
            with open(path, "rb") as f:
                p = compare("file %r" % name, text_bytes(content), f.read())
            if p:
                problems.append(p)
        for name in c.get("absent_files", []):
            if os.path.exists(in_dir(work, name)):
                problems.append("file %r exists but should not" % name)
    return problems


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    # helpers that several tables share (target_rand) live beside the tables
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "cases"))
    program, cases_file = sys.argv[1], sys.argv[2]
    scope = {"case": case, "__file__": cases_file}
    with open(cases_file, encoding="utf-8") as f:
        exec(compile(f.read(), cases_file, "exec"), scope)
    cases = scope["CASES"]
    failed = 0
    for i, c in enumerate(cases):
        label = c.get("name", "case %d" % (i + 1))
        problems = run_case(program, c)
        if problems:
            failed += 1
            print("FAIL %s: %s" % (os.path.basename(program), label))
            for p in problems:
                print("  " + p.replace("\n", "\n  "))
        else:
            print("ok   %s: %s" % (os.path.basename(program), label))
    print("%d passed, %d failed" % (len(cases) - failed, failed))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
