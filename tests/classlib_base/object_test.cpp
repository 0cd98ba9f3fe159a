// Run-time class records over a small hierarchy, the exceptions with TRY/CATCH, and the
// module state's handles.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>
#include "afx.h"

namespace {

class CAnimal : public CObject
{
    // DECLARE_DYNAMIC gives the class a run-time record but no way to create objects from it,
    // which the CreateObject test relies on.
    DECLARE_DYNAMIC(CAnimal)
};
IMPLEMENT_DYNAMIC(CAnimal, CObject)

class CDog : public CAnimal
{
    DECLARE_DYNCREATE(CDog)
public:
    // The value 4 shows that a constructor ran when the object came from CreateObject.
    int m_nLegs = 4;
};
IMPLEMENT_DYNCREATE(CDog, CAnimal)

class CPuppy : public CDog
{
    DECLARE_DYNCREATE(CPuppy)
public:
    // Makes CPuppy larger than CDog, so a record that carried the base's size would be noticed.
    char m_extra[20] = {};
};
IMPLEMENT_DYNCREATE(CPuppy, CDog)

class CCat : public CAnimal
{
    // A sibling of CDog: it shares CAnimal, but must not pass as a CDog or a CPuppy.
    DECLARE_DYNAMIC(CCat)
};
IMPLEMENT_DYNAMIC(CCat, CAnimal)

// Counts its own destruction, so a test sees whether Delete freed it.
class CCountedException : public CException
{
public:
    // The counter is written from the destructor, so it must outlive the exception. Pass FALSE for
    // an object on the stack, so that Delete leaves it alone.
    explicit CCountedException(int* pDeleted, BOOL bAutoDelete = TRUE)
        : CException(bAutoDelete), m_pDeleted(pDeleted) {}
    ~CCountedException() override { ++*m_pDeleted; }
    int* m_pDeleted;
};

// Reads the texts of the next message box this thread shows and closes it with OK.
class CMessageBoxCloser
{
public:
    CMessageBoxCloser()
    {
        // The texts are static, so those of an earlier box would otherwise still match.
        s_texts.clear();
        // The hook is limited to the current thread, so the box has to be opened on the thread
        // that created this object.
        m_hook = SetWindowsHookExA(WH_CBT, &CMessageBoxCloser::Hook, NULL, GetCurrentThreadId());
    }
    ~CMessageBoxCloser() { UnhookWindowsHookEx(m_hook); }
    bool Shown(const char* text) const
    {
        // Compares whole texts, not parts of them.
        for (const std::string& t : s_texts)
            if (t == text)
                return true;
        return false;
    }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam)
    {
        // The box is about to be activated, so its child windows already exist and can be read.
        // The OK command is posted, not sent, so that it is handled by the box's own message loop
        // after the hook has returned.
        if (code == HCBT_ACTIVATE) {
            EnumChildWindows((HWND)wParam, &CMessageBoxCloser::Collect, 0);
            PostMessageA((HWND)wParam, WM_COMMAND, IDOK, 0);
        }
        return CallNextHookEx(NULL, code, wParam, lParam);
    }
    // Gathers the text of each child, the button as well as the message; text beyond 255 bytes is
    // cut. Returning TRUE keeps the enumeration going.
    static BOOL CALLBACK Collect(HWND hWnd, LPARAM)
    {
        char text[256];
        GetWindowTextA(hWnd, text, sizeof(text));
        s_texts.push_back(text);
        return TRUE;
    }
    // Static because the hook procedure gets no pointer to the object that installed it.
    static std::vector<std::string> s_texts;
    HHOOK m_hook;                                // this thread's CBT hook
};
std::vector<std::string> CMessageBoxCloser::s_texts;

} // namespace

