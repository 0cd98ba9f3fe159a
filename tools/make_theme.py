#!/usr/bin/env python3
"""Draws the control library's default theme and writes it in both forms:
  <out>/Tessavune_skn.ini   the theme text (code page 936) for Skinvault.dll beside it
  <out>/Tessavune_skn.vnr   the packed form: VnTheme.ini and every picture, cursor and template
  <work>/Skinvault.rc       the resource script of Skinvault.dll, with its pictures in <work>
and, with --preview, a picture of the pieces put together.
usage: make_theme.py out_dir work_dir [--preview file.png]
"""
import io
import os
import struct
import sys
import time
import zlib

from PIL import Image, ImageDraw, ImageFont

FONT_PATHS = ["/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
              "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"]
MAGENTA = (255, 0, 255)
MAGENTA_REF = 0xFF00FF          # the same as a COLORREF, written in decimal in descriptions

# The palette of the default skin: deep navy, blues, a gold accent, light panels.
NAVY = (16, 32, 72)
DARK = (28, 56, 120)
BLUE = (40, 96, 184)
LIGHT = (120, 172, 232)
PALE = (214, 228, 248)
PANEL = (240, 245, 252)
WHITE = (255, 255, 255)
GOLD = (240, 200, 64)
TEXT = (20, 32, 64)
GREY = (150, 156, 170)

SCROLL = 13                     # SBContainer ScrollSize: the skin's cell size


def font(size):
    for p in FONT_PATHS:
        if os.path.exists(p):
            return ImageFont.truetype(p, size)
    return ImageFont.load_default()


def lerp(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def vgrad(w, h, top, bottom):
    img = Image.new("RGB", (w, h))
    d = ImageDraw.Draw(img)
    for y in range(h):
        d.line([(0, y), (w - 1, y)], fill=lerp(top, bottom, y / max(h - 1, 1)))
    return img


def hgrad(w, h, left, right):
    img = Image.new("RGB", (w, h))
    d = ImageDraw.Draw(img)
    for x in range(w):
        d.line([(x, 0), (x, h - 1)], fill=lerp(left, right, x / max(w - 1, 1)))
    return img


def rounded(w, h, top, bottom, outline, radius, key=MAGENTA, ss=4):
    """A rounded face with a vertical gradient on the key colour, drawn supersampled."""
    big_face = vgrad(w * ss, h * ss, top, bottom)
    mask = Image.new("L", (w * ss, h * ss), 0)
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, w * ss - 1, h * ss - 1], radius * ss, fill=255)
    inner = Image.new("L", (w * ss, h * ss), 0)
    ImageDraw.Draw(inner).rounded_rectangle([ss, ss, w * ss - 1 - ss, h * ss - 1 - ss],
                                            (radius - 1) * ss, fill=255)
    big = Image.new("RGB", (w * ss, h * ss), outline)
    big.paste(big_face, (0, 0), inner)
    m = mask.resize((w, h), Image.LANCZOS).point(lambda v: 255 if v >= 128 else 0)
    small = big.resize((w, h), Image.LANCZOS)
    out = Image.new("RGB", (w, h), key)
    out.paste(small, (0, 0), m)
    return out


def strip(frames):
    w = sum(f.width for f in frames)
    out = Image.new("RGB", (w, frames[0].height), MAGENTA)
    x = 0
    for f in frames:
        out.paste(f, (x, 0))
        x += f.width
    return out


# ---------------------------------------------------------------------------------------
# Pictures

BUTTON = (72, 24)
BUTTON_STATES = {  # face top, face bottom, outline
    "normal": (LIGHT, BLUE, NAVY),
    "hover": ((150, 200, 250), (64, 128, 216), NAVY),
    "pressed": (BLUE, DARK, NAVY),
    "disabled": ((206, 212, 222), (170, 178, 192), GREY),
}


def button(state):
    top, bottom, outline = BUTTON_STATES[state]
    img = rounded(BUTTON[0], BUTTON[1], top, bottom, outline, 6)
    d = ImageDraw.Draw(img)
    if state != "disabled":   # a thin highlight under the top edge
        d.line([(6, 2), (BUTTON[0] - 7, 2)], fill=lerp(top, WHITE, 0.6))
    return img


def check_box(checked):
    img = Image.new("RGB", (13, 13), MAGENTA)
    d = ImageDraw.Draw(img)
    d.rectangle([0, 0, 12, 12], fill=WHITE, outline=DARK)
    d.rectangle([1, 1, 11, 11], outline=PALE)
    if checked:
        d.line([(3, 6), (5, 9), (10, 3)], fill=BLUE, width=2)
    return img


def radio(on):
    ss = 8
    big = Image.new("RGB", (13 * ss, 13 * ss), MAGENTA)
    d = ImageDraw.Draw(big)
    d.ellipse([0, 0, 13 * ss - 1, 13 * ss - 1], fill=DARK)
    d.ellipse([ss, ss, 12 * ss - 1, 12 * ss - 1], fill=WHITE)
    if on:
        d.ellipse([4 * ss, 4 * ss, 9 * ss - 1, 9 * ss - 1], fill=BLUE)
    img = big.resize((13, 13), Image.NEAREST)
    return img


