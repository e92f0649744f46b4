// <float.h> of the target platform: IEEE single and double, and the x87
// 80-bit extended format for long double.
#pragma once

#define FLT_RADIX 2
#define FLT_ROUNDS 1

#define FLT_MANT_DIG 24
#define FLT_DIG 6
#define FLT_EPSILON 1.192092896e-07F
#define FLT_MIN_EXP (-125)
#define FLT_MIN 1.175494351e-38F
#define FLT_MIN_10_EXP (-37)
#define FLT_MAX_EXP 128
#define FLT_MAX 3.402823466e+38F
#define FLT_MAX_10_EXP 38

#define DBL_MANT_DIG 53
#define DBL_DIG 15
#define DBL_EPSILON 2.2204460492503131e-016
#define DBL_MIN_EXP (-1021)
#define DBL_MIN 2.2250738585072014e-308
#define DBL_MIN_10_EXP (-307)
#define DBL_MAX_EXP 1024
#define DBL_MAX 1.7976931348623157e+308
#define DBL_MAX_10_EXP 308

#define LDBL_MANT_DIG 64
#define LDBL_DIG 19
#define LDBL_EPSILON 1.0842021724855044340e-19L
#define LDBL_MIN_EXP (-16381)
#define LDBL_MIN 3.3621031431120935063e-4932L
#define LDBL_MIN_10_EXP (-4931)
#define LDBL_MAX_EXP 16384
#define LDBL_MAX 1.1897314953572317650e+4932L
#define LDBL_MAX_10_EXP 4932
