// CGameViewCore: pictures, drawing, the sprite lists and the operations that fill them.
#include "GameViewCore.h"

#include <math.h>
#include <new>
#include <stdlib.h>
#include <string.h>

#include "DrawMode.h"

// Composes the table window's picture in m_back and runs the effects that move over it.
// Background, boards, shooter and aiming guide are drawn straight from the boards' current state,
// while flights and effects live as records in five lists. The Add operations build a record from
// a template or from scratch and hand it to a list. UpdateList then steps and draws each record,
// reports a finished flight to the owner and frees what the list owns. Sprites that are members of
// the view can sit in the same lists, so freeing checks the address first. BindBoards has to come
// before drawing, because the board pointers are cached.
ItemPath g_itemPaths[6];

namespace
{

const double kRadPerDegree = 0.017453292222222222;

int HalfW(const CSurface16& s) { return s.GetWidth() / 2; }
int HalfH(const CSurface16& s) { return s.GetHeight() / 2; }

// Covers both a missing pointer and a surface without pixels, so callers need a single test before
// they read a width or height.
bool Loaded(const CSurface16* s) { return s && s->HasPixels(); }

}  // namespace

CGameViewCore::CGameViewCore() : m_nDots(0), m_bFrozen(FALSE), m_pOwner(NULL)
{
    m_trackOffset[0] = m_trackOffset[1] = 0;
    memset(m_boards, 0, sizeof m_boards);
    // Zeroed templates have a NULL picture, and the operations that copy an effect template return
    // early on that. Effects requested before a skin has filled the templates therefore do
    // nothing.
    Sprite* sprites[] = {&m_popExplode, &m_smallExplode, &m_popBurn, &m_popCut,
                         &m_itemFlightSprite, &m_shield, &m_weaponExplode, &m_revenge,
                         &m_popCutEft, &m_petSprites[0], &m_petSprites[1], &m_petSprites[2],
                         &m_petSprites[3]};
    for (Sprite* s : sprites)
        memset(s, 0, sizeof *s);
    memset(&m_itemFlight, 0, sizeof m_itemFlight);
    memset(m_petPos, 0, sizeof m_petPos);
    for (int i = 0; i < 4; i++) {
        m_shooter[i].x = m_shooter[i].y = 0;
        // Both angles start equal and upright. DrawShooters uses the unturned picture at 90, so
        // the first other angle differs from drawnAngle and forces the rotated pictures to be
        // made.
        m_shooter[i].drawnAngle = m_shooter[i].angle = 90;
    }
}

CGameViewCore::~CGameViewCore()
{
    // Freeing the records calls none of the virtual hooks, which matters here because the derived
    // part of the object is already destroyed.
    ClearLists();
}

// ---------------------------------------------------------------------------------------------
// Set-up and pictures

void CGameViewCore::BindBoards(IGameViewOwner* owner)
{
    // The view keeps the owner and its board pointers without owning them. They must outlive their
    // use here, and a changed board needs another call. A NULL owner clears all four boards, which
    // the drawing code treats as nothing to draw.
    m_pOwner = owner;
    for (int i = 0; i < 4; i++)
        m_boards[i] = owner ? owner->ViewBoard(i) : NULL;
}

void CGameViewCore::SetShooterPos(int x, int y, int slot)
{
    if (slot < 0 || slot > 3)
        return;
    m_shooter[slot].x = x;
    m_shooter[slot].y = y;
}

int CGameViewCore::NormaliseAngle(int angle)
{
    // The remainder keeps the sign of the angle in C++, so negative input is lifted by one turn.
    // For example -30 becomes 330 and ends as 0, 200 ends as 180, and 270 itself still goes to the
    // left side.
    int a = angle % 360;
    if (a < 0)
        a += 360;
    // Past the horizontals the nearer one holds: below the right side 0, below the left 180.
    if (a > 270)
        return 0;
    return a > 180 ? 180 : a;
}

void CGameViewCore::SetShooterAngle(int angle, int slot)
{
    if (slot < 0 || slot > 3)
        return;
    // Only the wanted angle changes here. DrawShooters compares it with drawnAngle and redoes the
    // costly rotation when the two differ.
    m_shooter[slot].angle = NormaliseAngle(angle);
}

CSurface16* CGameViewCore::GetPopPicture(int slot, int index)
{
    CSurface16* s = NULL;
    // Slot 0 has ten large pictures and the other slots share nine small ones, so index 9 exists
    // for slot 0 only. A bad index and an unloaded picture both give NULL.
    if (slot == 0 && index >= 0 && index < 10)
        s = &m_pops[index];
    else if (slot > 0 && slot < 4 && index >= 0 && index < 9)
        s = &m_smallPops[index];
    return Loaded(s) ? s : NULL;
}

