// CODTxtMov: rows and cells, measuring, drawing with wrap-around, hover and visited links,
// and the scrolling clock (owner timer or worker thread).
#include "ODTxtMov.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "ODDlgFont.h"
#include "ODTxtMovDefaults.h"

namespace {

class Lock
{
public:
    explicit Lock(CRITICAL_SECTION* cs) : m_cs(cs) { EnterCriticalSection(m_cs); }
    ~Lock() { LeaveCriticalSection(m_cs); }

private:
    CRITICAL_SECTION* m_cs;
};

LOGFONT* CopyFont(const LOGFONT* font)
{
    if (font == NULL)
        return NULL;
    LOGFONT* copy = new LOGFONT;
    *copy = *font;
    return copy;
}

int Trunc(float v)
{
    return (int)v;
}

}  // namespace

CODTxtMov::CODTxtMov()
    : m_defaultGap(0), m_defaultAlign(0), m_vAlign(0), m_vWrapGap(0), m_vSpeed(0.0f), m_interval(25), m_owner(NULL),
      m_ownerTimer(TRUE), m_client(TRUE), m_timerId(0), m_hoverRow(-1), m_hoverCell(-1), m_mouseInside(FALSE),
      m_running(FALSE), m_totalHeight(0), m_vOffset(0.0f), m_worker(NULL), m_stopEvent(NULL)
{
    InitializeCriticalSection(&m_lock);
    memset(m_colorSet, 0, sizeof m_colorSet);
    m_mouse.x = m_mouse.y = 0;
    SetRectEmpty(&m_lastRect);
    ODBuiltInFont(&m_font, -14);
    ApplyDefaults();
}

CODTxtMov::~CODTxtMov()
{
    // The worker reads the rows: it ends before they go.
    StopWorker();
    if (m_running && m_owner && OwnerExists() && m_ownerTimer)
        ::KillTimer(m_owner->GetSafeHwnd(), m_timerId);
    RemoveAll();
    DeleteCriticalSection(&m_lock);
}

void CODTxtMov::ApplyDefaults()
{
    const COLORREF defaults[5] = {g_odTxtMovDefaults.TxtMovNormalColor, g_odTxtMovDefaults.TxtMovFocusColor,
                                  g_odTxtMovDefaults.TxtMovLinkerColor, g_odTxtMovDefaults.TxtMovLinkerFocusColor,
                                  g_odTxtMovDefaults.TxtMovVisitedColor};
    for (int i = 0; i < 5; i++)
        if (!m_colorSet[i])
            m_colors[i] = defaults[i];
}

void CODTxtMov::SetOwner(CWnd* owner, int timerId, BOOL client)
{
    m_owner = owner;
    m_timerId = timerId;
    m_client = client;
    m_ownerTimer = owner != NULL;
}

BOOL CODTxtMov::OwnerExists() const
{
    return m_owner != NULL && ::IsWindow(m_owner->GetSafeHwnd());
}

void CODTxtMov::FreeCells(ODTxtMovRow* row)
{
    for (size_t i = 0; i < row->cells.size(); i++)
        delete row->cells[i].font;
    row->cells.clear();
}

void CODTxtMov::RemoveAll()
{
    Lock lock(&m_lock);
    for (size_t i = 0; i < m_rows.size(); i++)
        FreeCells(&m_rows[i]);
    m_rows.clear();
    m_state.clear();
    m_totalHeight = 0;
    m_hoverRow = m_hoverCell = -1;
}

void CODTxtMov::SetText(const char* markup)
{
    Lock lock(&m_lock);
    RemoveAll();
    ParseTxtMovMarkup(markup, this, m_defaultGap, m_defaultAlign);
}

