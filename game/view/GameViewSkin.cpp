// CGameView's skin loaders: every picture and animation of the game from a pack or a skin
// folder, then the effect templates, pet points and item paths of the layout file. The first
// missing or unreadable value ends the load with 0 (SkinFailure names it).
#include "GameView.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "IniFile.h"
#include "SkinSource.h"
#include "SkinValues.h"
#include "VnPackFile.h"

namespace
{

// Fills the view in two stages. The pack and folder loaders wrap their source in a CSkinSource for
// LoadAll, which loads pictures and animations straight into the view's members and then calls
// LoadSkinConfig. That stage has to come last, since it sizes surfaces from the loaded pictures
// and takes intervals from the loaded animations. A load that ends with 0 keeps whatever it had
// already replaced. The key order here is shared with effects in LoadAll and with templates and
// anims in LoadSkinConfig, so the four tables must change together.
const char* const kEffectKeys[8] = {"PopExplode", "SmallExplode", "PopBurn", "PopCut",
                                    "PopCutEft", "Shield", "Revenge", "WeaponExplode"};

// Records the culprit and gives 0, so that a caller can report and leave in one return statement.
int Fail(const char* section, const char* key)
{
    SkinFail(section, key);
    return 0;
}

// Compares addresses, not contents, so a record that was cleared and refilled in place still
// counts as listed.
BOOL InList(const CGrowPtrArray& list, const void* rec)
{
    for (int i = 0; i < list.GetCount(); i++)
        if (list.GetAt(i) == rec)
            return TRUE;
    return FALSE;
}

}  // namespace

static int LoadAll(CGameView* v, CIniFile* ini, CSkinSource& src)
{
    char key[32];
    for (int n = 0; n <= 9; n++) {
        snprintf(key, sizeof key, "PopPic%d", n);
        if (!src.LoadSurface(ini, "Pop", key, 0, &v->m_pops[n]))
            return 0;
        v->m_pops[n].SetColorKeyFirstPixel();
        // The three picture sets have different sizes, 10 pops, 9 small pops and 8 track dots, so
        // these tests keep n inside the shorter arrays.
        if (n <= 8) {
            snprintf(key, sizeof key, "SmallPop%d", n);
            if (!src.LoadSurface(ini, "Pop", key, 0, &v->m_smallPops[n]))
                return 0;
            v->m_smallPops[n].SetColorKeyFirstPixel();
        }
        if (n <= 7) {
            snprintf(key, sizeof key, "PopTrack%d", n);
            if (!src.LoadSurface(ini, "Pop", key, 0, &v->m_track[n]))
                return 0;
            v->m_track[n].SetColorKeyFirstPixel();
        }
    }
    struct Pic {
        const char* section;
        const char* key;
        CSurface16* target;
    };
    // Unlike the pops above, these pictures get no colour key here.
    const Pic pics[] = {
        {"Pop", "Shooterbase", &v->m_shooterBase},
        {"Pop", "ShooterbaseAlpha", &v->m_shooterBaseAlpha},
        {"Pop", "Shooter", &v->m_shooterPic},
        {"Pop", "ShooterAlpha", &v->m_shooterAlpha},
        {"Pop", "ShooterRight", &v->m_shooterRight},
        {"Pop", "ShooterRightAlpha", &v->m_shooterRightAlpha},
        {"skin", "bkbmp", &v->m_bkbmp},
        {"skin", "bkBoard", &v->m_bkBoard},
        {"skin", "bkBoardAlpha", &v->m_bkBoardAlpha},
        {"skin", "bkSmallBoard", &v->m_bkSmallBoard},
        {"skin", "bkSmallBoardAlpha", &v->m_bkSmallBoardAlpha},
    };
    for (const Pic& p : pics)
        if (!src.LoadSurface(ini, p.section, p.key, 0, p.target))
            return 0;
    CGifAnim* effects[8] = {&v->m_popExplodeAnim, &v->m_smallExplodeAnim, &v->m_popBurnAnim,
                            &v->m_popCutAnim, &v->m_popCutEftAnim, &v->m_shieldAnim,
                            &v->m_revengeAnim, &v->m_weaponExplodeAnim};
    for (int i = 0; i < 8; i++)
        if (!src.LoadAnim(ini, "GIF", kEffectKeys[i], 0, effects[i]))
            return 0;
    // Keys count from 1 and the arrays from 0: Pet1 fills m_petAnims[0]. Its six animations share
    // that one key and differ only in the index e.
    for (int pet = 1; pet <= 3; pet++) {
        snprintf(key, sizeof key, "Pet%d", pet);
        for (int e = 0; e < 6; e++)
            if (!src.LoadAnim(ini, "GIF", key, e, &v->m_petAnims[pet - 1][e]))
                return 0;
    }
    for (int w = 1; w <= 3; w++) {
        snprintf(key, sizeof key, "Weapon%d", w);
        if (!src.LoadAnim(ini, "GIF", key, 0, &v->m_weapons[w - 1]))
            return 0;
    }
    return v->LoadSkinConfig(ini);
}

