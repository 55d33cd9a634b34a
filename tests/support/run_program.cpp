// Runs the built program as a separate process, the way cron runs it.
#include "tests/support/run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

Outcome run_program(const TempDir& folder, const std::string& arguments) {
  return run_program(folder.path(), arguments);
}

Outcome run_program(const std::string& folder, const std::string& arguments,
                    const std::string& runner) {
  TempDir streams;
  // The folder and the executable are single-quoted, but `arguments` is not, so the shell splits
  // it into words. `timeout` ends a run after 120 seconds with status 124. The output and error
  // streams go to files in a temporary folder of their own, and input comes from /dev/null.
  const std::string command = "cd '" + folder + "' && timeout 120 " + runner +
                              " '" KURVO_EXECUTABLE "' " + arguments + " >'" + (streams / "out") +
                              "' 2>'" + (streams / "err") + "' </dev/null";
  // `std::system` returns the shell's wait status, so a program ended by signal n shows up as the
  // shell's exit status 128 + n. Only a shell that did not exit normally gives -1.
  const int raw = std::system(command.c_str());
  // The files are read only after `std::system` has returned, when the shell has finished writing
  // them.
  const auto read = [&](const std::string& name) {
    std::ifstream file(streams / name);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
  };
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read("out"), read("err")};
}

// The sanitizers' runtime must come first among the libraries, which the preloaded one is
// not; it is told not to mind.
std::string at_time(const std::string& utc, int step_seconds) {
  // Any options the test itself was given are kept in front of the added one.
  std::string sanitizer_options = "verify_asan_link_order=0";
  if (const char* options = std::getenv("ASAN_OPTIONS")) {
    sanitizer_options = std::string(options) + ":" + sanitizer_options;
  }
  // With a step of 5, the format is "@" + utc + " i5": the clock starts at `utc` and moves 5
  // seconds on at each reading. Without a step, the bare time keeps the clock fixed.
  const std::string time =
      step_seconds != 0 ? "@" + utc + " i" + std::to_string(step_seconds) : utc;
  // The monotonic clock is left real, so only wall-clock readings are faked.
  return "env TZ=UTC FAKETIME_DONT_FAKE_MONOTONIC=1 ASAN_OPTIONS='" + sanitizer_options +
         "' faketime -f '" + time + "'";
}

namespace {

int status_of(int raw) {
  // Reports death by signal as 128 + n, the same convention `run_program` gets from the shell.
  if (WIFSIGNALED(raw)) return 128 + WTERMSIG(raw);
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

}  // namespace

StartedProgram::StartedProgram(const TempDir& folder, const std::vector<std::string>& arguments,
                               int err) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child changes into `folder` before it execs, so the test's own working directory is
  // untouched.
  posix_spawn_file_actions_addchdir_np(&actions, folder.path().c_str());
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  if (err >= 0) {
    // The caller's descriptor becomes the child's standard error; the caller still owns `err` and
    // closes it itself.
    posix_spawn_file_actions_adddup2(&actions, err, 2);
  } else {
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  }
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  // Ignored signals and a blocked mask carry across exec, so these four are reset to their
  // defaults and the mask is emptied. The flags set below make both attributes take effect.
  for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGPIPE}) sigaddset(&defaults, signal);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  std::vector<std::string> words = {KURVO_EXECUTABLE};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // `argv` points into `words`, which is not resized after this, so the pointers stay valid until
  // `posix_spawn` has copied them.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  if (::posix_spawn(&pid_, KURVO_EXECUTABLE, &actions, &attributes, argv.data(), environ) != 0) {
    // With `pid_` at -1, `Running` returns false, `Wait` returns -1 and the destructor does
    // nothing.
    pid_ = -1;
  }
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
}

StartedProgram::~StartedProgram() {
  // Only a child not yet reaped is killed, and it is then reaped so that no zombie is left.
  if (pid_ > 0 && status_ < 0) {
    ::kill(pid_, SIGKILL);
    Wait();
  }
}

void StartedProgram::Signal(int signal) const { ::kill(pid_, signal); }

bool StartedProgram::Running() {
  if (pid_ <= 0 || status_ >= 0) return false;
  int raw = 0;
  // `WNOHANG` returns 0 while the child runs; any result other than `pid_` counts as still
  // running.
  if (::waitpid(pid_, &raw, WNOHANG) != pid_) return true;
  status_ = status_of(raw);
  return false;
}

int StartedProgram::Wait() {
  // The first reaped status is cached, because a reaped child cannot be waited for again.
  if (pid_ <= 0 || status_ >= 0) return status_;
  int raw = 0;
  // Waits again when a signal interrupts `waitpid`.
  while (::waitpid(pid_, &raw, 0) < 0 && errno == EINTR) {
  }
  status_ = status_of(raw);
  return status_;
}
