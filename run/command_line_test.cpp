/*
 * Tests parse_date on good and bad texts, then drives parse_command_line through `parse`, which
 * supplies the program name and captures what goes to standard output and to diagnostics. Each
 * test then checks the parsed fields and that nothing unexpected was printed: defaults with no
 * arguments, long options in any order and abbreviated, the two dates of --archive, the optional
 * months of --month, and --help or --version ending the parse at once.
 */
#include "run/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <vector>

#include "platform/dates.h"
#include "testsupport/captured_diagnostics.h"

namespace {

using namespace std::chrono;

// Names of the rule sets the date tests probe: a leap day only in a leap year (2012 yes, 2009 no),
// two-digit month and day, nothing after the day, years from 1900 to 9999, and a sign in place of
// a digit refused.
TEST(CommandLine, DatesAreRealDaysWrittenYearMonthDay) {
  struct Case {
    std::string text;
    std::optional<year_month_day> expected;
  };
  const Case cases[] = {
      {"2009-07-17", 2009y / July / 17},     {"2012-02-29", 2012y / February / 29},
      {"1900-01-01", 1900y / January / 1},   {"2009-02-29", std::nullopt},
      {"2009-13-01", std::nullopt},          {"2009-7-17", std::nullopt},
      {"17/07/2009", std::nullopt},          {"2009-07-17x", std::nullopt},
      {"1899-12-31", std::nullopt},          {"", std::nullopt},
      {"9999-12-31", 9999y / December / 31}, {"+999-12-31", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_date(c.text), c.expected) << c.text;
}

struct Parsed {
  CommandLine command_line;
  std::string out, err;
};

// The arguments are taken by value, so the program name can be put in front as argv[0] and each
// test lists only its options.
Parsed parse(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "kurvo_M3000F2");
  std::ostringstream out;
  CapturedDiagnostics err;
  // Both text fields start empty in the aggregate and are filled only after parse_command_line has
  // returned and written everything.
  Parsed parsed{
      parse_command_line(static_cast<int>(arguments.size()), arguments.data(), out, err), {}, {}};
  parsed.out = out.str();
  parsed.err = err.str();
  return parsed;
}

TEST(CommandLine, NoArgumentsMeansTodayAndAPlainRun) {
  const Parsed parsed = parse({});
  const CommandLine& c = parsed.command_line;
  EXPECT_FALSE(c.date);
  EXPECT_FALSE(c.archive);
  EXPECT_FALSE(c.check || c.json || c.svg || c.page);
  EXPECT_FALSE(c.metrics_file);
  EXPECT_FALSE(c.exit_status);
  EXPECT_EQ(parsed.out + parsed.err, "");
}

// "--chec" and "--pa" are abbreviations of --check and --page, and --metrics takes its file as the
// next argument; every field must come out set whatever the order.
TEST(CommandLine, EveryOptionSetsItsFieldInAnyOrderAndAbbreviated) {
  const Parsed parsed =
      parse({"--svg", "--metrics", "m.prom", "--chec", "--date=2009-07-17", "--json", "--pa"});
  const CommandLine& c = parsed.command_line;
  EXPECT_FALSE(c.exit_status) << parsed.err;
  EXPECT_EQ(c.date, 2009y / July / 17);
  EXPECT_TRUE(c.check && c.json && c.svg && c.page);
  EXPECT_EQ(c.metrics_file, "m.prom");
  EXPECT_FALSE(c.archive);
}

TEST(CommandLine, ArchiveTakesTwoDatesFromTheCommandLineAndCheckAcceptsThem) {
  // The same range three ways: two separate arguments, the first date joined with "=" and the
  // second separate, and an abbreviated option; the range crosses a year end.
  for (const auto& arguments :
       std::vector<std::vector<const char*>>{{"--archive", "2008-12-30", "2009-01-02", "--check"},
                                             {"--check", "--archive=2008-12-30", "2009-01-02"},
                                             {"--arch", "2008-12-30", "2009-01-02", "--check"}}) {
    const Parsed parsed = parse(arguments);
    const CommandLine& c = parsed.command_line;
    EXPECT_FALSE(c.exit_status) << parsed.err;
    ASSERT_TRUE(c.archive) << arguments[0];
    EXPECT_EQ(c.archive->from, 2008y / December / 30);
    EXPECT_EQ(c.archive->to, 2009y / January / 2);
    EXPECT_TRUE(c.check);
    EXPECT_FALSE(c.date);
  }
  // A range of one day, with from equal to to, is accepted.
  const Parsed one_day = parse({"--archive", "2009-07-17", "2009-07-17"});
  ASSERT_TRUE(one_day.command_line.archive);
  EXPECT_EQ(one_day.command_line.archive->from, one_day.command_line.archive->to);
}

TEST(CommandLine, MonthTakesNoneOneOrTwoMonthsBeforeOtherOptions) {
  struct Row {
    std::vector<const char*> arguments;
    std::optional<MonthRange> months;
  };
  // Rows with "--metrics -" show that an option after --month is not read as a month, and that "-"
  // is taken as a file name; the last row spans the whole range of years a month may have.
  const Row rows[] = {
      {{"--month"}, std::nullopt},
      {{"--month", "--metrics", "-"}, std::nullopt},
      {{"--mon", "2009-07"}, MonthRange{2009y / July, 2009y / July}},
      {{"--month", "2008-11", "2009-02", "--metrics", "-"},
       MonthRange{2008y / November, 2009y / February}},
      {{"--month", "1900-01", "9999-12"}, MonthRange{1900y / January, 9999y / December}},
  };
  for (const Row& row : rows) {
    const Parsed parsed = parse(row.arguments);
    const CommandLine& c = parsed.command_line;
    EXPECT_FALSE(c.exit_status) << parsed.err;
    EXPECT_TRUE(c.month);
    // ASSERT ends the test on a mismatch, so the dereferences below only happen when both sides
    // hold months; the argument count tells which row failed.
    ASSERT_EQ(c.months.has_value(), row.months.has_value()) << row.arguments.size();
    if (row.months) {
      EXPECT_EQ(c.months->from, row.months->from);
      EXPECT_EQ(c.months->to, row.months->to);
    }
  }
}

TEST(CommandLine, HelpOrVersionEndsAtOnceWithoutLookingFurther) {
  // --help comes before an unknown option, yet the status is 0 and nothing goes to diagnostics, so
  // the parse stops before reading --frobnicate.
  const Parsed help = parse({"--help", "--frobnicate"});
  EXPECT_EQ(help.command_line.exit_status, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: kurvo_M3000F2 [OPTION]...\n"));
  EXPECT_EQ(help.err, "");
  // "--vers" abbreviates --version; KURVO_VERSION is joined to the literal, so the line is the
  // program name, a space and the version.
  const Parsed version = parse({"--vers"});
  EXPECT_EQ(version.command_line.exit_status, 0);
  EXPECT_TRUE(version.out.starts_with("kurvo_M3000F2 " KURVO_VERSION "\n")) << version.out;
}

}  // namespace
