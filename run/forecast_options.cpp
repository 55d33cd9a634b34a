// The options of --make-forecast on the command line.
#include "run/forecast_options.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// Looks `id` up in kForecastOptions and prefixes its long name, e.g. kR12 gives "--r12"; an id not
// in the table gives "".
std::string name_of(int id) {
  for (const option& known : kForecastOptions) {
    if (known.val == id) return std::string("--") + known.name;
  }
  return "";
}

// YYYY-MM, a month whose days a chart can show.
std::optional<std::chrono::year_month> parse_month(std::string_view text) {
  int year = 0;
  unsigned month = 0;
  // Only the exact shape YYYY-MM, e.g. "2009-07", splits into "2009" and "07"; any other length or
  // separator is refused before any number is read.
  if (text.size() != 7 || text[4] != '-') return std::nullopt;
  const auto digits = [](std::string_view part, auto* number) {
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), *number);
    // from_chars alone would read a leading minus, as in "-999-07"; the check that every character
    // is a digit refuses it, and the end check refuses anything after the number.
    return part.find_first_not_of("0123456789") == part.npos && error == std::errc() &&
           end == part.data() + part.size();
  };
  if (!digits(text.substr(0, 4), &year) || !digits(text.substr(5), &month)) return std::nullopt;
  // Four digits cap the year at 9999, so only the lower bound and the month range need checking.
  if (year < 1900 || month < 1 || month > 12) return std::nullopt;
  return std::chrono::year{year} / std::chrono::month{month};
}

// A decimal number, nothing before or after it; no infinity and no NaN.
std::optional<double> parse_number(std::string_view text) {
  double number = 0;
  // The fixed format reads no exponent, so "1e3" stops at the 'e' and fails the end check; an
  // out-of-range value sets an error and is refused too.
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed);
  // from_chars can still read infinity or NaN, hence the isfinite test.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
      !std::isfinite(number)) {
    return std::nullopt;
  }
  return number;
}

// The range each number must lie in, as the usage error says it. A latitude of ±90° has no
// positive cosine, which the modified dip divides by.
struct NumberRange {
  double lowest;
  double highest;
  bool ends_included;
  const char* expected;
};

// The default entry serves kDip and any other id; the r12 upper bound is infinite, so any finite
// number from 0 up passes.
NumberRange range_of(int id) {
  switch (id) {
    case kR12:
      return {0, HUGE_VAL, true, "a sunspot number, 0 or more"};
    case kLatitude:
      return {-90, 90, false, "degrees north, above -90 and below 90"};
    case kLongitude:
      return {-180, 180, true, "degrees east, -180 to 180"};
    default:
      return {-90, 90, true, "degrees, -90 to 90"};
  }
}

bool read_number(int id, const char* text, std::optional<double>* number, std::string* problem) {
  const NumberRange range = range_of(id);
  const std::optional<double> parsed = parse_number(text);
  // With the ends excluded, "--lat 90" is refused while "--lon 180" is accepted.
  const bool inside =
      parsed && (range.ends_included ? *parsed >= range.lowest && *parsed <= range.highest
                                     : *parsed > range.lowest && *parsed < range.highest);
  if (!inside) {
    *problem = "invalid number '" + std::string(text) + "' for " + name_of(id) + " (expected " +
               range.expected + ")";
    return false;
  }
  *number = parsed;
  return true;
}

}  // namespace

// Relies on the ids of ForecastOptionId running without gaps from kMakeForecast to kDip.
bool is_forecast_option(int id) { return id >= kMakeForecast && id <= kDip; }

bool read_forecast_option(int id, const char* text, ForecastOptions* given, std::string* problem) {
  switch (id) {
    case kMakeForecast:
      // Next month is told from the clock when the run is made; until then any month stands.
      given->next_if_missing = std::string_view(text) == kNextIfMissing;
      // next-if-missing stores 1900-01 only so that `month` holds a value and the checks in
      // forecast_request pass.
      given->month = given->next_if_missing ? std::chrono::year{1900} / 1 : parse_month(text);
      if (!given->month) {
        *problem = "invalid month '" + std::string(text) + "' for --make-forecast (expected " +
                   "YYYY-MM, from 1900-01 on, or " + kNextIfMissing + ")";
      }
      return given->month.has_value();
    case kFrom:
      // Only the exact words are accepted; arguments are not abbreviated.
      if (std::string_view(text) == "median" || std::string_view(text) == "maps") {
        given->source =
            std::string_view(text) == "median" ? ForecastSource::median : ForecastSource::maps;
        return true;
      }
      *problem =
          "invalid source '" + std::string(text) + "' for --from (expected 'median' or 'maps')";
      return false;
    case kCoefficients:
      // An empty argument, as in "--coefficients=", is refused here.
      if (*text == '\0') {
        *problem = "option '--coefficients' requires a folder name";
        return false;
      }
      given->coefficients = text;
      return true;
    case kR12:
      return read_number(id, text, &given->r12, problem);
    case kLatitude:
      return read_number(id, text, &given->latitude, problem);
    case kLongitude:
      return read_number(id, text, &given->longitude, problem);
    // Any id that reaches this default is read as the dip, so only ids for which
    // is_forecast_option holds belong here.
    default:
      return read_number(id, text, &given->dip, problem);
  }
}

std::optional<ForecastRequest> forecast_request(const ForecastOptions& given,
                                                std::string* problem) {
  // The table's order decides which option is named when several are misplaced or missing.
  const std::pair<bool, int> maps_options[] = {{given.coefficients.has_value(), kCoefficients},
                                               {given.r12.has_value(), kR12},
                                               {given.latitude.has_value(), kLatitude},
                                               {given.longitude.has_value(), kLongitude},
                                               {given.dip.has_value(), kDip}};
  const bool for_maps = given.source == ForecastSource::maps;
  for (const auto& [present, id] : maps_options) {
    // This runs even when --make-forecast is absent, so "--r12 100" alone is a usage error naming
    // --r12.
    if (present && !for_maps) {
      *problem = "option '" + name_of(id) + "' is only for '--make-forecast MONTH --from maps'";
      return std::nullopt;
    }
  }
  if (!given.month) {
    // With no month and no --from, the result is nullopt and `*problem` is left as it was: a plain
    // run, not an error.
    if (given.source) *problem = "option '--from' is only for '--make-forecast'";
    return std::nullopt;
  }
  if (!given.source) {
    *problem = "option '--make-forecast' requires '--from median' or '--from maps'";
    return std::nullopt;
  }
  for (const auto& [present, id] : maps_options) {
    // Maps need all five options; without --dip, say, the error reads "option '--from maps'
    // requires '--dip'".
    if (for_maps && !present) {
      *problem = "option '--from maps' requires '" + name_of(id) + "'";
      return std::nullopt;
    }
  }
  // The value_or defaults take effect only for median, since maps have had every option checked
  // present.
  ForecastRequest request{
      *given.month,
      *given.source,
      given.coefficients.value_or(""),
      given.r12.value_or(0),
      MapPlace{given.latitude.value_or(0), given.longitude.value_or(0), given.dip.value_or(0)},
      given.next_if_missing};
  return request;
}