const CSurface16* CGameViewCore::GetItemPicture(int slot, int itemId)
{
    // Items are shown on the local board only, and id 0 means that a cell holds none.
    if (slot != 0 || itemId == 0 || !m_pOwner)
        return NULL;
    return m_pOwner->ViewItemPicture(itemId);
}

// ---------------------------------------------------------------------------------------------
// Placement

POINT CGameViewCore::BoardFrame(const CGameBoard& b)
{
    // Cell positions are centres, so stepping back one radius gives the top left corner from which
    // the other placements are measured.
    POINT p = {b.m_nOriginX - b.m_nRadius, b.m_nOriginY - b.m_nRadius};
    return p;
}

POINT CGameViewCore::ShieldPos(const CGameBoard& b, int w, int h)
{
    POINT o = BoardFrame(b);
    const int R = b.m_nRadius, rh = b.m_nRowHeight;
    // Centres the effect on a board 16 radii wide and 13 row heights plus one pop tall, then lifts
    // it 5. With radius 15, row height 26 and an effect of 100 by 80, the corner lies at 120 - 50
    // = 70 and 184 - 40 - 5 = 139 from the frame.
    POINT p = {o.x + 8 * R - w / 2, o.y + (13 * rh + 2 * R) / 2 - h / 2 - 5};
    return p;
}

POINT CGameViewCore::RevengePos(const CGameBoard& b, int w, int h)
{
    POINT o = BoardFrame(b);
    const int R = b.m_nRadius, rh = b.m_nRowHeight;
    POINT p = {o.x + 8 * R - w / 2 - 7, o.y + (13 * rh + 2 * R) / 2 - h / 2 - 20};
    return p;
}

int CGameViewCore::RotatedSide(int angle, int width)
{
    const double b = (angle - 90) * kRadPerDegree;
    // Side of the upright square that encloses a turned square picture. Width 100 gives 100 at
    // angle 90 and int(141.42) = 141 at angle 45. DrawShooters needs it to centre the rotated
    // picture.
    return int((fabs(sin(b)) + fabs(cos(b))) * width);
}

POINT CGameViewCore::RotatedTopLeft(int x, int y, int side)
{
    POINT p;
    // An even side has no middle pixel, so the corner moves by one. Side 100 starts at x - 49,
    // side 141 at x - 70.
    if (side % 2 == 0) {
        p.x = x - side / 2 + 1;
        p.y = y - side / 2 + 1;
    } else {
        p.x = x - side / 2;
        p.y = y - side / 2;
    }
    return p;
}

POINT CGameViewCore::ShooterPopPoint(int x, int y, int angle)
{
    const double a = (angle - 90) * kRadPerDegree;
    // The pop sits 40 pixels from the shooter's point along the aim. Angle 90 puts it straight
    // above; angle 45 gives int(28.28) = 28, so it lies 28 to the right and 28 up.
    POINT p = {x - int(sin(a) * 40), y - int(cos(a) * 40)};
    return p;
}

int CGameViewCore::ItemPathNumber(int fromSlot, int toSlot, BOOL* reversed)
{
    // The table is symmetric, as both directions between two slots share one path. From 2 to 1
    // gives path 4 with reversed set, from 1 to 2 the same path forwards. Equal or out-of-range
    // slots give 0, which must not be used as a path number.
    static const int kPath[4][4] = {{0, 1, 2, 3}, {1, 0, 4, 5}, {2, 4, 0, 6}, {3, 5, 6, 0}};
    if (reversed)
        *reversed = fromSlot > toSlot;
    if (fromSlot < 0 || fromSlot > 3 || toSlot < 0 || toSlot > 3)
        return 0;
    return kPath[fromSlot][toSlot];
}

// ---------------------------------------------------------------------------------------------
// Drawing

void CGameViewCore::DrawMasked(const CSurface16* picture, const CSurface16* mask, int cx, int cy)
{
    if (!Loaded(picture))
        return;
    const int x = cx - HalfW(*picture), y = cy - HalfH(*picture);
    // Without a loaded mask the picture falls back to colour-key drawing, so a missing mask does
    // not make it vanish.
    if (Loaded(mask))
        m_back.BltAlphaMask(mask, picture, NULL, x, y);
    else
        m_back.BltKeyed(picture, NULL, x, y);
}

void CGameViewCore::DrawWithMode(int mode, CSurface16* picture, const RECT* src, int x, int y,
                                 int alpha)
{
    BltWithMode(&m_back, mode, picture, src, x, y, ViewFx::ClampByte(alpha));
}

