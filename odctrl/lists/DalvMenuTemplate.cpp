// The menu resource reader: every read is checked against the template's end.
#include "DalvMenuTemplate.h"

namespace {

struct Reader
{
    const uint8_t* p;
    size_t left;
    int items;

    bool Word(uint16_t* out)
    {
        if (left < 2)
            return false;
        *out = (uint16_t)(p[0] | p[1] << 8);
        p += 2;
        left -= 2;
        return true;
    }
};

bool ReadLevel(Reader* r, int depth, std::vector<DalvMenuNode>* out)
{
    if (depth > DALVMENU_DEPTH_MAX)
        return false;
    for (;;) {
        if (++r->items > DALVMENU_ITEMS_MAX)
            return false;
        DalvMenuNode node;
        uint16_t flags;
        if (!r->Word(&flags))
            return false;
        node.id = 0;
        if (!(flags & DALVMENU_POPUP) && !r->Word(&node.id))
            return false;
        for (;;) {
            uint16_t c;
            if (!r->Word(&c))
                return false;
            if (c == 0)
                break;
            if (node.text.size() >= DALVMENU_TEXT_MAX)
                return false;
            node.text.push_back(c);
        }
        node.flags = (uint16_t)(flags & ~DALVMENU_END);
        if ((flags & DALVMENU_POPUP) && !ReadLevel(r, depth + 1, &node.items))
            return false;
        out->push_back(node);
        if (flags & DALVMENU_END)
            return true;
    }
}

}  // namespace

bool ParseDalvMenuTemplate(const uint8_t* data, size_t size, std::vector<DalvMenuNode>* out)
{
    if (out == NULL)
        return false;
    out->clear();
    if (data == NULL)
        return false;
    Reader r = {data, size, 0};
    uint16_t version, offset;
    if (!r.Word(&version) || !r.Word(&offset) || version != 0 || offset != 0)
        return false;
    std::vector<DalvMenuNode> items;
    if (!ReadLevel(&r, 1, &items))
        return false;
    out->swap(items);
    return true;
}
