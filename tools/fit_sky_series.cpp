// Fits the precise engine's series to ERFA's own routines over the engine's whole span and writes
// them as C++ data: the Earth's heliocentric position and the sun's barycentric position from
// eraEpv00, and the celestial intermediate pole (X, Y from eraPnm00b and eraBpn2xy, the CIO
// locator s from eraS00). Each granule's series interpolates ERFA at the Chebyshev nodes of its
// degree (near the best fit of that degree); the fit is then checked, through the library's own
// evaluation, against ERFA at the points halfway between the nodes and at the granules' ends,
// where an interpolation's error is largest, and the worst errors are printed.
//
//   build/fit_sky_series src/precise       (make regenerate-sky-series)
//
// writes src/precise/earth_ephemeris_data.cpp and src/precise/celestial_pole_data.cpp.
#include <erfa.h>
#include <erfaextra.h>
#include <erfam.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include "precise/chebyshev_series.h"

namespace {

using meridane::precise::ChebyshevSeries;
using meridane::precise::JulianDate;
using Values = std::array<double, 3>;

// 1899-12-01 0h TT: a month before the engine's first instant, so that a search that looks just
// outside its span stays inside the series.
constexpr double kFirstDay = 2414989.5;
// 2101-01-01 0h and a month after it.
constexpr double kLastDayNeeded = 2488434.5 + 31;

constexpr double kMetresPerAu = ERFA_DAU;
constexpr double kMilliarcsecondsPerRadian = ERFA_DR2AS * 1000;

// What is fitted: a function of the TT Julian date giving a few components.
struct Fit {
  const char* name;         // the series' C++ name
  const char* description;  // for the generated file
  double granule_days;
  int components;
  int degree;
  int leading;
  std::function<Values(double, double)> source;
};

Values earth_heliocentric(double day, double fraction) {
  double heliocentric[2][3];
  double barycentric[2][3];
  eraEpv00(day, fraction, heliocentric, barycentric);
  return {heliocentric[0][0], heliocentric[0][1], heliocentric[0][2]};
}

Values sun_barycentric(double day, double fraction) {
  double heliocentric[2][3];
  double barycentric[2][3];
  eraEpv00(day, fraction, heliocentric, barycentric);
  Values sun{};
  for (std::size_t axis = 0; axis < 3; ++axis) {
    sun[axis] = barycentric[0][axis] - heliocentric[0][axis];
  }
  return sun;
}

Values pole(double day, double fraction) {
  double matrix[3][3];
  eraPnm00b(day, fraction, matrix);
  double x = 0;
  double y = 0;
  eraBpn2xy(matrix, &x, &y);
  return {x, y, eraS00(day, fraction, x, y)};
}

// A series fitted, in memory, with the storage it will have in the library.
struct Fitted {
  Fit fit;
  int granules;
  double tail_unit;
  std::vector<double> leading;
  std::vector<std::int32_t> tail;

  ChebyshevSeries series() const {
    return {kFirstDay, fit.granule_days, granules, fit.components, fit.degree, fit.leading,
            tail_unit, leading,          tail};
  }
};

// The Chebyshev coefficients of each component on one granule: interpolation at the nodes
// cos(pi (k + 1/2) / M), k = 0 .. M - 1, by the discrete cosine transform.
std::vector<Values> granule_coefficients(const Fit& fit, double start) {
  const int terms = fit.degree + 1;
  std::vector<Values> samples(static_cast<std::size_t>(terms));
  for (int k = 0; k < terms; ++k) {
    const double x = std::cos(ERFA_DPI * (k + 0.5) / terms);
    samples[static_cast<std::size_t>(k)] = fit.source(start, (x + 1) * fit.granule_days / 2);
  }
  std::vector<Values> coefficients(static_cast<std::size_t>(terms));
  for (int j = 0; j < terms; ++j) {
    Values sum{};
    for (int k = 0; k < terms; ++k) {
      const double weight = std::cos(ERFA_DPI * j * (k + 0.5) / terms);
      for (int c = 0; c < fit.components; ++c) {
        sum[static_cast<std::size_t>(c)] +=
            weight * samples[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)];
      }
    }
    for (int c = 0; c < fit.components; ++c) {
      coefficients[static_cast<std::size_t>(j)][static_cast<std::size_t>(c)] =
          sum[static_cast<std::size_t>(c)] * (j == 0 ? 1.0 : 2.0) / terms;
    }
  }
  return coefficients;
}

