// The list control's tree links and walks, its row cache and the row matcher of a find.
#include "ODListRows.h"

#include <string.h>

#include <algorithm>

#include "ODCellString.h"

// ---- tree ----------------------------------------------------------------------------------

BOOL ODTreeLink(ODListTreeNode* parent, ODListTreeNode* node, ODTreePlace place, ODListTreeNode* after)
{
    if (parent == NULL || node == NULL)
        return FALSE;
    node->parent = parent;
    node->next = NULL;
    if (place == ODTREE_FIRST || parent->firstChild == NULL) {
        node->next = parent->firstChild;
        parent->firstChild = node;
        return TRUE;
    }
    ODListTreeNode* at = parent->firstChild;
    if (place == ODTREE_AFTER && after != NULL && after->parent == parent)
        at = after;
    else
        while (at->next != NULL)
            at = at->next;
    node->next = at->next;
    at->next = node;
    return TRUE;
}

BOOL ODTreeLinkSorted(ODListTreeNode* parent, ODListTreeNode* node, BOOL ascending,
                      int (*compare)(const ODListTreeNode*, const ODListTreeNode*, void*), void* context)
{
    if (parent == NULL || node == NULL)
        return FALSE;
    ODListTreeNode* before = NULL;  // the child after which node goes, NULL: first
    for (ODListTreeNode* c = parent->firstChild; c != NULL; c = c->next) {
        const int r = compare(c, node, context);
        if (ascending ? r >= 0 : r <= 0)
            break;
        before = c;
    }
    return before == NULL ? ODTreeLink(parent, node, ODTREE_FIRST, NULL)
                          : ODTreeLink(parent, node, ODTREE_AFTER, before);
}

void ODTreeUnlink(ODListTreeNode* node)
{
    if (node == NULL || node->parent == NULL)
        return;
    ODListTreeNode** link = &node->parent->firstChild;
    while (*link != NULL && *link != node)
        link = &(*link)->next;
    if (*link == node)
        *link = node->next;
    node->parent = NULL;
    node->next = NULL;
}

ODListTreeNode* ODTreeRelative(const ODListTreeNode* root, ODListTreeNode* node, UINT code)
{
    if (node == NULL)
        return NULL;
    const bool isRoot = node == root;
    switch (code) {
    case 0:
        if (isRoot)
            return NULL;
        while (node->parent != NULL && node->parent != root)
            node = node->parent;
        return node;
    case 1:
        return isRoot ? NULL : node->next;
    case 2: {
        if (isRoot || node->parent == NULL)
            return NULL;
        ODListTreeNode* prev = NULL;
        for (ODListTreeNode* c = node->parent->firstChild; c != NULL && c != node; c = c->next)
            prev = c;
        return prev;
    }
    case 3:
        return isRoot || node->parent == root ? NULL : node->parent;
    case 4:
        return node->firstChild;
    default:
        return NULL;
    }
}

namespace
{
// Pushes node's children so that the first child is popped first.
void PushChildren(std::vector<ODListTreeNode*>* stack, ODListTreeNode* node)
{
    const size_t mark = stack->size();
    for (ODListTreeNode* c = node->firstChild; c != NULL; c = c->next)
        stack->push_back(c);
    std::reverse(stack->begin() + (long)mark, stack->end());
}
} // namespace

void ODTreeShownNodes(ODListTreeNode* root, std::vector<ODListTreeNode*>* out)
{
    out->clear();
    if (root == NULL)
        return;
    // Iterative depth-first walk: a deep tree must not exhaust the stack.
    std::vector<ODListTreeNode*> stack;
    PushChildren(&stack, root);
    while (!stack.empty()) {
        ODListTreeNode* n = stack.back();
        stack.pop_back();
        n->level = n->parent == root || n->parent == NULL ? 1 : n->parent->level + 1;
        out->push_back(n);
        if (n->expanded)
            PushChildren(&stack, n);
    }
}

