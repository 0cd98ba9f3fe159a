// The list benchmark's own-list half and the figures both halves report.
#pragma once

#include <windows.h>

struct BenchTimes
{
    BOOL ran;        // the half ran
    double fill;     // ms to fill every row and paint
    double sort;     // ms to sort by column 2 and paint
    double scroll;   // ms from the top to the bottom, a page at a time, each painted
    double repaint;  // ms for one full repaint
    int pages;       // pages scrolled
    int bottomRow;   // first shown row at the bottom
};

typedef void (*BenchCellText)(int row, int col, char* out, size_t size);

// Fills, sorts, scrolls and repaints the library's list control in a child of host.
BenchTimes RunOwnList(HWND host, int rows, int columns, int width, int height, int repaints, BenchCellText text);