Fitted fitted(const Fit& fit) {
  const int granules = static_cast<int>(std::ceil((kLastDayNeeded - kFirstDay) / fit.granule_days));
  std::vector<std::vector<Values>> all;
  double largest_tail = 0;
  for (int g = 0; g < granules; ++g) {
    all.push_back(granule_coefficients(fit, kFirstDay + g * fit.granule_days));
    for (int n = fit.leading; n <= fit.degree; ++n) {
      for (int c = 0; c < fit.components; ++c) {
        largest_tail = std::max(
            largest_tail,
            std::abs(all.back()[static_cast<std::size_t>(n)][static_cast<std::size_t>(c)]));
      }
    }
  }
  // The smallest power of two that keeps every tail coefficient within an int32.
  const double tail_unit =
      std::exp2(std::ceil(std::log2(largest_tail / std::numeric_limits<std::int32_t>::max())));
  Fitted result{fit, granules, tail_unit, {}, {}};
  for (const std::vector<Values>& coefficients : all) {
    for (int c = 0; c < fit.components; ++c) {
      for (int n = 0; n <= fit.degree; ++n) {
        const double coefficient =
            coefficients[static_cast<std::size_t>(n)][static_cast<std::size_t>(c)];
        if (n < fit.leading) {
          result.leading.push_back(coefficient);
        } else {
          result.tail.push_back(static_cast<std::int32_t>(std::llround(coefficient / tail_unit)));
        }
      }
    }
  }
  return result;
}

// The worst error of one quantity, and where.
struct Worst {
  double error = 0;
  double julian_date = 0;
  void take(double candidate, double date) {
    if (candidate > error) {
      error = candidate;
      julian_date = date;
    }
  }
};

std::string calendar_date(double julian_date) {
  int year = 0;
  int month = 0;
  int day = 0;
  double fraction = 0;
  eraJd2cal(julian_date, 0, &year, &month, &day, &fraction);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}

double distance(const double (&a)[3], const double (&b)[3]) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// Every check date within the span needed: halfway between the nodes (the extrema of the next
// Chebyshev polynomial) and the granules' ends.
template <typename Check>
void for_each_check_date(const Fitted& fitted, Check&& check) {
  const int terms = fitted.fit.degree + 1;
  for (int g = 0; g < fitted.granules; ++g) {
    const double start = kFirstDay + g * fitted.fit.granule_days;
    for (int k = 0; k <= terms; ++k) {
      const double x = std::cos(ERFA_DPI * k / terms);
      const JulianDate date{start, (x + 1) * fitted.fit.granule_days / 2};
      if (date.day_start + date.fraction <= kLastDayNeeded) check(date);
    }
  }
}

