// CODGradient: a multi-stop colour gradient, built as runs of one colour each and filled band
// by band. The run arithmetic keeps the exact figures of the original: each segment's ratios
// are stored in single precision and multiplied in double precision, then truncated.
#pragma once

#include <stdarg.h>

#include <vector>

#include "vntypes.h"

#ifdef _WIN32
class CDC;
#endif

struct ODColorRun
{
    COLORREF color;  // the run's colour
    int length;      // pixels, at least 1
};

struct ODGradientBand
{
    RECT rect;       // the band inside the filled rectangle
    COLORREF color;  // its colour
};

class CODGradient
{
public:
    CODGradient();
    virtual ~CODGradient();

    // Operations
    void SetColors(COLORREF first, COLORREF last);
    void SetColors(int count, ...);
    void SetColorList(int count, const COLORREF* colors);
    void SetDirection(int direction) { m_direction = direction; }
    void SetScale(float scale) { m_scale = scale; }
    int GetDirection() const { return m_direction; }
    int GetColorCount() const { return (int)m_colors.size(); }

    // The bands that Fill paints, in order (start, end: positions along the span, end -1 = span).
    void BuildBands(const RECT& rect, int start, int end, int shift, std::vector<ODGradientBand>* bands);

    // Overridables
#ifdef _WIN32
    virtual void Fill(CDC* dc, RECT rect, int start, int end, int shift);
#endif
    virtual void BuildShiftedRuns(std::vector<ODColorRun>* runs, int shift, int length, int start, int end);
    virtual void BuildRuns(std::vector<ODColorRun>* runs, int length, int start, int end);
    virtual void BuildSegmentRuns(std::vector<ODColorRun>* runs, COLORREF c1, COLORREF c2, int segmentLength,
                                  int from, int to);

protected:
    int m_direction;                 // 0 first colour left, 1 right, 2 top, 3 bottom
    std::vector<COLORREF> m_colors;  // stop colours
    float m_scale;                   // the span is multiplied by it before the runs are built
    std::vector<float> m_weights;    // percent of the span per segment between neighbouring colours
};
