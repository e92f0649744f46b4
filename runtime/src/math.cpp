// <math.h>.
#include "../include/crt/math.hpp"

#include <cmath>

namespace crt {

double sqrt(double x) { return std::sqrt(x); }
double sin(double x) { return std::sin(x); }
double cos(double x) { return std::cos(x); }
double tan(double x) { return std::tan(x); }
double pow(double x, double y) { return std::pow(x, y); }

}  // namespace crt