void CGameViewCore::DrawBackground(CSurface16* target)
{
    if (!target)
        target = &m_back;
    target->Blt(&m_bkbmp, NULL, 0, 0);
    for (int slot = 0; slot < 4; slot++) {
        const CGameBoard* b = m_boards[slot];
        if (!b || b->m_nCeiling <= 0)
            continue;
        const CSurface16& pic = slot == 0 ? m_bkBoard : m_bkSmallBoard;
        const CSurface16& mask = slot == 0 ? m_bkBoardAlpha : m_bkSmallBoardAlpha;
        if (!pic.HasPixels())
            continue;
        int tall = b->m_nCeiling * b->m_nRowHeight;
        if (tall > pic.GetHeight())
            tall = pic.GetHeight();
        RECT strip = {0, pic.GetHeight() - tall, pic.GetWidth(), pic.GetHeight()};
        POINT o = BoardFrame(*b);
        if (slot == 0)
            o.y -= 4;
        else {
            o.x -= 3;
            o.y -= 3;
        }
        target->BltAlphaMask(&mask, &pic, &strip, o.x, o.y);
    }
}

void CGameViewCore::DrawBoard(int slot)
{
    if (slot < 0 || slot > 3 || !m_boards[slot])
        return;
    CGameBoard& b = *m_boards[slot];
    const int status = m_pOwner ? m_pOwner->ViewPlayerStatus(slot) : 0;
    const int effect = slot == 0 && m_pOwner ? m_pOwner->ViewEffectKind() : 0;
    // A lost board is drawn in grey, and this test comes before the item effects in the cell loop,
    // so it overrides them.
    const BOOL lost = status == 4;
    CSurface16* mask = slot == 0 ? &m_pops[0] : &m_smallPops[0];

    if (slot == 0) {
        POINT c;
        if (b.GetCellPos(13, 5, &c) && m_shooterRight.HasPixels())
            m_back.BltAlphaMask(&m_shooterRightAlpha, &m_shooterRight, NULL,
                                c.x + 5 + b.m_nRadius - HalfW(m_shooterRight),
                                c.y + b.m_nRadius - HalfH(m_shooterRight));
        const BOOL running = m_pOwner && m_pOwner->ViewRoundRunning();
        const int inFlight = m_pOwner ? m_pOwner->ViewShotsInFlight() : 0;
        const ShooterState& sh = m_shooter[0];
        // The next pop.
        if (running && inFlight == 0) {
            int index = lost ? 8 : effect == kEffectHideColours ? 9 : b.m_queue[1];
            DrawMasked(GetPopPicture(0, index), mask, sh.x + 50, sh.y + 15);
        }
        // The pop on the shooter, with the burn or cut riding on it.
        if (inFlight == 0) {
            if (!running) {
                m_popBurn.active = m_popCut.active = 0;
            } else {
                POINT p = ShooterPopPoint(sh.x, sh.y, sh.angle);
                int index = b.m_queue[0];
                // Both riders are switched off on each pass and one is switched on again only if
                // its effect still holds, so an ended effect leaves nothing behind. This code
                // merely places the sprite; UpdateList paints it from the list that holds it.
                m_popBurn.active = m_popCut.active = 0;
                if (effect == kEffectHideColours)
                    index = 9;
                else if (effect == kEffectBurn || effect == kEffectCut) {
                    Sprite& t = effect == kEffectBurn ? m_popBurn : m_popCut;
                    if (t.picture) {
                        int w = 0, h = 0;
                        AnimSize(t.picture, &w, &h);
                        t.x = p.x - w / 2;
                        t.y = p.y - h / 2;
                        t.active = t.running = 1;
                    }
                }
                DrawMasked(GetPopPicture(0, index), mask, p.x, p.y);
            }
        }
    }

    // The local board shows rows 0 to 13, another player's board 0 to 10, or 0 to 11 once that
    // player has lost.
    const int lastRow = slot == 0 ? 13 : lost ? 11 : 10;
    for (int r = 0; r <= lastRow; r++)
        for (int c = 0; c < CGameBoard::kCols; c++) {
            const BoardCell* cell = b.GetCell(r, c);
            POINT pt;
            if (!cell || !cell->colour || !b.GetCellPos(r, c, &pt))
                continue;
            if (lost)
                DrawMasked(GetPopPicture(slot, 8), mask, pt.x, pt.y);
            else if (effect == kEffectHalfClear) {
                CSurface16* pic = GetPopPicture(0, cell->colour);
                if (pic)
                    m_back.BltKeyedAlpha(pic, NULL, pt.x - HalfW(*pic), pt.y - HalfH(*pic), 128);
            } else if (effect == kEffectHideColours)
                DrawMasked(GetPopPicture(0, 9), mask, pt.x, pt.y);
            else
                DrawMasked(GetPopPicture(slot, cell->colour), mask, pt.x, pt.y);
            // The item goes on after the pop, otherwise the pop would cover it.
            if (cell->item) {
                const CSurface16* item = GetItemPicture(slot, cell->item);
                if (Loaded(item))
                    m_back.BltKeyed(item, NULL, pt.x - HalfW(*item), pt.y - HalfH(*item));
            }
        }
}

