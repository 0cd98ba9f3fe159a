// See LaunchRecordStandIn.h.
#include "LaunchRecordStandIn.h"

// Starts zeroed; ReadLaunchRecord below returns FALSE without touching it.
LaunchRecord g_launchRecord;

BOOL ReadLaunchRecord()
{
    return FALSE;
}
