#pragma once

// Everything that shapes one vernier caliper picture. Lengths are counted in
// least counts: a tenth of a millimetre with 10 vernier divisions, a
// twentieth with 20.
struct CaliperInputs {
    int divisions = 10; // vernier divisions: 10 over 9 mm, or 20 over 19 mm
    int pixelsPerMm = 20; // the magnification, 20 to 40
    int length = 234; // the length between the jaws, 0 to 150 mm
    int zeroError = 0; // what the caliper reads with its jaws closed, -10 to 10
    bool showJaws = true; // the small drawing of the jaws holding the object
};

// The longest length the main scale measures, in millimetres.
constexpr int caliperRangeMm = 150;
// The zero error's bound either way, in least counts.
constexpr int caliperZeroErrorBound = 10;

// The whole scale in least counts.
constexpr int caliperRangeCounts(const CaliperInputs& in)
{
    return caliperRangeMm * in.divisions;
}

// The lengths whose reading, the length plus the zero error, lies on the scale
// from 0 to its end: a negative error keeps the shortest lengths off it, a
// positive one the longest.
constexpr int shortestLength(const CaliperInputs& in)
{
    return in.zeroError < 0 ? -in.zeroError : 0;
}
constexpr int longestLength(const CaliperInputs& in)
{
    return caliperRangeCounts(in) - (in.zeroError > 0 ? in.zeroError : 0);
}

// Where the lines of both scales stand, in whole columns from the vernier's
// zero. A point u least counts along the main scale lies exactly
// (u - reading) * pixelsPerMm / divisions columns from the zero and is rounded
// once, halves to the right: lines at the same point share their column, and
// lines one least count apart stand pixelsPerMm / divisions apart or more.
class CaliperScale {
public:
    explicit CaliperScale(const CaliperInputs& in);

    // What the scales show, in least counts: the length plus the zero error.
    int shown() const { return m_shown; }
    int divisions() const { return m_divisions; }

    // The column offset of a point `u` least counts along the main scale.
    int offset(long long u) const;
    // Main-scale line `mm` and vernier line `i` (0 to divisions).
    int mainLine(int mm) const { return offset(static_cast<long long>(mm) * m_divisions); }
    int vernierLine(int i) const { return offset(m_shown + static_cast<long long>(i) * (m_divisions - 1)); }

    // The main-scale lines the picture shows: from 5 mm left of the vernier's
    // zero (none below the scale's 0) to 2 mm beyond the vernier's last line.
    int firstMainLine() const;
    int lastMainLine() const;
    // The view's ends, as column offsets.
    int viewLeft() const { return -5 * m_pixelsPerMm; }
    int viewRight() const { return (m_divisions + 1) * m_pixelsPerMm; }

    // The first vernier line that stands in the column of a main-scale line.
    int coincidingLine() const;
    // What a reader makes of the columns: the last main-scale line at or
    // before the vernier's zero, in least counts, plus the coinciding line.
    int reading() const;

private:
    int m_divisions;
    int m_pixelsPerMm;
    int m_shown;
};
