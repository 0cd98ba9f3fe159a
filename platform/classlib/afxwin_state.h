// Per-thread state of the window side of the class library: the handle maps (permanent and
// temporary objects for windows, device contexts, GDI objects and menus), the creation hook,
// the message being handled, and the menu being tracked. Private to the library's sources.
#pragma once

#include "afxwin.h"

#include <unordered_map>

// Maps handles to their wrapper objects. A permanent entry belongs to an object that attached
// the handle; a temporary one was made by FromHandle and lives until DeleteTemp (on idle).
template <class H, class T>
class AfxHandleMap {
 public:
  T* LookupPermanent(H h) const {
    auto it = m_perm.find(h);
    return it == m_perm.end() ? nullptr : it->second;
  }
  T* LookupTemporary(H h) const {
    auto it = m_temp.find(h);
    return it == m_temp.end() ? nullptr : it->second;
  }
  void SetPermanent(H h, T* p) { m_perm[h] = p; }
  // Removes h's permanent entry if it belongs to p.
  void RemovePermanent(H h, T* p) {
    auto it = m_perm.find(h);
    if (it != m_perm.end() && it->second == p) m_perm.erase(it);
  }
  // Attach: p (whose handle member is `member`, still empty) becomes h's permanent object.
  // A handle that another object holds is refused unless shared handles are allowed (a
  // class DC or a system brush may be wrapped twice; the newer wrapper answers FromHandle).
  BOOL Attach(H h, T* p, H& member, bool allowShared) {
    if (h == nullptr || member != nullptr) return FALSE;
    if (!allowShared && LookupPermanent(h) != nullptr) return FALSE;
    SetPermanent(h, p);
    member = h;
    return TRUE;
  }
  // Detach: clears `member` and returns the handle it held.
  H Detach(H& member, T* p) {
    H h = member;
    if (h != nullptr) RemovePermanent(h, p);
    member = nullptr;
    return h;
  }
  // The permanent object, else the temporary one, else a new temporary one from make(h).
  template <class Make>
  T* FromHandle(H h, Make make) {
    if (h == nullptr) return nullptr;
    if (T* p = LookupPermanent(h)) return p;
    if (T* p = LookupTemporary(h)) return p;
    T* p = make(h);
    m_temp[h] = p;
    return p;
  }
  // Deletes every temporary object after clear(p) has cut it from its handle.
  template <class Clear>
  void DeleteTemp(Clear clear) {
    std::unordered_map<H, T*> temp;
    temp.swap(m_temp);
    for (auto& kv : temp) {
      clear(kv.second);
      delete kv.second;
    }
  }

 private:
  std::unordered_map<H, T*> m_perm;  // attached objects
  std::unordered_map<H, T*> m_temp;  // made by FromHandle
};

struct AfxWndThreadState {
  AfxHandleMap<HWND, CWnd> mapHWND;          // windows
  AfxHandleMap<HDC, CDC> mapHDC;             // device contexts
  AfxHandleMap<HGDIOBJ, CGdiObject> mapHGDIOBJ;  // pens, brushes, fonts, bitmaps, regions...
  AfxHandleMap<HMENU, CMenu> mapHMENU;       // menus

  CWnd* pWndInit = nullptr;            // window being created, attached by the CBT hook
  HHOOK hHookOldCbtFilter = nullptr;   // the CBT hook while one is installed
  MSG lastSentMsg = {};                // message being handled (for Default and reflection)
  HWND hLockoutNotifyWindow = nullptr; // window whose control notifications UpdateData mutes
  HWND hTrackingWindow = nullptr;      // owner of the popup menu being tracked
  HMENU hTrackingMenu = nullptr;       // that menu
  CWinThread* pThread = nullptr;       // thread object running on this thread, if any
  char szTempClassName[96] = {};       // AfxRegisterWndClass's result
};

// This thread's state, created on first use and never freed (objects destroyed at process exit
// still reach it after thread-local storage would have gone).
AfxWndThreadState* AfxGetWndThreadState();

// Pumps one message: GetMessage, the PreTranslateMessage walk, translate and dispatch.
// FALSE on WM_QUIT (msg then holds it).
BOOL AfxPumpMessage(MSG& msg);
// Frees this thread's temporary wrappers of windows, DCs, GDI objects and menus.
void AfxDeleteTempMaps();