void ODTreeSubtree(ODListTreeNode* node, std::vector<ODListTreeNode*>* out)
{
    out->clear();
    if (node == NULL)
        return;
    // Post-order without recursion: walk down to the first leaf, then up through next siblings.
    std::vector<std::pair<ODListTreeNode*, ODListTreeNode*>> stack;  // node, next child to visit
    stack.emplace_back(node, node->firstChild);
    while (!stack.empty()) {
        auto& top = stack.back();
        if (top.second != NULL) {
            ODListTreeNode* child = top.second;
            top.second = child->next;
            stack.emplace_back(child, child->firstChild);
        } else {
            out->push_back(top.first);
            stack.pop_back();
        }
    }
}

ODListTreeNode* ODTreeVisibleAncestor(const ODListTreeNode* root, ODListTreeNode* node)
{
    if (node == NULL)
        return NULL;
    ODListTreeNode* highest = node;
    for (ODListTreeNode* p = node->parent; p != NULL && p != root; p = p->parent)
        if (!p->expanded)
            highest = p;
    return highest;
}

BOOL ODTreeIsBelow(const ODListTreeNode* node, const ODListTreeNode* ancestor)
{
    if (node == NULL || ancestor == NULL)
        return FALSE;
    for (const ODListTreeNode* p = node->parent; p != NULL; p = p->parent)
        if (p == ancestor)
            return TRUE;
    return FALSE;
}

void ODTreeRenumberAfterDelete(ODListTreeNode* root, int row)
{
    if (root == NULL)
        return;
    std::vector<ODListTreeNode*> all;
    ODTreeSubtree(root, &all);
    for (ODListTreeNode* n : all)
        if (n != root && n->row > row)
            --n->row;
}

// ---- row cache ------------------------------------------------------------------------------

ODListRowCache::ODListRowCache() : m_newUsed(FALSE)
{
    for (int& r : m_rows)
        r = -2;
}

ODListRow* ODListRowCache::Get(int row)
{
    if (row == -1)
        return m_newUsed ? &m_newRow : NULL;
    if (row < 0)
        return NULL;
    const int i = row % SIZE;
    return m_rows[i] == row ? &m_records[i] : NULL;
}

ODListRow* ODListRowCache::Add(int row)
{
    if (row == -1) {
        m_newUsed = TRUE;
        return &m_newRow;
    }
    if (row < 0)
        return NULL;
    const int i = row % SIZE;
    m_rows[i] = row;
    m_records[i] = ODListRow();
    return &m_records[i];
}

void ODListRowCache::Remove(int row)
{
    if (row == -2) {
        for (int& r : m_rows)
            r = -2;
        m_newUsed = FALSE;
    } else if (row == -1) {
        m_newUsed = FALSE;
    } else if (row >= 0 && m_rows[row % SIZE] == row) {
        m_rows[row % SIZE] = -2;
    }
}

// ---- find ----------------------------------------------------------------------------------

BOOL ODListMatchRow(const ODListFindQuery& query, const std::string& cells, int col, intptr_t data)
{
    ODCell cell;
    ODCellGet(cells, col, &cell);
    if (query.flags & ODLVFI_STRING) {
        if (query.text == NULL || !cell.hasText)
            return FALSE;
        // Byte comparison: in code page 936 two texts are equal exactly when their bytes are.
        const size_t n = strlen(query.text);
        if (query.flags & ODLVFI_PARTIAL) {
            if (cell.text.size() < n || memcmp(cell.text.data(), query.text, n) != 0)
                return FALSE;
        } else if (cell.text != query.text) {
            return FALSE;
        }
    }
    if ((query.flags & ODLVFI_IMAGE) && (cell.image == -1 || cell.image != query.image))
        return FALSE;
    if ((query.flags & ODLVFI_CHECK) && (cell.check == -1 || cell.check != query.check))
        return FALSE;
    if ((query.flags & ODLVFI_PARAM) && data != query.data)
        return FALSE;
    return TRUE;
}

UINT ODListFindFlagsFromSystem(UINT lvfi)
{
    UINT flags = 0;
    if (lvfi & 0x1)   // LVFI_PARAM
        flags |= ODLVFI_PARAM;
    if (lvfi & 0x2)   // LVFI_STRING
        flags |= ODLVFI_STRING;
    if (lvfi & 0x8)   // LVFI_PARTIAL
        flags |= ODLVFI_STRING | ODLVFI_PARTIAL;
    if (lvfi & 0x20)  // LVFI_WRAP
        flags |= ODLVFI_WRAP;
    return flags;
}
