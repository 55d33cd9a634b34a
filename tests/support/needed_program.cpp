// Tells whether an outside program a test runs is there, and what to install when it is not.
#include "tests/support/needed_program.h"

#include <sys/wait.h>

#include <cstdlib>
#include <string_view>

namespace {

struct Program {
  std::string_view name;
  std::string_view package;
  std::string_view probe;        // a shell command that succeeds when the program can run
  std::string_view remedy = "";  // what to do where it is not a Debian package's program
};

constexpr Program kPrograms[] = {
    {"chromium", "chromium", "command -v chromium"},
    {"curl", "curl", "command -v curl"},
    {"faketime", "faketime", "command -v faketime"},
    {"nginx", "nginx", "command -v nginx"},
    {"prometheus-node-exporter", "prometheus-node-exporter", "command -v prometheus-node-exporter"},
    {"promtool", "prometheus", "command -v promtool"},
    {"rsvg-convert", "librsvg2-bin", "command -v rsvg-convert"},
    {"systemd-escape", "systemd", "command -v systemd-escape"},
    {"xmllint", "libxml2-utils", "command -v xmllint"},
    {"jsonschema", "python3-jsonschema", "python3 -c 'import jsonschema'"},
    {"axe-core", "axe-core", "test -r '" KURVO_AXE_CORE "'",
     "run scripts/test, which installs it with npm ci in tests/browser"},
};

bool succeeds(std::string_view probe) {
  const std::string command = "(" + std::string(probe) + ") >/dev/null 2>&1";
  const int raw = std::system(command.c_str());
  return WIFEXITED(raw) && WEXITSTATUS(raw) == 0;
}

}  // namespace

std::string missing_program(const std::string& program) {
  for (const Program& known : kPrograms) {
    if (known.name != program) continue;
    if (succeeds(known.probe)) return "";
    return program + " is missing: install the Debian package " + std::string(known.package);
  }
  return program + " is not a program these tests know";
}

bool in_continuous_integration() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && std::string_view(ci) == "true";
}
