// Coefficient files of the M(3000)F2 maps made up for tests.
#include "testsupport/coefficient_file.h"

#include <cmath>
#include <cstdio>

namespace {

// Fortran's E15.8: a mantissa 0.dddddddd, so that a negative number fills all 15 columns.
std::string e15_8(double number) {
  char mantissa[32];
  // Exponent one above the floor of log10 puts the mantissa in [0.1, 1): -1.5 gives exponent 1 and
  // -0.15, written -0.15000000E+01; zero keeps exponent 0.
  int exponent = number == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(number)))) + 1;
  double scaled = number / std::pow(10.0, exponent);
  // log10 may come out just under a whole power, leaving the mantissa at 1 or above, so one more
  // shift brings it below 1.
  if (std::fabs(scaled) >= 1) {
    scaled /= 10;
    ++exponent;
  }
  std::snprintf(mantissa, sizeof mantissa, "%.8f", std::fabs(scaled));
  char field[32];
  std::snprintf(field, sizeof field, "%15s",
                (std::string(number < 0 ? "-" : "") + mantissa + (exponent < 0 ? "E-" : "E+") +
                 (std::abs(exponent) < 10 ? "0" : "") + std::to_string(std::abs(exponent)))
                    .c_str());
  return field;
}

}  // namespace

std::string fortran_records(const std::vector<double>& numbers) {
  std::string text;
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    // Records open with a blank and close after a fourth field or the last number: nine numbers
    // make three records, the last holding one field.
    if (k % 4 == 0) text += ' ';
    text += e15_8(numbers[k]);
    if (k % 4 == 3 || k + 1 == numbers.size()) text += '\n';
  }
  return text;
}

std::string coefficient_file(const M3000F2Map& map) {
  // The foF2 part, 1976 values of 9.99, comes first; the map's coefficients follow with the
  // diurnal index fastest, then the geographic one, then the set.
  std::vector<double> numbers(13 * 76 * 2, 9.99);
  for (int set = 0; set < kSunspotSets; ++set) {
    for (int i = 0; i < kGeographicTerms; ++i) {
      for (int j = 0; j < kDiurnalTerms; ++j) numbers.push_back(map.coefficient(j, i, set));
    }
  }
  return fortran_records(numbers);
}