TEST(RuntimeClass, IsKindOfFollowsTheBaseChain)
{
    CAnimal animal;
    CDog dog;
    CPuppy puppy;
    CCat cat;
    struct Row { const CObject* object; const char* name; bool animal, dog, puppy, cat; };
    const Row rows[] = {
        {&animal, "CAnimal", true, false, false, false},
        {&dog, "CDog", true, true, false, false},
        {&puppy, "CPuppy", true, true, true, false},
        {&cat, "CCat", true, false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(row.object->GetRuntimeClass()->m_lpszClassName, row.name);
        EXPECT_TRUE(row.object->IsKindOf(RUNTIME_CLASS(CObject)));
        // IsKindOf returns a BOOL; the double negation turns it into a bool that compares cleanly
        // with the row.
        EXPECT_EQ(!!row.object->IsKindOf(RUNTIME_CLASS(CAnimal)), row.animal);
        EXPECT_EQ(!!row.object->IsKindOf(RUNTIME_CLASS(CDog)), row.dog);
        EXPECT_EQ(!!row.object->IsKindOf(RUNTIME_CLASS(CPuppy)), row.puppy);
        EXPECT_EQ(!!row.object->IsKindOf(RUNTIME_CLASS(CCat)), row.cat);
    }
    EXPECT_EQ(RUNTIME_CLASS(CPuppy)->m_nObjectSize, (int)sizeof(CPuppy));
    EXPECT_EQ(RUNTIME_CLASS(CPuppy)->m_pBaseClass, RUNTIME_CLASS(CDog));
    // CObject ends the chain, which is what stops the walk in IsKindOf.
    EXPECT_EQ(RUNTIME_CLASS(CObject)->m_pBaseClass, nullptr);
    EXPECT_STREQ(RUNTIME_CLASS(CObject)->m_lpszClassName, "CObject");
}

TEST(RuntimeClass, CreateObjectOnlyForDynCreate)
{
    EXPECT_EQ(RUNTIME_CLASS(CAnimal)->CreateObject(), nullptr);
    EXPECT_EQ(RUNTIME_CLASS(CObject)->CreateObject(), nullptr);
    // The new object belongs to the caller, hence the delete at the end.
    CObject* object = RUNTIME_CLASS(CPuppy)->CreateObject();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetRuntimeClass(), RUNTIME_CLASS(CPuppy));
    EXPECT_EQ(static_cast<CPuppy*>(object)->m_nLegs, 4);
    delete object;
}

