// The numerical maps of M(3000)F2: a month's coefficients read from their text, and the map
// evaluated for a place and a sunspot number, hour by hour.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

/// The numbers of a month's coefficient file: foF2's 13 × 76 × 2, then M(3000)F2's 9 × 49 × 2.
inline constexpr int kCoefficientNumbers = 13 * 76 * 2 + 9 * 49 * 2;

/// The diurnal terms (a constant and four harmonics, sine before cosine), the geographic
/// functions, and the two sets of a map, for sunspot numbers 0 and 100 on the maps' scale.
inline constexpr int kDiurnalTerms = 9;
inline constexpr int kGeographicTerms = 49;
inline constexpr int kSunspotSets = 2;

/// A month's map of M(3000)F2: coefficient(j, i, s) for diurnal term j, geographic function i
/// and set s, as the file orders them, the first index fastest.
class M3000F2Map {
 public:
  double coefficient(int diurnal, int geographic, int set) const {
    return numbers_[static_cast<std::size_t>(diurnal + kDiurnalTerms *
                                                           (geographic + kGeographicTerms * set))];
  }
  double& coefficient(int diurnal, int geographic, int set) {
    return numbers_[static_cast<std::size_t>(diurnal + kDiurnalTerms *
                                                           (geographic + kGeographicTerms * set))];
  }

 private:
  std::array<double, kDiurnalTerms * kGeographicTerms * kSunspotSets> numbers_{};
};

/// Reads the M(3000)F2 map from the text of a coefficient file: records of a blank column and
/// four fields 15 characters wide (Fortran's 1X,4E15.8), read by width since a sign may touch
/// the field before. A record's numbers end at its first blank field. nullopt, with the
/// reason in `*err`, for a field that is no number, a number after a blank field, or a text
/// that does not hold exactly `kCoefficientNumbers` numbers.
std::optional<M3000F2Map> parse_coefficients(std::string_view text, std::string* err);

/// Where the map is evaluated, in degrees: latitude (north positive), east longitude, and the
/// magnetic dip.
struct MapPlace {
  double latitude = 0;
  double longitude = 0;
  double dip = 0;
};

/// The sunspot number on the maps' scale: a smoothed sunspot number of today's series (version
/// 2) times 0.7, capped at 150.
double maps_sunspot_number(double r12);

/// M(3000)F2 of the map at `place` for the hours 0 to 23 UT, with `r12` (today's scale)
/// taken to the maps' scale, interpolated between the map's two sets and extrapolated above
/// 100.
std::array<double, 24> evaluate_map(const M3000F2Map& map, double r12, const MapPlace& place);

/// `value` in hundredths, rounded to the nearest (halves away from zero).
long hundredths(double value);