// A row that stands again keeps its gap, alignment, speed, wrap and place in its scroll, so a
// caption the theme set moving goes on moving when its text changes; new rows take the defaults.
int CODTxtMov::SetPlainText(CString text)
{
    Lock lock(&m_lock);
    std::vector<ODTxtMovRow> layout;
    std::vector<float> offsets;
    for (size_t i = 0; i < m_rows.size(); i++) {
        ODTxtMovRow row;
        row.gap = m_rows[i].gap;
        row.alignment = m_rows[i].alignment;
        row.speed = m_rows[i].speed;
        row.wrapExtra = m_rows[i].wrapExtra;
        layout.push_back(row);
        offsets.push_back(m_state[i].offset);
    }
    RemoveAll();
    std::vector<std::string> lines = SplitTxtMovPlainText(std::string((LPCTSTR)text, text.GetLength()));
    int last = -1;
    for (size_t i = 0; i < lines.size(); i++) {
        if (i < layout.size()) {
            last = AddRow(layout[i].gap, layout[i].alignment, layout[i].speed, layout[i].wrapExtra);
            m_state[last].offset = offsets[i];
        } else {
            last = AddRow(m_defaultGap, m_defaultAlign, 0.0f, 0);
        }
        AddCell(last, lines[i].c_str(), "", "", 0, (COLORREF)-1, (COLORREF)-1, (COLORREF)-1, NULL);
    }
    return last;
}

int CODTxtMov::AddParsedRow(const ODTxtMovRowAttrs& row)
{
    return AddRow(row.gap, row.align, row.speed, row.wrapExtra);
}

void CODTxtMov::AddParsedCell(int row, const ODTxtMovCellAttrs& c)
{
    AddCell(row, c.text.c_str(), c.link.c_str(), c.tooltip.c_str(), c.gap, c.textColor, c.hoverColor,
            c.visitedColor, NULL);
}

int CODTxtMov::AddRow(int gap, int alignment, float speed, int wrapExtra)
{
    Lock lock(&m_lock);
    ODTxtMovRow row;
    row.gap = gap;
    row.alignment = alignment;
    row.speed = speed;
    row.wrapExtra = wrapExtra;
    m_rows.push_back(row);
    RowState st = {0.0f, 0, 0};
    m_state.push_back(st);
    return (int)m_rows.size() - 1;
}

void CODTxtMov::AddCell(int row, const CString& text, const CString& link, const CString& tooltip, int gap,
                        COLORREF textColor, COLORREF hoverColor, COLORREF visitedColor, LOGFONT* font)
{
    Lock lock(&m_lock);
    if (row < 0 || row >= (int)m_rows.size())
        return;
    ODTxtMovCell cell;
    cell.text = text;
    cell.link = link;
    cell.tooltip = tooltip;
    cell.textColor = textColor;
    cell.hoverColor = hoverColor;
    cell.visitedColor = visitedColor;
    cell.font = CopyFont(font);
    cell.gap = gap;
    cell.state = link.IsEmpty() ? ODTXTMOV_PLAIN : ODTXTMOV_LINK;
    m_rows[row].cells.push_back(cell);
}

void CODTxtMov::SetCell(int row, int cell, const ODTxtMovCell& in)
{
    Lock lock(&m_lock);
    if (row < 0 || row >= (int)m_rows.size() || cell < 0 || cell >= (int)m_rows[row].cells.size())
        return;
    ODTxtMovCell& c = m_rows[row].cells[cell];
    c.text = in.text;
    c.link = in.link;
    c.tooltip = in.tooltip;
    c.textColor = in.textColor;
    c.hoverColor = in.hoverColor;
    c.visitedColor = in.visitedColor;
    delete c.font;
    c.font = CopyFont(in.font);
    c.gap = in.gap;
    c.state = c.link.IsEmpty() ? ODTXTMOV_PLAIN : ODTXTMOV_LINK;
}

BOOL CODTxtMov::GetCell(int row, int cell, ODTxtMovCell* out)
{
    Lock lock(&m_lock);
    if (out == NULL || row < 0 || row >= (int)m_rows.size() || cell < 0 || cell >= (int)m_rows[row].cells.size())
        return FALSE;
    const ODTxtMovCell& c = m_rows[row].cells[cell];
    out->text = c.text;
    out->link = c.link;
    out->tooltip = c.tooltip;
    out->textColor = c.textColor;
    out->hoverColor = c.hoverColor;
    out->visitedColor = c.visitedColor;
    out->font = c.font;  // the cell keeps it
    out->gap = c.gap;
    out->state = c.state;
    return TRUE;
}

void CODTxtMov::SetRowInfo(int row, const ODTxtMovRow& in)
{
    Lock lock(&m_lock);
    if (row < 0 || row >= (int)m_rows.size())
        return;
    m_rows[row].gap = in.gap;
    m_rows[row].speed = in.speed;
    m_rows[row].wrapExtra = in.wrapExtra;
    m_rows[row].alignment = in.alignment;
}

