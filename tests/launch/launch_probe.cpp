// Stands in for the client in the hand-over tests: reads the launch record as the client
// does and writes the result code and the record's 496 bytes to the file named by
// TV_PROBE_OUT.
#include <stdio.h>
#include <stdlib.h>

#include "LaunchRecord.h"

int main()
{
    BOOL ok = ReadLaunchRecord();
    const char* path = getenv("TV_PROBE_OUT");
    FILE* f = path ? fopen(path, "wb") : NULL;
    if (!f)
        return 2;
    int err = GetLaunchRecordError();
    fwrite(&err, sizeof err, 1, f);
    fwrite(&g_launchRecord, sizeof g_launchRecord, 1, f);
    fclose(f);
    return ok ? 0 : 1;
}
