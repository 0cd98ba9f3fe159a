// CODGradient's runs and bands; the device-context fill is in ODGradientWin.cpp.
#include "ODGradient.h"

// Turns a list of stop colours into solid-colour runs along a line, then into rectangles for one
// of four directions. BuildBands asks BuildShiftedRuns for the runs, which rotates the output of
// BuildRuns; that in turn splits the line into segments and hands each to BuildSegmentRuns. Runs
// carry only a length, so their order and the lack of gaps fix their positions. The stop colours
// and their weights are replaced together and must stay in step.
CODGradient::CODGradient() : m_direction(0), m_scale(1.0f)
{
}

CODGradient::~CODGradient()
{
}

void CODGradient::SetColors(COLORREF first, COLORREF last)
{
    SetColors(2, first, last);
}

// count must match the number of arguments that follow, and each must be a COLORREF, since va_arg
// cannot check either.
void CODGradient::SetColors(int count, ...)
{
    std::vector<COLORREF> colors;
    va_list ap;
    va_start(ap, count);
    for (int i = 0; i < count; i++)
        colors.push_back(va_arg(ap, COLORREF));
    va_end(ap);
    SetColorList(count, colors.empty() ? NULL : colors.data());
}

void CODGradient::SetColorList(int count, const COLORREF* colors)
{
    m_colors.clear();
    m_weights.clear();
    if (count <= 0 || colors == NULL)
        return;
    m_colors.assign(colors, colors + count);
    // Equal shares, one fewer than the colours: three colours give 50 and 50, a single colour
    // gives none.
    for (int i = 0; i + 1 < count; i++)
        m_weights.push_back((float)(100.0 / (count - 1)));
}

static int Channel(COLORREF c, int shift)
{
    return (int)((c >> shift) & 0xFF);
}

static void AddRun(std::vector<ODColorRun>* runs, COLORREF color, int length)
{
    // Lets callers pass clipped differences that may be zero or negative, and keeps every run at
    // least one pixel long.
    if (length <= 0)
        return;
    ODColorRun r = {color, length};
    runs->push_back(r);
}

void CODGradient::BuildSegmentRuns(std::vector<ODColorRun>* runs, COLORREF c1, COLORREF c2, int segmentLength,
                                   int from, int to)
{
    if (to == -1)
        to = segmentLength;
    if (segmentLength <= 0 || to <= from || from < 0)
        return;
    int diff[3];
    int steps = 0;
    for (int ch = 0; ch < 3; ch++) {
        diff[ch] = Channel(c2, ch * 8) - Channel(c1, ch * 8);
        int a = diff[ch] < 0 ? -diff[ch] : diff[ch];
        if (a > steps)
            steps = a;
    }
    // One step per unit of the largest channel change, but never more steps than pixels. Red 0 to
    // 4 over 10 pixels gives 4 steps of 2.5 pixels, cut to runs of 2, 3, 2 and 3 with red 0, 1, 2
    // and 3. The end colour itself is not reached; a following segment starts with it.
    if (steps > segmentLength)
        steps = segmentLength;
    if (steps < 1)
        steps = 1;
    const float lengthRatio = (float)((double)segmentLength / steps);
    float ratio[3];
    for (int ch = 0; ch < 3; ch++)
        ratio[ch] = (float)((double)diff[ch] / steps);
    for (int k = 0; k < steps; k++) {
        int begin = (int)(k * (double)lengthRatio);
        // The last step is pinned to the segment's end, so truncation cannot leave pixels
        // uncovered.
        int finish = k == steps - 1 ? segmentLength : (int)((k + 1) * (double)lengthRatio);
        if (finish <= from)
            continue;
        COLORREF color = 0;
        for (int ch = 0; ch < 3; ch++) {
            // The cast truncates towards zero, so rising and falling channels both lag on the side
            // of c1.
            int v = Channel(c1, ch * 8) + (int)(k * (double)ratio[ch]);
            color |= (COLORREF)(v & 0xFF) << (ch * 8);
        }
        int a = begin > from ? begin : from;
        int b = finish < to ? finish : to;
        AddRun(runs, color, b - a);
        if (finish >= to)
            break;
    }
}

