// The list box's geometry.
#include "ListBoxGeometry.h"

int ListBoxItemHeight(const ListBoxHeights& h, int index)
{
    if (h.heights == NULL)
        return h.fixedHeight;
    return index >= 0 && index < h.count ? h.heights[index] : 0;
}

long long ListBoxItemTop(const ListBoxHeights& h, int index)
{
    if (index <= 0)
        return 0;
    if (index > h.count)
        index = h.count;
    if (h.heights == NULL)
        return (long long)h.fixedHeight * index;
    long long top = 0;
    for (int i = 0; i < index; i++)
        top += h.heights[i];
    return top;
}

long long ListBoxTotalHeight(const ListBoxHeights& h) { return ListBoxItemTop(h, h.count); }

int ListBoxTopIndex(const ListBoxHeights& h, long long viewTop, long long viewBottom)
{
    if (h.count <= 0 || viewBottom <= viewTop)
        return -1;
    if (h.heights == NULL) {
        if (h.fixedHeight <= 0)
            return -1;
        long long first = viewTop < 0 ? 0 : viewTop / h.fixedHeight;
        if (first >= h.count)
            return -1;
        return first * h.fixedHeight < viewBottom ? (int)first : -1;
    }
    long long top = 0;
    for (int i = 0; i < h.count; i++) {
        long long bottom = top + h.heights[i];
        if (bottom > viewTop && top < viewBottom && bottom > top)
            return i;
        if (top >= viewBottom)
            break;
        top = bottom;
    }
    return -1;
}

int ListBoxItemFromY(const ListBoxHeights& h, long long y)
{
    if (h.count <= 0 || y < 0)
        return -1;
    if (h.heights == NULL) {
        if (h.fixedHeight <= 0)
            return -1;
        long long i = y / h.fixedHeight;
        return i < h.count ? (int)i : -1;
    }
    long long top = 0;
    for (int i = 0; i < h.count; i++) {
        long long bottom = top + h.heights[i];
        if (y >= top && y < bottom)
            return i;
        top = bottom;
    }
    return -1;
}

int ListBoxKeyTarget(int old, int direction, int count, int* step)
{
    int next = old;
    *step = 0;
    if (direction < 0) {
        next = old - 1;
        *step = -2;
    } else if (direction > 0) {
        next = old + 1;
        *step = 2;
    }
    if (count <= 0)
        return -1;
    if (next < 0)
        next = count - 1;
    else if (next >= count)
        next = 0;
    return next;
}
