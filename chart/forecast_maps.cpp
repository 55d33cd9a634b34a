// The numerical maps of M(3000)F2: a month's coefficients read from their text, and the map
// evaluated for a place and a sunspot number.
#include "chart/forecast_maps.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <numbers>

namespace {

constexpr std::size_t kFieldWidth = 15;
constexpr std::size_t kFieldsPerRecord = 4;
// foF2's coefficients come first in the file; the program has no use for them.
constexpr int kFoF2Numbers = 13 * 76 * 2;

bool blank(std::string_view text) { return text.find_first_not_of(" \t") == text.npos; }

// A field's number, blanks around it allowed: Fortran writes a plus sign nowhere but in the
// exponent, yet reads one before the mantissa too.
std::optional<double> field_number(std::string_view field) {
  field.remove_prefix(field.find_first_not_of(" \t"));
  field.remove_suffix(field.size() - 1 - field.find_last_not_of(" \t"));
  if (field.starts_with('+')) field.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number);
  if (error != std::errc() || end != field.data() + field.size() || !std::isfinite(number)) {
    return std::nullopt;
  }
  return number;
}

// The numbers of the file in order, handed to `take` with their position; false, with the
// reason in `*err`, at the first record that does not read.
template <typename Take>
bool read_records(std::string_view text, Take take, std::string* err) {
  int count = 0;
  for (int line = 1; !text.empty(); ++line) {
    std::string_view record = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(text.size(), record.size() + 1));
    if (record.ends_with('\r')) record.remove_suffix(1);
    const std::string_view fields = record.substr(std::min<std::size_t>(1, record.size()));
    bool ended = false;
    for (std::size_t k = 0; k * kFieldWidth < fields.size(); ++k) {
      const std::string_view field = fields.substr(k * kFieldWidth, kFieldWidth);
      if (blank(field)) {
        ended = true;
        continue;
      }
      const std::optional<double> number = field_number(field);
      if (k >= kFieldsPerRecord || ended || !number) {
        *err = "line " + std::to_string(line) + ", columns " + std::to_string(2 + k * kFieldWidth) +
               " to " + std::to_string(1 + (k + 1) * kFieldWidth) + ": '" + std::string(field) +
               "' is " + (number ? "out of place" : "no number");
        return false;
      }
      take(count++, *number);
    }
  }
  if (count != kCoefficientNumbers) {
    *err =
        "holds " + std::to_string(count) + " numbers, not " + std::to_string(kCoefficientNumbers);
    return false;
  }
  return true;
}

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// The 49 geographic functions of modified dip, latitude and east longitude, in the maps'
// order: 1 and sin^k μ (k = 1 … 6), then for each order m of longitude the cosine and sine
// terms of sin^k μ cos^m φ, k = 0 … q_m.
std::array<double, kGeographicTerms> geographic_functions(const MapPlace& place) {
  constexpr int kHighestPower[] = {7, 5, 2, 1, 0, 0};
  const double latitude = radians(place.latitude);
  const double modified_dip = std::atan(radians(place.dip) / std::sqrt(std::cos(latitude)));
  const double s = std::sin(modified_dip);
  std::array<double, kGeographicTerms> g{};
  std::size_t i = 0;
  g[i++] = 1;
  for (int k = 1; k <= 6; ++k) g[i++] = std::pow(s, k);
  for (int m = 1; m <= 6; ++m) {
    const double longitude = m * radians(place.longitude);
    const double cos_m = std::pow(std::cos(latitude), m);
    for (int k = 0; k <= kHighestPower[m - 1]; ++k) {
      g[i++] = std::pow(s, k) * cos_m * std::cos(longitude);
      g[i++] = std::pow(s, k) * cos_m * std::sin(longitude);
    }
  }
  assert(i == g.size());
  return g;
}

// The map's coefficients for a sunspot number on its scale: the line through the sets for 0
// and 100, followed beyond 100.
M3000F2Map for_sunspots(const M3000F2Map& map, double maps_r12) {
  const double weight = maps_r12 / 100;
  M3000F2Map blended;
  for (int i = 0; i < kGeographicTerms; ++i) {
    for (int j = 0; j < kDiurnalTerms; ++j) {
      blended.coefficient(j, i, 0) =
          map.coefficient(j, i, 0) * (1 - weight) + map.coefficient(j, i, 1) * weight;
    }
  }
  return blended;
}

// The geographic coefficient `i` at the hour angle `t` (radians): the constant and four
// harmonics.
double diurnal(const M3000F2Map& map, int i, double t) {
  double a = map.coefficient(0, i, 0);
  for (int j = 1; j <= 4; ++j) {
    a += map.coefficient(2 * j - 1, i, 0) * std::sin(j * t) +
         map.coefficient(2 * j, i, 0) * std::cos(j * t);
  }
  return a;
}

}  // namespace

std::optional<M3000F2Map> parse_coefficients(std::string_view text, std::string* err) {
  M3000F2Map map;
  const auto take = [&map](int position, double number) {
    const int index = position - kFoF2Numbers;
    if (index < 0 || index >= kDiurnalTerms * kGeographicTerms * kSunspotSets) return;
    map.coefficient(index % kDiurnalTerms, index / kDiurnalTerms % kGeographicTerms,
                    index / (kDiurnalTerms * kGeographicTerms)) = number;
  };
  if (!read_records(text, take, err)) return std::nullopt;
  return map;
}

double maps_sunspot_number(double r12) { return std::min(r12 * 0.7, 150.0); }

std::array<double, 24> evaluate_map(const M3000F2Map& map, double r12, const MapPlace& place) {
  const M3000F2Map blended = for_sunspots(map, maps_sunspot_number(r12));
  const std::array<double, kGeographicTerms> g = geographic_functions(place);
  std::array<double, 24> values{};
  for (int hour = 0; hour < 24; ++hour) {
    const double t = radians(15.0 * hour - 180.0);
    for (int i = 0; i < kGeographicTerms; ++i) values[hour] += diurnal(blended, i, t) * g[i];
  }
  return values;
}

long hundredths(double value) { return std::lround(value * 100); }