void CGameViewCore::DrawShooters()
{
    const CGameBoard* b = m_boards[0];
    POINT c;
    if (!b || !m_shooterPic.HasPixels() || !b->GetCellPos(13, 3, &c))
        return;
    ShooterState& sh = m_shooter[0];
    const int x = BoardFrame(*b).x + 8 * b->m_nRadius, y = c.y;
    if (m_shooterBase.HasPixels())
        m_back.BltAlphaMask(&m_shooterBaseAlpha, &m_shooterBase, NULL,
                            x - HalfW(m_shooterBase), y + 5);
    if (sh.angle == 90) {
        m_back.BltAlphaMask(&m_shooterAlpha, &m_shooterPic, NULL, x - HalfW(m_shooterPic),
                            y - HalfH(m_shooterPic));
        sh.drawnAngle = 90;
        return;
    }
    if (sh.angle != sh.drawnAngle) {
        // The rotated square changes size with the angle, so both targets are wiped first;
        // otherwise edges of the previous angle would remain around the new one. Picture and mask
        // must be turned by the same amount to stay aligned.
        m_rotated.Blt(&m_blank, NULL, 0, 0);
        m_rotatedAlpha.Blt(&m_blank, NULL, 0, 0);
        m_rotated.BltRotate(sh.angle - 90, &m_shooterPic, NULL, 0, 0, 0);
        m_rotatedAlpha.BltRotate(sh.angle - 90, &m_shooterAlpha, NULL, 0, 0, 0);
        sh.drawnAngle = sh.angle;
    }
    POINT p = RotatedTopLeft(x, y, RotatedSide(sh.angle, m_shooterPic.GetWidth()));
    m_back.BltAlphaMask(&m_rotatedAlpha, &m_rotated, NULL, p.x, p.y);
}

void CGameViewCore::GuidePoint(int x, int y, void* ctx)
{
    GuideWalk* g = static_cast<GuideWalk*>(ctx);
    CGameViewCore* v = g->view;
    // The count runs on across all segments of the shot, which keeps the dots evenly spaced
    // through a rebound. With limit 100, points 0 to 100 pass and dots fall on 0, 20, 40, 60, 80
    // and 100. A negative limit never stops the walk.
    if (g->stop || (g->limit > 0 && v->m_nDots > g->limit)) {
        g->stop = TRUE;
        return;
    }
    if (v->m_nDots % 20 == 0 && g->dot)
        v->m_back.BltKeyed(g->dot, NULL, x - v->m_trackOffset[0], y - v->m_trackOffset[1]);
    v->m_nDots++;
}

void CGameViewCore::DrawAimGuide(int slot)
{
    if (slot != 0 || !m_boards[0] || !m_pOwner)
        return;
    const int limit = m_pOwner->ViewGuideLimit();
    if (limit == 0)
        return;
    // Must be reset before each walk, since both the dot spacing and the length limit are measured
    // from it.
    m_nDots = 0;
    BoardCell* cell = NULL;
    POINT pts[CGameBoard::kMaxShotPoints];
    int count = 0;
    if (!m_boards[0]->ResolveShot(m_pOwner->ViewAimAngle(), &cell, pts, &count,
                                  CGameBoard::kMaxShotPoints))
        return;
    const int colour =
        m_pOwner->ViewEffectKind() == kEffectHideColours ? 8 : m_boards[0]->m_queue[0];
    // Colour c uses entry c - 1, so hidden colours take entry 7. With no loaded picture dot is
    // NULL, and GuidePoint still counts points but draws none.
    const CSurface16* dot = colour >= 1 && colour <= 8 && m_track[colour - 1].HasPixels()
                                ? &m_track[colour - 1]
                                : NULL;
    GuideWalk g = {this, dot, limit, FALSE};
    for (int i = 0; i + 1 < count && !g.stop; i++)
        if (!WalkLine(pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y, GuidePoint, &g))
            break;
}