def arrow(d, box, direction, fill):
    x0, y0, x1, y1 = box
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    s = min(x1 - x0, y1 - y0) / 4.0
    pts = {"up": [(cx - s, cy + s / 2), (cx + s, cy + s / 2), (cx, cy - s / 2 - 1)],
           "down": [(cx - s, cy - s / 2), (cx + s, cy - s / 2), (cx, cy + s / 2 + 1)],
           "left": [(cx + s / 2, cy - s), (cx + s / 2, cy + s), (cx - s / 2 - 1, cy)],
           "right": [(cx - s / 2, cy - s), (cx - s / 2, cy + s), (cx + s / 2 + 1, cy)]}
    d.polygon(pts[direction], fill=fill)


def scroll_skin(s):
    """One picture for both orientations: cells of s pixels (the bar's skin layout)."""
    w, h = 9 * s, 3 * s
    img = Image.new("RGB", (w, h), PANEL)
    d = ImageDraw.Draw(img)
    rows = [(PALE, LIGHT, DARK), ((236, 244, 255), (150, 196, 246), NAVY), (LIGHT, BLUE, WHITE)]
    half = s // 2
    for r, (top, bottom, glyph) in enumerate(rows):
        y = r * s
        # vertical: arrows, thumb, track
        for i, direction in enumerate(["up", "down"]):
            cell = rounded(s, s, top, bottom, DARK, 3, key=PANEL)
            arrow(ImageDraw.Draw(cell), (0, 0, s, s), direction, glyph)
            img.paste(cell, (i * s, y))
        thumb = rounded(s, s, top, bottom, DARK, 3, key=PANEL)
        img.paste(thumb, (2 * s, y))
        d.line([(2 * s + 1, y + half), (3 * s - 2, y + half)], fill=lerp(top, bottom, 0.5))
        d.line([(2 * s, y + half), (2 * s, y + half)], fill=DARK)
        d.line([(3 * s - 1, y + half), (3 * s - 1, y + half)], fill=DARK)
        img.paste(hgrad(s, s, (226, 234, 246), (244, 248, 254)), (3 * s, y))
        # horizontal: starting at 4s
        x = 4 * s
        for i, direction in enumerate(["left", "right"]):
            cell = rounded(s, s, top, bottom, DARK, 3, key=PANEL)
            arrow(ImageDraw.Draw(cell), (0, 0, s, s), direction, glyph)
            img.paste(cell, (x + i * s, y))
        thumb = rounded(s, s, top, bottom, DARK, 3, key=PANEL)
        img.paste(thumb, (x + 2 * s, y))
        d.line([(x + 2 * s + half, y + 1), (x + 2 * s + half, y + s - 2)], fill=lerp(top, bottom, 0.5))
        img.paste(vgrad(s, s, (226, 234, 246), (244, 248, 254)), (x + 3 * s, y))
    # size boxes
    x = 8 * s
    for r in range(2):
        box = Image.new("RGB", (s, s), PANEL)
        bd = ImageDraw.Draw(box)
        for k in range(3):
            o = 3 + 3 * k
            if r == 0:
                bd.line([(s - 2, o), (o, s - 2)], fill=GREY)
            else:
                bd.line([(1, o), (s - 1 - o, s - 2)], fill=GREY)
        img.paste(box, (x, r * s))
    return img


def header_back():
    return vgrad(8, 22, (90, 140, 214), DARK)


def header_shadow():
    return hgrad(4, 22, NAVY, (60, 104, 180))


def tab_back():
    return vgrad(8, 24, PANEL, PALE)


def flip(direction, pressed):
    top, bottom = ((LIGHT, BLUE) if pressed else (PANEL, PALE))
    img = rounded(14, 14, top, bottom, DARK, 3)
    arrow(ImageDraw.Draw(img), (0, 0, 14, 14), direction, WHITE if pressed else DARK)
    return img


def progress_block(vertical):
    w, h = (12, 8) if vertical else (8, 12)
    img = vgrad(w, h, (120, 200, 255), (24, 96, 200)) if not vertical else \
        hgrad(w, h, (120, 200, 255), (24, 96, 200))
    d = ImageDraw.Draw(img)
    d.rectangle([0, 0, w - 1, h - 1], outline=(20, 70, 150))
    return img


def progress_bar(vertical):
    w, h = (12, 32) if vertical else (32, 12)
    if vertical:
        img = hgrad(w, h, (150, 215, 255), (30, 100, 200))
    else:
        img = vgrad(w, h, (150, 215, 255), (30, 100, 200))
    return img


def edge_set(width, colours):
    """Frame pieces of the given width: bands from the outside in."""
    def band_v(w, h):
        img = Image.new("RGB", (w, h))
        d = ImageDraw.Draw(img)
        for i, c in enumerate(colours):
            d.line([(i, 0), (i, h - 1)], fill=c)
        return img
    left = band_v(width, 8)
    right = left.transpose(Image.FLIP_LEFT_RIGHT)
    top = left.transpose(Image.TRANSPOSE)
    bottom = top.transpose(Image.FLIP_TOP_BOTTOM)
    corner = Image.new("RGB", (width, width))
    d = ImageDraw.Draw(corner)
    for i, c in enumerate(colours):
        d.rectangle([i, i, width - 1, width - 1], fill=c)
    lt = corner
    rt = corner.transpose(Image.FLIP_LEFT_RIGHT)
    lb = corner.transpose(Image.FLIP_TOP_BOTTOM)
    rb = rt.transpose(Image.FLIP_TOP_BOTTOM)
    return [left, right, top, bottom, lt, rt, lb, rb]


