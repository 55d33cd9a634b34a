/*
 * Puts maps into coefficient text, reads them back with parse_coefficients and evaluates them,
 * checking the 24 hourly values against the formula the few set coefficients should follow. The
 * later tests feed `fortran_records` texts straight to the reader to pin down reading by width and
 * the refusal messages.
 */
#include "chart/forecast_maps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "testsupport/coefficient_file.h"

namespace {

constexpr double kDegree = std::numbers::pi / 180;
const MapPlace kRome{41.9, 12.5, 57.6};

// A text that does not read fails the test with the reader's reason and gives an all-zero map, so
// the test goes on.
M3000F2Map parsed(const std::string& text) {
  std::string err;
  const std::optional<M3000F2Map> map = parse_coefficients(text, &err);
  EXPECT_TRUE(map) << err;
  return map.value_or(M3000F2Map{});
}

// A map whose two sets hold the same coefficient `value` at (j, i) and nothing else.
M3000F2Map only(int j, int i, double value, M3000F2Map map = {}) {
  // Equal sets make the blend c × (1 − w) + c × w equal c at any sunspot number.
  map.coefficient(j, i, 0) = value;
  map.coefficient(j, i, 1) = value;
  return map;
}

TEST(ForecastMaps, TheConstantTermAloneGivesAFlatCurveAnywhere) {
  const M3000F2Map map = parsed(coefficient_file(only(0, 0, 2.9)));
  // Term (0, 0) is the constant diurnal term times the geographic function 1, so no hour or place
  // moves it.
  for (const MapPlace& place : {kRome, MapPlace{-60, -170, -70}, MapPlace{0, 180, 0}}) {
    for (const double value : evaluate_map(map, 80, place)) EXPECT_DOUBLE_EQ(value, 2.9);
  }
}

TEST(ForecastMaps, EachDiurnalHarmonicIsAFunctionOfUniversalTime) {
  struct Case {
    int term;
    std::function<double(double)> of_t;  // the harmonic at the hour angle T
  };
  // Term 2j − 1 is sin jT and term 2j is cos jT.
  const Case cases[] = {
      {1, [](double t) { return std::sin(t); }},
      {2, [](double t) { return std::cos(t); }},
      {3, [](double t) { return std::sin(2 * t); }},
      {8, [](double t) { return std::cos(4 * t); }},
  };
  for (const Case& c : cases) {
    const M3000F2Map map = parsed(coefficient_file(only(c.term, 0, 0.3, only(0, 0, 3.0))));
    const std::array<double, 24> values = evaluate_map(map, 50, kRome);
    for (int hour = 0; hour < 24; ++hour) {
      EXPECT_NEAR(values[hour], 3.0 + 0.3 * c.of_t((15.0 * hour - 180) * kDegree), 1e-12)
          << "term " << c.term << ", hour " << hour;
    }
  }
  // At 00 UT the hour angle is -180°: the cosine term is at its least, at 12 UT its most.
  const std::array<double, 24> cosine =
      evaluate_map(parsed(coefficient_file(only(2, 0, 0.3, only(0, 0, 3.0)))), 50, kRome);
  // At 00 UT, 3.0 + 0.3 × cos(−π) = 2.70; at 06 UT T is −90° and the cosine vanishes.
  EXPECT_EQ(hundredths(cosine[0]), 270);
  EXPECT_EQ(hundredths(cosine[6]), 300);
  EXPECT_EQ(hundredths(cosine[12]), 330);
}

TEST(ForecastMaps, GeographicFunctionsFollowModifiedDipLatitudeAndLongitude) {
  // tan μ = I / √cos φ, with the dip I in radians.
  const auto sin_mu = [](const MapPlace& p) {
    return std::sin(std::atan(p.dip * kDegree / std::sqrt(std::cos(p.latitude * kDegree))));
  };
  const auto cos_lat = [](const MapPlace& p) { return std::cos(p.latitude * kDegree); };
  struct Case {
    int function;
    std::function<double(const MapPlace&)> of_place;
  };
  // In the maps' order 0 is the constant and 1 to 6 are the powers of sin μ; longitude order 1 has
  // pairs up to sin^7 μ (7 to 22), order 2 starts at 23, and order 6 ends at 47 and 48.
  const Case cases[] = {
      {1, [&](const MapPlace& p) { return sin_mu(p); }},
      {6, [&](const MapPlace& p) { return std::pow(sin_mu(p), 6); }},
      {7, [&](const MapPlace& p) { return cos_lat(p) * std::cos(p.longitude * kDegree); }},
      {8, [&](const MapPlace& p) { return cos_lat(p) * std::sin(p.longitude * kDegree); }},
      {10,
       [&](const MapPlace& p) { return sin_mu(p) * cos_lat(p) * std::sin(p.longitude * kDegree); }},
      {22,
       [&](const MapPlace& p) {
         return std::pow(sin_mu(p), 7) * cos_lat(p) * std::sin(p.longitude * kDegree);
       }},
      {23,
       [&](const MapPlace& p) {
         return std::pow(cos_lat(p), 2) * std::cos(2 * p.longitude * kDegree);
       }},
      {47,
       [&](const MapPlace& p) {
         return std::pow(cos_lat(p), 6) * std::cos(6 * p.longitude * kDegree);
       }},
      {48,
       [&](const MapPlace& p) {
         return std::pow(cos_lat(p), 6) * std::sin(6 * p.longitude * kDegree);
       }},
  };
  const MapPlace places[] = {kRome, {0, 0, 30}, {60, 90, -45}, {-35.5, -64.2, -25}, {89, 10, 88}};
  for (const Case& c : cases) {
    const M3000F2Map map = parsed(coefficient_file(only(0, c.function, 1.0)));
    for (const MapPlace& place : places) {
      // R12 of 0 takes set 0 alone, and with only the constant diurnal term hour 0 reads the
      // geographic function itself.
      const std::array<double, 24> values = evaluate_map(map, 0, place);
      EXPECT_NEAR(values[0], c.of_place(place), 1e-12)
          << "function " << c.function << " at " << place.latitude << ", " << place.longitude
          << ", dip " << place.dip;
      EXPECT_DOUBLE_EQ(values[0], values[17]) << "a geographic term alone does not vary by hour";
    }
  }
  // The same dip means more at a higher latitude: 30° at the equator and at 60°.
  const M3000F2Map dip_only = parsed(coefficient_file(only(0, 1, 1.0)));
  // 30° of dip is π/6 radians; √cos φ is 1 at the equator and √0.5 at 60°, which raises tan μ.
  EXPECT_NEAR(evaluate_map(dip_only, 0, {0, 0, 30})[0], std::sin(std::atan(std::numbers::pi / 6)),
              1e-12);
  EXPECT_NEAR(evaluate_map(dip_only, 0, {60, 0, 30})[0],
              std::sin(std::atan(std::numbers::pi / 6 / std::sqrt(0.5))), 1e-12);
}

TEST(ForecastMaps, SunspotNumberIsScaledCappedAndInterpolatedBetweenTheSets) {
  M3000F2Map map;
  map.coefficient(0, 0, 0) = 2.0;  // for 0 on the maps' scale
  map.coefficient(0, 0, 1) = 3.0;  // for 100
  const M3000F2Map read = parsed(coefficient_file(map));
  struct Case {
    double r12;
    double maps_scale;
    long expected;
  };
  // R12 × 0.7, capped at 150, blends 2.0 and 3.0: 80 gives 56 and 2.56, 200 gives 140 and an
  // extrapolated 3.40, and 300 caps at 3.50; 142.857142857 × 0.7 misses 100 slightly, hence the
  // tolerance.
  const Case cases[] = {
      {0, 0, 200},     {80, 56, 256},     {100, 70, 270},  {142.857142857, 100, 300},
      {200, 140, 340}, {214.3, 150, 350}, {300, 150, 350}, {1000, 150, 350},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(maps_sunspot_number(c.r12), c.maps_scale, 0.01) << "R12 " << c.r12;
    for (const double value : evaluate_map(read, c.r12, kRome)) {
      EXPECT_EQ(hundredths(value), c.expected) << "R12 " << c.r12;
    }
  }
}

TEST(ForecastMaps, RoundsToTheNearestHundredth) {
  // 234.49 hundredths rounds to 234; −0.6 rounds to −1, not 0.
  EXPECT_EQ(hundredths(2.3449), 234);
  EXPECT_EQ(hundredths(2.3451), 235);
  EXPECT_EQ(hundredths(2.996), 300);
  EXPECT_EQ(hundredths(0.004), 0);
  EXPECT_EQ(hundredths(-0.006), -1);
  EXPECT_EQ(hundredths(evaluate_map(parsed(coefficient_file(only(0, 0, 3.0049))), 0, kRome)[5]),
            300);
}

TEST(ForecastMaps, FieldsAreReadByWidthEvenWhenNumbersTouch) {
  std::vector<double> numbers(kCoefficientNumbers, 0.0);
  // foF2's 13 × 76 × 2 numbers come first, so this is set 0's constant; +1 is diurnal term 1, and
  // +441 (9 × 49) starts set 1.
  numbers[13 * 76 * 2] = -1.5;       // M(3000)F2's first coefficient, set 0
  numbers[13 * 76 * 2 + 1] = -0.25;  // its first sine term
  numbers[13 * 76 * 2 + 441] = 2.5;  // the constant of set 1
  const std::string text = fortran_records(numbers);
  // The second field's minus takes the column a blank would, so only reading by width parts the
  // two numbers.
  ASSERT_NE(text.find("-0.15000000E+01-0.25000000E+00"), std::string::npos) << text.substr(0, 400);
  const M3000F2Map map = parsed(text);
  EXPECT_DOUBLE_EQ(map.coefficient(0, 0, 0), -1.5);
  EXPECT_DOUBLE_EQ(map.coefficient(1, 0, 0), -0.25);
  EXPECT_DOUBLE_EQ(map.coefficient(0, 0, 1), 2.5);
  std::string crlf;
  // With \r\n line ends each record's trailing \r is dropped and the map reads the same.
  for (const char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_DOUBLE_EQ(parsed(crlf).coefficient(0, 0, 1), 2.5);
}

TEST(ForecastMaps, ATextThatIsNotAMapIsRefusedWithTheReason) {
  const std::string good = fortran_records(std::vector<double>(kCoefficientNumbers, 0.5));
  const std::string short_one = fortran_records(std::vector<double>(kCoefficientNumbers - 1, 0.5));
  const std::string long_one = fortran_records(std::vector<double>(kCoefficientNumbers + 1, 0.5));
  std::string letters = good;
  letters.replace(16 + 62 * 3, 15, "  0.5000000E+0x");
  std::string gap = good;
  gap.replace(1 + 62 * 4, 15, std::string(15, ' '));
  std::string fifth = good;
  fifth.insert(61, " 0.50000000E+00");
  struct Case {
    const char* label;
    std::string text;
    std::string reason;
  };
  const Case cases[] = {
      {"one number short", short_one, "holds 2857 numbers, not 2858"},
      {"one too many", long_one, "holds 2859 numbers, not 2858"},
      {"empty", "", "holds 0 numbers, not 2858"},
      {"a letter", letters, "line 4, columns 17 to 31: '  0.5000000E+0x' is no number"},
      {"a blank field before a number", gap,
       "line 5, columns 17 to 31: ' 0.50000000E+00' is out of place"},
      {"a fifth field", fifth, "line 1, columns 62 to 76: ' 0.50000000E+00' is out of place"},
  };
  for (const Case& c : cases) {
    std::string err;
    EXPECT_FALSE(parse_coefficients(c.text, &err)) << c.label;
    EXPECT_EQ(err, c.reason) << c.label;
  }
}

}  // namespace
