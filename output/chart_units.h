// Values in chart units, M(3000)F2 times 100, as the M(3000)F2 the data outputs give.
#pragma once

/// A value in chart units (M(3000)F2 times 100) as M(3000)F2: the decimal that the value
/// reads as, with its point moved two places, so that 295 gives 2.95 and not a neighbour
/// that prints as 2.9500000000000002.
double in_units(float chart_units);