void check_earth(const Fitted& earth, const Fitted& sun) {
  const ChebyshevSeries earth_series = earth.series();
  const ChebyshevSeries sun_series = sun.series();
  Worst heliocentric_position, heliocentric_velocity, barycentric_position, barycentric_velocity;
  const auto check = [&](const JulianDate& date) {
    double heliocentric[2][3];
    double barycentric[2][3];
    eraEpv00(date.day_start, date.fraction, heliocentric, barycentric);
    const auto e = meridane::precise::evaluate(earth_series, date);
    const auto s = meridane::precise::evaluate(sun_series, date);
    double fitted[4][3];
    for (int axis = 0; axis < 3; ++axis) {
      fitted[0][axis] = e.value[axis];
      fitted[1][axis] = e.rate[axis];
      fitted[2][axis] = e.value[axis] + s.value[axis];
      fitted[3][axis] = e.rate[axis] + s.rate[axis];
    }
    const double when = date.day_start + date.fraction;
    heliocentric_position.take(distance(fitted[0], heliocentric[0]), when);
    heliocentric_velocity.take(distance(fitted[1], heliocentric[1]), when);
    barycentric_position.take(distance(fitted[2], barycentric[0]), when);
    barycentric_velocity.take(distance(fitted[3], barycentric[1]), when);
  };
  for_each_check_date(earth, check);
  for_each_check_date(sun, check);
  const double millimetres_per_second = kMetresPerAu * 1000 / ERFA_DAYSEC;
  std::printf("worst errors against eraEpv00 at the points between the fitted ones:\n");
  std::printf("  heliocentric position %8.3f m     (%s)\n",
              heliocentric_position.error * kMetresPerAu,
              calendar_date(heliocentric_position.julian_date).c_str());
  std::printf("  heliocentric velocity %8.4f mm/s  (%s)\n",
              heliocentric_velocity.error * millimetres_per_second,
              calendar_date(heliocentric_velocity.julian_date).c_str());
  std::printf("  barycentric position  %8.3f m     (%s)\n",
              barycentric_position.error * kMetresPerAu,
              calendar_date(barycentric_position.julian_date).c_str());
  std::printf("  barycentric velocity  %8.4f mm/s  (%s)\n",
              barycentric_velocity.error * millimetres_per_second,
              calendar_date(barycentric_velocity.julian_date).c_str());
  // The sun's direction moves by the position's error across the Earth's least distance from it.
  std::printf("  the sun's direction moves by at most %.2g arcseconds\n",
              heliocentric_position.error / 0.983 * ERFA_DR2AS);
}

void check_pole(const Fitted& xy, const Fitted& s) {
  const ChebyshevSeries xy_series = xy.series();
  const ChebyshevSeries s_series = s.series();
  Worst x_error, y_error, s_error;
  const auto check = [&](const JulianDate& date) {
    const Values want = pole(date.day_start, date.fraction);
    const auto got_xy = meridane::precise::evaluate(xy_series, date);
    const auto got_s = meridane::precise::evaluate(s_series, date);
    const double when = date.day_start + date.fraction;
    x_error.take(std::abs(got_xy.value[0] - want[0]), when);
    y_error.take(std::abs(got_xy.value[1] - want[1]), when);
    s_error.take(std::abs(got_s.value[0] - want[2]), when);
  };
  for_each_check_date(xy, check);
  for_each_check_date(s, check);
  std::printf("worst errors against eraPnm00b, eraBpn2xy and eraS00 at the points between:\n");
  std::printf("  X %8.4f mas  (%s)\n", x_error.error * kMilliarcsecondsPerRadian,
              calendar_date(x_error.julian_date).c_str());
  std::printf("  Y %8.4f mas  (%s)\n", y_error.error * kMilliarcsecondsPerRadian,
              calendar_date(y_error.julian_date).c_str());
  std::printf("  s %8.4f mas  (%s)\n", s_error.error * kMilliarcsecondsPerRadian,
              calendar_date(s_error.julian_date).c_str());
}

std::size_t bytes_of(const Fitted& fitted) {
  return fitted.leading.size() * sizeof(double) + fitted.tail.size() * sizeof(std::int32_t);
}

void print_inputs(const Fitted& fitted) {
  std::printf(
      "%-18s %s: %d granules of %g days from %s, degree %d, %d coefficients as doubles, "
      "the rest in units of %.3g; %zu bytes\n",
      fitted.fit.name, fitted.fit.description, fitted.granules, fitted.fit.granule_days,
      calendar_date(kFirstDay).c_str(), fitted.fit.degree, fitted.fit.leading, fitted.tail_unit,
      bytes_of(fitted));
}

// Writes numbers a line at a time, each line within 100 columns.
class NumberLines {
 public:
  explicit NumberLines(std::ostream& out) : out_(out) {}
  void add(const std::string& number) {
    if (!line_.empty() && line_.size() + number.size() + 2 > 100) flush();
    line_ += (line_.empty() ? "    " : " ") + number + ",";
  }
  void comment(const std::string& text) {
    flush();
    out_ << "    // " << text << "\n";
  }
  void flush() {
    if (!line_.empty()) out_ << line_ << "\n";
    line_.clear();
  }

 private:
  std::ostream& out_;
  std::string line_;
};

