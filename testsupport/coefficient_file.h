// Coefficient files of the M(3000)F2 maps made up for tests, written as the real ones are.
#pragma once

#include <string>
#include <vector>

#include "chart/forecast_maps.h"

/// `numbers` as records of a blank and four fields of Fortran's E15.8 ("-0.15000000E+01"),
/// each record ending with a line feed.
std::string fortran_records(const std::vector<double>& numbers);

/// A whole coefficient file holding `map` as its M(3000)F2 part, after a foF2 part of 9.99s.
std::string coefficient_file(const M3000F2Map& map);