TITLE_H = 26


def title_piece(kind):
    top, bottom = (64, 124, 214), (24, 60, 140)
    if kind == "center":
        img = vgrad(8, TITLE_H, top, bottom)
    else:
        img = vgrad(10, TITLE_H, top, bottom)
        d = ImageDraw.Draw(img)
        d.line([(0, 0), (9, 0)], fill=LIGHT)
        x = 0 if kind == "start" else 9
        d.line([(x, 0), (x, TITLE_H - 1)], fill=NAVY)
    d = ImageDraw.Draw(img)
    d.line([(0, 1), (img.width - 1, 1)], fill=lerp(top, WHITE, 0.35))
    return img


def title_button(glyph):
    frames = []
    for top, bottom in [((90, 150, 230), (40, 90, 180)), ((130, 190, 255), (60, 120, 210)),
                        ((30, 70, 150), (20, 48, 110))]:
        if glyph == "close":
            top, bottom = lerp(top, (230, 90, 60), 0.6), lerp(bottom, (170, 40, 30), 0.6)
        f = rounded(20, 18, top, bottom, WHITE, 4)
        d = ImageDraw.Draw(f)
        if glyph == "min":
            d.rectangle([6, 11, 13, 12], fill=WHITE)
        elif glyph == "max":
            d.rectangle([5, 4, 14, 13], outline=WHITE)
            d.line([(5, 5), (14, 5)], fill=WHITE)
        elif glyph == "zoom":
            d.rectangle([8, 3, 14, 9], outline=WHITE)
            d.rectangle([5, 7, 11, 13], fill=bottom, outline=WHITE)
        elif glyph == "close":
            d.line([(6, 5), (13, 12)], fill=WHITE, width=2)
            d.line([(13, 5), (6, 12)], fill=WHITE, width=2)
        frames.append(f)
    return strip(frames)


def sys_icon():
    ss = 8
    big = Image.new("RGB", (16 * ss, 16 * ss), MAGENTA)
    d = ImageDraw.Draw(big)
    for i, c in enumerate([(230, 159, 0), (86, 180, 233), (0, 158, 115)]):
        x = 1 * ss + i * 4 * ss
        d.ellipse([x, 4 * ss, x + 7 * ss, 11 * ss], fill=c, outline=WHITE, width=ss)
    return big.resize((16, 16), Image.NEAREST)


def drop_button(hot):
    top, bottom = ((150, 200, 250), (64, 128, 216)) if hot else (LIGHT, BLUE)
    # Drawn without a key colour: the combo shows it as it is, over its white face.
    img = rounded(20, 20, top, bottom, DARK, 3, key=WHITE)
    arrow(ImageDraw.Draw(img), (0, 0, 20, 20), "down", WHITE)
    return img


def msg_icon(kind):
    ss = 8
    big = Image.new("RGB", (32 * ss, 32 * ss), MAGENTA)
    d = ImageDraw.Draw(big)
    colour = {"warning": (240, 180, 30), "info": BLUE, "question": (0, 140, 110),
              "stop": (210, 50, 40)}[kind]
    if kind == "warning":
        d.polygon([(16 * ss, 2 * ss), (30 * ss, 29 * ss), (2 * ss, 29 * ss)], fill=colour,
                  outline=NAVY)
    else:
        d.ellipse([2 * ss, 2 * ss, 30 * ss, 30 * ss], fill=colour, outline=NAVY, width=ss)
    img = big.resize((32, 32), Image.NEAREST)
    d = ImageDraw.Draw(img)
    glyph = {"warning": "!", "info": "i", "question": "?", "stop": "×"}[kind]
    f = font(18)
    box = d.textbbox((0, 0), glyph, font=f)
    tx = (32 - (box[2] - box[0])) / 2 - box[0]
    ty = (32 - (box[3] - box[1])) / 2 - box[1] + (3 if kind == "warning" else 0)
    d.text((tx, ty), glyph, font=f, fill=WHITE if kind != "warning" else NAVY)
    return img


def password_glyph():
    ss = 8
    big = Image.new("RGB", (8 * ss, 8 * ss), MAGENTA)
    ImageDraw.Draw(big).ellipse([ss, ss, 7 * ss - 1, 7 * ss - 1], fill=TEXT)
    return big.resize((8, 8), Image.NEAREST)


# ---------------------------------------------------------------------------------------
# Cursors: 32 x 32 monochrome .cur files ('#' black, '.' white, else transparent)

HAND = ["     ##", "    #..#", "    #..#", "    #..#", "    #..#", "    #..###", "    #..#..##",
        "    #..#..#.##", "    #..#..#.#.#", " ## #..#..#.#..#", "#..##........#.#",
        "#...#..........#", " #.............#", "  #............#", "  #............#",
        "   #..........#", "   #..........#", "    #........#", "    #........#", "    ##########"]
ARROW = ["#", "##", "#.#", "#..#", "#...#", "#....#", "#.....#", "#......#", "#.......#",
         "#........#", "#.....#####", "#..#..#", "#.# #..#", "##  #..#", "#    #..#", "     #..#",
         "      ##"]


