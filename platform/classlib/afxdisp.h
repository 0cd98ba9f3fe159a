// Automation and control-container start-up of the class library.
#pragma once

#include "afxwin.h"
#include "afxocc.h"

// Lets dialog templates hold ActiveX items (window class "{clsid}"). Without it a template
// with such items fails to open (DoModal -1, Create FALSE) rather than opening without them.
void AFXAPI AfxEnableControlContainer();
// TRUE once AfxEnableControlContainer ran.
BOOL AFXAPI AfxIsControlContainerEnabled();
