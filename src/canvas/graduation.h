#pragma once

#include <cmath>
#include <limits>

// Arithmetic that the graduated pictures share.

// x86-64's long double carries a 64-bit significand: the product of a double
// and an integer of up to 32 bits is exact in it.
static_assert(std::numeric_limits<long double>::digits >= 64, "graduation offsets need an exact product");

// The exact product of a pitch and a whole count, truncated toward zero, never
// rounded to a double first: a pitch just below its exact quotient puts the
// offset of a whole-numbered tick one pixel short.
inline int truncatedProduct(double pitch, int count)
{
    return static_cast<int>(std::trunc(static_cast<long double>(pitch) * count));
}

// The step between successive numbers for the index of an increment list
// "1", "5", "10"; any other index steps by 10.
constexpr int numberIncrement(int index)
{
    return index == 0 ? 1 : index == 1 ? 5 : 10;
}
