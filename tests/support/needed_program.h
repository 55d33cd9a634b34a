// Tells whether an outside program a test runs is there, and what to install when it is not.
#pragma once

#include <string>

/// Why `program` cannot run here: "" when it can, else a line naming it and the Debian
/// package that provides it. Knows the programs these tests run: chromium, curl, faketime,
/// nginx, prometheus-node-exporter, promtool, rsvg-convert, xmllint, "jsonschema" (the
/// validator module of python3) and "axe-core" (the accessibility checker the browser runs,
/// from npm).
std::string missing_program(const std::string& program);

/// Whether the tests run in continuous integration (CI=true), where every program is needed.
bool in_continuous_integration();

/// Stops the test when `program` is missing: a failure in continuous integration, where a
/// test left out would pass unseen, a skip naming the program and its package elsewhere.
#define KURVO_NEEDS_PROGRAM(program)                                                          \
  do {                                                                                        \
    if (const std::string kurvo_missing = missing_program(program); !kurvo_missing.empty()) { \
      if (in_continuous_integration()) FAIL() << kurvo_missing;                               \
      GTEST_SKIP() << kurvo_missing;                                                          \
    }                                                                                         \
  } while (false)