BOOL CODTxtMov::GetRowInfo(int row, ODTxtMovRow* out)
{
    Lock lock(&m_lock);
    if (out == NULL || row < 0 || row >= (int)m_rows.size())
        return FALSE;
    out->gap = m_rows[row].gap;
    out->speed = m_rows[row].speed;
    out->wrapExtra = m_rows[row].wrapExtra;
    out->alignment = m_rows[row].alignment;
    return TRUE;
}

int CODTxtMov::GetRowCount()
{
    Lock lock(&m_lock);
    return (int)m_rows.size();
}

int CODTxtMov::GetCellCount(int row)
{
    Lock lock(&m_lock);
    return row >= 0 && row < (int)m_rows.size() ? (int)m_rows[row].cells.size() : 0;
}

COLORREF CODTxtMov::SetColor(COLORREF color, int index)
{
    if (index < 0 || index > 4)
        return (COLORREF)-1;
    COLORREF old = m_colors[index];
    m_colors[index] = color;
    m_colorSet[index] = 1;
    Invalidate(NULL, FALSE);
    return old;
}

COLORREF CODTxtMov::GetColor(int index) const
{
    return index >= 0 && index <= 4 ? m_colors[index] : (COLORREF)-1;
}

void CODTxtMov::SetLogFont(const LOGFONT* font)
{
    if (font)
        m_font = *font;
}

int CODTxtMov::SetVerticalAlign(int align)
{
    int old = m_vAlign;
    m_vAlign = align;
    return old;
}

void CODTxtMov::SetVerticalSpeed(float speed)
{
    Lock lock(&m_lock);
    m_vSpeed = speed;
}

void CODTxtMov::SetDefaultRow(int gap, int alignment)
{
    m_defaultGap = gap;
    m_defaultAlign = alignment;
}

HFONT CODTxtMov::MakeFont(const ODTxtMovCell& cell) const
{
    LOGFONT lf = cell.font ? *cell.font : m_font;
    lf.lfUnderline = (cell.state & ODTXTMOV_PLAIN) ? FALSE : TRUE;
    return CreateFontIndirect(&lf);
}

void CODTxtMov::Measure(CDC* dc)
{
    Lock lock(&m_lock);
    if (dc == NULL || dc->GetSafeHdc() == NULL || m_rows.empty())
        return;
    HDC hdc = dc->GetSafeHdc();
    m_totalHeight = 0;
    for (size_t r = 0; r < m_rows.size(); r++) {
        int width = 0, height = 0;
        for (size_t c = 0; c < m_rows[r].cells.size(); c++) {
            const ODTxtMovCell& cell = m_rows[r].cells[c];
            width += cell.gap;
            HFONT font = MakeFont(cell);
            HGDIOBJ old = SelectObject(hdc, font);
            SIZE ext = {0, 0};
            GetTextExtentPoint32(hdc, cell.text, cell.text.GetLength(), &ext);
            SelectObject(hdc, old);
            DeleteObject(font);
            width += ext.cx;
            if (ext.cy > height)
                height = ext.cy;
        }
        m_state[r].width = width;
        m_state[r].height = height;
        m_totalHeight += m_rows[r].gap + height;
    }
}

SIZE CODTxtMov::GetContentSize(CDC* dc)
{
    Lock lock(&m_lock);
    Measure(dc);
    SIZE size = {0, m_totalHeight};
    for (size_t r = 0; r < m_state.size(); r++)
        if (m_state[r].width > size.cx)
            size.cx = m_state[r].width;
    return size;
}

void CODTxtMov::Draw(CDC* dc, const RECT* rect)
{
    if (rect == NULL)
        return;
    Lock lock(&m_lock);
    RECT r = *rect;
    if (dc != NULL) {
        m_lastRect = r;
        Measure(dc);
        dc->SetBkMode(TRANSPARENT);
    }
    int span = (r.bottom - r.top > m_totalHeight ? r.bottom - r.top : m_totalHeight) + m_vWrapGap;
    m_vOffset = TxtMovWrapOffset(m_vOffset, span);
    int top = r.top + Trunc(m_vOffset);
    WalkBlock(dc, r, top);
    WalkBlock(dc, r, m_vOffset > 0 ? top - span : top + span);
}

