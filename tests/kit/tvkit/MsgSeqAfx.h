// The recorder's view into class-library windows: RecordedWnd<CSomeWnd> is CSomeWnd whose
// messages handed on to CWnd::DefWindowProc are marked defwinproc in the record.
#pragma once

#include <afxwin.h>

#include "tvkit/MsgSeq.h"

namespace tvkit {

template <class Base> class RecordedWnd : public Base
{
public:
    using Base::Base;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        MsgRecorder::NoteDefault(this->m_hWnd, message);
        return Base::DefWindowProc(message, wParam, lParam);
    }
};

}  // namespace tvkit
