// Arbitrary bytes as a menu resource: the reader stays inside them and every tree it returns
// keeps the bounds.
#include <stdint.h>
#include <stdlib.h>

#include <vector>

#include "DalvMenuTemplate.h"

namespace {
void Check(const std::vector<DalvMenuNode>& nodes, int depth)
{
    // A leaf at the deepest level hands in its empty list one level further down.
    if (!nodes.empty() && depth > DALVMENU_DEPTH_MAX)
        abort();
    for (const DalvMenuNode& n : nodes) {
        if (n.text.size() > DALVMENU_TEXT_MAX || (n.flags & DALVMENU_END))
            abort();
        if (!(n.flags & DALVMENU_POPUP) && !n.items.empty())
            abort();
        Check(n.items, depth + 1);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> copy(data, data + size);  // exact size, so reads past it are caught
    std::vector<DalvMenuNode> out;
    if (ParseDalvMenuTemplate(copy.data(), copy.size(), &out))
        Check(out, 1);
    return 0;
}