void CODTxtMov::WalkBlock(CDC* dc, const RECT& rect, int top)
{
    if (m_vAlign == 1)
        top += (rect.bottom - m_totalHeight - rect.top) / 2;
    else if (m_vAlign == 2)
        top += rect.bottom - m_totalHeight - rect.top;
    if (top + m_totalHeight < rect.top || top > rect.bottom)
        return;
    for (size_t r = 0; r < m_rows.size(); r++) {
        top += m_rows[r].gap;
        if (top + m_state[r].height > rect.top && top < rect.bottom)
            WalkRow(dc, rect, (int)r, rect.left, top);
        top += m_state[r].height;
    }
}

void CODTxtMov::WalkRow(CDC* dc, const RECT& rect, int row, int x, int y)
{
    RowState& st = m_state[row];
    int span = m_rows[row].wrapExtra + (rect.right - rect.left > st.width ? rect.right - rect.left : st.width);
    st.offset = TxtMovWrapOffset(st.offset, span);
    int at = x + Trunc(st.offset);
    DrawRowAt(dc, rect, row, at, y);
    DrawRowAt(dc, rect, row, st.offset > 0 ? at - span : at + span, y);
}

void CODTxtMov::DrawRowAt(CDC* dc, const RECT& rect, int row, int x, int y)
{
    const RowState& st = m_state[row];
    x = TxtMovRowStart(m_rows[row].alignment, x, rect.left, rect.right, st.width);
    if (x + st.width < rect.left || x > rect.right)
        return;
    if (dc == NULL) {
        RECT r = {x, y, x + st.width, y + st.height};
        Invalidate(&r, FALSE);
        return;
    }
    HDC hdc = dc->GetSafeHdc();
    std::vector<ODTxtMovCell>& cells = m_rows[row].cells;
    for (size_t c = 0; c < cells.size(); c++) {
        ODTxtMovCell& cell = cells[c];
        x += cell.gap;
        if (x >= rect.right)
            break;
        HFONT font = MakeFont(cell);
        HGDIOBJ oldFont = SelectObject(hdc, font);
        SIZE ext = {0, 0};
        GetTextExtentPoint32(hdc, cell.text, cell.text.GetLength(), &ext);
        RECT cr = {x, y, x + ext.cx, y + ext.cy};
        BOOL hovered = m_mouseInside && PtInRect(&cr, m_mouse);
        if (hovered) {
            cell.state |= ODTXTMOV_HOVER;
            m_hoverRow = row;
            m_hoverCell = (int)c;
        } else {
            cell.state &= ~ODTXTMOV_HOVER;
        }
        BOOL link = !(cell.state & ODTXTMOV_PLAIN);
        COLORREF color;
        if (hovered)
            color = cell.hoverColor != (COLORREF)-1 ? cell.hoverColor : m_colors[link ? 3 : 1];
        else
            color = cell.textColor != (COLORREF)-1 ? cell.textColor : m_colors[link ? 2 : 0];
        if (cell.state & ODTXTMOV_VISITED)
            color = cell.visitedColor != (COLORREF)-1 ? cell.visitedColor : m_colors[4];
        COLORREF oldColor = SetTextColor(hdc, color);
        ::DrawText(hdc, cell.text, cell.text.GetLength(), &cr, DT_SINGLELINE | DT_NOCLIP);
        SetTextColor(hdc, oldColor);
        SelectObject(hdc, oldFont);
        DeleteObject(font);
        x += ext.cx;
    }
}

void CODTxtMov::Step()
{
    Lock lock(&m_lock);
    if (m_client)
        Draw(NULL, &m_lastRect);
    for (size_t r = 0; r < m_rows.size(); r++)
        m_state[r].offset += m_rows[r].speed;
    m_vOffset += m_vSpeed;
    if (m_client)
        Draw(NULL, &m_lastRect);
    Update();
}

void CODTxtMov::ResetOffsets()
{
    Lock lock(&m_lock);
    m_vOffset = 0.0f;
    for (size_t r = 0; r < m_state.size(); r++)
        m_state[r].offset = 0.0f;
}

float CODTxtMov::GetRowOffset(int row)
{
    Lock lock(&m_lock);
    return row >= 0 && row < (int)m_state.size() ? m_state[row].offset : 0.0f;
}

float CODTxtMov::GetVerticalOffset()
{
    Lock lock(&m_lock);
    return m_vOffset;
}

void CODTxtMov::Invalidate(const RECT* rect, BOOL erase)
{
    if (OwnerExists() && m_client)
        ::InvalidateRect(m_owner->GetSafeHwnd(), rect, erase);
}

