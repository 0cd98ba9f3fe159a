// The list control's row records without its window: the row record, the tree node with the
// tree's links, order walk and renumbering, the 128-entry row cache of virtual lists, and the
// row matcher of a find.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "vntypes.h"

struct ODListTreeNode;

// Row state bits.
enum
{
    ODLVS_FOCUSED = 0x1,
    ODLVS_SELECTED = 0x2,
    ODLVS_BOLD = 0x4,
    ODLVS_NOEDIT = 0x8,       // never edited in place
    ODLVS_OWNERDRAW = 0x10,   // the parent draws the row's cells
    ODLVS_COLLAPSED = 0x20,   // has collapsed children
    ODLVS_EXPANDED = 0x40,    // has expanded children
    ODLVS_IMAGE1 = 0x80,      // image drawing variants
    ODLVS_IMAGE2 = 0x100,
};

// One row: in the rows array, in the row cache and as the new-item row (-1).
struct ODListRow
{
    std::string cells;             // the packed cells (ODCellString.h)
    int rowColor = -1;             // background as a palette index, -1 none
    int extraHeight = 0;           // pixels added to the row height
    int indent = -1;               // tree level, -1 none
    DWORD state = 0;               // ODLVS_ bits; other bits are the owner's
    intptr_t data = 0;             // the owner's value
    ODListTreeNode* node = NULL;   // the row's node in tree mode, owned by the control
};

// ---- tree ----------------------------------------------------------------------------------

struct ODListTreeNode
{
    ODListTreeNode* parent = NULL;      // the root sentinel for top-level nodes
    ODListTreeNode* firstChild = NULL;
    ODListTreeNode* next = NULL;        // next sibling
    int row = -1;                       // row number
    int column = -1;                    // own sort column, -1: the sort column
    BOOL expanded = FALSE;
    int level = 0;                      // depth below the root: top-level nodes are 1
};

// Where ODTreeLink puts a node among its parent's children.
enum ODTreePlace
{
    ODTREE_FIRST,
    ODTREE_LAST,
    ODTREE_AFTER,   // after the given sibling (last when it is not a child of parent)
};

// Puts node (not linked anywhere) under parent. FALSE for a NULL node or parent.
BOOL ODTreeLink(ODListTreeNode* parent, ODListTreeNode* node, ODTreePlace place, ODListTreeNode* after);
// Before the first child that does not compare below node (ascending) or above it
// (descending); compare(a, b) < 0 when a sorts before b.
BOOL ODTreeLinkSorted(ODListTreeNode* parent, ODListTreeNode* node, BOOL ascending,
                      int (*compare)(const ODListTreeNode* a, const ODListTreeNode* b, void* context),
                      void* context);
// Takes node out of its parent's children (its own children stay with it).
void ODTreeUnlink(ODListTreeNode* node);

// Relatives by code: 0 top-level ancestor (itself at the top), 1 next sibling, 2 previous
// sibling, 3 parent (NULL at the top), 4 first child. NULL for other codes and a NULL node;
// the root has no ancestor, siblings or parent.
ODListTreeNode* ODTreeRelative(const ODListTreeNode* root, ODListTreeNode* node, UINT code);

// The rows shown: a depth-first walk from root appending every node whose ancestors are all
// expanded; each visited node's level is set from its depth.
void ODTreeShownNodes(ODListTreeNode* root, std::vector<ODListTreeNode*>* out);
// node and its descendants, children before their parent.
void ODTreeSubtree(ODListTreeNode* node, std::vector<ODListTreeNode*>* out);
// The highest collapsed ancestor of node (below root), or node itself when all are expanded.
ODListTreeNode* ODTreeVisibleAncestor(const ODListTreeNode* root, ODListTreeNode* node);
// Whether node lies below ancestor.
BOOL ODTreeIsBelow(const ODListTreeNode* node, const ODListTreeNode* ancestor);
// Every node below root whose row number is larger than row gets one less.
void ODTreeRenumberAfterDelete(ODListTreeNode* root, int row);

// ---- row cache ------------------------------------------------------------------------------

// 128 rows of a virtual list by row number modulo 128, and the new-item row (-1) apart.
class ODListRowCache
{
public:
    enum { SIZE = 128 };
    ODListRowCache();

    // The entry holding row, else NULL (also for rows below -1).
    ODListRow* Get(int row);
    // Claims row's entry (dropping any row held in it); NULL for rows below -1.
    ODListRow* Add(int row);
    // -2 frees every entry, -1 the new-item row, else the entry when it holds row; rows below
    // -2 change nothing.
    void Remove(int row);

private:
    int m_rows[SIZE];          // row held by each entry, -2 free
    ODListRow m_records[SIZE]; // their records
    BOOL m_newUsed;            // the new-item row is held
    ODListRow m_newRow;        // its record
};

// ---- find ----------------------------------------------------------------------------------

// Find flags of the control.
enum
{
    ODLVFI_STRING = 0x1,    // text equal
    ODLVFI_PARTIAL = 0x2,   // with ODLVFI_STRING: the text begins with the find text
    ODLVFI_IMAGE = 0x4,     // image number equal
    ODLVFI_CHECK = 0x8,     // check state equal
    ODLVFI_PARAM = 0x10,    // row data equal
    ODLVFI_WRAP = 0x100,    // go on from the other end
    ODLVFI_UP = 0x200,      // backwards
};

struct ODListFindQuery
{
    UINT flags;        // ODLVFI_
    const char* text;  // NULL matches no text
    int image;         // a
    int check;         // c
    intptr_t data;     // row data
};

// Whether the row (its cells, column col, its data) matches every test the flags ask for.
BOOL ODListMatchRow(const ODListFindQuery& query, const std::string& cells, int col, intptr_t data);
// The control's find flags for the system's LVFI_ flags (LVFI_PARTIAL implies a text search).
UINT ODListFindFlagsFromSystem(UINT lvfi);