int CGameView::LoadSkinFromPack(CIniFile* ini, CVnPackFile* pack)
{
    // A null argument gives 0 without a call to SkinFail, so no section or key is recorded for it.
    if (!ini || !pack)
        return 0;
    CSkinSource src(pack);
    return LoadAll(this, ini, src);
}

int CGameView::LoadSkinFromFolder(CIniFile* ini, const char* folder)
{
    if (!ini || !folder)
        return 0;
    CSkinSource src(folder);
    return LoadAll(this, ini, src);
}

int CGameView::LoadPictureFile(CSurface16* target, const char* path)
{
    return CSkinSource::LoadPictureFile(target, path) ? 1 : 0;
}

// Can run again on a loaded view: sprites are listed once only, and optional points keep their
// former values when they can't be read.
int CGameView::LoadSkinConfig(CIniFile* ini)
{
    if (!ini)
        return 0;
    // 1. The dots' offset, kept when missing or unreadable.
    POINT pt;
    if (ParsePoint(ini->FindValue("Pop", "PoptrackOffset"), &pt)) {
        m_trackOffset[0] = pt.x;
        m_trackOffset[1] = pt.y;
    }

    // 2. The back buffer and the shooter's rotation squares.
    const int bw = m_bkbmp.GetWidth(), bh = m_bkbmp.GetHeight();
    // The back buffer takes the size of the background and starts as a copy of it.
    if (!m_bkbmp.HasPixels() || !m_back.Create(bw, bh) || !m_back.Blt(&m_bkbmp, NULL, 0, 0))
        return Fail("skin", "bkbmp");
    const double s45 = sin(45.0 * 0.017453292222222222), c45 = cos(45.0 * 0.017453292222222222);
    // Side of the box around the shooter picture turned by 45 degrees, with the fraction cut off
    // and 1 added. A 60 x 60 picture gives 84.85, so 84 + 1 = 85.
    const int side = (int)(s45 * m_shooterPic.GetWidth() + c45 * m_shooterPic.GetHeight()) + 1;
    if (!m_shooterPic.HasPixels() || !m_rotated.Create(side, side) ||
        !m_rotatedAlpha.Create(side, side) || !m_blank.Create(side, side))
        return Fail("Pop", "Shooter");
    m_blank.FillRect(0, 0, side, side, 0);
    m_rotated.FillRect(0, 0, side, side, 0);
    m_rotatedAlpha.FillRect(0, 0, side, side, 0);

    // 3. Pops keyed on their first pixel.
    for (int n = 0; n < 10; n++)
        m_pops[n].SetColorKeyFirstPixel();
    for (int n = 0; n < 9; n++)
        m_smallPops[n].SetColorKeyFirstPixel();

    // 4. Effect templates.
    Sprite* templates[8] = {&m_popExplode, &m_smallExplode, &m_popBurn, &m_popCut,
                            &m_popCutEft, &m_shield, &m_revenge, &m_weaponExplode};
    CGifAnim* anims[8] = {&m_popExplodeAnim, &m_smallExplodeAnim, &m_popBurnAnim, &m_popCutAnim,
                          &m_popCutEftAnim, &m_shieldAnim, &m_revengeAnim, &m_weaponExplodeAnim};
    for (int i = 0; i < 8; i++) {
        SkinEffect e;
        // The same GIF value that named the animation in LoadAll also holds these numbers. A
        // failure here leaves the templates before this one already rewritten.
        if (!ParseSkinEffect(ini->FindValue("GIF", kEffectKeys[i]), 7, &e))
            return Fail("GIF", kEffectKeys[i]);
        Sprite& s = *templates[i];
        const BOOL pulse = i == 2 || i == 3;    // PopBurn, PopCut
        // Also leaves tag at 0, which marks the record as a Sprite in a list, and srcRect at NULL,
        // which draws the whole frame.
        memset(&s, 0, sizeof s);
        s.type = ViewFx::kTypeAnim;
        s.picture = anims[i];
        s.frame = 0;
        s.interval = (DWORD)anims[i]->m_nDelay;
        s.running = 1;
        s.x = e.x;
        s.y = e.y;
        s.drawMode = e.mode;
        if (pulse) {
            // The template itself goes into list 2 below. It is a member of the view, so the list
            // must not free it, and it stays hidden until its active field is set.
            s.autoDelete = 0;
            s.active = 0;
            s.loop = 1;
            // A pulse starts at its lower limit: with a = 50, b = 200 and c = 10 the alpha begins
            // at 50 and first rises by 10.
            s.fade = ViewFx::MakeFade(ViewFx::kFadePulse, e.a, e.b);
            s.alpha = ViewFx::MakeAlpha(e.a, e.c);
        } else {
            // These templates are not listed here. With autoDelete set a list would free the
            // record, so only a heap copy may go into one.
            s.autoDelete = 1;
            s.active = 1;
            // Without loop StepSprite ends the effect at its last frame; with loop only the fade
            // ends it.
            s.loop = i == 5 || i == 6 ? 1 : 0;  // Shield, Revenge
            // A fade-out starts at the upper limit: with a = 50, b = 200 and c = 10 the alpha
            // needs 15 changes from 200 down to 50.
            s.fade = ViewFx::MakeFade(ViewFx::kFadeOut, e.a, e.b);
            s.alpha = ViewFx::MakeAlpha(e.b, e.c);
        }
        // A second load must not list the riding templates twice.
        if (pulse && !InList(m_lists[2], &s))
            m_lists[2].Add(&s);
    }

    // 5. Pets: their points, and their sprites waiting in list 3 for an expression.
    char key[32];
    for (int slot = 0; slot < 4; slot++) {
        snprintf(key, sizeof key, "PetPos%d", slot + 1);
        if (ParsePoint(ini->FindValue("GIF", key), &pt))
            m_petPos[slot] = pt;
        // On a second load this also hides an expression that is still showing.
        m_petSprites[slot].active = 0;
        if (!InList(m_lists[3], &m_petSprites[slot]))
            m_lists[3].Add(&m_petSprites[slot]);
    }

    // 6. Item paths.
    for (int n = 1; n <= 6; n++) {
        snprintf(key, sizeof key, "pathcount%d", n);
        const int count = ini->GetInt("GIF", key, 0);
        char pathKey[32];
        snprintf(pathKey, sizeof pathKey, "path%d", n);
        SkinPath path;
        if (!ParseItemPath(count, ini->FindValue("GIF", pathKey), &path))
            return Fail("GIF", count > kItemPathMax ? key : pathKey);
        // Each path is stored as soon as it is parsed, so a bad path4 leaves paths 1 to 3
        // replaced.
        g_itemPaths[n - 1].count = path.count;
        memcpy(g_itemPaths[n - 1].points, path.points, sizeof path.points);
    }

    // 7. The item-flight template and its payload.
    SkinEffect w;
    if (!ParseSkinEffect(ini->FindValue("GIF", "Weapon1"), 7, &w))
        return Fail("GIF", "Weapon1");
    // Leaves payload NULL and count 0, so StepFlight won't move the template. A flight made from
    // it needs InitPath and a heap copy of m_itemFlightSprite, because the payload is freed with
    // the flight.
    memset(&m_itemFlight, 0, sizeof m_itemFlight);
    m_itemFlight.kind = ViewFx::kFlightTag;
    m_itemFlight.autoDelete = 1;
    m_itemFlight.payloadType = ViewFx::kPayloadSprite;
    m_itemFlight.message = ViewFx::kMsgItemArrived;
    Sprite& p = m_itemFlightSprite;
    memset(&p, 0, sizeof p);
    p.type = ViewFx::kTypeAnim;
    p.picture = &m_weapons[0];
    p.frame = 0;
    p.interval = (DWORD)m_weapons[0].m_nDelay;
    p.x = w.x;
    p.y = w.y;
    p.drawMode = w.mode;
    p.fade = ViewFx::MakeFade(ViewFx::kFadePulse, w.a, w.b);
    p.alpha = ViewFx::MakeAlpha(w.a, w.c);
    // Shown from the start, unlike the pulsing templates of step 4, and looped so that the picture
    // lasts for the whole flight.
    p.active = p.loop = p.running = 1;
    return 1;
}