std::string exact(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// The arrays are const, not constexpr: a compiler's debugging information would hold a constexpr
// array's every value a second time.
void write_series(std::ostream& out, const Fitted& fitted) {
  const Fit& fit = fitted.fit;
  const std::string name = fit.name;
  const int tail = fit.degree + 1 - fit.leading;
  out << "\n// " << fit.description << ".\n";
  out << "const double " << name << "Leading[] = {\n";
  NumberLines leading(out);
  for (int g = 0; g < fitted.granules; ++g) {
    leading.comment(calendar_date(kFirstDay + g * fit.granule_days));
    for (int n = 0; n < fit.components * fit.leading; ++n) {
      leading.add(
          exact(fitted.leading[static_cast<std::size_t>(g * fit.components * fit.leading + n)]));
    }
  }
  leading.flush();
  out << "};\n";
  out << "const std::int32_t " << name << "Tail[] = {\n";
  NumberLines small(out);
  for (int g = 0; g < fitted.granules; ++g) {
    small.comment(calendar_date(kFirstDay + g * fit.granule_days));
    for (int n = 0; n < fit.components * tail; ++n) {
      small.add(
          std::to_string(fitted.tail[static_cast<std::size_t>(g * fit.components * tail + n)]));
    }
  }
  small.flush();
  out << "};\n";
}

void write_file(const std::filesystem::path& path, const std::vector<const Fitted*>& all) {
  std::ofstream out(path);
  out << "// Generated by tools/fit_sky_series.cpp from ERFA " << eraVersion()
      << " (make regenerate-sky-series): do not edit.\n";
  for (const Fitted* fitted : all) {
    out << "//   " << fitted->fit.name << ": " << fitted->granules << " granules of "
        << fitted->fit.granule_days << " days from " << calendar_date(kFirstDay) << ", degree "
        << fitted->fit.degree << "\n";
  }
  out << "// clang-format off\n";
  out << "#include <cstdint>\n\n#include \"precise/fitted_series.h\"\n\n";
  out << "namespace meridane::precise {\nnamespace {\n";
  for (const Fitted* fitted : all) write_series(out, *fitted);
  out << "\n}  // namespace\n\n";
  for (const Fitted* fitted : all) {
    const Fit& fit = fitted->fit;
    out << "extern const ChebyshevSeries " << fit.name << "{" << exact(kFirstDay) << ", "
        << fit.granule_days << ", " << fitted->granules << ", " << fit.components << ", "
        << fit.degree << ", " << fit.leading << ", " << exact(fitted->tail_unit) << ", " << fit.name
        << "Leading, " << fit.name << "Tail};\n";
  }
  out << "\n}  // namespace meridane::precise\n";
  if (!out) throw std::runtime_error("cannot write " + path.string());
  std::printf("wrote %s\n", path.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fit_sky_series FOLDER (src/precise)\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::printf("ERFA %s; span %s to %s (TT)\n", eraVersion(), calendar_date(kFirstDay).c_str(),
              calendar_date(kLastDayNeeded).c_str());
  const Fitted earth =
      fitted({"kEarthHeliocentric", "the Earth's heliocentric position, au (eraEpv00)", 32, 3, 24,
              4, earth_heliocentric});
  const Fitted sun = fitted({"kSunBarycentric",
                             "the sun's barycentric position, au (eraEpv00's barycentric less "
                             "heliocentric Earth)",
                             64, 3, 12, 2, sun_barycentric});
  const Fitted xy =
      fitted({"kPoleXY", "the CIP's X and Y, radians (eraPnm00b, eraBpn2xy)", 32, 2, 18, 1, pole});
  const Fitted s = fitted({"kCioLocator", "the CIO locator s, radians (eraS00)", 32, 1, 12, 1,
                           [](double day, double fraction) {
                             return Values{pole(day, fraction)[2], 0, 0};
                           }});
  for (const Fitted* each : {&earth, &sun, &xy, &s}) print_inputs(*each);
  std::printf("in all %zu bytes\n", bytes_of(earth) + bytes_of(sun) + bytes_of(xy) + bytes_of(s));
  check_earth(earth, sun);
  check_pole(xy, s);
  write_file(folder / "earth_ephemeris_data.cpp", {&earth, &sun});
  write_file(folder / "celestial_pole_data.cpp", {&xy, &s});
  return 0;
}
