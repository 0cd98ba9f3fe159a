// Scoped device contexts for the picture code: every path releases what it made.
#pragma once

#include <windows.h>

namespace gdi
{
// A memory DC compatible with a given DC, with one object selected; undone on destruction.
class SelectedDC
{
public:
    SelectedDC(HDC compatible, HGDIOBJ object) : m_dc(CreateCompatibleDC(compatible)), m_old(NULL)
    {
        if (m_dc != NULL && object != NULL) {
            m_old = SelectObject(m_dc, object);
            if (m_old == NULL || m_old == HGDI_ERROR) {
                DeleteDC(m_dc);
                m_dc = NULL;
                m_old = NULL;
            }
        }
    }
    ~SelectedDC()
    {
        if (m_dc != NULL) {
            if (m_old != NULL)
                SelectObject(m_dc, m_old);
            DeleteDC(m_dc);
        }
    }
    HDC dc() const { return m_dc; }

private:
    SelectedDC(const SelectedDC&) = delete;
    SelectedDC& operator=(const SelectedDC&) = delete;
    HDC m_dc;        // the memory DC, NULL when it or the selection failed
    HGDIOBJ m_old;   // what the DC held before
};

// The screen's DC for the life of the object.
class ScreenDC
{
public:
    ScreenDC() : m_dc(GetDC(NULL)) {}
    ~ScreenDC()
    {
        if (m_dc != NULL)
            ReleaseDC(NULL, m_dc);
    }
    HDC dc() const { return m_dc; }

private:
    ScreenDC(const ScreenDC&) = delete;
    ScreenDC& operator=(const ScreenDC&) = delete;
    HDC m_dc;
};
} // namespace gdi
