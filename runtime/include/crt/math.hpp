/*
 * Declares five double-precision functions inside crt, apart from the host's own.
 */
#pragma once

namespace crt {

double sqrt(double x);
double sin(double x);
double cos(double x);
double tan(double x);
double pow(double x, double y);

}  // namespace crt
