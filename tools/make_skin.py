#!/usr/bin/python3
"""Draws the game's default skin and writes it in both forms the client reads:

    OUT/skin.vnr         the resource pack: Skin.skn and every picture, compressed
    OUT/Skin.skn         the layout file of the folder form ...
    OUT/Skin/            ... and its pictures
    OUT/sound/*.wav      sound effects and the two music tracks (the client looks there)
    PREVIEW.png          the table as composed from the pictures, for a look (optional)

usage: make_skin.py OUT [PREVIEW.png]

Pops use the Okabe-Ito colours, each with a white mark of its own (circle, triangle,
square, diamond, plus, star, ring), so that no colour has to be told by hue alone.
"""
import io
import math
import os
import random
import struct
import sys
import time
import wave
import zlib

from PIL import Image, ImageDraw, ImageFont, ImageFilter

FONT_PATHS = ["/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
              "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"]

W, H = 800, 600
R_BIG, R_SMALL = 16, 8
MAGENTA = (255, 0, 255)
BLACK = (0, 0, 0)

# Layout (top-left corners).
USER = [(232, 44), (20, 44), (20, 300), (508, 44)]
USER_FRAME = [(226, 38), (14, 38), (14, 294), (502, 38)]
# A score row holds the seat's mark, 4 pixels on the portrait (40 high) and then the three
# 12-pixel lines of name, nickname and score: 235 wide for the local player, 132 for the others.
INDEX_PT = [(232, 466), (20, 248), (20, 504), (508, 248)]
INDEX_W = [238, 136, 136, 136]
INDEX_H = 40
PET_POS = [(189, 592), (189, 242), (189, 498), (720, 242)]   # bottom centre
PET_SIZE = 56   # the pet dialog shows a pet between 20 pixels from its top and the name
CHAT_RC = (508, 330, 280, 220)
FIRST = (232, 514)
CAPTION_H = 30
BUTTONS = {  # key: (point, picture size, label or icon, shaped)
    "mouse": ((696, 5), (24, 20), "mouse", False),
    "min": ((722, 5), (24, 20), "min", False),
    "max": ((748, 5), (24, 20), "max", False),
    "close": ((774, 5), (24, 20), "close", False),
    "setting": ((512, 564), (34, 34), "setting", True),
    "help": ((552, 564), (34, 34), "help", True),
    "teamfree": ((508, 294), (64, 28), "自由", True),
    "teama": ((576, 294), (64, 28), "A队", True),
    "teamb": ((644, 294), (64, 28), "B队", True),
    "start": ((232, 564), (80, 34), "开始", True),
    "emergency": ((320, 564), (80, 34), "求救", True),
    "pet": ((408, 564), (80, 34), "宠物", True),
    "quit": ((712, 566), (76, 32), "离开", True),
}

# Okabe-Ito: orange, sky blue, bluish green, yellow, blue, vermillion, reddish purple.
POP_COLOURS = [(230, 159, 0), (86, 180, 233), (0, 158, 115), (240, 228, 66),
               (0, 114, 178), (213, 94, 0), (204, 121, 167)]
MARKS = ["circle", "triangle", "square", "diamond", "plus", "star", "ring"]
GREY = (150, 150, 158)
HIDDEN = (92, 70, 120)
TEAM_COLOURS = [(180, 186, 200), (230, 159, 0), (0, 114, 178)]   # none, A, B
TEAM_MARKS = ["ring", "circle", "square"]

ITEMS = [  # kind, name, mark, colour, sound
    (1, "颠倒", "flip", (204, 121, 167), "item_bad.wav"),
    (2, "催促", "clock", (213, 94, 0), "item_bad.wav"),
    (3, "窄瞄", "narrow", (204, 121, 167), "item_bad.wav"),
    (5, "失效", "cross", (213, 94, 0), "item_bad.wav"),
    (6, "摇摆", "wave", (204, 121, 167), "item_bad.wav"),
    (51, "涨一行", "up1", (213, 94, 0), "item_bad.wav"),
    (52, "涨两行", "up2", (213, 94, 0), "item_bad.wav"),
    (53, "压顶", "down", (213, 94, 0), "item_bad.wav"),
    (54, "清包", "bag", (204, 121, 167), "item_bad.wav"),
    (55, "三连发", "triple", (0, 158, 115), "item_good.wav"),
    (104, "炸一行", "bomb1", (0, 158, 115), "item_good.wav"),
    (105, "炸两行", "bomb2", (0, 158, 115), "item_good.wav"),
    (106, "升顶", "lift", (0, 158, 115), "item_good.wav"),
    (107, "横切", "cut", (86, 180, 233), "item_good.wav"),
    (108, "燃烧", "fire", (86, 180, 233), "item_good.wav"),
    (110, "净化", "clean", (86, 180, 233), "item_good.wav"),
]

SOUNDS = [("背景音乐", "music1.wav"), ("背景音乐2", "music2.wav"), ("发射", "shoot.wav"),
          ("反弹", "bounce.wav"), ("粘接", "stick.wav"), ("消除", "clear.wav"),
          ("下坠", "fall.wav"), ("发射道具", "item_fly.wav"), ("倒计时", "tick.wav"),
          ("鼠标滑过", "hover.wav"), ("胜", "win.wav"), ("负", "lose.wav")]


def font(size):
    for p in FONT_PATHS:
        if os.path.exists(p):
            return ImageFont.truetype(p, size)
    return ImageFont.load_default()


def row_height(r):
    return int(math.sqrt(3.0) * r) + 1


def board_size(r):
    return 16 * r, 13 * row_height(r) + 2 * r