def cursor_file(rows, hot):
    size = 32
    stride = size // 8
    xor_rows, and_rows = [], []
    for y in reversed(range(size)):
        line = rows[y] if y < len(rows) else ""
        xb, ab = bytearray(stride), bytearray(stride)
        for x in range(size):
            c = line[x] if x < len(line) else " "
            bit = 0x80 >> (x % 8)
            if c == ".":
                xb[x // 8] |= bit
            elif c != "#":
                ab[x // 8] |= bit
        xor_rows.append(bytes(xb))
        and_rows.append(bytes(ab))
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 1, 0, 0, 0, 0, 2, 0)
    data = header + bytes((0, 0, 0, 0, 255, 255, 255, 0)) + b"".join(xor_rows) + b"".join(and_rows)
    return (struct.pack("<HHH", 0, 2, 1) +
            struct.pack("<BBBBHHII", size, size, 2, 0, hot[0], hot[1], len(data), 22) + data)


# ---------------------------------------------------------------------------------------
# The message box's dialog template (ids as in section ODMsgDlg)

MSG_DIALOG = 1
MSG_ICON_ID, MSG_TEXT_ID = 1001, 1002
MSG_BUTTONS = [1, 2, 6, 7]


def dialog_template():
    """DLGTEMPLATE of the message box: icon and text statics and four push buttons."""
    def w(v):
        return struct.pack("<H", v & 0xFFFF)

    def text(s):
        return s.encode("utf-16-le") + b"\0\0"

    style = 0x80000000 | 0x00C00000 | 0x80 | 0x40   # WS_POPUP|WS_CAPTION|DS_MODALFRAME|DS_SETFONT
    items = [(0x50000000 | 0x0E, MSG_ICON_ID, 7, 7, 21, 20, 0x0082, ""),       # SS_BITMAP static
             (0x50000000, MSG_TEXT_ID, 36, 7, 150, 20, 0x0082, "")]
    for i, bid in enumerate(MSG_BUTTONS):
        items.append((0x50010000, bid, 7 + 46 * i, 34, 42, 14, 0x0080, "Button"))
    out = bytearray()
    out += struct.pack("<IIHhhhh", style, 0, len(items), 0, 0, 200, 56)
    out += w(0) + w(0) + text("")
    out += w(9) + text("宋体")
    for st, cid, x, y, cx, cy, cls, title in items:
        while len(out) % 4:
            out += b"\0"
        out += struct.pack("<IIhhhhH", st, 0, x, y, cx, cy, cid)
        out += w(0xFFFF) + w(cls) + text(title) + w(0)
    return bytes(out)


def dialog_rc():
    lines = ['%d DIALOG 0, 0, 200, 56' % MSG_DIALOG,
             'STYLE DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION',
             'FONT 9, "宋体"', 'BEGIN',
             '    CONTROL "", %d, "Static", SS_BITMAP | WS_CHILD | WS_VISIBLE, 7, 7, 21, 20' % MSG_ICON_ID,
             '    CONTROL "", %d, "Static", WS_CHILD | WS_VISIBLE, 36, 7, 150, 20' % MSG_TEXT_ID]
    for i, bid in enumerate(MSG_BUTTONS):
        lines.append('    CONTROL "Button", %d, "Button", BS_PUSHBUTTON | WS_CHILD | WS_VISIBLE | '
                     'WS_TABSTOP, %d, 34, 42, 14' % (bid, 7 + 46 * i))
    lines.append('END')
    return "\n".join(lines) + "\n"


# ---------------------------------------------------------------------------------------
# The theme text

EDGES = ["Left", "Right", "Top", "Bottom", "LeftTop", "RightTop", "LeftBottom", "RightBottom"]


def c(rgb):
    return "#%d#%d#%d" % rgb


def theme_sections():
    """(section, [(key, value)]) for every section and key that the library reads."""
    S = []
    S.append(("ODTxtMov", [("TxtMovNormalColor", c(TEXT)), ("TxtMovFocusColor", c(BLUE)),
                           ("TxtMovLinkerColor", c((0, 90, 200))),
                           ("TxtMovLinkerFocusColor", c((220, 80, 0))),
                           ("TxtMovVisitedColor", c((110, 60, 150)))]))
    S.append(("ODEdit", [("DisableTextColor", c(GREY)), ("TextColor", c(TEXT)),
                         ("BkgndColor", c(WHITE)), ("DisableBkgndColor", c((232, 236, 242))),
                         ("SelTextColor", c(WHITE)), ("SelBkgndColor", c(BLUE)),
                         ("BorderColor", c(DARK)), ("BorderWidth", "1"), ("UsePwdImg", "1"),
                         ("BkMode", "0"), ("PwdChar", "*"), ("TextFont", ""), ("BkImg", ""),
                         ("PwdImg", "0,170,%d" % MAGENTA_REF), ("MenuCut", "剪切"),
                         ("MenuCopy", "复制"), ("MenuPaste", "粘贴"), ("MenuClear", "删除"),
                         ("MenuSelAll", "全选")]))
    S.append(("ODProgress", [("BlockEdgeColor", c((20, 70, 150))), ("BlockFaceColor", c((64, 150, 240))),
                             ("BlockEdgeHIColor", c((20, 70, 150))),
                             ("BlockFaceHIColor", c((140, 210, 255))), ("BlockFill", "0"),
                             ("BlockCount", "20"), ("BlockSmooth", "5"), ("BlockSpace", "1"),
                             ("BlockMode", "0"), ("BlockImg", "0,150"), ("VertBlockImg", "0,151"),
                             ("BkgndColor", c(PANEL)), ("TextColor", c(TEXT)),
                             ("TextOnBarColor", c(WHITE)), ("BarStartColor", c(LIGHT)),
                             ("BarEndColor", c(BLUE)), ("BkMode", "0"), ("PrgMode", "0"),
                             ("BorderColor", c(DARK)), ("BorderWidth", "1"), ("BkImg", ""),
                             ("VertBkImg", ""), ("BarImg", "0,152"), ("VertBarImg", "0,153"), ("GrowImg", ""),
                             ("VertGrowImg", "")]))
    S.append(("ODStatic", [("BorderColor", c(DARK)), ("BorderWidth", "0"),
                           ("BkStartColor", c(PANEL)), ("BkEndColor", c(PALE)),
                           ("TxtMovStopOnFocus", "1"), ("BkMode", "2"), ("BkImg", ""),
                           ("FocusCursor", "1")]))
    dialog = [("TxtMovNormalColor", c(WHITE)), ("TitleStartColor", c((64, 124, 214))),
              ("TitleEndColor", c((24, 60, 140))), ("TitleBkMode", "1"), ("TitleAlign", "0"),
              ("TitleMove", "0.0"), ("TitleStartImg", "0,200"), ("TitleCenterImg", "0,201"),
              ("TitleEndImg", "0,202"), ("TitleSyeMenuImg", "0,203,%d" % MAGENTA_REF),
              ("TitleMinBtnImg", "0,204,%d,3,3,1,0" % MAGENTA_REF),
              ("TitleMaxBtnImg", "0,205,%d,3,3,1,0" % MAGENTA_REF),
              ("TitleExitBtnImg", "0,206,%d,3,3,1,0" % MAGENTA_REF),
              ("TitleZoomBtnImg", "0,207,%d,3,3,1,0" % MAGENTA_REF),
              ("TitleSyeMenuPos", "(8,65535)"), ("TitleMinBtnPos", "(2,65535)"),
              ("TitleMaxBtnPos", "(2,65535)"), ("TitleExitBtnPos", "(6,65535)"),
              ("TitleTextPos", "(6,65535)"),
              ("ClientBkImg", ""), ("BorderColor", c(NAVY)), ("ClientStartColor", c(PANEL)),
              ("ClientEndColor", c(PALE)), ("ClientBkMode", "0")]
    dialog += [("Edge%sImg" % e, "0,%d" % (210 + i)) for i, e in enumerate(EDGES)]
    dialog += [("Border%sImg" % e, "0,%d" % (220 + i)) for i, e in enumerate(EDGES)]
    S.append(("ODDialog", dialog))
    S.append(("ODMsgDlg", [("ImageID", str(MSG_ICON_ID)), ("TextID", str(MSG_TEXT_ID)),
                           ("DialogID", str(MSG_DIALOG))] +
              [("Btn%dID" % (i + 1), str(b)) for i, b in enumerate(MSG_BUTTONS)] +
              [("MB_ICONWARNING", "0,180,0"), ("MB_ICONINFORMATION", "0,181,0"),
               ("MB_ICONQUESTION", "0,182,0"), ("MB_ICONSTOP", "0,183,0")] +
              [(k, "") for k in ["MB_ABORTRETRYIGNORE", "MB_OKCANCEL", "MB_RETRYCANCEL",
                                 "MB_YESNO", "MB_YESNOCANCEL", "MB_OK"]]))
    S.append(("ODWaitDlg", [("ImageID", "0"), ("TextID", "0"), ("DialogID", "0"), ("BtnID", "2"),
                            ("ProgressID", "0"), ("Image", ""), ("Mode", "0")]))
    S.append(("ODMenu", [("Edge%sImg" % e, "0,%d" % (160 + i)) for i, e in enumerate(EDGES)] +
              [("ColumnColor", c(DARK)), ("TextBkColor", c(PANEL)), ("ImageBkColor", c(PALE)),
               ("SepHiLightColor", c(WHITE)), ("SepShadowColor", c((150, 170, 204))),
               ("ItemBkNormalColor", c(PANEL)), ("ItemBkMoveColor", c((64, 120, 208))),
               ("ItemEdgeMoveColor", c(DARK)), ("ItemTextNormalColor", c(WHITE)),
               ("ItemTextDisableColor", c(GREY))]))
    S.append(("ODNcMgrWnd", [("ColorBorder", c(DARK))]))
    S.append(("ODButton", [("ColorBkIn", c((64, 128, 216))), ("ColorFgIn", c(WHITE)),
                           ("ColorBkOut", c(BLUE)), ("ColorFgOut", c(WHITE)),
                           ("ColorBkFocus", c(BLUE)), ("ColorFgFocus", c(WHITE)),
                           ("ColorSolidBorder", c(NAVY)), ("Color3DTopLeft", c(LIGHT)),
                           ("Color3DBottomRight", c(NAVY)),
                           ("ColorCheckFgIn", c(BLUE)), ("ColorCheckFgOut", c(TEXT)),
                           ("ColorCheckFgFocus", c(TEXT)), ("ColorRadioFgIn", c(BLUE)),
                           ("ColorRadioFgOut", c(TEXT)), ("ColorRadioFgFocus", c(TEXT)),
                           ("ImageBtnChecked", "110"), ("ImageBtnUnchecked", "111"),
                           ("TransBtnChecked", str(MAGENTA_REF)), ("TransBtnUnchecked", str(MAGENTA_REF)),
                           ("ImageBtnRadioed", "112"), ("ImageBtnUnradioed", "113"),
                           ("TransBtnRadioed", str(MAGENTA_REF)), ("TransBtnUnradioed", str(MAGENTA_REF)),
                           ("ImageBtnOut", "100"), ("ImageBtnIn", "101"),
                           ("TransBtnOut", str(MAGENTA_REF)), ("TransBtnIn", str(MAGENTA_REF)),
                           ("SetSizeToContent", "0"), ("DefaultMakeIrregular", "0")]))
    S.append(("ODListBox", [("ColorNormalBk", c(WHITE)), ("ColorSelBk", c((64, 120, 208))),
                            ("ColorNormalText", c(TEXT)), ("ColorSelText", c(WHITE)),
                            ("ColorHotText", c(BLUE))]))
    S.append(("ODToolTip", [("ColorFg", c(TEXT)), ("ColorBkBegin", c(WHITE)),
                            ("ColorBkMid", c(PANEL)), ("ColorBkEnd", c(PALE)),
                            ("ColorLink", c((0, 90, 200))), ("ColorVisited", c((110, 60, 150))),
                            ("ColorHover", c((220, 80, 0))), ("ColorShadow", c((120, 130, 150))),
                            ("ColorBorder", c(DARK))]))
    S.append(("ODListCtrl", [("ColorBackground", c(WHITE)), ("ColorBkSelected", c((64, 120, 208))),
                             ("ColorBkSelectedNoFocus", c(PALE)), ("ColorText", c(TEXT)),
                             ("ColorTextSelected", c(WHITE)), ("ColorTextSelectedNoFocus", c(TEXT)),
                             ("ColorGrid", c((222, 230, 242))), ("Color3DFace", c(PANEL)),
                             ("Color3DLight", c(PALE)), ("Color3DShadow", c(GREY)),
                             ("Color3DHilight", c(WHITE)), ("Color3DDarkShadow", c(DARK)),
                             ("BkImageID", "0"), ("TopLeftImageID", "0"), ("TopImageID", "0"),
                             ("LeftImageID", "0")]))
    S.append(("ODComboBox", [("ColorBk", c(WHITE)), ("ImageDropBtnIn", "301"),
                             ("ImageDropBtnOut", "300")]))
    S.append(("SBContainer", [("ScrollSize", str(SCROLL)), ("ScrollImageID", "120"),
                              ("MinSliderSize", "8")]))
    S.append(("ODHeaderCtrl", [("ColorText", c(WHITE)), ("ColorDividerLight", c((110, 160, 230))),
                               ("ColorDividerDark", c(NAVY)), ("HeaderImageID", "130"),
                               ("LeftShadowImageID", "131")]))
    S.append(("ODTabCtrl", [("ColorBorder", c(DARK)), ("ColorSelTab", c(PANEL)),
                            ("ColorBackTab", c(PALE)), ("ColorTabText", c(TEXT)),
                            ("ColorBackTabText", c((70, 84, 110))), ("DefBkImage", "140")] +
              [("Flip%s%sImage" % (d, s), str(141 + 2 * i + j))
               for i, d in enumerate(["Left", "Right", "Top", "Bottom"])
               for j, s in enumerate(["Out", "In"])]))
    S.append(("ScrollBarEx", [("FixedSliderSize", "-1")]))
    return S


def pictures():
    """(id, kind, image) for every picture of the theme; kind "VnImage" (BMP) or "GIF"."""
    P = []
    for i, st in enumerate(["normal", "hover", "pressed", "disabled"]):
        P.append((100 + i, "VnImage", button(st)))
    P += [(110, "VnImage", check_box(True)), (111, "VnImage", check_box(False)),
          (112, "VnImage", radio(True)), (113, "VnImage", radio(False)),
          (120, "VnImage", scroll_skin(SCROLL)),
          (130, "VnImage", header_back()), (131, "VnImage", header_shadow()),
          (140, "VnImage", tab_back())]
    k = 141
    for d in ["left", "right", "up", "down"]:
        for pressed in (False, True):
            P.append((k, "VnImage", flip(d, pressed)))
            k += 1
    P += [(150, "VnImage", progress_block(False)), (151, "VnImage", progress_block(True)),
          (152, "VnImage", progress_bar(False)), (153, "VnImage", progress_bar(True))]
    for i, img in enumerate(edge_set(2, [DARK, LIGHT])):
        P.append((160 + i, "VnImage", img))
    P.append((170, "VnImage", password_glyph()))
    for i, kind in enumerate(["warning", "info", "question", "stop"]):
        P.append((180 + i, "VnImage", msg_icon(kind)))
    P += [(200, "VnImage", title_piece("start")), (201, "VnImage", title_piece("center")),
          (202, "VnImage", title_piece("end")), (203, "VnImage", sys_icon()),
          (204, "VnImage", title_button("min")), (205, "VnImage", title_button("max")),
          (206, "VnImage", title_button("close")), (207, "VnImage", title_button("zoom"))]
    for i, img in enumerate(edge_set(4, [NAVY, DARK, LIGHT, DARK])):
        P.append((210 + i, "VnImage", img))
    for i, img in enumerate(edge_set(2, [NAVY, LIGHT])):
        P.append((220 + i, "VnImage", img))
    P += [(300, "GIF", drop_button(False)), (301, "GIF", drop_button(True))]
    return P


CURSORS = [(1, "hand", HAND, (5, 0)), (2, "arrow", ARROW, (0, 0))]


def bmp_bytes(img):
    buf = io.BytesIO()
    img.convert("RGB").save(buf, format="BMP")
    return buf.getvalue()


def gif_bytes(img):
    buf = io.BytesIO()
    img.convert("RGB").quantize(colors=64).save(buf, format="GIF")
    return buf.getvalue()


def ini_text(sections, resource):
    lines = ["; The control library's default theme: one section per class.", ""]
    lines.append("[Resource]")
    lines += ["%s=%s" % kv for kv in resource]
    for name, keys in sections:
        lines.append("")
        lines.append("[%s]" % name)
        for k, v in keys:
            lines.append("%s=%s" % (k, v))
    return ("\r\n".join(lines) + "\r\n").encode("gbk")


def write_pack(path, files):
    out = bytearray(b"VNS\0")
    title = "Tessavune 默认控件主题".encode("gbk")
    out += title + b"\0" * (128 - len(title))
    out += struct.pack("<I", 257) + struct.pack("<d", 25569.0 + time.time() / 86400.0) + b"\0"
    for name, data in files:
        packed = struct.pack("<I", len(data)) + zlib.compress(data, 9)
        encoded = name.encode("gbk")
        out += b"\0" + encoded + b"\0" * (263 - len(encoded))
        out += struct.pack("<iIi", len(packed), 1, 0) + packed
    with open(path, "wb") as f:
        f.write(out)


def preview(pics, path):
    """The pieces put together as a dialog would show them."""
    by_id = {p[0]: p[2] for p in pics}
    W, H = 420, 300
    img = vgrad(W, H, PANEL, PALE)
    d = ImageDraw.Draw(img)

    def put(pid, x, y, frame=None, frames=1, key=True):
        src = by_id[pid].convert("RGB")
        if frame is not None:
            fw = src.width // frames
            src = src.crop((fw * frame, 0, fw * (frame + 1), src.height))
        mask = None
        if key:
            mask = Image.eval(src.convert("RGB"), lambda v: v).convert("RGB")
            mask = Image.frombytes("L", src.size, bytes(
                0 if px == MAGENTA else 255 for px in src.getdata()))
        img.paste(src, (x, y), mask)

    def tile(pid, box):
        src = by_id[pid]
        for y in range(box[1], box[3], src.height):
            for x in range(box[0], box[2], src.width):
                piece = src.crop((0, 0, min(src.width, box[2] - x), min(src.height, box[3] - y)))
                img.paste(piece, (x, y))

    e = 4
    tile(212, (0, 0, W, e))
    tile(213, (0, H - e, W, H))
    tile(210, (0, 0, e, H))
    tile(211, (W - e, 0, W, H))
    put(214, 0, 0, key=False)
    put(215, W - e, 0, key=False)
    put(216, 0, H - e, key=False)
    put(217, W - e, H - e, key=False)
    put(200, e, e, key=False)
    tile(201, (e + 10, e, W - e - 10, e + TITLE_H))
    put(202, W - e - 10, e, key=False)
    put(203, e + 8, e + 5)
    d.text((e + 30, e + 5), "默认控件主题", font=font(13), fill=WHITE)
    x = W - e - 6 - 20
    for pid, state in [(206, 0), (205, 1), (204, 2)]:
        put(pid, x, e + 4, frame=state, frames=3)
        x -= 22
    top = e + TITLE_H + 10
    f = font(12)
    for i, label in enumerate(["普通", "悬停", "按下", "禁用"]):
        bx = 14 + i * 80
        put(100 + i, bx, top)
        tw = d.textlength(label, font=f)
        d.text((bx + (72 - tw) / 2, top + 5), label, font=f, fill=WHITE if i < 3 else GREY)
    y = top + 34
    put(110, 14, y)
    d.text((32, y - 1), "选中", font=f, fill=TEXT)
    put(111, 80, y)
    d.text((98, y - 1), "未选", font=f, fill=TEXT)
    put(112, 150, y)
    d.text((168, y - 1), "单选", font=f, fill=TEXT)
    put(113, 216, y)
    d.text((234, y - 1), "未选", font=f, fill=TEXT)
    # combo
    y += 24
    d.rectangle([14, y, 174, y + 21], fill=WHITE, outline=DARK)
    d.text((18, y + 3), "组合框", font=f, fill=TEXT)
    put(300, 174 - 20, y + 1)
    put(301, 180, y + 1)
    # header and list with a vertical scroll bar
    y += 30
    tile(130, (14, y, 214, y + 22))
    put(131, 14, y, key=False)
    for i, t in enumerate(["名称", "分数"]):
        d.text((22 + i * 100, y + 4), t, font=f, fill=WHITE)
        d.line([(112 + i * 100, y + 3), (112 + i * 100, y + 18)], fill=NAVY)
        d.line([(113 + i * 100, y + 3), (113 + i * 100, y + 18)], fill=(110, 160, 230))
    d.rectangle([14, y + 22, 214, y + 110], fill=WHITE, outline=DARK)
    d.rectangle([15, y + 40, 214 - SCROLL - 1, y + 57], fill=(64, 120, 208))
    for i, t in enumerate(["玩家一", "玩家二", "玩家三", "玩家四"]):
        d.text((22, y + 24 + i * 18), t, font=f, fill=WHITE if i == 1 else TEXT)
    sk = by_id[120]
    s = SCROLL
    sx, sy0, sy1 = 214 - s, y + 23, y + 110
    img.paste(sk.crop((0, 0, s, s)), (sx, sy0))
    img.paste(sk.crop((s, 0, 2 * s, s)), (sx, sy1 - s))
    track = sk.crop((3 * s, 0, 4 * s, 1)).resize((s, sy1 - sy0 - 2 * s))
    img.paste(track, (sx, sy0 + s))
    thumb_top, thumb_len = sy0 + s + 10, 30
    img.paste(sk.crop((2 * s, s, 3 * s, s + s // 2)), (sx, thumb_top))
    img.paste(sk.crop((2 * s, s + s // 2, 3 * s, s + s // 2 + 1)).resize((s, thumb_len - 2 * (s // 2))),
              (sx, thumb_top + s // 2))
    img.paste(sk.crop((2 * s, s + s // 2, 3 * s, 2 * s - 1)), (sx, thumb_top + thumb_len - s // 2))
    # tabs, progress and a menu at the right
    tx = 230
    for i, t in enumerate(["常规", "按键"]):
        bx = tx + i * 56
        col = PANEL if i == 0 else PALE
        d.rectangle([bx, y - 4 + (0 if i == 0 else 3), bx + 54, y + 16], fill=col, outline=DARK)
        d.text((bx + 14, y - 1), t, font=f, fill=TEXT)
    put(142, tx + 120, y)
    put(143, tx + 136, y)
    py = y + 30
    d.rectangle([tx, py, tx + 170, py + 14], fill=PANEL, outline=DARK)
    for i in range(12):
        put(150, tx + 2 + i * 9, py + 1, key=False)
    my = py + 26
    mw, mh = 120, 66
    d.rectangle([tx, my, tx + mw, my + mh], fill=PANEL)
    tile(162, (tx, my, tx + mw, my + 2))
    tile(163, (tx, my + mh - 2, tx + mw, my + mh))
    tile(160, (tx, my, tx + 2, my + mh))
    tile(161, (tx + mw - 2, my, tx + mw, my + mh))
    d.rectangle([tx + 2, my + 2, tx + 22, my + mh - 3], fill=PALE)
    d.text((tx + 28, my + 5), "开始", font=f, fill=TEXT)
    d.rectangle([tx + 3, my + 22, tx + mw - 3, my + 40], fill=(64, 120, 208), outline=DARK)
    d.text((tx + 28, my + 24), "设置", font=f, fill=WHITE)
    d.line([(tx + 26, my + 46), (tx + mw - 6, my + 46)], fill=(150, 170, 204))
    d.line([(tx + 26, my + 47), (tx + mw - 6, my + 47)], fill=WHITE)
    d.text((tx + 28, my + 49), "退出", font=f, fill=GREY)
    big = img.resize((W * 2, H * 2), Image.NEAREST)
    big.save(path)


def main():
    out, work = sys.argv[1], sys.argv[2]
    preview_path = sys.argv[4] if len(sys.argv) > 4 and sys.argv[3] == "--preview" else None
    os.makedirs(out, exist_ok=True)
    os.makedirs(work, exist_ok=True)
    pics = pictures()
    sections = theme_sections()

    rc = ["// Generated by make_theme.py: the default theme's resource library.",
          '#include <windows.h>', ""]
    pack_files = []
    resource_pack = []
    for pid, kind, img in pics:
        ext = "gif" if kind == "GIF" else "bmp"
        name = "img%d.%s" % (pid, ext)
        data = gif_bytes(img) if kind == "GIF" else bmp_bytes(img)
        with open(os.path.join(work, name), "wb") as f:
            f.write(data)
        rc.append('%d %s "%s"' % (pid, kind, name))
        pack_files.append((name, data))
        if kind == "VnImage":
            resource_pack.append(("VnImage%d" % pid, name))
        else:
            # Pictures of type "GIF" share the one namespace of VnImage numbers in a pack.
            resource_pack.append(("VnImage%d" % pid, name))
    for cid, name, rows, hot in CURSORS:
        data = cursor_file(rows, hot)
        fname = "%s.cur" % name
        with open(os.path.join(work, fname), "wb") as f:
            f.write(data)
        rc.append('%d CURSOR "%s"' % (cid, fname))
        pack_files.append((fname, data))
        resource_pack.append(("Cursor%d" % cid, fname))
    rc.append("")
    rc.append(dialog_rc())
    pack_files.append(("msgbox.dlg", dialog_template()))
    resource_pack.append(("Dialog%d" % MSG_DIALOG, "msgbox.dlg"))
    with open(os.path.join(work, "Skinvault.rc"), "w", encoding="utf-8") as f:
        f.write("\n".join(rc))

    with open(os.path.join(out, "Tessavune_skn.ini"), "wb") as f:
        f.write(ini_text(sections, [("ResFile", "Skinvault.dll")]))
    pack_files.insert(0, ("VnTheme.ini", ini_text(sections, resource_pack)))
    write_pack(os.path.join(out, "Tessavune_skn.vnr"), pack_files)
    if preview_path:
        preview(pics, preview_path)


if __name__ == "__main__":
    main()