TEST(Exceptions, CatchPicksTheMatchingBlock)
{
    // The expected number tells which block ran. The not-supported and user exceptions have no
    // block of their own and fall to CException, which must stand last: blocks are tried in order,
    // and it would take the other two as well.
    struct Row { void (AFXAPI* thrower)(); int expected; const char* name; };
    static const Row rows[] = {
        {AfxThrowMemoryException, 1, "memory"},
        {AfxThrowResourceException, 2, "resource"},
        {AfxThrowNotSupportedException, 3, "not supported"},
        {AfxThrowUserException, 3, "user"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int caught = 0;
        TRY
        {
            row.thrower();
        }
        CATCH(CMemoryException, e)
        {
            caught = 1;
            e->Delete();
        }
        AND_CATCH(CResourceException, e)
        {
            caught = 2;
            e->Delete();
        }
        AND_CATCH(CException, e)
        {
            caught = 3;
            e->Delete();
        }
        END_CATCH
        EXPECT_EQ(caught, row.expected);
    }
}

TEST(Exceptions, UnmatchedCatchPassesOutward)
{
    // The inner block names an unrelated class, so inner must stay 0 and the exception must arrive
    // outside with its type intact, making outer 1 and not 2.
    int inner = 0, outer = 0;
    TRY
    {
        TRY
        {
            AfxThrowResourceException();
        }
        CATCH(CMemoryException, e)
        {
            inner = 1;
        }
        END_CATCH
    }
    CATCH_ALL(e)
    {
        outer = e->IsKindOf(RUNTIME_CLASS(CResourceException)) ? 1 : 2;
        e->Delete();
    }
    END_CATCH_ALL
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(outer, 1);

    // THROW_LAST hands the same object to the next level.
    CException* first = NULL;
    CException* second = NULL;
    TRY
    {
        TRY
        {
            AfxThrowNotSupportedException();
        }
        CATCH(CException, e)
        {
            // The object is not deleted here, since it travels on to the outer block, which does
            // that.
            first = e;
            THROW_LAST();
        }
        END_CATCH
    }
    CATCH(CNotSupportedException, e)
    {
        second = e;
        e->Delete();
    }
    END_CATCH
    EXPECT_NE(first, nullptr);
    // Just the addresses are compared; neither pointer is followed after Delete.
    EXPECT_EQ(first, second);
}

TEST(Exceptions, DeleteFreesOnlyHeapExceptions)
{
    // The counter goes to 1 when Delete frees the heap exception. For the stack object Delete does
    // nothing, and the count reaches 2 when its scope ends.
    int deleted = 0;
    TRY
    {
        THROW(new CCountedException(&deleted));
    }
    CATCH(CException, e)
    {
        e->Delete();
    }
    END_CATCH
    EXPECT_EQ(deleted, 1);

    {
        CCountedException onStack(&deleted, FALSE);
        onStack.Delete();
        EXPECT_EQ(deleted, 1);
    }
    EXPECT_EQ(deleted, 2);

    // The memory exception is preallocated: the same object every time, never freed.
    CMemoryException* a = NULL;
    CMemoryException* b = NULL;
    try { AfxThrowMemoryException(); } catch (CMemoryException* e) { a = e; e->Delete(); }
    try { AfxThrowMemoryException(); } catch (CMemoryException* e) { b = e; e->Delete(); }
    EXPECT_EQ(a, b);
    // Using a after its Delete is valid just because this object is never freed.
    EXPECT_TRUE(a->IsKindOf(RUNTIME_CLASS(CException)));
}

TEST(Exceptions, ErrorMessages)
{
    CMemoryException memory(FALSE);
    CResourceException resource(FALSE);
    CException plain(FALSE);
    char buf[64];
    // Starts at a value other than 0, so the check below proves that the call wrote the help
    // context.
    UINT help = 99;
    EXPECT_TRUE(memory.GetErrorMessage(buf, sizeof(buf), &help));
    EXPECT_GT(strlen(buf), 0u);
    EXPECT_EQ(help, 0u);
    EXPECT_TRUE(resource.GetErrorMessage(buf, sizeof(buf)));
    EXPECT_GT(strlen(buf), 0u);
    // A plain exception has no text: the call fails and also clears the buffer, which still held
    // the resource message.
    EXPECT_FALSE(plain.GetErrorMessage(buf, sizeof(buf)));
    EXPECT_STREQ(buf, "");
    // A short buffer is cut at a character boundary: no lone lead byte at the end.
    EXPECT_TRUE(memory.GetErrorMessage(buf, sizeof(buf)));
    // The cut can be tested just with a message that starts with a two-byte character.
    ASSERT_TRUE(CString::IsLeadByte((unsigned char)buf[0]));
    // Four bytes leave room for three and the terminator. That is one two-byte character and half
    // of the next, so the half is dropped and the length is 2.
    char tiny[4];
    EXPECT_TRUE(memory.GetErrorMessage(tiny, sizeof(tiny)));
    EXPECT_EQ(strlen(tiny), 2u);
    EXPECT_EQ(strncmp(tiny, buf, 2), 0);
}

TEST(Exceptions, ReportErrorShowsTheMessage)
{
    CMemoryException memory(FALSE);
    CException plain(FALSE);
    // Fetched from the exception itself, so the first row follows the message whatever its
    // wording.
    char memoryText[64];
    ASSERT_TRUE(memory.GetErrorMessage(memoryText, sizeof(memoryText)));
    struct Row { CException* e; UINT messageId; const char* shown; };
    // The order of choice is the exception's text, then the string with the given id, then a
    // general message when the id is 0. The second row's placeholders are shown as they stand,
    // without formatting.
    const Row rows[] = {
        {&memory, 17, memoryText},          // the exception's own text wins
        {&plain, 17, "%s has %d points"},   // else the string asked for
        {&plain, 0, "\xC3\xBB\xD3\xD0\xBF\xC9\xD3\xC3\xB5\xC4\xB4\xED\xCE\xF3\xD0\xC5\xCF\xA2\xA1\xA3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shown);
        // Must exist before ReportError, which does not return until the box is closed.
        CMessageBoxCloser closer;
        EXPECT_EQ(row.e->ReportError(MB_OK, row.messageId), IDOK);
        EXPECT_TRUE(closer.Shown(row.shown));
    }
}

TEST(ModuleState, HandlesDefaultToTheProgram)
{
    HINSTANCE exe = GetModuleHandleA(NULL);
    EXPECT_EQ(AfxGetInstanceHandle(), exe);
    EXPECT_EQ(AfxGetResourceHandle(), exe);
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEA(1), (LPCSTR)RT_STRING), exe);

    // With another module as the resource source, what it lacks still comes from the program.
    HINSTANCE other = GetModuleHandleA("kernel32.dll");
    // kernel32.dll is loaded in every Windows process, so the handle needs no LoadLibrary and no
    // release.
    ASSERT_NE(other, nullptr);
    AfxSetResourceHandle(other);
    EXPECT_EQ(AfxGetResourceHandle(), other);
    EXPECT_EQ(AfxGetInstanceHandle(), exe);
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEA(1), (LPCSTR)RT_STRING), exe);
    CString s;
    EXPECT_TRUE(s.LoadString(1));
    EXPECT_EQ(s, "short");
    // The resource handle is shared state; it is put back so that later tests find their resources
    // in the program.
    AfxSetResourceHandle(exe);

    AFX_MODULE_STATE* state = AfxGetModuleState();
    // The old name is kept so that the last call can restore it after the change.
    LPCTSTR oldName = state->m_lpszCurrentAppName;
    AfxSetModuleInstance(exe, "Tessavune");
    EXPECT_STREQ(AfxGetAppName(), "Tessavune");
    AfxSetModuleInstance(exe, oldName);
}