def lerp(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def shade(c, f):
    return tuple(max(0, min(255, int(v * f))) for v in c)


def no_black(img):
    """Lifts pure black inside a picture so it is not taken for the key colour."""
    px = img.load()
    for y in range(img.height):
        for x in range(img.width):
            if px[x, y][:3] == (0, 0, 0):
                px[x, y] = (8, 8, 8)
    return img


# ---------------------------------------------------------------------------------------
# Marks

def mark_points(kind, cx, cy, s):
    if kind == "triangle":
        return [(cx, cy - s), (cx + s * 0.95, cy + s * 0.7), (cx - s * 0.95, cy + s * 0.7)]
    if kind == "diamond":
        return [(cx, cy - s), (cx + s * 0.8, cy), (cx, cy + s), (cx - s * 0.8, cy)]
    if kind == "star":
        pts = []
        for i in range(10):
            a = -math.pi / 2 + i * math.pi / 5
            rr = s if i % 2 == 0 else s * 0.45
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        return pts
    return None


def draw_mark(d, kind, cx, cy, s, fill=(255, 255, 255), outline=(30, 30, 40)):
    w = max(1, int(s / 4))
    if kind == "circle":
        d.ellipse([cx - s * 0.7, cy - s * 0.7, cx + s * 0.7, cy + s * 0.7], fill=fill, outline=outline)
    elif kind == "ring":
        d.ellipse([cx - s * 0.8, cy - s * 0.8, cx + s * 0.8, cy + s * 0.8], outline=outline, width=w + 2)
        d.ellipse([cx - s * 0.8 + 1, cy - s * 0.8 + 1, cx + s * 0.8 - 1, cy + s * 0.8 - 1],
                  outline=fill, width=w + 1)
    elif kind == "square":
        d.rectangle([cx - s * 0.65, cy - s * 0.65, cx + s * 0.65, cy + s * 0.65], fill=fill, outline=outline)
    elif kind == "plus":
        t = s * 0.3
        d.rectangle([cx - s, cy - t, cx + s, cy + t], fill=fill, outline=outline)
        d.rectangle([cx - t, cy - s, cx + t, cy + s], fill=fill, outline=outline)
        d.rectangle([cx - s + 1, cy - t + 1, cx + s - 1, cy + t - 1], fill=fill)
    else:
        pts = mark_points(kind, cx, cy, s)
        d.polygon(pts, fill=fill, outline=outline)


# ---------------------------------------------------------------------------------------
# Pops

def pop_picture(size, colour, mark, question=False):
    """A shaded ball on magenta (drawn through the mask, so the corners never show)."""
    ss = 4
    big = Image.new("RGB", (size * ss, size * ss), MAGENTA)
    px = big.load()
    r = size * ss / 2.0
    for y in range(size * ss):
        for x in range(size * ss):
            dx, dy = (x + 0.5 - r) / r, (y + 0.5 - r) / r
            d2 = dx * dx + dy * dy
            if d2 > 1.0:
                continue
            rim = 1.0 - 0.5 * d2
            hx, hy = dx + 0.38, dy + 0.42
            hl = max(0.0, 1.0 - (hx * hx + hy * hy) / 0.18)
            c = tuple(min(255, int(colour[i] * rim + 255 * hl * 0.75)) for i in range(3))
            px[x, y] = c
    d = ImageDraw.Draw(big)
    d.ellipse([1, 1, size * ss - 2, size * ss - 2], outline=shade(colour, 0.45), width=ss)
    img = big.resize((size, size), Image.LANCZOS)
    # The mark at full size for crisp edges.
    d = ImageDraw.Draw(img)
    if question:
        f = font(int(size * 0.7))
        d.text((size / 2, size / 2 + 1), "?", font=f, anchor="mm", fill=(255, 255, 255),
               stroke_width=1, stroke_fill=(30, 20, 40))
    elif mark:
        draw_mark(d, mark, size / 2.0 - 0.5, size / 2.0 - 0.5, size * 0.24)
    return img


def disk_mask(size, inset=0.0):
    ss = 4
    m = Image.new("L", (size * ss, size * ss), 0)
    ImageDraw.Draw(m).ellipse([inset * ss, inset * ss, size * ss - 1 - inset * ss,
                               size * ss - 1 - inset * ss], fill=255)
    return m.resize((size, size), Image.LANCZOS).convert("RGB")


def dot_picture(colour, mark):
    img = Image.new("RGB", (10, 10), BLACK)
    d = ImageDraw.Draw(img)
    d.ellipse([0, 0, 9, 9], fill=shade(colour, 0.55))
    d.ellipse([1, 1, 8, 8], fill=colour)
    d.point([(3, 3), (4, 3), (3, 4)], fill=(255, 255, 255))
    return no_black(img)


# ---------------------------------------------------------------------------------------
# Table background

def vertical_gradient(w, h, top, bottom):
    img = Image.new("RGB", (w, h))
    d = ImageDraw.Draw(img)
    for y in range(h):
        d.line([(0, y), (w, y)], fill=lerp(top, bottom, y / max(1, h - 1)))
    return img


def rounded_panel(img, box, radius, fill, outline=None, width=1):
    ImageDraw.Draw(img).rounded_rectangle(box, radius, fill=fill, outline=outline, width=width)


def background():
    img = vertical_gradient(W, H, (22, 40, 78), (10, 18, 40))
    d = ImageDraw.Draw(img)
    rnd = random.Random(7)
    # soft bubbles in the back
    layer = Image.new("RGB", (W, H), BLACK)
    ld = ImageDraw.Draw(layer)
    for _ in range(60):
        x, y, r = rnd.randint(0, W), rnd.randint(30, H), rnd.randint(6, 30)
        ld.ellipse([x - r, y - r, x + r, y + r], outline=(40, 70, 120), width=2)
    layer = layer.filter(ImageFilter.GaussianBlur(1.5))
    img = Image.composite(layer, img, layer.convert("L").point(lambda v: min(255, v * 3)))
    d = ImageDraw.Draw(img)
    # caption strip
    cap = vertical_gradient(W, CAPTION_H, (58, 86, 150), (28, 48, 98))
    img.paste(cap, (0, 0))
    d.line([(0, CAPTION_H), (W, CAPTION_H)], fill=(120, 160, 230))
    for i, c in enumerate(POP_COLOURS[:4]):
        d.ellipse([8 + i * 9, 9, 20 + i * 9, 21], fill=c, outline=(20, 20, 30))
    # board wells
    for v in range(4):
        r = R_BIG if v == 0 else R_SMALL
        bw, bh = board_size(r)
        x, y = USER[v]
        m = 6 if v == 0 else 4
        rounded_panel(img, [x - m - 2, y - m - 2, x + bw + m + 1, y + bh + m + 1], 10,
                      (70, 100, 160), None)
        rounded_panel(img, [x - m, y - m, x + bw + m - 1, y + bh + m - 1], 8, (150, 180, 230))
        well = vertical_gradient(bw, bh, (14, 24, 52), (26, 44, 86))
        wd = ImageDraw.Draw(well)
        rh = row_height(r)
        for k in range(1, 14):  # faint row lines
            wd.line([(0, k * rh - 1 + r), (bw, k * rh - 1 + r)], fill=(30, 48, 90))
        # the danger line under row 11
        dy = 11 * rh + r + rh // 2
        for xx in range(0, bw, 8):
            wd.line([(xx, dy), (xx + 4, dy)], fill=(213, 94, 0))
        img.paste(well, (x, y))
        # index row
        px, py = INDEX_PT[v]
        rounded_panel(img, [px - 2, py - 3, px + INDEX_W[v], py + INDEX_H + 1], 6, (32, 52, 100),
                      (80, 110, 170))
    # local shooter pit
    x0, y0 = USER[0]
    # item bar
    fx, fy = FIRST
    rounded_panel(img, [fx - 4, fy - 4, fx + 8 * 30 + 2, fy + 46], 6, (24, 38, 76), (70, 100, 160))
    for i in range(8):
        rounded_panel(img, [fx + i * 30, fy, fx + i * 30 + 27, fy + 27], 4, (40, 60, 110))
    # chat frame
    cx, cy, cw, ch = CHAT_RC
    rounded_panel(img, [cx - 4, cy - 4, cx + cw + 3, cy + ch + 3], 8, (150, 180, 230))
    d.rectangle([cx, cy, cx + cw - 1, cy + ch - 1], fill=(250, 250, 245))
    # pet pads
    for v in range(4):
        px, py = PET_POS[v]
        d.ellipse([px - 30, py - 8, px + 30, py + 4], fill=(18, 30, 62), outline=(60, 90, 150))
    return no_black(img)


def ceiling(r, wall):
    bw, _ = board_size(r)
    rh = row_height(r)
    w = bw + 2 * wall
    h = 13 * rh + 4
    img = Image.new("RGB", (w, h), (92, 104, 128))
    d = ImageDraw.Draw(img)
    for y in range(0, h, rh):   # plates, one per row, riveted
        d.rectangle([0, y, w - 1, y + rh - 2], fill=(110, 124, 150), outline=(70, 80, 100))
        d.line([(1, y + 1), (w - 2, y + 1)], fill=(170, 184, 210))
        for x in range(6, w - 4, max(12, 3 * r)):
            d.ellipse([x, y + rh // 2 - 2, x + 3, y + rh // 2 + 1], fill=(200, 210, 230))
    # hazard lip at the bottom edge
    lip = max(4, r // 2)
    for x in range(-lip * 2, w + lip * 2, lip * 2):
        d.polygon([(x, h - lip), (x + lip, h - lip), (x + 2 * lip, h), (x + lip, h)], fill=(240, 228, 66))
    d.rectangle([0, h - lip, w - 1, h - lip], fill=(40, 40, 40))
    mask = Image.new("RGB", (w, h), (255, 255, 255))
    ImageDraw.Draw(mask).rectangle([0, h - lip, w - 1, h - 1], fill=(255, 255, 255))
    return no_black(img), mask


# ---------------------------------------------------------------------------------------
# Shooter

def shooter():
    w, h = 26, 84
    ss = 4
    big = Image.new("RGB", (w * ss, h * ss), BLACK)
    m = Image.new("L", (w * ss, h * ss), 0)
    d, md = ImageDraw.Draw(big), ImageDraw.Draw(m)
    cx = w * ss / 2
    arrow = [(cx, 2 * ss), (w * ss - 2 * ss, 18 * ss), (cx + 4 * ss, 16 * ss), (cx + 4 * ss, 40 * ss),
             (cx - 4 * ss, 40 * ss), (cx - 4 * ss, 16 * ss), (2 * ss, 18 * ss)]
    d.polygon(arrow, fill=(240, 228, 66), outline=(120, 90, 0))
    md.polygon(arrow, fill=255)
    d.line([(cx, 6 * ss), (cx, 38 * ss)], fill=(255, 250, 200), width=ss)
    img = big.resize((w, h), Image.LANCZOS)
    mask = m.resize((w, h), Image.LANCZOS).convert("RGB")
    return no_black(img), mask


def shooter_base():
    # Narrow enough to leave the next pop (50 pixels right of the shooter) uncovered.
    w, h = 66, 36
    img = Image.new("RGB", (w, h), BLACK)
    m = Image.new("L", (w, h), 0)
    d, md = ImageDraw.Draw(img), ImageDraw.Draw(m)
    d.pieslice([2, -31, w - 3, 33], 0, 180, fill=(70, 90, 130), outline=(180, 200, 240), width=2)
    md.pieslice([2, -31, w - 3, 33], 0, 180, fill=255)
    d.pieslice([17, -14, w - 18, 16], 0, 180, fill=(40, 56, 90))
    for i in range(7):
        a = math.pi * (i + 0.5) / 7
        x, y = w / 2 + 25 * math.cos(a), 1 + 24 * math.sin(a)
        d.ellipse([x - 2, y - 2, x + 2, y + 2], fill=(240, 228, 66))
    return no_black(img), m.convert("RGB")


def shooter_right():
    # The table centres this box 5 pixels plus a radius right of the last row's sixth cell,
    # which moves by a radius as the ceiling's rows change the stagger, and draws the next pop
    # 50 right of the shooter and 15 below it: 35 or 19 left of the box's centre. The pop's
    # well reaches over both places.
    w, h = 112, 44
    img = Image.new("RGB", (w, h), BLACK)
    m = Image.new("L", (w, h), 0)
    d, md = ImageDraw.Draw(img), ImageDraw.Draw(m)
    d.rounded_rectangle([1, 2, w - 2, h - 2], 10, fill=(60, 80, 124), outline=(180, 200, 240), width=2)
    md.rounded_rectangle([1, 2, w - 2, h - 2], 10, fill=255)
    cy = h // 2 - 1
    left, right = w // 2 - 35, w // 2 - 19
    d.rounded_rectangle([left - 16, cy - 16, right + 16, cy + 16], 16, fill=(22, 34, 64),
                        outline=(120, 150, 200))
    d.text((w - 22, h / 2), "下", font=font(12), anchor="mm", fill=(200, 215, 240))
    return no_black(img), m.convert("RGB")


# ---------------------------------------------------------------------------------------
# Buttons: four frames side by side (normal, hover, pressed, disabled)

def button_strip(size, label, shaped):
    w, h = size
    strip = Image.new("RGB", (w * 4, h), BLACK)
    palettes = [((60, 110, 200), (150, 200, 255), (255, 255, 255)),
                ((90, 150, 240), (200, 230, 255), (255, 255, 255)),
                ((30, 70, 150), (100, 150, 220), (230, 230, 230)),
                ((70, 74, 84), (110, 114, 124), (150, 150, 150))]
    if label == "close":
        palettes[0] = ((190, 70, 40), (255, 160, 120), (255, 255, 255))
        palettes[1] = ((230, 100, 50), (255, 200, 160), (255, 255, 255))
        palettes[2] = ((140, 50, 20), (220, 120, 90), (230, 230, 230))
    if label == "start":
        pass
    for s in range(4):
        fill, edge, ink = palettes[s]
        fr = Image.new("RGB", (w, h), BLACK)
        d = ImageDraw.Draw(fr)
        if shaped and w == h:
            d.ellipse([0, 0, w - 1, h - 1], fill=edge)
            d.ellipse([2, 2, w - 3, h - 3], fill=fill)
        elif shaped:
            d.rounded_rectangle([0, 0, w - 1, h - 1], h // 2, fill=edge)
            d.rounded_rectangle([2, 2, w - 3, h - 3], h // 2 - 2, fill=fill)
            d.rounded_rectangle([5, 4, w - 6, h // 2], h // 4, fill=lerp(fill, (255, 255, 255), 0.25))
        else:
            d.rounded_rectangle([0, 0, w - 1, h - 1], 4, fill=edge)
            d.rounded_rectangle([1, 1, w - 2, h - 2], 3, fill=fill)
        off = 1 if s == 2 else 0
        cx, cy = w / 2 + off, h / 2 + off
        if label == "close":
            d.line([(cx - 5, cy - 5), (cx + 5, cy + 5)], fill=ink, width=2)
            d.line([(cx - 5, cy + 5), (cx + 5, cy - 5)], fill=ink, width=2)
        elif label == "min":
            d.rectangle([cx - 6, cy + 3, cx + 6, cy + 5], fill=ink)
        elif label == "max":
            d.rectangle([cx - 6, cy - 5, cx + 6, cy + 5], outline=ink, width=2)
        elif label == "restore":
            d.rectangle([cx - 3, cy - 6, cx + 7, cy + 2], outline=ink, width=1)
            d.rectangle([cx - 7, cy - 2, cx + 3, cy + 6], fill=fill, outline=ink, width=2)
        elif label == "mouse":
            d.rounded_rectangle([cx - 4, cy - 7, cx + 4, cy + 7], 4, outline=ink, width=2)
            d.line([(cx, cy - 6), (cx, cy - 2)], fill=ink, width=1)
        elif label == "setting":
            for i in range(8):
                a = i * math.pi / 4
                d.line([(cx, cy), (cx + 11 * math.cos(a), cy + 11 * math.sin(a))], fill=ink, width=4)
            d.ellipse([cx - 8, cy - 8, cx + 8, cy + 8], fill=ink)
            d.ellipse([cx - 4, cy - 4, cx + 4, cy + 4], fill=fill)
        elif label == "help":
            d.text((cx, cy + 1), "?", font=font(24), anchor="mm", fill=ink)
        else:
            d.text((cx, cy + 1), label, font=font(15 if h >= 32 else 13), anchor="mm", fill=ink,
                   stroke_width=1, stroke_fill=shade(fill, 0.5))
        if label in ("teama", "A队") or label == "B队" or label == "自由":
            team = {"自由": 0, "A队": 1, "B队": 2}[label]
            col = TEAM_COLOURS[team] if s != 3 else (120, 120, 130)
            draw_mark(d, TEAM_MARKS[team], 11 + off, cy, 5, fill=col, outline=(20, 20, 30))
        strip.paste(no_black(fr) if not shaped else fr, (s * w, 0))
    if shaped:
        # The shape's outside must stay pure black (the key and the region's left-out colour);
        # inside, no pixel may be black.
        px = strip.load()
        shape = Image.new("L", (w, h), 0)
        sd = ImageDraw.Draw(shape)
        if w == h:
            sd.ellipse([0, 0, w - 1, h - 1], fill=255)
        else:
            sd.rounded_rectangle([0, 0, w - 1, h - 1], h // 2, fill=255)
        sp = shape.load()
        for s in range(4):
            for y in range(h):
                for x in range(w):
                    if sp[x, y] and px[s * w + x, y] == (0, 0, 0):
                        px[s * w + x, y] = (8, 8, 8)
                    if not sp[x, y]:
                        px[s * w + x, y] = (0, 0, 0)
    return strip


# ---------------------------------------------------------------------------------------
# Count-down, index, frames, orders, help

def countdown():
    dw, dh = 72, 96
    img = Image.new("RGB", (dw * 6, dh), BLACK)
    d = ImageDraw.Draw(img)
    f = font(84)
    for i in range(6):
        glow = Image.new("RGB", (dw, dh), BLACK)
        gd = ImageDraw.Draw(glow)
        gd.text((dw / 2, dh / 2), str(i), font=f, anchor="mm", fill=(230, 159, 0))
        glow = glow.filter(ImageFilter.GaussianBlur(4))
        img.paste(glow, (i * dw, 0))
        d.text((i * dw + dw / 2, dh / 2), str(i), font=f, anchor="mm", fill=(255, 240, 160))
    return img


def index_picture(view, team):
    w, h = 36, 22
    img = Image.new("RGB", (w, h), BLACK)
    d = ImageDraw.Draw(img)
    c = TEAM_COLOURS[team]
    d.rounded_rectangle([0, 0, w - 1, h - 1], 6, fill=shade(c, 0.9), outline=(240, 240, 250))
    draw_mark(d, TEAM_MARKS[team], 9, h / 2, 5, fill=(255, 255, 255), outline=(20, 20, 30))
    d.text((25, h / 2), str(view), font=font(15), anchor="mm", fill=(255, 255, 255),
           stroke_width=1, stroke_fill=(20, 20, 30))
    return no_black(img)


def team_frames(r):
    bw, bh = board_size(r)
    m = 6 if r == R_BIG else 6
    w, h = bw + 2 * m, bh + 2 * m
    out = []
    for team in (1, 2):
        c = TEAM_COLOURS[team]
        img = Image.new("RGB", (w, h), c)
        d = ImageDraw.Draw(img)
        for y in range(0, h, 16):   # a mark down each side
            draw_mark(d, TEAM_MARKS[team], m / 2, y + 8, 2.5, fill=(255, 255, 255), outline=c)
            draw_mark(d, TEAM_MARKS[team], w - m / 2 - 1, y + 8, 2.5, fill=(255, 255, 255), outline=c)
        out.append(no_black(img))
    mask = Image.new("RGB", (w, h), (0, 0, 0))
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, w - 1, h - 1], 8, outline=(230, 230, 230), width=m)
    out.append(mask)
    return out


def order_pictures(place, size):
    out = []
    metal = [(255, 215, 80), (210, 215, 225), (205, 140, 80), (150, 160, 180)][place - 1]
    for team in (0, 1, 2):
        img = Image.new("RGB", (size, size), BLACK)
        d = ImageDraw.Draw(img)
        c = TEAM_COLOURS[team]
        d.ellipse([0, 0, size - 1, size - 1], fill=c)
        d.ellipse([size * 0.1, size * 0.1, size * 0.9, size * 0.9], fill=metal, outline=shade(metal, 0.6),
                  width=max(1, size // 30))
        d.text((size / 2, size * 0.46), str(place), font=font(int(size * 0.5)), anchor="mm",
               fill=shade(metal, 0.45))
        label = ["冠军", "亚军", "季军", "第四"][place - 1]
        d.text((size / 2, size * 0.78), label, font=font(max(10, size // 7)), anchor="mm",
               fill=shade(metal, 0.35))
        out.append(no_black(img))
    ss = 4
    m = Image.new("L", (size * ss, size * ss), 0)
    ImageDraw.Draw(m).ellipse([0, 0, size * ss - 1, size * ss - 1], fill=255)
    out.append(m.resize((size, size), Image.LANCZOS).convert("RGB"))
    return out


def help_picture():
    w, h = 180, 150
    img = Image.new("RGB", (w, h), BLACK)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([0, 0, w - 1, h - 1], 12, fill=(30, 50, 96), outline=(240, 228, 66), width=2)
    f, fs = font(16), font(13)
    d.text((w / 2, 20), "等待开始", font=f, anchor="mm", fill=(240, 228, 66))
    # The keys as the settings dialog has them by default.
    lines = [("← →", "转动发射器"), ("空格", "发射泡泡"), ("右键", "鼠标模式发射"),
             ("三个同色", "消除"), ("1 - 4", "使用道具")]
    for i, (k, t) in enumerate(lines):
        y = 46 + i * 20
        d.text((14, y), k, font=fs, anchor="lm", fill=(255, 255, 255))
        d.text((86, y), t, font=fs, anchor="lm", fill=(190, 210, 240))
    return no_black(img)


# ---------------------------------------------------------------------------------------
# Items

def item_icon(mark, colour, name, size=28):
    img = Image.new("RGB", (size, size), BLACK)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([0, 0, size - 1, size - 1], 6, fill=shade(colour, 0.75), outline=(250, 250, 250))
    d.rounded_rectangle([2, 2, size - 3, size // 2], 5, fill=lerp(colour, (255, 255, 255), 0.3))
    cx, cy, ink = size / 2, size / 2, (255, 255, 255)
    if mark == "flip":
        d.polygon([(cx - 7, cy - 2), (cx - 2, cy - 8), (cx + 3, cy - 2)], fill=ink)
        d.polygon([(cx + 7, cy + 2), (cx + 2, cy + 8), (cx - 3, cy + 2)], fill=ink)
    elif mark == "clock":
        d.ellipse([cx - 8, cy - 8, cx + 8, cy + 8], outline=ink, width=2)
        d.line([(cx, cy), (cx, cy - 6), (cx, cy), (cx + 4, cy + 2)], fill=ink, width=2)
    elif mark == "narrow":
        d.line([(cx, cy + 8), (cx - 5, cy - 8)], fill=ink, width=2)
        d.line([(cx, cy + 8), (cx + 5, cy - 8)], fill=ink, width=2)
    elif mark == "cross":
        d.line([(cx - 7, cy - 7), (cx + 7, cy + 7)], fill=ink, width=3)
        d.line([(cx - 7, cy + 7), (cx + 7, cy - 7)], fill=ink, width=3)
    elif mark == "wave":
        pts = [(cx - 9 + i, cy + 5 * math.sin(i / 2.5)) for i in range(19)]
        d.line(pts, fill=ink, width=2)
    elif mark in ("up1", "up2"):
        for k in range(1 if mark == "up1" else 2):
            y = cy + 2 - k * 7
            d.polygon([(cx - 7, y + 3), (cx, y - 4), (cx + 7, y + 3)], fill=ink)
    elif mark == "down":
        d.rectangle([cx - 8, cy - 8, cx + 8, cy - 5], fill=ink)
        d.polygon([(cx - 6, cy - 2), (cx + 6, cy - 2), (cx, cy + 7)], fill=ink)
    elif mark == "lift":
        d.rectangle([cx - 8, cy - 8, cx + 8, cy - 5], fill=ink)
        d.polygon([(cx - 6, cy + 7), (cx + 6, cy + 7), (cx, cy - 2)], fill=ink)
    elif mark == "bag":
        d.rounded_rectangle([cx - 7, cy - 4, cx + 7, cy + 8], 3, outline=ink, width=2)
        d.arc([cx - 4, cy - 9, cx + 4, cy - 1], 180, 360, fill=ink, width=2)
    elif mark == "triple":
        for k in range(3):
            d.ellipse([cx - 9 + k * 6, cy - 3, cx - 3 + k * 6, cy + 3], fill=ink)
    elif mark in ("bomb1", "bomb2"):
        d.ellipse([cx - 7, cy - 5, cx + 5, cy + 7], fill=(30, 30, 40), outline=ink)
        d.line([(cx + 2, cy - 4), (cx + 7, cy - 9)], fill=(240, 228, 66), width=2)
        if mark == "bomb2":
            d.text((cx + 6, cy + 6), "2", font=font(10), anchor="mm", fill=ink)
    elif mark == "cut":
        d.line([(cx - 9, cy), (cx + 9, cy)], fill=ink, width=3)
        d.polygon([(cx + 9, cy), (cx + 3, cy - 4), (cx + 3, cy + 4)], fill=ink)
    elif mark == "fire":
        d.polygon([(cx, cy - 9), (cx + 6, cy + 2), (cx + 3, cy + 8), (cx - 3, cy + 8), (cx - 6, cy + 2)],
                  fill=(240, 228, 66))
        d.polygon([(cx, cy - 2), (cx + 3, cy + 4), (cx, cy + 7), (cx - 3, cy + 4)], fill=(213, 94, 0))
    elif mark == "clean":
        draw_mark(d, "star", cx, cy, 8, fill=ink, outline=shade(colour, 0.5))
    return no_black(img)


def item_picture(mark, colour, name):
    """The second picture: the icon drawn on a pop that carries the item (key: first pixel)."""
    s = 20
    img = Image.new("RGB", (s, s), MAGENTA)
    d = ImageDraw.Draw(img)
    d.ellipse([1, 1, s - 2, s - 2], fill=(250, 250, 250), outline=shade(colour, 0.6), width=2)
    icon = item_icon(mark, colour, name, 14)
    img.paste(icon, (3, 3))
    return img


# ---------------------------------------------------------------------------------------
# Animations (GIF); black is the key of the keyed draw modes

def save_gif(frames, delay, path_or_buffer, loop=True):
    pal = [f.convert("RGB").quantize(colors=255, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
           for f in frames]
    pal[0].save(path_or_buffer, format="GIF", save_all=True, append_images=pal[1:], duration=delay,
                loop=0 if loop else 1, disposal=1, optimize=False)


def burst_frames(size, colour, n=8):
    frames = []
    rnd = random.Random(size)
    sparks = [(rnd.uniform(0, 2 * math.pi), rnd.uniform(0.6, 1.0)) for _ in range(14)]
    for i in range(n):
        t = (i + 1) / n
        img = Image.new("RGB", (size, size), BLACK)
        d = ImageDraw.Draw(img)
        c = size / 2
        r = c * (0.3 + 0.65 * t)
        fade = 1.0 - t * 0.8
        d.ellipse([c - r, c - r, c + r, c + r], outline=shade(colour, fade), width=max(1, size // 12))
        for a, sp in sparks:
            x, y = c + math.cos(a) * r * sp, c + math.sin(a) * r * sp
            s = max(1, size // 16)
            d.ellipse([x - s, y - s, x + s, y + s], fill=shade((255, 250, 210), fade))
        if i < 3:
            rr = c * 0.4 * (1 - i / 3)
            d.ellipse([c - rr, c - rr, c + rr, c + rr], fill=(255, 255, 230))
        frames.append(no_black_inside(img))
    return frames


def no_black_inside(img):
    return img


def flame_frames(size, n=6):
    frames = []
    for i in range(n):
        img = Image.new("RGB", (size, size), BLACK)
        d = ImageDraw.Draw(img)
        c = size / 2
        for k in range(8):
            a = k * math.pi / 4 + i * 0.4
            rr = c * (0.75 + 0.2 * math.sin(i * 1.3 + k))
            x, y = c + math.cos(a) * rr * 0.8, c + math.sin(a) * rr * 0.8
            s = size * 0.14
            d.ellipse([x - s, y - s, x + s, y + s], fill=(240, 120 + 20 * (k % 3), 20))
        d.ellipse([c - c * 0.55, c - c * 0.55, c + c * 0.55, c + c * 0.55], outline=(240, 228, 66), width=2)
        frames.append(img)
    return frames


def blade_frames(size, n=6):
    frames = []
    for i in range(n):
        img = Image.new("RGB", (size, size), BLACK)
        d = ImageDraw.Draw(img)
        c = size / 2
        for k in range(3):
            a = i * math.pi / n * 2 + k * 2 * math.pi / 3
            x, y = c + math.cos(a) * c * 0.8, c + math.sin(a) * c * 0.8
            d.polygon([(c + math.cos(a + 0.5) * c * 0.4, c + math.sin(a + 0.5) * c * 0.4), (x, y),
                       (c + math.cos(a - 0.2) * c * 0.5, c + math.sin(a - 0.2) * c * 0.5)],
                      fill=(200, 230, 255))
        frames.append(img)
    return frames


def slash_frames(w, h, n=7):
    frames = []
    for i in range(n):
        img = Image.new("RGB", (w, h), BLACK)
        d = ImageDraw.Draw(img)
        t = (i + 1) / n
        x = int(w * t)
        d.line([(0, h / 2), (x, h / 2)], fill=(200, 230, 255), width=4)
        d.line([(0, h / 2), (x, h / 2)], fill=(255, 255, 255), width=1)
        d.ellipse([x - 6, h / 2 - 6, x + 6, h / 2 + 6], fill=(255, 255, 255))
        frames.append(img)
    return frames


def shield_frames(size, n=8):
    frames = []
    for i in range(n):
        img = Image.new("RGB", (size, size), BLACK)
        d = ImageDraw.Draw(img)
        c = size / 2
        r = c - 3 - 3 * math.sin(i * math.pi / n * 2)
        d.ellipse([c - r, c - r, c + r, c + r], outline=(86, 180, 233), width=4)
        d.ellipse([c - r + 8, c - r + 8, c + r - 8, c + r - 8], outline=(40, 100, 150), width=2)
        for k in range(6):
            a = k * math.pi / 3 + i * 0.3
            d.ellipse([c + math.cos(a) * r - 3, c + math.sin(a) * r - 3, c + math.cos(a) * r + 3,
                       c + math.sin(a) * r + 3], fill=(220, 240, 255))
        frames.append(img)
    return frames


def bolt_frames(w, h, n=6):
    frames = []
    rnd = random.Random(3)
    for i in range(n):
        img = Image.new("RGB", (w, h), BLACK)
        d = ImageDraw.Draw(img)
        for bolt in range(3):
            x, y = w / 2 + rnd.uniform(-w / 4, w / 4), 0
            pts = [(x, y)]
            while y < h:
                y += h / 8
                x += rnd.uniform(-12, 12)
                pts.append((x, y))
            d.line(pts, fill=(204, 121, 167) if i % 2 else (255, 220, 255), width=3)
        frames.append(img)
    return frames


def weapon_frames(kind, size=32, n=6):
    frames = []
    for i in range(n):
        img = Image.new("RGB", (size, size), BLACK)
        d = ImageDraw.Draw(img)
        c = size / 2
        if kind == 1:   # spinning star
            pts = []
            for k in range(10):
                a = -math.pi / 2 + k * math.pi / 5 + i * math.pi / 15
                rr = c - 2 if k % 2 == 0 else (c - 2) * 0.45
                pts.append((c + rr * math.cos(a), c + rr * math.sin(a)))
            d.polygon(pts, fill=(240, 228, 66), outline=(255, 255, 255))
        elif kind == 2:  # comet
            for k in range(5):
                rr = (c - 3) * (1 - k * 0.18)
                off = k * 3 + (i % 2)
                d.ellipse([c - rr - off, c - rr - off, c + rr - off, c + rr - off],
                          fill=shade((86, 180, 233), 1 - k * 0.15))
        else:           # bomb with a sparking fuse
            d.ellipse([4, 8, size - 6, size - 2], fill=(60, 64, 80), outline=(220, 220, 230))
            d.line([(c + 4, 10), (c + 9, 3)], fill=(200, 180, 140), width=2)
            s = 2 + (i % 3)
            d.ellipse([c + 9 - s, 3 - s, c + 9 + s, 3 + s], fill=(255, 200, 60))
        frames.append(img)
    return frames


# Pets: three creatures, six expressions each (normal, two reactions, lost, won, harmful).
PET_STYLES = [((0, 158, 115), "cat"), ((230, 159, 0), "chick"), ((86, 180, 233), "fish")]


def pet_frames(pet, expr, n=4, w=64, h=64):
    body, kind = PET_STYLES[pet]
    frames = []
    for i in range(n):
        img = Image.new("RGB", (w, h), BLACK)
        d = ImageDraw.Draw(img)
        bob = [0, -2, -3, -1][i] if expr in (0, 4) else [0, 1, 0, 1][i]
        if expr == 3:
            bob = 2
        cy = 38 + bob
        col = body if expr != 3 else shade(body, 0.6)
        d.ellipse([10, cy - 24, 54, cy + 22], fill=col, outline=shade(col, 0.5), width=2)
        if kind == "cat":
            d.polygon([(14, cy - 14), (18, cy - 30), (28, cy - 20)], fill=col, outline=shade(col, 0.5))
            d.polygon([(50, cy - 14), (46, cy - 30), (36, cy - 20)], fill=col, outline=shade(col, 0.5))
        elif kind == "chick":
            d.polygon([(30, cy - 24), (34, cy - 34), (38, cy - 24)], fill=(213, 94, 0))
            d.polygon([(29, cy - 2), (35, cy - 2), (32, cy + 3)], fill=(213, 94, 0))
        else:
            d.polygon([(54, cy), (63, cy - 10), (63, cy + 10)], fill=col, outline=shade(col, 0.5))
        d.ellipse([18, cy - 6, 26, cy + 2], fill=(255, 255, 255))
        d.ellipse([38, cy - 6, 46, cy + 2], fill=(255, 255, 255))
        blink = expr == 0 and i == 3
        if expr == 3:     # lost: closed, crying eyes
            d.line([(18, cy - 2), (26, cy - 2)], fill=(20, 20, 30), width=2)
            d.line([(38, cy - 2), (46, cy - 2)], fill=(20, 20, 30), width=2)
            d.ellipse([20, cy + 2 + i * 2, 24, cy + 7 + i * 2], fill=(86, 180, 233))
        elif blink:
            d.line([(18, cy - 2), (26, cy - 2)], fill=(20, 20, 30), width=2)
            d.line([(38, cy - 2), (46, cy - 2)], fill=(20, 20, 30), width=2)
        else:
            d.ellipse([21, cy - 4, 25, cy], fill=(20, 20, 30))
            d.ellipse([41, cy - 4, 45, cy], fill=(20, 20, 30))
        mouth = {0: "smile", 1: "o", 2: "worry", 3: "sad", 4: "grin", 5: "smirk"}[expr]
        if mouth == "smile":
            d.arc([26, cy + 2, 38, cy + 12], 20, 160, fill=(20, 20, 30), width=2)
        elif mouth == "o":
            d.ellipse([29, cy + 6, 35, cy + 12 + (i % 2)], fill=(20, 20, 30))
        elif mouth == "worry":
            d.line([(26, cy + 12), (30, cy + 9), (34, cy + 12), (38, cy + 9)], fill=(20, 20, 30), width=2)
        elif mouth == "sad":
            d.arc([26, cy + 8, 38, cy + 18], 200, 340, fill=(20, 20, 30), width=2)
        elif mouth == "grin":
            d.chord([24, cy + 2, 40, cy + 16], 0, 180, fill=(255, 255, 255), outline=(20, 20, 30))
            if i % 2 == 0:
                draw_mark(d, "star", 8, 10, 6, fill=(240, 228, 66), outline=(150, 120, 0))
                draw_mark(d, "star", 56, 14, 5, fill=(240, 228, 66), outline=(150, 120, 0))
        else:
            d.line([(27, cy + 10), (37, cy + 7)], fill=(20, 20, 30), width=2)
            d.line([(16, cy - 10), (26, cy - 7)], fill=(20, 20, 30), width=2)
            d.line([(48, cy - 10), (38, cy - 7)], fill=(20, 20, 30), width=2)
        if expr == 1:
            d.text((54, 8 + i), "!", font=font(14), anchor="mm", fill=(240, 228, 66))
        if expr == 2:
            d.ellipse([50, 12 + i, 55, 19 + i], fill=(86, 180, 233))
        # Drawn on a 64-pixel grid; the pixels are kept as they are (the black is the key).
        frames.append(img.resize((PET_SIZE, PET_SIZE), Image.NEAREST))
    return frames


# ---------------------------------------------------------------------------------------
# Sounds

RATE = 22050


def write_wave(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples))


def tone(freq0, freq1, dur, vol=0.5, kind="sine", decay=4.0):
    out = []
    n = int(RATE * dur)
    ph = 0.0
    for i in range(n):
        t = i / n
        f = freq0 + (freq1 - freq0) * t
        ph += 2 * math.pi * f / RATE
        if kind == "square":
            v = 1.0 if math.sin(ph) >= 0 else -1.0
            v *= 0.5
        elif kind == "noise":
            v = random.uniform(-1, 1)
        else:
            v = math.sin(ph)
        env = min(1.0, i / 200.0) * math.exp(-decay * t)
        out.append(v * vol * env)
    return out


def mix(*parts):
    n = max(len(p) for p in parts)
    return [sum(p[i] for p in parts if i < len(p)) for i in range(n)]


def seq(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def music(notes, bass, bpm, bars):
    beat = 60.0 / bpm
    out = []
    for bar in range(bars):
        for k, n in enumerate(notes[bar % len(notes)]):
            f = 440.0 * 2 ** ((n - 69) / 12.0) if n else 0
            b = bass[bar % len(bass)]
            fb = 440.0 * 2 ** ((b - 69) / 12.0)
            lead = tone(f, f, beat / 2, 0.22, "sine", 3.0) if f else [0.0] * int(RATE * beat / 2)
            low = tone(fb, fb, beat / 2, 0.16, "square", 2.0)
            out.extend(mix(lead, low))
    return out


def sounds(folder):
    random.seed(11)
    os.makedirs(folder, exist_ok=True)
    write_wave(os.path.join(folder, "shoot.wav"), tone(300, 900, 0.15, 0.5, "square", 5))
    write_wave(os.path.join(folder, "bounce.wav"), tone(700, 500, 0.08, 0.4, "sine", 6))
    write_wave(os.path.join(folder, "stick.wav"), tone(220, 160, 0.10, 0.5, "sine", 8))
    write_wave(os.path.join(folder, "clear.wav"),
               seq(tone(660, 660, 0.07), tone(880, 880, 0.07), tone(1320, 1320, 0.15)))
    write_wave(os.path.join(folder, "fall.wav"), tone(900, 200, 0.35, 0.4, "sine", 2))
    write_wave(os.path.join(folder, "item_fly.wav"), mix(tone(400, 1200, 0.3, 0.3), tone(0, 0, 0.3, 0.15, "noise")))
    write_wave(os.path.join(folder, "tick.wav"), tone(1000, 1000, 0.05, 0.5, "square", 10))
    write_wave(os.path.join(folder, "hover.wav"), tone(1500, 1800, 0.03, 0.25, "sine", 6))
    write_wave(os.path.join(folder, "win.wav"),
               seq(*[tone(f, f, 0.14, 0.4, "square", 2) for f in (523, 659, 784, 1047)]))
    write_wave(os.path.join(folder, "lose.wav"),
               seq(*[tone(f, f * 0.97, 0.22, 0.4, "sine", 1.5) for f in (392, 349, 311, 262)]))
    write_wave(os.path.join(folder, "item_good.wav"), seq(tone(523, 523, 0.08), tone(784, 784, 0.15)))
    write_wave(os.path.join(folder, "item_bad.wav"), tone(300, 120, 0.3, 0.5, "square", 3))
    # Two loops in C major and A minor, 8 bars each.
    m1 = [[72, 76, 79, 76, 74, 77, 81, 77], [72, 76, 79, 84, 83, 79, 76, 74],
          [69, 72, 76, 72, 71, 74, 77, 74], [72, 74, 76, 79, 77, 76, 74, 72]]
    write_wave(os.path.join(folder, "music1.wav"), music(m1, [48, 53, 45, 43], 132, 8))
    m2 = [[69, 0, 72, 76, 74, 72, 71, 0], [67, 71, 74, 71, 72, 0, 76, 0],
          [69, 72, 77, 76, 74, 72, 74, 76], [69, 0, 64, 0, 69, 71, 72, 0]]
    write_wave(os.path.join(folder, "music2.wav"), music(m2, [45, 43, 41, 40], 112, 8))


# ---------------------------------------------------------------------------------------
# Pack writer: header, then one entry per file, each compressed

def write_pack(path, files):
    out = bytearray()
    out += b"VNS\0"
    title = "Tessavune 默认皮肤".encode("gbk")
    out += title + b"\0" * (128 - len(title))
    out += struct.pack("<I", 257)
    out += struct.pack("<d", 25569.0 + time.time() / 86400.0)
    out += b"\0"  # flag byte
    for name, data in files:
        packed = struct.pack("<I", len(data)) + zlib.compress(data, 9)
        encoded = name.encode("gbk")
        assert len(encoded) < 260
        out += b"\0" + encoded + b"\0" * (263 - len(encoded))
        out += struct.pack("<iIi", len(packed), 1, 0)
        out += packed
    with open(path, "wb") as f:
        f.write(out)


# ---------------------------------------------------------------------------------------

def bmp_bytes(img):
    buf = io.BytesIO()
    img.convert("RGB").save(buf, format="BMP")
    return buf.getvalue()


def gif_bytes(frames, delay):
    buf = io.BytesIO()
    save_gif(frames, delay, buf)
    return buf.getvalue()


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    files = {}      # name -> bytes
    pictures = {}   # name -> PIL image, for the preview

    def pic(name, img):
        files[name] = bmp_bytes(img)
        pictures[name] = img.convert("RGB")
        return name

    def gif(name, frames, delay):
        files[name] = gif_bytes(frames, delay)
        pictures[name] = frames[0]
        return name

    ini = []

    def section(name):
        ini.append("")
        ini.append("[%s]" % name)

    def key(k, v):
        ini.append("%s=%s" % (k, v))

    # [Pop]: pops, small pops, dots, shooter, radii, board points
    section("Pop")
    key("PopPic0", pic("pop_mask.bmp", disk_mask(2 * R_BIG)))
    key("SmallPop0", pic("spop_mask.bmp", disk_mask(2 * R_SMALL)))
    for c in range(1, 8):
        key("PopPic%d" % c, pic("pop%d.bmp" % c, pop_picture(2 * R_BIG, POP_COLOURS[c - 1], MARKS[c - 1])))
        key("SmallPop%d" % c, pic("spop%d.bmp" % c,
                                  pop_picture(2 * R_SMALL, POP_COLOURS[c - 1], MARKS[c - 1])))
    key("PopPic8", pic("pop_grey.bmp", pop_picture(2 * R_BIG, GREY, None)))
    key("SmallPop8", pic("spop_grey.bmp", pop_picture(2 * R_SMALL, GREY, None)))
    key("PopPic9", pic("pop_hidden.bmp", pop_picture(2 * R_BIG, HIDDEN, None, question=True)))
    for c in range(7):
        key("PopTrack%d" % c, pic("dot%d.bmp" % (c + 1), dot_picture(POP_COLOURS[c], MARKS[c])))
    key("PopTrack7", pic("dot_hidden.bmp", dot_picture(HIDDEN, None)))
    key("PoptrackOffset", "5,5")
    s, sm = shooter()
    key("Shooter", pic("shooter.bmp", s))
    key("ShooterAlpha", pic("shooter_a.bmp", sm))
    b, bm = shooter_base()
    key("Shooterbase", pic("base.bmp", b))
    key("ShooterbaseAlpha", pic("base_a.bmp", bm))
    sr, srm = shooter_right()
    key("ShooterRight", pic("right.bmp", sr))
    key("ShooterRightAlpha", pic("right_a.bmp", srm))
    key("PopRadius", R_BIG)
    key("SmallPopRadius", R_SMALL)
    for v in range(4):
        key("User%d" % v, "%d,%d" % USER[v])

    # [pop] (the same section, other spelling): frames, item bar, items
    section("pop")
    for v in range(4):
        key("UserFrame%d" % v, "%d,%d" % USER_FRAME[v])
    key("ItemGap", 2)
    key("First", "%d,%d" % FIRST)
    mid = team_frames(R_BIG)
    side = team_frames(R_SMALL)
    key("MidFrame", ",".join(pic("frame_mid_%s.bmp" % n, p) for n, p in zip("abm", mid)))
    key("LeftFrame", ",".join(pic("frame_side_%s.bmp" % n, p) for n, p in zip("abm", side)))
    key("RightFrame", ",".join(pic("frame_right_%s.bmp" % n, p) for n, p in zip("abm", side)))
    for kind, name, mark, colour, sound in ITEMS:
        icon = pic("item%d.bmp" % kind, item_icon(mark, colour, name))
        second = pic("item%d_pop.bmp" % kind, item_picture(mark, colour, name))
        key("item%d" % kind, "%s,%s,%s,%s" % (icon, name, second, sound))

    # [skin]: table, ceilings, layout, buttons, pictures
    section("skin")
    bk = background()
    key("bkbmp", pic("table.bmp", bk))
    cb, cbm = ceiling(R_BIG, 0)
    key("bkBoard", pic("ceiling.bmp", cb))
    key("bkBoardAlpha", pic("ceiling_a.bmp", cbm))
    cs, csm = ceiling(R_SMALL, 3)
    key("bkSmallBoard", pic("ceiling_s.bmp", cs))
    key("bkSmallBoardAlpha", pic("ceiling_s_a.bmp", csm))
    key("CaptionHeight", CAPTION_H)
    for name in ("close", "min", "max", "mouse", "setting", "help", "teamfree", "teama", "teamb",
                 "start"):
        key(name + "Pt", "%d,%d" % BUTTONS[name][0])
    key("Indexpt", ",".join("%d,%d" % p for p in INDEX_PT))
    for name in ("emergency", "pet", "quit"):
        key(name + "Pt", "%d,%d" % BUTTONS[name][0])
    key("chatrc", "%d,%d,%d,%d" % CHAT_RC)
    key("TitleRC", "52,8,400,24")
    key("HelpPic", pic("help_panel.bmp", help_picture()))
    for name, (pt, size, label, shaped) in BUTTONS.items():
        key(name, pic("btn_%s.bmp" % name, button_strip(size, label, shaped)))
    key("restore", pic("btn_restore.bmp", button_strip(BUTTONS["max"][1], "restore", False)))
    key("CountDown", pic("countdown.bmp", countdown()))
    for v in range(1, 5):
        key("Index%d" % v, ",".join(pic("index%d_%d.bmp" % (v, t), index_picture(v, t)) for t in range(3)))
    for o in range(1, 5):
        key("BigOrder%d" % o, ",".join(pic("order%d_%s.bmp" % (o, n), p)
                                        for n, p in zip("01am", order_pictures(o, 150))))
        key("SmallOrder%d" % o, ",".join(pic("sorder%d_%s.bmp" % (o, n), p)
                                          for n, p in zip("01am", order_pictures(o, 84))))

    # [GIF]: effects, pets, weapons, pet points, item paths
    section("GIF")
    effects = [
        ("PopExplode", "pop_explode.gif", burst_frames(48, (255, 220, 120)), 40, (2, 0, 255, 30)),
        ("SmallExplode", "small_explode.gif", burst_frames(24, (255, 220, 120)), 40, (2, 0, 255, 30)),
        ("PopBurn", "pop_burn.gif", flame_frames(44), 60, (2, 140, 255, 12)),
        ("PopCut", "pop_cut.gif", blade_frames(44), 60, (2, 140, 255, 12)),
        ("PopCutEft", "cut_effect.gif", slash_frames(256, 24), 40, (3, 0, 255, 20)),
        ("Shield", "shield.gif", shield_frames(120), 80, (2, 60, 220, 6)),
        ("Revenge", "revenge.gif", bolt_frames(110, 160), 70, (3, 60, 255, 8)),
        ("WeaponExplode", "weapon_explode.gif", burst_frames(40, (240, 228, 66)), 40, (2, 0, 255, 25)),
    ]
    for k, name, frames, delay, (mode, a, bb, c) in effects:
        gif(name, frames, delay)
        key(k, "%s,0,0,%d,%d,%d,%d" % (name, mode, a, bb, c))
    for p in range(3):
        names = [gif("pet%d_%d.gif" % (p + 1, e), pet_frames(p, e), 180) for e in range(6)]
        key("Pet%d" % (p + 1), ",".join(names))
    key("Weapon1", "%s,0,0,2,160,255,16" % gif("weapon1.gif", weapon_frames(1), 60))
    key("Weapon2", gif("weapon2.gif", weapon_frames(2), 60))
    key("Weapon3", gif("weapon3.gif", weapon_frames(3), 60))
    for v in range(4):
        key("PetPos%d" % (v + 1), "%d,%d" % PET_POS[v])
    centres = []
    for v in range(4):
        r = R_BIG if v == 0 else R_SMALL
        bw, bh = board_size(r)
        centres.append((USER[v][0] + bw // 2, USER[v][1] + bh // 2))
    pairs = [(0, 1), (0, 2), (0, 3), (1, 2), (1, 3), (2, 3)]
    for n, (a, bb) in enumerate(pairs, 1):
        (x0, y0), (x1, y1) = centres[a], centres[bb]
        pts = []
        count = 12
        for i in range(count):
            t = i / (count - 1)
            lift = math.sin(t * math.pi) * 70
            pts.append((int(x0 + (x1 - x0) * t), int(y0 + (y1 - y0) * t - lift)))
        key("pathcount%d" % n, count)
        key("path%d" % n, ",".join("%d,%d" % p for p in pts))

    section("Sound")
    for k, v in SOUNDS:
        key(k, v)

    text = "\r\n".join(["; Tessavune default skin"] + ini) + "\r\n"
    skn = text.encode("gbk")

    # Folder form
    folder = os.path.join(out, "Skin")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(out, "Skin.skn"), "wb") as f:
        f.write(skn)
    for name, data in files.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    # Pack form
    write_pack(os.path.join(out, "skin.vnr"), [("Skin.skn", skn)] + sorted(files.items()))
    sounds(os.path.join(out, "sound"))
    if len(sys.argv) > 2:
        preview(sys.argv[2], pictures, bk)


def preview(path, p, bk):
    """The table as the client composes it: boards with pops, ceilings, shooter, buttons."""
    img = bk.copy()
    rnd = random.Random(5)

    def masked(src, mask, x, y):
        img.paste(src, (x, y), mask.convert("L"))

    for v in range(4):
        r = R_BIG if v == 0 else R_SMALL
        rh = row_height(r)
        ux, uy = USER[v]
        ox, oy = ux + r, uy + r
        rows = 7 if v == 0 else rnd.randint(4, 8)
        for row in range(rows):
            long_row = row % 2 == 0
            for col in range(8 if long_row else 7):
                c = rnd.randint(1, 7)
                x = ox + (2 * r * col if long_row else r * (2 * col + 1))
                y = oy + row * rh
                name = ("pop%d.bmp" if v == 0 else "spop%d.bmp") % c
                mask = "pop_mask.bmp" if v == 0 else "spop_mask.bmp"
                masked(p[name], p[mask], x - r, y - r)
        cname, cmask = ("ceiling.bmp", "ceiling_a.bmp") if v == 0 else ("ceiling_s.bmp", "ceiling_s_a.bmp")
        ceil, cm = p[cname], p[cmask]
        hgt = 1 * rh
        strip = ceil.crop((0, ceil.height - hgt, ceil.width, ceil.height))
        smask = cm.crop((0, cm.height - hgt, cm.width, cm.height))
        dx, dy = (ux, uy - 4) if v == 0 else (ux - 3, uy - 3)
        masked(strip, smask, dx, dy)
    # shooter
    r = R_BIG
    rh = row_height(r)
    ox, oy = USER[0][0] + r, USER[0][1] + r
    px, py = ox - r + 8 * r, oy + 13 * rh
    base = p["base.bmp"]
    masked(base, p["base_a.bmp"], px - base.width // 2, py + 5)
    sh = p["shooter.bmp"]
    masked(sh, p["shooter_a.bmp"], px - sh.width // 2, py - sh.height // 2)
    rx, ry = ox + 2 * r * 5, oy + 13 * rh
    right = p["right.bmp"]
    masked(right, p["right_a.bmp"], rx + 5 + r - right.width // 2, ry + r - right.height // 2)
    masked(p["pop3.bmp"], p["pop_mask.bmp"], px - r, py - 40 - r)
    masked(p["pop5.bmp"], p["pop_mask.bmp"], px + 50 - r, py + 15 - r)
    for i in range(1, 8):
        d = p["dot3.bmp"]
        img.paste(d, (px - 5, py - 40 - 20 * i - 5), d.convert("L").point(lambda v: 255 if v else 0))
    # buttons (frame 1), index, team frame, item bar
    for name, (pt, size, label, shaped) in BUTTONS.items():
        strip = p["btn_%s.bmp" % name]
        fr = strip.crop((0, 0, size[0], size[1]))
        img.paste(fr, pt, fr.convert("L").point(lambda v: 255 if v else 0))
    for v in range(4):
        ip = p["index%d_%d.bmp" % (v + 1, 1 if v < 2 else 2)]
        img.paste(ip, INDEX_PT[v], ip.convert("L").point(lambda q: 255 if q else 0))
        d = ImageDraw.Draw(img)
        d.text((INDEX_PT[v][0] + 44, INDEX_PT[v][1] + 11), "玩家%d  1200" % (v + 1), font=font(12),
               anchor="lm", fill=(255, 255, 255))
    fm = p["frame_mid_a.bmp"]
    img.paste(fm, USER_FRAME[0], p["frame_mid_m.bmp"].convert("L"))
    fs = p["frame_side_b.bmp"]
    img.paste(fs, USER_FRAME[3], p["frame_side_m.bmp"].convert("L"))
    for i, kind in enumerate((55, 104, 1)):
        ic = p["item%d.bmp" % kind]
        img.paste(ic, (FIRST[0] + i * (ic.width + 2), FIRST[1]))
    d = ImageDraw.Draw(img)
    d.text((FIRST[0] + 2, FIRST[1] + 32), "三连发", font=font(12), fill=(255, 255, 255))
    d.text((52, 8), "泡泡大战 - 第 1 桌", font=font(12), fill=(255, 255, 255))
    for v in range(4):
        pet = p["pet%d_0.gif" % (v % 3 + 1)].convert("RGB")
        x, y = PET_POS[v]
        img.paste(pet, (x - pet.width // 2, y - pet.height), pet.convert("L").point(lambda q: 255 if q else 0))
    hp = p["help_panel.bmp"]
    img.paste(hp, (270, 95), hp.convert("L").point(lambda q: 255 if q else 0))
    img.save(path)


if __name__ == "__main__":
    main()
