// CGameView: the table window's renderer and animation engine. The pictures, sprite lists,
// shooters and drawing live in CGameViewCore (GameViewCore.h); this class adds the
// animations of the skin (CGifAnim), the score text's font rendering, the clock and the
// system's line walk. The skin loaders (GameViewSkin.cpp) fill both.
#pragma once

#include <windows.h>

#include "GameViewCore.h"
#include "GifAnim.h"

class CIniFile;
class CVnPackFile;

class CGameView : public CGameViewCore
{
public:
    CGameView();
    ~CGameView() override;

// Operations
    void AddScoreText(int slot, const char* text);    // text in code page 936

// Skin loading (GameViewSkin.cpp): 1 when everything loaded, else 0
    int LoadSkinFromPack(CIniFile* ini, CVnPackFile* pack);
    int LoadSkinFromFolder(CIniFile* ini, const char* folder);
    int LoadSkinConfig(CIniFile* ini);
    int LoadPictureFile(CSurface16* target, const char* path);

// Overridables of CGameViewCore
    DWORD Now() override;
    int AnimFrames(const void* anim) override;
    int AnimDelay(const void* anim) override;
    void AnimSize(const void* anim, int* w, int* h) override;
    void DrawAnim(void* anim, int frame, int x, int y, int mode, int alpha,
                  const RECT* src) override;
    void* WeaponAnim(int weapon) override;
    void* PetAnim(int pet, int expression) override;
    BOOL WalkLine(int x1, int y1, int x2, int y2, void (*point)(int, int, void*),
                  void* ctx) override;

// Data: the animations behind the Sprite templates of the same names
    CGifAnim m_popExplodeAnim, m_smallExplodeAnim, m_popBurnAnim, m_popCutAnim;
    CGifAnim m_weapons[3];          // "Weapon1".."Weapon3"
    CGifAnim m_shieldAnim, m_weaponExplodeAnim, m_revengeAnim, m_popCutEftAnim;
    CGifAnim m_petAnims[3][6];      // pets 1..3, expressions 0..5
};
