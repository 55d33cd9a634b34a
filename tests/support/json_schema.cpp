// Checks the data files a run writes against their published schema with a real validator.
#include "tests/support/json_schema.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "testsupport/temp_dir.h"

namespace {

// The file names come in a file of their own, each ended by a NUL, so that any byte a
// station folder's name holds reaches the validator unchanged.
constexpr const char* kValidator = R"(import json, sys
from jsonschema import Draft202012Validator
with open(sys.argv[1], encoding="utf-8") as f:
    schema = json.load(f)
Draft202012Validator.check_schema(schema)
validator = Draft202012Validator(schema)
with open(sys.argv[2], "rb") as f:
    names = [name for name in f.read().split(b"\0") if name]
for name in names:
    with open(name, encoding="utf-8") as f:
        document = json.load(f)
    for error in validator.iter_errors(document):
        place = "/".join(str(step) for step in error.absolute_path)
        print(f"{name.decode(errors='replace')}: /{place}: {error.message}")
print(f"checked {len(names)}")
)";

// Writes the validator script and a NUL-ended list of the file names into a fresh temporary
// folder, runs python3 on them with the schema's path, and returns the output less its closing
// count.
std::string schema_errors(const std::string& schema, const std::vector<std::string>& files) {
  TempDir dir;
  dir.write("validator.py", kValidator);
  std::string names;
  for (const std::string& file : files) names += file + '\0';
  dir.write("names", names);
  // Python's errors go into the verdict too, so a traceback shows up in the message returned on
  // failure.
  const std::string command = "python3 '" + (dir / "validator.py") + "' '" + schema + "' '" +
                              (dir / "names") + "' >'" + (dir / "verdict") + "' 2>&1";
  const int raw = std::system(command.c_str());
  std::string verdict = dir.read("verdict");
  // The script's last line counts the names it read; with three files it is "checked 3\n", and the
  // output must end with exactly that.
  const std::string finished = "checked " + std::to_string(files.size()) + "\n";
  // A crash part-way, a failed exit, or a count that differs from `files.size()` (such as an empty
  // name the script drops) fails this test.
  const bool all_checked =
      WIFEXITED(raw) && WEXITSTATUS(raw) == 0 && verdict.size() >= finished.size() &&
      verdict.compare(verdict.size() - finished.size(), finished.size(), finished) == 0;
  if (!all_checked) return "the validator did not check every file:\n" + verdict;
  // With the count cut off, only error lines remain, so a run with no errors returns "".
  verdict.resize(verdict.size() - finished.size());
  return verdict;
}

}  // namespace

std::string chart_day_schema_errors(const std::vector<std::string>& files) {
  return schema_errors(KURVO_CHART_DAY_SCHEMA, files);
}

std::string month_schema_errors(const std::vector<std::string>& files) {
  return schema_errors(KURVO_MONTH_SCHEMA, files);
}

std::string run_status_schema_errors(const std::vector<std::string>& files) {
  return schema_errors(KURVO_RUN_STATUS_SCHEMA, files);
}

std::vector<std::string> json_files_in(const std::string& folder) {
  std::vector<std::string> found;
  // The walk goes into every subfolder, and a file named status.json is left out at any depth.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json" &&
        entry.path().filename() != "status.json") {
      found.push_back(entry.path().string());
    }
  }
  // Sorting makes the order independent of the directory walk, so the messages come out in the
  // same order on each run.
  std::sort(found.begin(), found.end());
  return found;
}
