// The reload order of the class-default loaders. The static and the dialog run the text
// mover's loader first (the dialog through its title bar's), so a reload reads it twice.
#include "ODLoaders.h"

#include "ODButtonDefaults.h"
#include "ODComboBoxDefaults.h"
#include "ODComboListDefaults.h"
#include "ODDialogDefaults.h"
#include "ODEditDefaults.h"
#include "ODHeaderCtrlDefaults.h"
#include "ODListBoxDefaults.h"
#include "ODListCtrlDefaults.h"
#include "ODMenuDefaults.h"
#include "ODMsgDlgDefaults.h"
#include "ODNcMgrWndDefaults.h"
#include "ODProgressDefaults.h"
#include "ODScrollBarDefaults.h"
#include "ODStaticDefaults.h"
#include "ODTabCtrlDefaults.h"
#include "ODToolTipDefaults.h"
#include "ODWaitDlgDefaults.h"
#include "SBContainerDefaults.h"

#include <stddef.h>

// Code that walks the table stops at the entry whose load is NULL, so a new loader goes above it.
// The section is not always the loader's name without its ending: ODScrollBarLoadDefaults is
// listed with ScrollBarEx, and two loaders, ODComboBoxLoadDefaults and ODComboListLoadDefaults,
// share ODComboBox. A search by section must therefore go on after the first match, while the
// names are unique. The header's extern declaration has to be seen before this definition, because
// a const array at namespace scope would otherwise be visible in this source file alone.
const ODLoaderEntry g_odThemeLoaders[] = {
    {"ODEditLoadDefaults", "ODEdit", ODEditLoadDefaults},
    {"ODProgressLoadDefaults", "ODProgress", ODProgressLoadDefaults},
    {"ODStaticLoadDefaults", "ODStatic", ODStaticLoadDefaults},
    {"ODDialogLoadDefaults", "ODDialog", ODDialogLoadDefaults},
    {"ODMsgDlgLoadDefaults", "ODMsgDlg", ODMsgDlgLoadDefaults},
    {"ODWaitDlgLoadDefaults", "ODWaitDlg", ODWaitDlgLoadDefaults},
    {"ODMenuLoadDefaults", "ODMenu", ODMenuLoadDefaults},
    {"ODNcMgrWndLoadDefaults", "ODNcMgrWnd", ODNcMgrWndLoadDefaults},
    {"ODButtonLoadDefaults", "ODButton", ODButtonLoadDefaults},
    {"ODListBoxLoadDefaults", "ODListBox", ODListBoxLoadDefaults},
    {"ODToolTipLoadDefaults", "ODToolTip", ODToolTipLoadDefaults},
    {"ODListCtrlLoadDefaults", "ODListCtrl", ODListCtrlLoadDefaults},
    {"ODComboBoxLoadDefaults", "ODComboBox", ODComboBoxLoadDefaults},
    {"SBContainerLoadDefaults", "SBContainer", SBContainerLoadDefaults},
    {"ODHeaderCtrlLoadDefaults", "ODHeaderCtrl", ODHeaderCtrlLoadDefaults},
    {"ODTabCtrlLoadDefaults", "ODTabCtrl", ODTabCtrlLoadDefaults},
    {"ODScrollBarLoadDefaults", "ScrollBarEx", ODScrollBarLoadDefaults},
    {"ODComboListLoadDefaults", "ODComboBox", ODComboListLoadDefaults},
    {NULL, NULL, NULL},
};
