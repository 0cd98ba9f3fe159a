// Message sequences of windows and controls: a recorder that watches a control and its parent
// and keeps, for each message, whether it was sent or came out of the queue, which of the two
// received it, whether it was handed on to the default procedure, and its parameters; tables
// of expected messages (with optional entries) compared against the record; and the update
// region checked against the rectangles a repaint rule names.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tvkit {

enum MsgFlags : unsigned
{
    sent = 0x01,        // reached the window procedure by a send (or from the system)
    posted = 0x02,      // came out of the thread's queue (posted, WM_PAINT, WM_TIMER)
    parent = 0x04,      // reached the window watched as the parent (else the control)
    defwinproc = 0x08,  // was handed on to the default procedure
    wparam = 0x10,      // expected entry: compare wParam
    lparam = 0x20,      // expected entry: compare lParam
    code = 0x40,        // expected entry: compare the notification code
    optional = 0x80,    // expected entry: may be missing from the record
};

// One message, recorded or expected. code is WM_COMMAND's high word of wParam and WM_NOTIFY's
// NMHDR code, else 0. An expected entry without sent or posted accepts either; hwnd is the
// window that received a recorded one (never compared).
struct Msg
{
    UINT message;
    unsigned flags;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    UINT code = 0;
    HWND hwnd = NULL;
};

using MsgSeq = std::vector<Msg>;

// Records what the watched windows of this thread receive. One recorder at a time; windows
// are watched by subclassing them, and given back when the recorder ends or they are
// destroyed. defwinproc is seen for windows whose procedure tells the recorder (TestParent,
// RecordedWnd in MsgSeqAfx.h); a subclassed system control never sets it.
class MsgRecorder
{
public:
    MsgRecorder();
    ~MsgRecorder();
    MsgRecorder(const MsgRecorder&) = delete;
    MsgRecorder& operator=(const MsgRecorder&) = delete;

    void WatchControl(HWND hWnd) { Watch(hWnd, false); }
    void WatchParent(HWND hWnd) { Watch(hWnd, true); }
    void Unwatch(HWND hWnd);
    // Leaves a message out of the record. WM_GETICON, WM_GETOBJECT, the input-method
    // messages and the timer are left out from the start.
    void Ignore(UINT message) { m_ignored.insert(message); }
    void Record(UINT message) { m_ignored.erase(message); }
    // Leaves out WM_NCACTIVATE, WM_ACTIVATE, WM_ACTIVATEAPP and WM_QUERYNEWPALETTE, which a
    // top-level window gets whenever another program's window on the shared display takes or
    // gives the activation.
    void IgnoreActivation();

    // Dispatches this thread's queue (through IsDialogMessage for dialog) until a marker
    // posted behind what is queued comes out; the marker itself is not recorded.
    void Flush(HWND dialog = NULL);
    void Clear() { m_record.clear(); }
    const MsgSeq& Messages() const { return m_record; }
    // How many times hWnd received message (any watched window when hWnd is NULL).
    size_t Count(UINT message, HWND hWnd = NULL) const;

    // Compares the record with expected, then clears it. On a mismatch the message holds
    // both sequences side by side and the first entry that differs.
    ::testing::AssertionResult Matches(const MsgSeq& expected, const char* name);

    // The recorder of this thread, or NULL.
    static MsgRecorder* Current();
    // Called by a window procedure just before it hands message on to the default
    // procedure: marks the message being recorded for hWnd.
    static void NoteDefault(HWND hWnd, UINT message);

private:
    struct Watched
    {
        WNDPROC old;  // the procedure before ours
        bool parent;  // watched as the parent
    };
    struct Open
    {
        HWND hWnd;
        UINT message;
        size_t index;  // in m_record, or (size_t)-1 when ignored
    };
    void Watch(HWND hWnd, bool asParent);
    static LRESULT CALLBACK WatchProc(HWND, UINT, WPARAM, LPARAM);
    static LRESULT CALLBACK GetMessageHook(int, WPARAM, LPARAM);

    std::map<HWND, Watched> m_watched;
    std::set<UINT> m_ignored;
    MsgSeq m_record;
    std::vector<Open> m_open;  // messages being handled, innermost last
    MSG m_fromQueue;           // the message the loop took out last, until it arrives
    bool m_haveFromQueue;
    bool m_markerSeen;
    HHOOK m_hook;
};

inline MsgSeq ToSeq(std::initializer_list<Msg> list)
{
    return MsgSeq(list);
}
inline const MsgSeq& ToSeq(const MsgSeq& seq)
{
    return seq;
}
template <size_t N> MsgSeq ToSeq(const Msg (&table)[N])
{
    return MsgSeq(table, table + N);
}

// EXPECT_SEQUENCE(rec, table) or EXPECT_SEQUENCE(rec, {{WM_X, sent}, ...}): the failure names
// the test's line.
#define EXPECT_SEQUENCE(recorder, ...)                                                             \
    EXPECT_TRUE((recorder).Matches(::tvkit::ToSeq(__VA_ARGS__), #__VA_ARGS__))

// A top-level window of a class of the kit's own, to be a control's parent. answer, when set,
// answers a message instead of the default procedure (true: handled, *result set).
class TestParent
{
public:
    TestParent(int x, int y, int cx, int cy, DWORD style = WS_POPUP | WS_VISIBLE);
    ~TestParent();
    HWND hwnd() const { return m_hWnd; }
    std::function<bool(UINT, WPARAM, LPARAM, LRESULT*)> answer;

private:
    static LRESULT CALLBACK Proc(HWND, UINT, WPARAM, LPARAM);
    HWND m_hWnd;
};

// Runs this thread's queue (TranslateMessage, DispatchMessage) for ms milliseconds, at least
// once, resting 10 ms whenever it is empty.
void RunQueueFor(int ms);

// The message's name (WM_PAINT, BM_CLICK, ...) or its number in hex.
std::string MsgName(UINT message);
// One entry as the mismatch report shows it: a recorded one with its parameters, an expected
// one with those it compares.
std::string Describe(const Msg& m, bool recorded);

// The update region of hWnd (client coordinates) equals the union of rects (an empty list:
// nothing to repaint); else both are named, rectangle by rectangle.
::testing::AssertionResult UpdateRegionIs(HWND hWnd, std::initializer_list<RECT> rects);
#define EXPECT_UPDATE_REGION(hWnd, ...) EXPECT_TRUE(::tvkit::UpdateRegionIs((hWnd), {__VA_ARGS__}))

// The client rectangle, for update-region checks.
RECT ClientRect(HWND hWnd);

}  // namespace tvkit
