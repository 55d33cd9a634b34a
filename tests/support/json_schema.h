// Checks the data files a run writes against their published schema with a real validator.
#pragma once

#include <string>
#include <vector>

/// The errors of the JSON `files` against doc/chart-day.schema.json, one line each naming the
/// file and the place in it, found by python3-jsonschema's Draft 2020-12 validator after it
/// has checked the schema itself; "" when every file is valid. A validator that did not get
/// through every file is an error too.
std::string chart_day_schema_errors(const std::vector<std::string>& files);

/// The errors of the JSON `files` against doc/month.schema.json, as `chart_day_schema_errors`
/// gives them.
std::string month_schema_errors(const std::vector<std::string>& files);

/// The same against doc/run-status.schema.json, the schema of the status files.
std::string run_status_schema_errors(const std::vector<std::string>& files);

/// The data files in `folder` and its subfolders, sorted: the files whose names end in ".json"
/// but the status files, "status.json", which have a schema of their own.
std::vector<std::string> json_files_in(const std::string& folder);
