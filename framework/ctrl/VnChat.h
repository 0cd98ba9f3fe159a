// CVnChat and CVnChatEx: thin windows over the platform's chat control (two generations),
// created as ActiveX controls and driven by dispatch id. The chat log-in and the score list
// drive either with the first generation's ids, which both share.
#pragma once

#include <afxdisp.h>

#include "VnFileVersion.h"

// The dispatch calls both generations answer; a control not created answers nothing.
class CVnChatCalls
{
public:
    // LoginChatControl calls this after setting host and port and does not look at the answer; its
    // own result comes from Login.
    static BOOL Connect(CWnd& c);                     // 35
    // A property write, so unlike the calls it gives no answer back.
    static void SetServerHost(CWnd& c, LPCSTR host);  // property 18
    // A port above 32767 arrives as a negative short with the same 16 bits: 40000 is passed as
    // -25536.
    static void SetServerPort(CWnd& c, short port);   // property 19
    // record is the address of a buffer of size bytes, cast to long. LoginChatControl fills it
    // with the field values, laid out exactly like the labels that it sent before.
    static BOOL Login(CWnd& c, long record, long size, LPCSTR a, LPCSTR b, LPCSTR d, long e,
                      long f);                                    // 47
    // Takes the same kind of buffer as Login, holding the label texts. The number, order and sizes
    // of its fields have to agree with the values that follow.
    static BOOL SetLoginLabels(CWnd& c, long record, long size);  // 49
    // LoginChatControl makes this call with TRUE first, ahead of host, port and Connect.
    static void StartLogin(CWnd& c, BOOL value);                  // 57
    // Gives 0 when the call yields no result, so 0 alone does not tell an answer of 0 from none.
    static long SetScore(CWnd& c, LPCSTR name, long score);       // 64
};

// The shared calls as members of either wrapper.
#define VN_CHAT_SHARED_CALLS()                                                                     \
    BOOL Connect()                                                                                 \
    {                                                                                              \
        return CVnChatCalls::Connect(*this);                                                       \
    }                                                                                              \
    void SetServerHost(LPCSTR host)                                                                \
    {                                                                                              \
        CVnChatCalls::SetServerHost(*this, host);                                                  \
    }                                                                                              \
    void SetServerPort(short port)                                                                 \
    {                                                                                              \
        CVnChatCalls::SetServerPort(*this, port);                                                  \
    }                                                                                              \
    BOOL Login(long record, long size, LPCSTR a, LPCSTR b, LPCSTR d, long e, long f)               \
    {                                                                                              \
        return CVnChatCalls::Login(*this, record, size, a, b, d, e, f);                            \
    }                                                                                              \
    BOOL SetLoginLabels(long record, long size)                                                    \
    {                                                                                              \
        return CVnChatCalls::SetLoginLabels(*this, record, size);                                  \
    }                                                                                              \
    void StartLogin(BOOL value)                                                                    \
    {                                                                                              \
        CVnChatCalls::StartLogin(*this, value);                                                    \
    }                                                                                              \
    long SetScore(LPCSTR name, long score)                                                         \
    {                                                                                              \
        return CVnChatCalls::SetScore(*this, name, score);                                         \
    }

// Hosts the first generation of the control. It adds only creation and the version to the shared
// calls, so a change to a call's arguments belongs in CVnChatCalls and in the macro.
class CVnChat : public CWnd
{
    // Lets MFC create the object from its runtime class, which needs the constructor without
    // arguments.
    DECLARE_DYNCREATE(CVnChat)
public:
    // Loads the file version at once, so GetFileVersion can be used before the window or the
    // control exists.
    CVnChat();
    ~CVnChat() override;

    // Has the same signature as CWnd::Create, so that a call through a CWnd pointer also makes the
    // control and not an ordinary window.
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                        const RECT& rect, CWnd* pParentWnd, UINT nID,
                        CCreateContext* pContext = NULL) override;

    // The macro has no access label of its own: its members are public because it stands in this
    // public section.
    VN_CHAT_SHARED_CALLS()

    const CVnFileVersion& GetFileVersion() const { return m_version; }

private:
    // Set once, in the constructor; GetFileVersion hands out a reference that is valid only as
    // long as this object.
    CVnFileVersion m_version;  // of VnChat.dll in the platform's Share folder
};

// Hosts the second generation, with the shared calls and four more that CVnChat does not offer. It
// is not derived from CVnChat, so code meant for both takes a CWnd and goes through CVnChatCalls.
class CVnChatEx : public CWnd
{
    DECLARE_DYNCREATE(CVnChatEx)
public:
    CVnChatEx();
    ~CVnChatEx() override;

    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                        const RECT& rect, CWnd* pParentWnd, UINT nID,
                        CCreateContext* pContext = NULL) override;

    void StartDialog();                    // 41: the game's chat dialog's first call
    // The only one of the four extra calls that returns the control's answer.
    BOOL Method48(long value, BOOL flag);  // 48
    void Method70(BOOL flag);              // 70
    void AddText(LPCSTR text);             // 75: append a chat line

    // Expands to the same forwarding members as in CVnChat, so both classes keep identical
    // signatures.
    VN_CHAT_SHARED_CALLS()

    const CVnFileVersion& GetFileVersion() const { return m_version; }

private:
    CVnFileVersion m_version;  // of VnChatEx.dll in the platform's Share folder
};
