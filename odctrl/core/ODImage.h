// CODImage: the picture of every themed control: a bitmap cut into equal frames (one strip,
// or a grid of rows and columns) or the frames of a GIF; drawn unscaled, tiled or
// stretched, optionally with a transparent colour, animated by a timer of its owner window
// or by a worker thread, and giving the transparent part of its picture as a region.
#pragma once

#include <windows.h>

#include "ODPtrArray.h"

class CBitmap;
class CDC;
class CSurface16;
class CVnGifDecoder;
class CWnd;

class CODImage {
public:
    enum { DRAW_NORMAL = 0, DRAW_TILED = 1, DRAW_STRETCHED = 2 };
    enum { KIND_EMPTY = 0, KIND_BITMAP = 1, KIND_GIF = 2 };

    CODImage();
    virtual ~CODImage();

    // operations
    void SetOwner(CWnd* owner, UINT timerId, BOOL client);
    int SetDrawMode(int mode);
    int GetDrawMode() const { return m_drawMode; }
    int SetFrameDelay(int ms);
    SIZE GetFrameSize() const;
    BOOL IsEmpty() const { return m_empty; }
    // Refused (0) for a NULL bitmap, columns, rows or framesPerRow below 1, a negative delay,
    // frames smaller than 1 x 1, or while the animation runs; the old picture then stays.
    // transparent: -1 none, 0..3 the top-left, bottom-left, top-right, bottom-right pixel of
    // the whole bitmap, any other value a COLORREF. The bitmap stays the caller's.
    BOOL LoadBitmap(CBitmap* bitmap, int transparent, int columns, int rows, int framesPerRow,
                    int delay, BOOL vertical);
    BOOL LoadBitmap(HBITMAP bitmap, int transparent, int columns, int rows, int framesPerRow,
                    int delay, BOOL vertical);
    // Refused while the animation runs (the old picture stays).
    BOOL LoadGif(const char* path);
    void Unload();
    virtual void Draw(CDC* dc, const RECT* rect, int row);
    // The transparent part of the picture as drawn into rect; the caller deletes it.
    HRGN CreateRegion(const RECT* rect, int row);
    BOOL Play();
    BOOL Stop(BOOL rewind);

    // overridables
    virtual BOOL StartAnimation();
    virtual BOOL StopAnimation();
    virtual void Tick();
    virtual void Redraw(const RECT* rect);

    // steps and parts
    int NextFrame();
    CSurface16* GetTileCache(int row, int width, int height);
    void GetFrameRect(int row, RECT* out) const;
    void DrawGifFrame(CDC* dc, const RECT* rect, int frame);
    void FillGifBackground(CDC* dc, const RECT* rect, int frame);

    // accessors
    int GetKind() const { return m_kind; }
    int GetCurrentFrame() const { return m_currentFrame; }
    int GetFramesPerRow() const { return m_framesPerRow; }
    int GetRows() const { return m_rows; }
    BOOL IsRunning() const { return m_running; }
    BOOL IsTransparent() const { return m_transparent; }
    const RECT& GetLastRect() const { return m_lastRect; }
    const CSurface16* GetSource() const { return m_source; }

private:
    struct GifFrame {
        HBITMAP bitmap;      // owned
        HPALETTE palette;    // owned, or NULL
        int x, y;            // offset inside the picture
        int width, height;
        BOOL transparent;    // drawn with the background colour as key
        int transparentIndex;
        int delay;           // ms; 0: the fixed delay
        int disposal;
    };
    struct TileEntry {
        CSurface16* picture;   // owned
        int key;               // framesPerRow * row + frame
    };

    CODImage(const CODImage&);
    CODImage& operator=(const CODImage&);

    BOOL OwnerIsWindow() const;
    BOOL OnWorker() const;
    void DrawFrameAt(CDC* dc, int x, int y, int row);
    HRGN FrameShape(int row) const;
    static DWORD WINAPI WorkerProc(LPVOID self);

    int m_frameDelay;          // ms between steps; 300 at start
    int m_drawMode;            // DRAW_*
    UINT m_timerId;            // on the owner window
    CWnd* m_owner;             // NULL until bound
    BOOL m_ownerTimer;         // animate on the owner's timer when it is a window
    BOOL m_client;             // in the owner's client area (else non-client)
    int m_framesPerRow;        // frames the animation cycles through
    int m_rows;                // rows (states) of frames
    CSurface16* m_source;      // the whole bitmap; owned
    HANDLE m_worker;           // animation thread, or NULL
    HANDLE m_stopEvent;        // signalled to end the worker
    DWORD m_workerId;          // its thread id
    volatile int m_currentFrame;  // -1 while empty
    BOOL m_running;            // an animation is started
    int m_frameWidth, m_frameHeight;
    RECT m_lastRect;           // where Draw last drew
    CVnGifDecoder* m_gif;      // owned while a GIF is loaded
    CODPtrArray m_gifFrames;   // GifFrame*, owned
    COLORREF m_gifBackground;  // as the decoder reports it
    int m_kind;                // KIND_*
    BOOL m_empty;              // nothing loaded
    BOOL m_transparent;        // the bitmap has a key colour
    BOOL m_vertical;           // frames in a grid of rows and columns
    CODPtrArray m_tileCache;   // TileEntry*, owned
    RGNDATA* m_regionData;     // opaque region of the whole bitmap; malloc'ed
    DWORD m_regionSize;        // its bytes
};
