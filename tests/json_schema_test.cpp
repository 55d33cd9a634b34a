// The data files' published schema, held by a real validator against the documents written.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "output/json_export.h"
#include "output/summary.h"
#include "tests/support/json_schema.h"
#include "tests/support/needed_program.h"
#include "testsupport/day_builder.h"
#include "testsupport/temp_dir.h"

namespace {

using Json = nlohmann::ordered_json;

// The schema published with the program describes every document it writes, down to the
// edges of what a field can give, and a validator holds it to that: a document that says
// something else, or a reader's misreading of "N/A", does not pass.
TEST(JsonDocument, MatchesItsPublishedSchema) {
  KURVO_NEEDS_PROGRAM("jsonschema");
  DayData full = sample_day();
  full.measurements = {value_at(0, 15, 268), no_value_at(0, 20),   not_available_at(0, 40),
                       value_at(1, 0, -999), value_at(2, 0, 9999), value_at(3, 0, 2.5f)};
  (*full.valori_previsione)[0] = -99;
  (*full.valori_previsione)[23] = 999;
  DayData lacking = sample_day();
  lacking.famiglia_stazione = 0;
  lacking.valori_previsione.reset();
  lacking.measurements.clear();
  DayData odd_station = sample_day();
  odd_station.station_name = "Rome \"A\\B\"\t\x1b[31m \xff\xfe end";

  TempDir folder;
  std::vector<std::string> written;
  for (const DayData* day : {&full, &lacking, &odd_station}) {
    written.push_back(folder / ("day" + std::to_string(written.size()) + ".json"));
    folder.write(written.back().substr(folder.path().size() + 1),
                 json_document(*day, day_facts(*day)));
  }
  EXPECT_EQ(chart_day_schema_errors(written), "");

  Json wrong = Json::parse(json_document(full, day_facts(full)));
  wrong["measurements"][2]["status"] = "n/a";
  wrong.erase("time_scale");
  folder.write("wrong.json", wrong.dump());
  const std::string errors = chart_day_schema_errors({folder / "wrong.json"});
  EXPECT_NE(errors.find("wrong.json: /: 'time_scale' is a required property"), std::string::npos)
      << errors;
  EXPECT_NE(errors.find("wrong.json: /measurements/2: "), std::string::npos) << errors;
}

}  // namespace
