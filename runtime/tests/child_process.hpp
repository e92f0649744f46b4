// Runs part of a test in a child process, for what only a process of its own
// shows: its exit, and the standard streams on a pipe.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "../include/crt/stdlib.hpp"

namespace child_process {

struct Result {
  std::string output;  // what standard output and standard error wrote
  int status;          // the exit status, or -1 when the child did not exit
};

// Runs `body` in a child whose standard output and standard error both go
// to one pipe; the child then ends as the runtime's exit(0) ends a program.
template <class Body>
Result run(Body body) {
  Result r{"", -1};
  int fds[2];
  if (::pipe(fds) != 0) {
    ADD_FAILURE() << "no pipe";
    return r;
  }
  // What the test's own output has pending must not go out a second time,
  // from the child, at its exit.
  std::fflush(stdout);
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    ::dup2(fds[1], 1);
    ::dup2(fds[1], 2);
    ::close(fds[1]);
    body();
    crt::exit(0);
  }
  ::close(fds[1]);
  char buf[4096];
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) r.output.append(buf, static_cast<std::size_t>(n));
  ::close(fds[0]);
  int wstatus = 0;
  ::waitpid(pid, &wstatus, 0);
  if (WIFEXITED(wstatus)) r.status = WEXITSTATUS(wstatus);
  return r;
}

}  // namespace child_process