void CODGradient::BuildRuns(std::vector<ODColorRun>* runs, int length, int start, int end)
{
    if (end == -1)
        end = length;
    if (start < 0)
        start = 0;
    if (end > length)
        end = length;
    if (length <= 0 || end <= start || m_colors.empty())
        return;
    if (m_colors.size() == 1) {
        AddRun(runs, m_colors[0], end - start);
        return;
    }
    int segStart = 0;
    float cumulative = 0.0f;
    size_t segments = m_colors.size() - 1;
    for (size_t i = 0; i < segments; i++) {
        cumulative += i < m_weights.size() ? m_weights[i] : 0.0f;
        // Weights are summed before truncation and the last segment takes the rest: 10 pixels with
        // four colours end at 3, 6 and 10.
        int segEnd = i == segments - 1 ? length : (int)(length * (double)cumulative * 0.01);
        if (segEnd > length)
            segEnd = length;
        if (segEnd < segStart)
            segEnd = segStart;
        if (segEnd > start && segEnd > segStart) {
            // The window is made relative to the segment, but the full segment length is passed
            // on, so a partial paint gets the same colours as a whole one.
            int from = start > segStart ? start - segStart : 0;
            int to = (end < segEnd ? end : segEnd) - segStart;
            BuildSegmentRuns(runs, m_colors[i], m_colors[i + 1], segEnd - segStart, from, to);
        }
        if (segEnd >= end)
            break;
        segStart = segEnd;
    }
}

void CODGradient::BuildShiftedRuns(std::vector<ODColorRun>* runs, int shift, int length, int start, int end)
{
    // The length test comes first because it guards the modulo. A whole number of turns, or a
    // single colour, looks the same unshifted.
    if (length <= 0 || shift % length == 0 || m_colors.size() < 2) {
        BuildRuns(runs, length, start, end);
        return;
    }
    if (end == -1)
        end = length;
    if (start < 0)
        start = 0;
    if (end > length)
        end = length;
    if (end <= start)
        return;
    int s = shift % length;
    // % keeps the sign of shift: -3 over a length of 10 becomes 7.
    if (s < 0)
        s += length;
    std::vector<ODColorRun> whole;
    BuildRuns(&whole, length, 0, length);
    // Position p shows what stood at (p - s) mod length: the last s pixels come first.
    std::vector<ODColorRun> rotated;
    int cut = length - s;
    int pos = 0;
    std::vector<ODColorRun> head;
    for (size_t i = 0; i < whole.size(); i++) {
        const ODColorRun& r = whole[i];
        int a = pos, b = pos + r.length;
        if (b <= cut) {
            AddRun(&head, r.color, r.length);
        } else if (a >= cut) {
            AddRun(&rotated, r.color, r.length);
        } else {
            // This run straddles the cut and is split: from 5 to 10 with cut 7, 2 pixels go to
            // head and 3 to rotated.
            AddRun(&head, r.color, cut - a);
            AddRun(&rotated, r.color, b - cut);
        }
        pos = b;
    }
    rotated.insert(rotated.end(), head.begin(), head.end());
    pos = 0;
    for (size_t i = 0; i < rotated.size() && pos < end; i++) {
        int a = pos, b = pos + rotated[i].length;
        int ca = a > start ? a : start;
        int cb = b < end ? b : end;
        // Runs wholly before start give a length of zero or less here, which AddRun drops.
        AddRun(runs, rotated[i].color, cb - ca);
        pos = b;
    }
}

void CODGradient::BuildBands(const RECT& rect, int start, int end, int shift, std::vector<ODGradientBand>* bands)
{
    bands->clear();
    int span = m_direction >= 2 ? rect.bottom - rect.top : rect.right - rect.left;
    if (end == -1)
        end = span;
    if (span <= 0 || end <= start)
        return;
    std::vector<ODColorRun> runs;
    // The runs span the scaled length while start and end stay in pixels: a scale of 2 over 100
    // pixels shows the first half of a 200-pixel gradient.
    BuildShiftedRuns(&runs, shift, (int)(span * m_scale), start, end);
    // Must match the clamping of start in the run builders, or every band would be displaced.
    int pos = start < 0 ? 0 : start;
    for (size_t i = 0; i < runs.size(); i++) {
        int a = pos, b = pos + runs[i].length;
        ODGradientBand band;
        band.rect = rect;
        switch (m_direction) {
        case 1:
            // Measured back from the right edge: in a rectangle from 0 to 100, a run from 0 to 10
            // fills 90 to 100.
            band.rect.left = rect.right - b;
            band.rect.right = rect.right - a;
            break;
        case 2:
            band.rect.top = rect.top + a;
            band.rect.bottom = rect.top + b;
            break;
        case 3:
            band.rect.top = rect.bottom - b;
            band.rect.bottom = rect.bottom - a;
            break;
        default:
            band.rect.left = rect.left + a;
            band.rect.right = rect.left + b;
            break;
        }
        band.color = runs[i].color;
        bands->push_back(band);
        pos = b;
    }
}
