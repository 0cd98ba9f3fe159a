// Arbitrary bytes as a text mover's text: every row a cell names exists, and the plain lines
// are read without running past the text.
#include <stdlib.h>

#include <string>
#include <vector>

#include "ODTxtMovText.h"

namespace {
class Sink : public ODTxtMovSink
{
public:
    int AddParsedRow(const ODTxtMovRowAttrs&) override { return rows++; }
    void AddParsedCell(int row, const ODTxtMovCellAttrs& c) override
    {
        if (row < 0 || row >= rows || c.text.size() > limit)
            abort();
    }
    int rows = 0;
    size_t limit = 0;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    text = text.c_str();
    Sink sink;
    sink.limit = text.size() + 1;
    if (ParseTxtMovMarkup(text.c_str(), &sink, 0, 0) != sink.rows)
        abort();
    if (SplitTxtMovPlainText(text).empty())
        abort();
    return 0;
}
