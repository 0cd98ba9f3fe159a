// Resource numbers of the decoding test program.
#pragma once
#define IDR_TEST_JPG 101
#define IDR_TEST_GIF 102
#define IDB_TEST_BMP 103
#define IDR_TEST_PNG 104
