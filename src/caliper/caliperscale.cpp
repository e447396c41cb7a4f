#include "caliperscale.h"

namespace {

// The largest whole number at or below a / b, for b above zero.
long long floorDiv(long long a, long long b)
{
    return a / b - (a % b != 0 && a < 0 ? 1 : 0);
}

} // namespace

CaliperScale::CaliperScale(const CaliperInputs& in)
    : m_divisions(in.divisions), m_pixelsPerMm(in.pixelsPerMm), m_shown(in.length + in.zeroError)
{
}

int CaliperScale::offset(long long u) const
{
    // round(x / n) = floor((2x + n) / 2n), exact in whole numbers.
    const long long exact = (u - m_shown) * m_pixelsPerMm;
    return static_cast<int>(floorDiv(2 * exact + m_divisions, 2LL * m_divisions));
}

int CaliperScale::firstMainLine() const
{
    const long long first = -floorDiv(-(m_shown - 5LL * m_divisions), m_divisions);
    return first < 0 ? 0 : static_cast<int>(first);
}

int CaliperScale::lastMainLine() const
{
    return static_cast<int>(floorDiv(m_shown + (m_divisions + 1LL) * m_divisions, m_divisions));
}

int CaliperScale::coincidingLine() const
{
    for (int i = 0; i <= m_divisions; ++i) {
        const int column = vernierLine(i);
        // The main-scale line nearest the vernier line is the only one that can share its column.
        const long long mm = floorDiv(2LL * (m_shown + static_cast<long long>(i) * (m_divisions - 1)) + m_divisions,
                                      2LL * m_divisions);
        if (mm >= 0 && mainLine(static_cast<int>(mm)) == column)
            return i;
    }
    return 0;
}

int CaliperScale::reading() const
{
    const int below = static_cast<int>(floorDiv(m_shown, m_divisions));
    return below * m_divisions + coincidingLine();
}
