// Standard output flushed at the end of the process, a lost write reported.
#include "platform/standard_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

void buffer_standard_output() {
  if (isatty(STDOUT_FILENO) == 1) return;
  static char buffer[64 * 1024];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
}

// A failed write empties the stream's buffer, so the final flush fails only when something
// was written after the first failure; errno then names the cause, and otherwise the cause
// is no longer known.
bool flush_standard_output(std::string* err) {
  errno = 0;
  std::cout.flush();
  std::fflush(stdout);
  if (std::cout.good() && std::ferror(stdout) == 0) return true;
  *err = errno != 0 ? std::strerror(errno) : "write error";
  return false;
}
