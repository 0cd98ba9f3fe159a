// CGameViewCore: everything of the game view that needs no window: the pictures, the five
// sprite lists and their records, the shooters, the drawing of boards, shooter and aiming
// guide into the back buffer, and the operations that create flights and effects. The
// animations themselves, the text renderer and the clock are reached through the virtual
// hooks that CGameView (GameView.h) fills on Windows.
#pragma once

#include "GameBoard.h"
#include "GrowPtrArray.h"
#include "Surface16.h"
#include "ViewSprites.h"

// What the view reads of, and sends to, the table window. Each default is what a table
// without players, items or a window gives.
class IGameViewOwner
{
public:
    virtual CGameBoard* ViewBoard(int slot) { (void)slot; return NULL; }
    virtual int ViewPlayerStatus(int slot) { (void)slot; return 0; }      // PlayerRecord::status
    virtual int ViewPlayerPet(int slot) { (void)slot; return 0; }         // 1 to 3
    virtual BOOL ViewRoundRunning() { return FALSE; }
    virtual int ViewShotsInFlight() { return 0; }
    virtual int ViewAimAngle() { return 90; }
    virtual int ViewGuideLimit() { return -1; }    // 0 off, negative no limit
    // The kind of the head item effect while its count is not 0, else 0.
    virtual int ViewEffectKind() { return 0; }
    // The second picture of the first item record with that id, NULL for none.
    virtual const CSurface16* ViewItemPicture(int itemId) { (void)itemId; return NULL; }
    // The item bar: its origin, gap and the icons of the held items front first (NULL for an
    // empty slot); returns how many icons were written (at most max).
    virtual int ViewItemBar(POINT* origin, int* gap, const CSurface16** icons, int max)
    {
        (void)origin; (void)gap; (void)icons; (void)max;
        return 0;
    }
    virtual void ViewPlayEffect(int n) { (void)n; }
    // Sent synchronously: the handler may add records to the view's lists.
    virtual void ViewSendMessage(UINT msg, DWORD wParam, DWORD lParam)
    {
        (void)msg; (void)wParam; (void)lParam;
    }
    // The view cannot go on (a score text without memory); the owner ends the program.
    virtual void ViewFatalError(const char* text) { (void)text; }

protected:
    ~IGameViewOwner() {}
};

// An item path of the skin: "pathcount%d" points of "path%d", numbered 1 to 6.
struct ItemPath
{
    int count;                              // 0..20
    POINT points[ViewFx::kMaxPoints];       // screen coordinates
};
extern ItemPath g_itemPaths[6];             // entry n - 1 for path n; zero at start

// Per display slot: where the shooter stands and how it is turned.
struct ShooterState
{
    int x, y;               // screen position (the board's shooter point)
    int drawnAngle;         // the angle the rotated pictures were made for
    int angle;              // current angle in degrees, 0..180; 90 straight up
};

// Item effect kinds that change the local board's drawing.
enum
{
    kEffectHideColours = 4,
    kEffectHalfClear = 5,
    kEffectCut = 107,
    kEffectBurn = 108,
};

