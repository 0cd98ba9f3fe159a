// Fuzz target: random sequences of the view's operations with values as the network may send
// them (colours, angles, slots, path lengths), stepping, drawing and clearing the lists.
#include <stddef.h>
#include <stdint.h>

#include "ViewTestKit.h"

namespace
{

// Turns the fuzzer's bytes into a run of at most 400 operations on a TestView bound to a FakeOwner
// with four boards. Input hands the bytes out in order: the first of each operation picks its case
// by modulo 9, and the ones after it become the arguments. View and owner keep their state from
// one operation to the next, so flights and effects added by one case are there for later
// stepping, drawing and clearing.
struct Input
{
    const uint8_t* p;
    size_t n;
    // Returns 0 once the input is used up and leaves p alone, so an operation cut short still
    // runs, with zeros for the rest.
    int Byte() { return n ? (n--, *p++) : 0; }
    int Int()
    {
        // The first byte ends up highest, so FF FF FF FE gives -2; unsigned, because the shifts
        // reach the top bit.
        uint32_t v = 0;
        for (int i = 0; i < 4; i++)
            v = v << 8 | uint32_t(Byte());
        return int32_t(v);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FakeOwner owner;
    TestView view;
    for (int i = 0; i < 4; i++) {
        owner.boards[i].SetRadius(i ? 8 : 16);
        owner.boards[i].m_nOriginX = 50 + i * 150;
        owner.boards[i].m_nOriginY = 40;
        owner.boards[i].SetLayout(NULL, 0, 1, 2);
    }
    view.BindBoards(&owner);
    view.m_back.Create(320, 240);
    Solid(view.m_pops[0], 8, 8, 0xFFFF);
    for (int c = 1; c < 10; c++)
        Solid(view.m_pops[c], 8, 8, WORD(c * 999));
    for (int c = 0; c < 9; c++)
        Solid(view.m_smallPops[c], 4, 4, WORD(c * 777));
    FakeAnim anim = {3, 20, 12, 10, 0x1234};
    view.m_popExplode.picture = view.m_smallExplode.picture = &anim;
    view.m_shield.picture = view.m_revenge.picture = &anim;
    view.m_popExplode.active = view.m_popExplode.running = 1;
    view.m_popExplode.autoDelete = 1;
    view.weapons[0] = view.weapons[2] = anim;
    view.pets[1][3] = anim;
    g_itemPaths[2].count = 4;
    owner.ctx = &view;
    // Adds to the view's lists from inside the callback, so they can grow while the view is still
    // busy with the call that sent the message.
    owner.onMessage = [](FakeOwner* o, UINT) {
        TestView* v = static_cast<TestView*>(o->ctx);
        POINT pts[2] = {{1, 2}, {3, 4}};
        v->AddFlyAnimation(2, pts, 2, 0, 0, 1, 4, 30, -1);
        v->AddExplosion(0, 5, 5);
    };
    Input in = {data, size};
    for (int ops = 0; in.n && ops < 400; ops++) {
        switch (in.Byte() % 9) {
        case 0: {
            POINT pts[24];
            // At most 23, within pts. Coordinates run from -100 to 665, past every edge of the 320
            // x 240 back surface.
            const int count = in.Byte() % 24;
            for (int i = 0; i < count; i++)
                pts[i] = POINT{in.Byte() * 3 - 100, in.Byte() * 3 - 100};
            // Byte() % 6 - 1 gives slots -1 to 4, one beyond either end of the four boards.
            view.AddFlyAnimation(in.Byte(), pts, count, in.Byte(), in.Byte(), in.Byte() % 6 - 1,
                                 in.Byte(), in.Byte() % 70, in.Int());
            break;
        }
        case 1: view.UpdateList(in.Byte() % 7 - 1); break;
        case 2: view.AddItemFlight(in.Byte() % 5 - 1, in.Byte() % 6 - 1, in.Byte() % 6 - 1, in.Int()); break;
        case 3: view.SetShooterAngle(in.Int(), in.Byte() % 6 - 1); break;
        case 4: {
            const int slot = in.Byte() % 4;
            BoardCell* c = owner.boards[slot].GetCell(in.Byte() % 14, in.Byte() % 8);
            if (c) {
                c->colour = BYTE(in.Byte());
                c->item = BYTE(in.Byte());
            }
            owner.boards[slot].m_queue[0] = BYTE(in.Byte());
            owner.boards[slot].m_queue[1] = BYTE(in.Byte());
            owner.status[slot] = in.Byte() % 7;
            owner.effect = in.Byte();
            view.DrawBoard(slot);
            view.DrawAimGuide(0);
            view.DrawShooters();
            break;
        }
        case 5: view.ClearLists(); break;
        case 6:
            view.AddExplosion(in.Byte() & 1, in.Byte() - 50, in.Byte() - 50);
            view.AddShield(in.Byte() % 6 - 1);
            view.AddRevenge(in.Byte() % 6 - 1);
            // This index stays within 0 to 3, as it writes the owner's own array directly.
            owner.pet[in.Byte() % 4] = in.Byte() % 5;
            view.SetExpression(in.Byte() % 6 - 1, in.Byte() % 8 - 1);
            break;
        case 7: view.m_bFrozen = in.Byte() & 1; break;
        default: view.now += DWORD(in.Byte()) * 7; break;
        }
    }
    // A global outlives this call, unlike owner and view, so its count is cleared by hand.
    g_itemPaths[2].count = 0;
    return 0;
}
