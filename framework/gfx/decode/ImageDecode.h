// Picture bytes to Windows bitmaps: GIF, PNG, BMP and JPEG told apart by their first bytes
// (BMP read here, the others through the codec libraries beside the program), and the
// system's OLE picture loader for JPEG and GIF resources and files. Every bitmap returned
// belongs to the caller; the bytes stay the caller's.
#pragma once

#include <windows.h>

// NULL for fewer than 6 bytes or anything that does not decode.
HBITMAP DecodeImageBytes(const BYTE* bytes, int length);
// module: the resource of that type, name and language; NULL module: the whole file at
// nameOrPath (shared read access, existing files only).
HBITMAP LoadImageBytes(HMODULE module, const char* nameOrPath, const char* type, WORD language);

// The codec libraries, loaded once; a failed load is never retried.
BOOL LoadJpgLibrary();
BOOL JpgLoadFromMem(const BYTE* bytes, int length, HBITMAP* bitmap, HPALETTE* palette, int* width,
                    int* height);
BOOL LoadPngLibrary();
BOOL PngLoadFromMem(const BYTE* bytes, int length, HBITMAP* bitmap, HPALETTE* palette, int* width,
                    int* height);

// The OLE road: the resource (NULL module: the application's resource module) or the bytes
// rendered into a bitmap compatible with the screen; NULL on failure.
HBITMAP LoadOlePictureResource(HMODULE module, const char* name, const char* type);
HBITMAP LoadOlePictureBytes(const BYTE* bytes, int length);
// kind 0: a BITMAP resource; 1, 2, 3: an OLE picture of resource type "JPG", "JPEG", "GIF".
HBITMAP LoadPicture(HMODULE module, const char* name, int kind);
HBITMAP LoadPictureById(HMODULE module, WORD id, int kind);

class CVnCodecLibrary;
CVnCodecLibrary& JpgCodecLibrary();   // for the tests of the binding
