// The cost of the maps: a month's coefficient file read from its text and evaluated for the
// 24 hours, timed in the process (kurvo_bench_maps FILE RUNS), and a coefficient file of
// made-up numbers of the real one's layout and size written (kurvo_bench_maps --write FILE).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "chart/forecast_maps.h"

namespace {

// 2,858 numbers as records of a blank and four fields of E15.8, around a constant term of 3.
int write_file(const char* path) {
  std::mt19937 generator(1239);
  std::uniform_real_distribution<double> small(-0.05, 0.05);
  std::ofstream out(path);
  char field[32];
  for (int k = 0; k < kCoefficientNumbers; ++k) {
    if (k % 4 == 0) out << ' ';
    const bool constant = k == 13 * 76 * 2 || k == 13 * 76 * 2 + 9 * 49;
    std::snprintf(field, sizeof field, "%15.8E", constant ? 3.0 : small(generator));
    out << field;
    if (k % 4 == 3 || k + 1 == kCoefficientNumbers) out << '\n';
  }
  return out ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--write") return write_file(argv[2]);
  if (argc != 3) {
    std::cerr << "usage: kurvo_bench_maps FILE RUNS | kurvo_bench_maps --write FILE\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  std::stringstream text;
  text << in.rdbuf();
  const int runs = std::stoi(argv[2]);
  std::vector<double> microseconds;
  double check = 0;
  for (int run = 0; run < runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    std::string err;
    const std::optional<M3000F2Map> map = parse_coefficients(text.str(), &err);
    if (!map) {
      std::cerr << "kurvo_bench_maps: " << argv[1] << ": " << err << "\n";
      return 1;
    }
    const std::array<double, 24> curve = evaluate_map(*map, 80, {41.9, 12.5, 57.6});
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    microseconds.push_back(took.count());
    check += curve[12];
  }
  std::nth_element(microseconds.begin(), microseconds.begin() + runs / 2, microseconds.end());
  std::printf("maps %d runs: read and evaluate %.0f us (median), 12 UT %.2f\n", runs,
              microseconds[static_cast<std::size_t>(runs / 2)], check / runs);
  return 0;
}
