// CODListHeader: the list control's column header, the library's themed header. The list
// reads the sort column, the drag state and the extended records through it and talks to the
// header window with HDM_ messages.
#pragma once

#include "ODHeaderCtrl.h"

class CODListHeader : public CODHeaderCtrl
{
public:
    // Writes the minimum and maximum width of the header item's extended record, unchecked.
    void SetItemWidthLimits(int item, int minWidth, int maxWidth);

protected:
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()
};
