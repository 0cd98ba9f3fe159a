// See VnChatLogin.h.
#include "VnChatLogin.h"

#include <stdio.h>
#include <string.h>

#include "LaunchRecord.h"
#include "LoginReply.h"
#include "VnChat.h"

// Logs a chat control in by sending it the server's address, a buffer of field labels and then a
// buffer of values. One ChatRecord serves both buffers: Add collects the field sizes, Layout
// writes the header once, and Fill replaces the texts. The three passes over the optional fields
// must test the same conditions in the same order, or labels and values would land in different
// fields.
#define IDS_CHAT_LABEL_NAME 29923
#define IDS_CHAT_LABEL_SECOND 29924
#define IDS_CHAT_LABEL_EXTRA 29927

namespace {

const int kMaxFields = 5;

// The record's header and field sizes; the fields follow in one buffer.
struct ChatRecord
{
    DWORD sizes[kMaxFields];  // each field's size in bytes
    int count;                // fields in use
    // Room for the header and all five fields: 8 + 20 + 92 = 120 bytes.
    BYTE bytes[8 + 4 * kMaxFields + 20 + 20 + 16 + 16 + 20];
    DWORD total;  // bytes in use

    void Add(DWORD size) { sizes[count++] = size; }
    void Layout()
    {
        // Needs every Add done before it, as the size table's length depends on count. With only
        // the two 20-byte fields the total is 8 + 8 + 40 = 56.
        total = 8 + 4 * count;
        for (int i = 0; i < count; ++i)
            total += sizes[i];
        memset(bytes, 0, sizeof bytes);
        memcpy(bytes, &total, 4);
        DWORD n = DWORD(count);
        memcpy(bytes + 4, &n, 4);
        for (int i = 0; i < count; ++i)
            memcpy(bytes + 8 + 4 * i, &sizes[i], 4);
    }
    // Field i's text, cut to its size minus one; the rest stays zero.
    void Fill(int i, LPCSTR text)
    {
        // The fields start after the size table. With five fields, field 2 begins at 8 + 20 + 20 +
        // 20 = 68.
        BYTE* field = bytes + 8 + 4 * count;
        for (int j = 0; j < i; ++j)
            field += sizes[j];
        // Clears what an earlier pass left, so a short value is not followed by the rest of a
        // longer label.
        memset(field, 0, sizes[i]);
        if (text)
            memcpy(field, text, strnlen(text, sizes[i] - 1));
    }
};

CString Label(UINT id)
{
    // A missing string resource gives an empty label, not a failed log-in.
    CString s;
    if (!s.LoadString(id))
        s.Empty();
    return s;
}

}  // namespace

BOOL LoginChatControl(CWnd* pChat, UINT idA, UINT idB, LPCSTR textC)
{
    if (!pChat || !pChat->GetSafeHwnd())
        return FALSE;
    const LaunchRecord& rec = g_launchRecord;
    CVnChatCalls::StartLogin(*pChat, TRUE);
    CVnChatCalls::SetServerHost(*pChat, rec.chatHost);
    CVnChatCalls::SetServerPort(*pChat, short(rec.chatPort));
    CVnChatCalls::Connect(*pChat);

    ChatRecord r = {};
    r.Add(20);
    r.Add(20);
    if (idA)
        r.Add(16);
    if (idB)
        r.Add(16);
    if (textC)
        r.Add(20);
    r.Layout();

    int i = 0;
    r.Fill(i++, Label(IDS_CHAT_LABEL_NAME));
    r.Fill(i++, Label(IDS_CHAT_LABEL_SECOND));
    if (idA)
        r.Fill(i++, Label(idA));
    if (idB)
        r.Fill(i++, Label(idB));
    if (textC)
        r.Fill(i++, Label(IDS_CHAT_LABEL_EXTRA));
    CVnChatCalls::SetLoginLabels(*pChat, (long)(LONG_PTR)r.bytes, long(r.total));

    // The values overwrite the labels in the same buffer; the header stays as Layout wrote it.
    i = 0;
    r.Fill(i++, rec.name);
    r.Fill(i++, rec.secondText);
    if (idA)
        r.Fill(i++, rec.chatText);
    if (idB) {
        char number[16];
        // A 32-bit number has at most 10 digits, so it fits both this array and its 16-byte field.
        snprintf(number, sizeof number, "%lu", (unsigned long)rec.chatNumber);
        r.Fill(i++, number);
    }
    if (textC)
        r.Fill(i++, textC);
    return CVnChatCalls::Login(*pChat, (long)(LONG_PTR)r.bytes, long(r.total), rec.textB, NULL,
                               NULL, long(GetLoginWord()), 0);
}
