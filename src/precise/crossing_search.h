// The search for the times a smooth function of time crosses zero within an interval: the
// sunrise and sunset solver's numerical core, apart from the astronomy so that it can be tested
// on functions with known roots.
#pragma once

#include <functional>
#include <vector>

namespace meridane::precise {

struct Crossing {
  double time;  // seconds from the interval's start
  bool upward;  // from <= 0 to > 0
};

// Given a function of seconds, the interval [0, length) and a sampling step, short against the
// time between the function's extrema (a few hours for the sun's elevation: it has one maximum
// and one minimum a day).
// Returns every crossing within the interval, in time order, each to within `tolerance` seconds:
// the samples (one step beyond each end as well) bracket the crossings between them; a sample
// maximum below zero (or minimum above) is refined by a golden-section search, since the
// function may rise above zero and fall back between two samples.
std::vector<Crossing> find_crossings(const std::function<double(double)>& function, double length,
                                     double step, double tolerance);

// The one crossing within a bracket, where the function's slope is known well.
//   Given:   the function and an estimate of its slope (per second), both of seconds; a bracket
//            [low, high] holding one crossing, upward (from <= 0 at low to > 0 at high) or
//            downward; a first guess within it.
//   Returns: the crossing, to within `tolerance` seconds: Newton's steps on the slope given,
//            each value narrowing the bracket, and the bracket halved wherever a step would leave
//            it or shrinks too slowly. With a slope good to one part in a thousand each step
//            gains three digits, so that a guess within a second takes two or three values.
double refine_by_slope(const std::function<double(double)>& function,
                       const std::function<double(double)>& slope, double low, double high,
                       bool upward, double guess, double tolerance);

}  // namespace meridane::precise
