// The class defaults of the themed message box.
// ODMsgDlgLoadDefaults reads them from section "ODMsgDlg" of the theme, each key with the current
// value as its default, so a key the theme lacks keeps the value it had. CODMsgDlg copies
// them into every property whose set flag is clear.
#pragma once

#include "ODTheme.h"

struct ODMsgDlgDefaults {
    int ImageID;                              // control id of the icon static in the template
    int TextID;                               // control id of the text static
    int DialogID;                             // dialog template number in the theme
    int Btn1ID;                               // control id of button 1
    int Btn2ID;                               // control id of button 2
    int Btn3ID;                               // control id of button 3
    int Btn4ID;                               // control id of button 4
    char IconWarning[ODIMAGE_DESC_SIZE];      // icon image, key MB_ICONWARNING
    char IconInformation[ODIMAGE_DESC_SIZE];  // icon image, key MB_ICONINFORMATION
    char IconQuestion[ODIMAGE_DESC_SIZE];     // icon image, key MB_ICONQUESTION
    char IconStop[ODIMAGE_DESC_SIZE];         // icon image, key MB_ICONSTOP
    char TextAbortRetryIgnore[ODTEXT_SIZE];   // comma-separated captions, key MB_ABORTRETRYIGNORE
    char TextOkCancel[ODTEXT_SIZE];           // comma-separated captions, key MB_OKCANCEL
    char TextRetryCancel[ODTEXT_SIZE];        // comma-separated captions, key MB_RETRYCANCEL
    char TextYesNo[ODTEXT_SIZE];              // comma-separated captions, key MB_YESNO
    char TextYesNoCancel[ODTEXT_SIZE];        // comma-separated captions, key MB_YESNOCANCEL
    char TextOk[ODTEXT_SIZE];                 // comma-separated captions, key MB_OK

    static ODMsgDlgDefaults BuiltIn();   // the values before any theme is read
};

extern ODMsgDlgDefaults g_odMsgDlgDefaults;
void ODMsgDlgLoadDefaults();