BOOL CGameViewCore::WalkLine(int x1, int y1, int x2, int y2, void (*point)(int, int, void*),
                             void* ctx)
{
    const int dx = abs(x2 - x1), dy = abs(y2 - y1);
    const int sx = x2 >= x1 ? 1 : -1, sy = y2 >= y1 ? 1 : -1;
    const int n = dx > dy ? dx : dy;
    // Integer line walk: the longer axis advances on each step, and err decides when the shorter
    // one follows. The end point is left out, so the next segment, which starts there, does not
    // count it twice. Equal points give no call at all.
    int x = x1, y = y1, err = (dx > dy ? dx : -dy) / 2;
    for (int i = 0; i < n; i++) {
        point(x, y, ctx);
        if (dx > dy) {
            x += sx;
            err -= dy;
            if (err < 0) {
                y += sy;
                err += dx;
            }
        } else {
            y += sy;
            err += dx;
            if (err > 0) {
                x += sx;
                err -= dy;
            }
        }
    }
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Lists

BOOL CGameViewCore::OwnedByView(const void* rec) const
{
    const char* p = static_cast<const char*>(rec);
    const char* self = reinterpret_cast<const char*>(this);
    // Tells member sprites from heap records by address. Only the members of CGameViewCore are
    // covered, not those a derived class adds.
    return p >= self && p < self + sizeof(CGameViewCore);
}

void CGameViewCore::AddRecord(int list, void* rec)
{
    // The list takes over the record. If adding fails the record is freed here, so a caller must
    // not touch it after this call.
    if (m_lists[list].Add(rec) < 0)
        FreeRecord(rec);
}

void CGameViewCore::FreeRecord(void* rec)
{
    if (!rec || OwnedByView(rec))
        return;
    // Sprites and flights share the lists, and the first DWORD of each record tells them apart.
    // The flight tag must therefore be set on each flight and clear on each sprite, or the record
    // is cast to the wrong type.
    const DWORD tag = *static_cast<const DWORD*>(rec);
    if (tag & ViewFx::kFlightTag) {
        FlyAnimation* f = static_cast<FlyAnimation*>(rec);
        // The payload goes with its flight, but the pictures it points to are borrowed and stay.
        if (f->payloadType == ViewFx::kPayloadPictures)
            delete static_cast<FlyPictures*>(f->payload);
        else if (f->payloadType == ViewFx::kPayloadSprite && !OwnedByView(f->payload))
            delete static_cast<Sprite*>(f->payload);
        delete f;
    } else {
        Sprite* s = static_cast<Sprite*>(rec);
        if (s->autoDelete)
            delete s;
    }
}

void CGameViewCore::ClearLists()
{
    for (CGrowPtrArray& list : m_lists) {
        for (int i = 0; i < list.GetCount(); i++)
            FreeRecord(list.GetAt(i));
        list.RemoveAll();
    }
}

void CGameViewCore::DrawSprite(Sprite* s)
{
    if (!s->picture)
        return;
    const int frames = s->type == ViewFx::kTypeAnim ? AnimFrames(s->picture) : 1;
    const int alpha = ViewFx::StepSprite(s, frames, Now());
    if (alpha < 0)
        return;
    if (s->type == ViewFx::kTypePicture)
        m_back.BltAlpha(static_cast<CSurface16*>(s->picture), s->srcRect, s->x, s->y, alpha);
    else
        DrawAnim(s->picture, s->frame, s->x, s->y, int(s->drawMode & 0xFF), alpha, s->srcRect);
}

void CGameViewCore::DrawFlight(FlyAnimation* f)
{
    const DWORD now = Now();
    // The step reports how many rebounds were passed since the last call, and the sound is played
    // once for each.
    const int rebounds = ViewFx::StepFlight(f, now);
    if (rebounds < 0 && f->segment < 0)
        return;     // not started
    for (int i = 0; i < rebounds; i++)
        if (m_pOwner)
            m_pOwner->ViewPlayEffect(2);
    if (f->payloadType == ViewFx::kPayloadSprite) {
        Sprite* s = static_cast<Sprite*>(f->payload);
        if (s->picture) {
            int w = 0, h = 0;
            AnimSize(s->picture, &w, &h);
            s->x = f->curX - w / 2;
            s->y = f->curY - h / 2;
        }
        DrawSprite(s);
        return;
    }
    FlyPictures* p = static_cast<FlyPictures*>(f->payload);
    const DWORD kind = f->kind & ~DWORD(ViewFx::kFlightTag);
    // A burning or cutting pop is shown by its rider sprite, which is moved along with the flight.
    // Nothing is painted here, as the rider is a record of its own.
    if ((kind == 6 || kind == 7) && p->mask) {
        Sprite& t = kind == 6 ? m_popBurn : m_popCut;
        if (t.active && t.picture) {
            int w = 0, h = 0;
            AnimSize(t.picture, &w, &h);
            t.x = f->curX - w / 2;
            t.y = f->curY - h / 2;
        }
        return;
    }
    if (p->mask) {
        DrawMasked(p->picture, p->mask, f->curX, f->curY);
        return;
    }
    const int alpha = ViewFx::StepPayload(p, now);
    if (alpha >= 0)
        DrawWithMode(int(p->drawMode), p->picture, NULL, f->curX, f->curY, alpha);
}

void CGameViewCore::UpdateList(int list)
{
    if (list < 0 || list > 4)
        return;
    CGrowPtrArray& l = m_lists[list];
    // Walking backwards lets the current record be removed without shifting those still to be
    // visited. The frozen flag is tested on each round because a message handler may set it
    // midway.
    for (int i = l.GetCount() - 1; i >= 0 && !m_bFrozen; i--) {
        if (i >= l.GetCount())
            i = l.GetCount() - 1;   // the list shrank under a handler
        if (i < 0)
            break;
        void* rec = l.GetAt(i);
        const DWORD tag = *static_cast<const DWORD*>(rec);
        if (!(tag & ViewFx::kFlightTag)) {
            Sprite* s = static_cast<Sprite*>(rec);
            if (s->autoDelete && !s->running && !OwnedByView(s)) {
                l.RemoveAt(i);
                FreeRecord(s);
            } else if (s->active)
                DrawSprite(s);
            continue;
        }
        FlyAnimation* f = static_cast<FlyAnimation*>(rec);
        if (!f->done) {
            if (f->payload)
                DrawFlight(f);
            continue;
        }
        const DWORD kind = f->kind & ~DWORD(ViewFx::kFlightTag);
        if (kind == 6 || kind == 9)
            m_popBurn.active = 0;
        else if (kind == 7 || kind == 10)
            m_popCut.active = 0;
        // The message goes out before the flight is freed, and a message of 0 sends nothing. After
        // the call f may already be gone, so it is looked up by address before anything else is
        // done with it.
        const UINT msg = UINT(f->message & 0xFFFF);
        if (msg && m_pOwner)
            m_pOwner->ViewSendMessage(msg, f->wParam, f->lParam);
        // The handler may have added records or cleared the lists: find the flight again.
        const int at = l.Find(f);
        if (at >= 0) {
            l.RemoveAt(at);
            FreeRecord(f);
        }
        if (i > l.GetCount())
            i = l.GetCount();
    }
}

// ---------------------------------------------------------------------------------------------
// Creating records

int CGameViewCore::AddFlyAnimation(int colour, const POINT* points, int count, int row,
                                   int column, int slot, int kind, int speed, int angle)
{
    if (slot < 0 || slot > 3 || colour <= 0)
        return 0;
    CSurface16* picture;
    CSurface16* mask;
    if (colour <= 7) {
        // Only the picture is hidden. The landing message below still carries the real colour, so
        // a hidden pop of colour 3 lands as colour 3.
        const BOOL hide = slot == 0 && m_pOwner && m_pOwner->ViewEffectKind() == kEffectHideColours;
        picture = GetPopPicture(slot, hide ? 9 : colour);
        mask = GetPopPicture(slot, 0);
    } else {
        picture = GetPopPicture(slot, colour);
        mask = GetPopPicture(slot, colour + 1);
    }
    if (!picture || !mask)
        return 0;
    FlyAnimation* f = new (std::nothrow) FlyAnimation();
    FlyPictures* p = new (std::nothrow) FlyPictures();
    // InitPath runs only when both allocations succeeded. Deleting a NULL pointer is harmless, so
    // one branch cleans up every failure.
    if (!f || !p || !ViewFx::InitPath(f, points, count, speed, 30, Now())) {
        delete f;
        delete p;
        return 0;
    }
    memset(p, 0, sizeof *p);
    p->picture = picture;
    p->mask = mask;
    p->alpha = ViewFx::MakeAlpha(255, 0);
    f->kind = DWORD(kind & 0xFF) | ViewFx::kFlightTag;
    f->autoDelete = 1;
    f->payloadType = ViewFx::kPayloadPictures;
    f->payload = p;
    f->message = ViewFx::kMsgPopLanded;
    f->wParam = ViewFx::PackPopW(slot, colour);
    f->lParam = ViewFx::PackPopL(angle, kind, row, column);
    AddRecord(2, f);
    return 1;
}

void CGameViewCore::AddItemFlight(int weapon, int fromSlot, int toSlot, int itemId)
{
    if (weapon < 0 || weapon > 2 || fromSlot < 0 || fromSlot > 3 || toSlot < 0 || toSlot > 3)
        return;
    void* anim = WeaponAnim(weapon);
    if (!anim)
        return;
    POINT pts[ViewFx::kMaxPoints];
    int count = 0;
    // An item used on its own board has no skin path. It rises along the centre line from the
    // bottom to half height: with radius 15 and row height 26, from 368 down to 184 below the
    // frame's top.
    if (fromSlot == toSlot) {
        const CGameBoard* b = m_boards[fromSlot];
        if (!b)
            return;
        POINT o = BoardFrame(*b);
        const int R = b->m_nRadius, h = b->m_nRowHeight;
        pts[0].x = pts[1].x = 8 * R + o.x;
        pts[0].y = o.y + 13 * h + 2 * R;
        pts[1].y = o.y + (13 * h + 2 * R) / 2;
        count = 2;
    } else {
        BOOL reversed = FALSE;
        const ItemPath& path = g_itemPaths[ItemPathNumber(fromSlot, toSlot, &reversed) - 1];
        count = path.count;
        // Path entries are zero until a skin fills them, so this also stops a flight without a
        // path. The upper bound protects the pts array.
        if (count < 2 || count > ViewFx::kMaxPoints)
            return;
        for (int i = 0; i < count; i++)
            pts[i] = path.points[reversed ? count - 1 - i : i];
    }
    FlyAnimation* f = new (std::nothrow) FlyAnimation(m_itemFlight);
    Sprite* s = new (std::nothrow) Sprite(m_itemFlightSprite);
    if (!f || !s || !ViewFx::InitPath(f, pts, count, 10, 30, Now())) {
        delete f;
        delete s;
        return;
    }
    s->picture = anim;
    s->type = ViewFx::kTypeAnim;
    s->frame = 0;
    s->lastTick = f->created;
    s->active = s->running = 1;
    f->kind |= ViewFx::kFlightTag;
    f->autoDelete = 1;
    f->payloadType = ViewFx::kPayloadSprite;
    f->payload = s;
    f->message = ViewFx::kMsgItemArrived;
    f->wParam = ViewFx::PackItemW(toSlot, itemId);
    f->lParam = ViewFx::PackItemL(pts[count - 1].x, pts[count - 1].y);
    AddRecord(3, f);
}

void CGameViewCore::AddCopy(const Sprite& tmpl, int list, int x, int y, BOOL centred)
{
    if (!tmpl.picture)
        return;
    Sprite* s = new (std::nothrow) Sprite(tmpl);
    if (!s)
        return;
    if (centred) {
        int w = 0, h = 0;
        AnimSize(tmpl.picture, &w, &h);
        x -= w / 2;
        y -= h / 2;
    }
    // The cleared tag marks the copy as a sprite, and autoDelete lets UpdateList free it once it
    // stops running. The active and running flags come from the template: a template that is not
    // running yields a copy that is removed undrawn.
    s->tag = 0;
    s->autoDelete = 1;
    s->x = x;
    s->y = y;
    s->frame = 0;
    s->lastTick = Now();
    AddRecord(list, s);
}

void CGameViewCore::AddExplosion(int small, int cx, int cy)
{
    AddCopy(small ? m_smallExplode : m_popExplode, 4, cx, cy, TRUE);
}

void CGameViewCore::AddCutEffect(int, int cx, int cy)
{
    AddCopy(m_popCutEft, 3, cx, cy, TRUE);
}

void CGameViewCore::AddFadingPicture(int, CSurface16* picture, int cx, int cy)
{
    if (!Loaded(picture))
        return;
    Sprite* s = new (std::nothrow) Sprite();
    if (!s)
        return;
    memset(s, 0, sizeof *s);
    s->autoDelete = 1;
    s->type = ViewFx::kTypePicture;
    // The picture is borrowed, so it must stay loaded until the fade has ended.
    s->picture = picture;
    s->x = cx - HalfW(*picture);
    s->y = cy - HalfH(*picture);
    s->lastTick = Now();
    s->drawMode = 1;
    s->fade = ViewFx::MakeFade(ViewFx::kFadeOut, 0, 255);
    s->alpha = ViewFx::MakeAlpha(250, 7);
    s->active = s->running = 1;
    AddRecord(4, s);
}

void CGameViewCore::AddShield(int slot)
{
    if (slot < 0 || slot > 3 || !m_boards[slot] || !m_shield.picture)
        return;
    int w = 0, h = 0;
    AnimSize(m_shield.picture, &w, &h);
    POINT p = ShieldPos(*m_boards[slot], w, h);
    // ShieldPos has already allowed for the size, so the copy must not be centred again.
    AddCopy(m_shield, 3, p.x, p.y, FALSE);
}

void CGameViewCore::AddRevenge(int slot)
{
    if (slot < 0 || slot > 3 || !m_boards[slot] || !m_revenge.picture)
        return;
    int w = 0, h = 0;
    AnimSize(m_revenge.picture, &w, &h);
    POINT p = RevengePos(*m_boards[slot], w, h);
    AddCopy(m_revenge, 3, p.x, p.y, FALSE);
}

void CGameViewCore::ExplodeItemBar()
{
    if (!m_pOwner)
        return;
    POINT origin = {0, 0};
    int gap = 0;
    const CSurface16* icons[8] = {};
    const int n = m_pOwner->ViewItemBar(&origin, &gap, icons, 8);
    int x = origin.x;
    // Stops at the first slot without a loaded icon. With icons 30 wide and a gap of 4, the
    // explosions are centred 15 and 49 from the origin.
    for (int i = 0; i < n && i < 8 && Loaded(icons[i]); i++) {
        AddCopy(m_weaponExplode, 2, x + icons[i]->GetWidth() / 2,
                origin.y + icons[i]->GetHeight() / 2, TRUE);
        x += icons[i]->GetWidth() + gap;
    }
}

void CGameViewCore::SetExpression(int slot, int expression)
{
    if (slot < 0 || slot > 3 || expression < 0 || expression > 5)
        return;
    Sprite& s = m_petSprites[slot];
    const int pet = m_pOwner ? m_pOwner->ViewPlayerPet(slot) : 0;
    void* anim = pet >= 1 && pet <= 3 ? PetAnim(pet, expression) : NULL;
    if (!anim || AnimFrames(anim) <= 0) {
        // No pet, or the skin is not loaded yet: the slot shows nothing.
        s.picture = NULL;
        s.active = 0;
        return;
    }
    int w = 0, h = 0;
    AnimSize(anim, &w, &h);
    // The slot's own sprite is refilled in place, so changing the expression needs no list
    // operation. autoDelete stays 0 because the view owns it.
    s.tag = 0;
    s.autoDelete = 0;
    s.type = ViewFx::kTypeAnim;
    s.picture = anim;
    s.frame = 0;
    s.interval = DWORD(AnimDelay(anim));
    s.lastTick = Now();
    s.drawMode = 0;
    s.fade = 0;
    s.alpha = ViewFx::MakeAlpha(255, 0);
    s.loop = s.active = s.running = 1;
    s.srcRect = NULL;
    // The pet position is its bottom centre, so expressions of different heights stand on the same
    // line. An 80 by 100 picture at (200, 400) starts at (160, 300).
    s.x = m_petPos[slot].x - w / 2;
    s.y = m_petPos[slot].y - h;
}

void CGameViewCore::AddScoreTextSurface(int slot)
{
    if (slot < 0 || slot > 3 || !m_boards[slot] || !m_textSurf[slot].HasPixels())
        return;
    const CGameBoard& b = *m_boards[slot];
    POINT o = BoardFrame(b);
    const int R = b.m_nRadius, h = b.m_nRowHeight;
    const int x = o.x + 7 * R - m_textSurf[slot].GetWidth() / 2;
    POINT pts[2] = {{x, o.y + 13 * h + 2 * R}, {x, o.y}};
    FlyAnimation* f = new (std::nothrow) FlyAnimation();
    FlyPictures* p = new (std::nothrow) FlyPictures();
    if (!f || !p) {
        delete f;
        delete p;
        if (m_pOwner)
            m_pOwner->ViewFatalError("alloc mem fail!");
        return;
    }
    // Has to come before InitPath, as it would wipe the path. It also leaves message at 0, so the
    // end of the float is not reported, and mask at NULL, which makes DrawFlight use the blending
    // branch with the point as top left corner.
    memset(f, 0, sizeof *f);
    memset(p, 0, sizeof *p);
    const DWORD now = Now();
    ViewFx::InitPath(f, pts, 2, 1, 1, now);
    // The flight refers to the slot's surface and holds no copy, so rendering a new text there
    // also changes one that is still floating.
    p->picture = &m_textSurf[slot];
    p->drawMode = 2;
    p->fade = ViewFx::MakeFade(ViewFx::kFadePulse | ViewFx::kPayloadPulseRising, 0, 255);
    p->alpha = ViewFx::MakeAlpha(100, 1);
    p->interval = 0;
    p->lastTick = now;
    f->kind = ViewFx::kFlightTag;
    f->autoDelete = 1;
    f->payloadType = ViewFx::kPayloadPictures;
    f->payload = p;
    AddRecord(4, f);
}
