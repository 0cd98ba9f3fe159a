// Built-in class defaults and the theme loader of the themed message box.
#include "ODMsgDlgDefaults.h"

#include <string.h>

ODMsgDlgDefaults ODMsgDlgDefaults::BuiltIn() {
    ODMsgDlgDefaults d;
    memset(&d, 0, sizeof(d));
    d.ImageID = 0;
    d.TextID = 0;
    d.DialogID = 0;
    d.Btn1ID = 1;
    d.Btn2ID = 2;
    d.Btn3ID = 6;
    d.Btn4ID = 7;
    return d;
}

ODMsgDlgDefaults g_odMsgDlgDefaults = ODMsgDlgDefaults::BuiltIn();

void ODMsgDlgLoadDefaults() {
    const char* section = "ODMsgDlg";
    ODMsgDlgDefaults& d = g_odMsgDlgDefaults;
    d.ImageID = ODGetThemeInt(section, "ImageID", (int)d.ImageID);
    d.TextID = ODGetThemeInt(section, "TextID", (int)d.TextID);
    d.DialogID = ODGetThemeInt(section, "DialogID", (int)d.DialogID);
    d.Btn1ID = ODGetThemeInt(section, "Btn1ID", (int)d.Btn1ID);
    d.Btn2ID = ODGetThemeInt(section, "Btn2ID", (int)d.Btn2ID);
    d.Btn3ID = ODGetThemeInt(section, "Btn3ID", (int)d.Btn3ID);
    d.Btn4ID = ODGetThemeInt(section, "Btn4ID", (int)d.Btn4ID);
    ODReadThemeText(section, "MB_ICONWARNING", d.IconWarning, sizeof(d.IconWarning));
    ODReadThemeText(section, "MB_ICONINFORMATION", d.IconInformation, sizeof(d.IconInformation));
    ODReadThemeText(section, "MB_ICONQUESTION", d.IconQuestion, sizeof(d.IconQuestion));
    ODReadThemeText(section, "MB_ICONSTOP", d.IconStop, sizeof(d.IconStop));
    ODReadThemeText(section, "MB_ABORTRETRYIGNORE", d.TextAbortRetryIgnore, sizeof(d.TextAbortRetryIgnore));
    ODReadThemeText(section, "MB_OKCANCEL", d.TextOkCancel, sizeof(d.TextOkCancel));
    ODReadThemeText(section, "MB_RETRYCANCEL", d.TextRetryCancel, sizeof(d.TextRetryCancel));
    ODReadThemeText(section, "MB_YESNO", d.TextYesNo, sizeof(d.TextYesNo));
    ODReadThemeText(section, "MB_YESNOCANCEL", d.TextYesNoCancel, sizeof(d.TextYesNoCancel));
    ODReadThemeText(section, "MB_OK", d.TextOk, sizeof(d.TextOk));
}