void CODTxtMov::Update()
{
    if (!OwnerExists())
        return;
    if (m_client)
        ::UpdateWindow(m_owner->GetSafeHwnd());
    else
        ::SendMessage(m_owner->GetSafeHwnd(), WM_NCPAINT, 0, 0);
}

void CODTxtMov::Tick()
{
    Step();
}

DWORD WINAPI CODTxtMov::WorkerProc(LPVOID self)
{
    CODTxtMov* t = static_cast<CODTxtMov*>(self);
    while (WaitForSingleObject(t->m_stopEvent, (DWORD)t->m_interval) == WAIT_TIMEOUT) {
        // Only the offsets move here: the worker touches no window.
        Lock lock(&t->m_lock);
        for (size_t r = 0; r < t->m_rows.size(); r++)
            t->m_state[r].offset += t->m_rows[r].speed;
        t->m_vOffset += t->m_vSpeed;
    }
    return 0;
}

BOOL CODTxtMov::StartScroll(BOOL start)
{
    if (start) {
        if (m_ownerTimer && OwnerExists())
            return ::SetTimer(m_owner->GetSafeHwnd(), m_timerId, m_interval, NULL) != 0;
        if (m_worker)
            return TRUE;
        if (m_stopEvent == NULL)
            m_stopEvent = CreateEvent(NULL, TRUE, FALSE, NULL);
        if (m_stopEvent == NULL)
            return FALSE;
        ResetEvent(m_stopEvent);
        DWORD id;
        m_worker = CreateThread(NULL, 0, WorkerProc, this, 0, &id);
        return m_worker != NULL;
    }
    if (m_worker) {
        StopWorker();
        return TRUE;
    }
    if (m_ownerTimer && OwnerExists())
        return ::KillTimer(m_owner->GetSafeHwnd(), m_timerId);
    return FALSE;
}

void CODTxtMov::StopWorker()
{
    if (m_worker) {
        SetEvent(m_stopEvent);
        WaitForSingleObject(m_worker, INFINITE);
        CloseHandle(m_worker);
        m_worker = NULL;
    }
    if (m_stopEvent) {
        CloseHandle(m_stopEvent);
        m_stopEvent = NULL;
    }
}

BOOL CODTxtMov::Run(BOOL on)
{
    if (on) {
        if (!m_running)
            m_running = StartScroll(TRUE);
    } else if (m_running) {
        if (StartScroll(FALSE))
            m_running = FALSE;
    }
    return m_running;
}

void CODTxtMov::SetMousePos(BOOL inside, POINT pt)
{
    {
        Lock lock(&m_lock);
        m_mouseInside = inside;
        m_mouse = pt;
        m_hoverRow = m_hoverCell = -1;
    }
    Invalidate(NULL, TRUE);
    Update();
}

BOOL CODTxtMov::GetHoverCell(int* row, int* cell)
{
    Lock lock(&m_lock);
    if (!m_mouseInside || m_hoverRow < 0 || m_hoverCell < 0)
        return FALSE;
    if (row)
        *row = m_hoverRow;
    if (cell)
        *cell = m_hoverCell;
    return TRUE;
}

BOOL CODTxtMov::GetHoverText(CString* out, int which)
{
    Lock lock(&m_lock);
    if (out == NULL || !m_mouseInside || m_hoverRow < 0 || m_hoverRow >= (int)m_rows.size() || m_hoverCell < 0 ||
        m_hoverCell >= (int)m_rows[m_hoverRow].cells.size())
        return FALSE;
    const ODTxtMovCell& c = m_rows[m_hoverRow].cells[m_hoverCell];
    *out = which == 0 ? c.text : which == 1 ? c.link : c.tooltip;
    return TRUE;
}

void CODTxtMov::MarkHoverVisited()
{
    Lock lock(&m_lock);
    if (m_hoverRow < 0 || m_hoverRow >= (int)m_rows.size() || m_hoverCell < 0 ||
        m_hoverCell >= (int)m_rows[m_hoverRow].cells.size())
        return;
    ODTxtMovCell& c = m_rows[m_hoverRow].cells[m_hoverCell];
    if (c.state & ODTXTMOV_LINK)
        c.state = ODTXTMOV_VISITED | (c.state & ODTXTMOV_HOVER);
}
