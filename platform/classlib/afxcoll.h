// The class library's fixed collection classes: arrays of pointers, objects, texts and
// numbers; lists of pointers, objects and texts; maps keyed by text, pointer or WORD.
// Each is the matching collection template with its own run-time class; growth, block
// sizes, hashing and iteration are those of afxtempl.h.
#pragma once

#include "afx.h"
#include "afxtempl.h"

#define TV_DECLARE_ARRAY(class_name, TYPE, ARG_TYPE) \
    class class_name : public CArray<TYPE, ARG_TYPE> \
    { \
        DECLARE_DYNAMIC(class_name) \
    public: \
        class_name() = default; \
    };

TV_DECLARE_ARRAY(CByteArray, BYTE, BYTE)
TV_DECLARE_ARRAY(CWordArray, WORD, WORD)
TV_DECLARE_ARRAY(CDWordArray, DWORD, DWORD)
TV_DECLARE_ARRAY(CUIntArray, UINT, UINT)
TV_DECLARE_ARRAY(CPtrArray, void*, void*)
TV_DECLARE_ARRAY(CObArray, CObject*, CObject*)
TV_DECLARE_ARRAY(CStringArray, CString, const CString&)
#undef TV_DECLARE_ARRAY

#define TV_DECLARE_LIST(class_name, TYPE, ARG_TYPE) \
    class class_name : public CList<TYPE, ARG_TYPE> \
    { \
        DECLARE_DYNAMIC(class_name) \
    public: \
        explicit class_name(int nBlockSize = 10) : CList<TYPE, ARG_TYPE>(nBlockSize) {} \
    };

TV_DECLARE_LIST(CPtrList, void*, void*)
TV_DECLARE_LIST(CObList, CObject*, CObject*)
TV_DECLARE_LIST(CStringList, CString, const CString&)
#undef TV_DECLARE_LIST

#define TV_DECLARE_MAP(class_name, KEY, ARG_KEY, VALUE, ARG_VALUE) \
    class class_name : public CMap<KEY, ARG_KEY, VALUE, ARG_VALUE> \
    { \
        DECLARE_DYNAMIC(class_name) \
    public: \
        explicit class_name(int nBlockSize = 10) \
            : CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>(nBlockSize) {} \
    };

TV_DECLARE_MAP(CMapWordToPtr, WORD, WORD, void*, void*)
TV_DECLARE_MAP(CMapWordToOb, WORD, WORD, CObject*, CObject*)
TV_DECLARE_MAP(CMapPtrToWord, void*, void*, WORD, WORD)
TV_DECLARE_MAP(CMapPtrToPtr, void*, void*, void*, void*)
TV_DECLARE_MAP(CMapStringToPtr, CString, LPCTSTR, void*, void*)
TV_DECLARE_MAP(CMapStringToOb, CString, LPCTSTR, CObject*, CObject*)
TV_DECLARE_MAP(CMapStringToString, CString, LPCTSTR, CString, LPCTSTR)
#undef TV_DECLARE_MAP