class CGameViewCore
{
public:
    CGameViewCore();
    virtual ~CGameViewCore();

// Operations: set-up
    void BindBoards(IGameViewOwner* owner);
    void SetShooterPos(int x, int y, int slot);
    void SetShooterAngle(int angle, int slot);

// Operations: pictures
    CSurface16* GetPopPicture(int slot, int index);
    const CSurface16* GetItemPicture(int slot, int itemId);

// Operations: drawing into the back buffer (or the given target)
    void DrawBackground(CSurface16* target);
    void DrawBoard(int slot);
    void DrawShooters();
    void DrawAimGuide(int slot);
    void DrawMasked(const CSurface16* picture, const CSurface16* mask, int cx, int cy);
    void DrawWithMode(int mode, CSurface16* picture, const RECT* src, int x, int y, int alpha);

// Operations: flights and effects
    int AddFlyAnimation(int colour, const POINT* points, int count, int row, int column,
                        int slot, int kind, int speed, int angle);
    void AddItemFlight(int weapon, int fromSlot, int toSlot, int itemId);
    void AddExplosion(int small, int cx, int cy);
    void AddCutEffect(int unused, int cx, int cy);
    void AddFadingPicture(int slot, CSurface16* picture, int cx, int cy);
    void AddShield(int slot);
    void AddRevenge(int slot);
    void ExplodeItemBar();
    void SetExpression(int slot, int expression);
    // The score text already rendered into m_textSurf[slot] starts to float.
    void AddScoreTextSurface(int slot);
    void UpdateList(int list);
    void ClearLists();

// Placement (board frame point: the skin's User point, the model's origin minus the radius)
    static POINT BoardFrame(const CGameBoard& board);
    static POINT ShieldPos(const CGameBoard& board, int w, int h);
    static POINT RevengePos(const CGameBoard& board, int w, int h);
    static int RotatedSide(int angle, int width);
    static POINT RotatedTopLeft(int x, int y, int side);
    static POINT ShooterPopPoint(int x, int y, int angle);
    static int NormaliseAngle(int angle);
    // The skin path joining two different slots (1 to 6), reversed when from > to.
    static int ItemPathNumber(int fromSlot, int toSlot, BOOL* reversed);

// Overridables
    virtual DWORD Now() = 0;                                  // tick in ms
    virtual int AnimFrames(const void* anim) = 0;
    virtual int AnimDelay(const void* anim) = 0;
    virtual void AnimSize(const void* anim, int* w, int* h) = 0;
    virtual void DrawAnim(void* anim, int frame, int x, int y, int mode, int alpha,
                          const RECT* src) = 0;
    virtual void* WeaponAnim(int weapon) = 0;                 // 0..2, NULL for none
    virtual void* PetAnim(int pet, int expression) = 0;       // pet 1..3, expression 0..5
    // Calls point(x, y, ctx) for each point from (x1, y1) up to, not including, (x2, y2);
    // FALSE when the walk failed.
    virtual BOOL WalkLine(int x1, int y1, int x2, int y2, void (*point)(int, int, void*),
                          void* ctx);

// Data
    CGrowPtrArray m_lists[5];       // sprite lists 0..4: Sprite* and FlyAnimation*
    CSurface16 m_back;              // the back buffer, the size of bkbmp
    CSurface16 m_track[9];          // aiming dots "PopTrack0".."PopTrack7"; entry c - 1 for colour c
    int m_trackOffset[2];           // PoptrackOffset: subtracted from a guide point
    int m_nDots;                    // guide points walked in this frame
    CGameBoard* m_boards[4];        // the owner's boards per slot
    CSurface16 m_bkbmp;             // the table's background
    BOOL m_bFrozen;                 // lists neither updated nor drawn
    IGameViewOwner* m_pOwner;       // the table window
    CSurface16 m_pops[10];          // "PopPic0..9": 0 mask, 1..7 colours, 8 grey, 9 hidden
    CSurface16 m_smallPops[9];      // "SmallPop0..8", the same for the other slots
    CSurface16 m_bkBoard, m_bkBoardAlpha;           // local ceiling strip and its mask
    CSurface16 m_bkSmallBoard, m_bkSmallBoardAlpha; // small boards' ceiling strip and mask
    CSurface16 m_shooterPic, m_shooterAlpha;        // "Shooter", "ShooterAlpha"
    CSurface16 m_rotated, m_rotatedAlpha;           // the shooter turned to drawnAngle
    CSurface16 m_blank;                             // black square that wipes the two above
    CSurface16 m_shooterBase, m_shooterBaseAlpha;   // "Shooterbase", "ShooterbaseAlpha"
    CSurface16 m_shooterRight, m_shooterRightAlpha; // "ShooterRight", "ShooterRightAlpha"
    Sprite m_popExplode, m_smallExplode;            // effect templates (picture: animation)
    Sprite m_popBurn, m_popCut;                     // ride on the shooter's pop; in list 2
    FlyAnimation m_itemFlight;                      // item-flight template
    Sprite m_itemFlightSprite;                      // its payload template ("Weapon1" fields)
    Sprite m_shield, m_weaponExplode, m_revenge, m_popCutEft;   // effect templates
    Sprite m_petSprites[4];                         // the expression shown per slot; in list 3
    POINT m_petPos[4];                              // "PetPos1..4": bottom centre of each pet
    ShooterState m_shooter[4];                      // per slot
    CSurface16 m_textSurf[4];                       // rendered score text per slot

protected:
    void DrawSprite(Sprite* s);
    void DrawFlight(FlyAnimation* f);
    void FreeRecord(void* rec);
    BOOL OwnedByView(const void* rec) const;
    void AddCopy(const Sprite& tmpl, int list, int cx, int cy, BOOL centred);
    void AddRecord(int list, void* rec);
    static void GuidePoint(int x, int y, void* ctx);

private:
    CGameViewCore(const CGameViewCore&) = delete;
    CGameViewCore& operator=(const CGameViewCore&) = delete;

    struct GuideWalk
    {
        CGameViewCore* view;
        const CSurface16* dot;
        int limit;
        BOOL stop;
    };
};
