// Arbitrary bytes as a row's cell string and as a cell's text: reading never leaves the row,
// a written cell stays within its bound, holds no separator, and reads back as written.
#include <stdint.h>
#include <stdlib.h>

#include <string>

#include "ODCellString.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string row((const char*)data, size);
    for (int k = 0; k < 4; ++k) {
        ODCell cell;
        ODCellGet(row, k, &cell);
        if (cell.text.find(ODCELL_SEPARATOR) != std::string::npos)
            abort();

        // The same bytes as a text written into cell k of the row.
        ODCell write = ODCellBlank();
        write.image = (int)size - 3;
        write.color = k;
        write.hasText = TRUE;
        write.text = row;
        std::string f = ODCellFormat(write);
        if (f.size() > ODCELL_BUFFER_SIZE - 1 || f.find(ODCELL_SEPARATOR) != f.size() - 1)
            abort();
        std::string edited = row;
        if (!ODCellSet(&edited, k, write))
            abort();
        for (int j = 0; j < k; ++j) {  // earlier cells are untouched
            ODCell was, now;
            ODCellGet(row, j, &was);
            ODCellGet(edited, j, &now);
            if (was.image != now.image || was.color != now.color || was.hasText != now.hasText || was.text != now.text)
                abort();
        }
        ODCell back;
        if (!ODCellGet(edited, k, &back) || back.image != write.image || back.color != k || !back.hasText)
            abort();
        size_t keep = ODCellCutText(row.data(), row.size(), ODCELL_BUFFER_SIZE);
        if (back.text.size() > keep || back.text.size() + 1 + 20 < (keep < 250 ? keep : 250))
            abort();
    }
    ODCellInsert(&row, 1);
    ODCellRemove(&row, 0);
    return 0;
}
