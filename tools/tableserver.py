#!/usr/bin/env python3
"""A local table server for the game client: one table of up to four players and any number of
spectators, on 127.0.0.1 only.

  tableserver.py serve [--port 9000] [--chat-port 9100] [--players player1,...,player4] [options]
        one table on the port and its chat server on the chat port; ends after --idle
        seconds without a byte from anybody
  tableserver.py control DIR     (start | stop | run)
        for tests: a control port that makes tables on free ports (see Control below);
        DIR/tableserver.ini gets the control port. `start` runs it in the background,
        `stop` ends it.

What the table does
  Log-in (0x200): a seat 0..3 must be free and, when the table has a list of players, the
  name must be that seat's; seats 4 and up watch. The reply lists the table's players
  (the list, or the players logged in so far) and the joiner's own entry; then come every
  player's score and the others' teams.
  Relayed to the others: team, launch, fall, pet, added pop, queued item, an echoed
  ceiling move of the owner (also the launches, falls and added pops of a board that went
  out, until its owner is back at his seat: he made them before he heard it); to everybody,
  the sender included: ready, item use, emergency.
  A message that names another seat than the sender's, or whose length does not fit, is
  dropped; spectators' messages are not relayed.
  When every connected player is ready, the round starts: the colour sequence, the
  emergency count, the start with one board for all, and seat status 8 for listed seats
  nobody holds (before and after the start). The server follows every board from the launches, falls, added pops and
  ceiling moves; a board that reaches row 12 is lost. Items are given every --item-every
  launches, the ceiling comes down every --drop-every launches (sent to the owner, relayed
  when he echoes it). The round ends when the players left are of one side (a team, or one
  free player), or when all are out: the winners finish, the results follow (winners +10
  for each loser, losers -10), and --back-delay seconds later every player goes back to
  his seat.
  Chat: the table's chat server takes the log-in of a player's or spectator's chat control
  by the name he is at the table with and relays every line to all of them with the
  sender's name (the class Chat has its frames).

Control (tests): one JSON object per line each way on the control port.
  table {players, seed, sequence (hex, 255 bytes), cells (hex, 224 bytes), ceiling, items,
         item_every, drop_every, emergency, back_delay, chat_port}  -> {port, chat_port, table}
  log {table, start}          messages the clients sent, from index start:
                              [{seat, name, id, extra, length, body (hex)}]
  next {table, start, seat, id, skip, timeout}   the first of them from index start on from
                              that seat, with that id, not in skip; waits; adds its index
  send {table, seat, msgs: [{id, extra, body (hex)}]}   frames to that seat's connection
  state {table}               {round, players: [{seat, name, status, team, score, board}]}
  chat {table}                {members: [names logged in to the chat], lines: [{name, text (hex)}]}
  chat_close {table}          ends every chat connection of the table
"""
import argparse
import json
import os
import random
import signal
import socket
import struct
import sys
import threading
import time

import netpeer
from netpeer import HOST, frame
MAX_BODY = 65536        # a longer body ends the connection
LOGIN_SECONDS = 10      # the log-in must arrive within this
READ_SECONDS = 30       # a connection silent for this long is dropped (clients beat every second)

FM_LOGIN, FM_KEEPALIVE, FM_LEAVE = 0x200, 0x201, 0x202
FM_PLAYER_DROPPED, FM_PLAYER_BACK = 0x229, 0x22A
GM_TEAM, GM_READY, GM_GAME_START, GM_PLAYER_FINISHED = 0x2D001, 0x2D002, 0x8002D003, 0x8002D004
GM_LAUNCH, GM_FALL, GM_ITEM_GIVEN, GM_PET = 0x2D005, 0x2D007, 0x8002D008, 0x2D00C
GM_USE_ITEM, GM_ITEM_USED, GM_BOARD_RESET = 0x2D00D, 0x8002D00E, 0x8002D014
GM_CEILING_DOWN, GM_CEILING_UP, GM_BACK_TO_SEAT = 0x2D01A, 0x2D01B, 0x8002D01D
GM_RESULT, GM_POP_SEQUENCE, GM_POP_ADDED, GM_SCORE = 0x8002D024, 0x8002D025, 0x8002D026, 0x8002D028
GM_ITEM_EFFECT_A, GM_ITEM_EFFECT_B, GM_FREEZE_VIEW = 0x8002D029, 0x8002D02B, 0x8002D02D
GM_HEARTBEAT, GM_SEAT_STATUS, GM_ITEM_QUEUED = 0x2D02E, 0x8002D02F, 0x2D031
GM_EMERGENCY, GM_EMERGENCY_STATE = 0x2D02A, 0x8002D032

CHAT_LOGIN, CHAT_LINE, CHAT_ANSWER, CHAT_RELAYED = 1, 2, 0x81, 0x82
CHAT_IN, CHAT_REFUSED = 1, 2
CHAT_MAX_NAME, CHAT_MAX_TEXT = 19, 240
CHAT_MAX_PAYLOAD = CHAT_MAX_NAME + 1 + CHAT_MAX_TEXT

SEATED, READY, PLAYING, LOST, WON = 1, 2, 3, 4, 5
ROWS, COLS, LOST_HEIGHT = 14, 8, 12


def words(*values):
    return struct.pack("<%di" % len(values), *values)


def cstr(data):
    return data.split(b"\0", 1)[0]


class Board:
    """The server's copy of one board: colours only, with the ceiling."""

    def __init__(self, cells=b"", ceiling=0):
        self.cells = [[0] * COLS for _ in range(ROWS)]
        for r in range(ROWS):
            for c in range(COLS):
                at = (r * COLS + c) * 2
                if at < len(cells):
                    self.cells[r][c] = cells[at]
        self.ceiling = ceiling

    def height(self):
        for r in range(ROWS - 1, -1, -1):
            if any(self.cells[r]):
                return r + 1
        return 0

    def put(self, row, col, colour):
        if 0 <= row < ROWS and 0 <= col < COLS:
            self.cells[row][col] = colour

    def clear(self, word):
        self.put(word >> 8, word & 0xFF, 0)

    def down(self):
        if self.ceiling >= 13:
            return
        for r in range(12, self.ceiling - 1, -1):
            self.cells[r + 1] = self.cells[r][:]
        self.cells[self.ceiling] = [0] * COLS
        self.ceiling += 1

    def up(self):
        if self.ceiling <= 0:
            return
        for r in range(self.ceiling, ROWS):
            self.cells[r - 1] = self.cells[r][:]
        self.cells[ROWS - 1] = [0] * COLS
        self.ceiling -= 1

    def pairs(self):
        return bytes(b for row in self.cells for colour in row for b in (colour, 0))

    def text(self):
        return "\n".join("".join(str(c) if c else "." for c in row) for row in self.cells)


class Connection:
    def __init__(self, sock):
        self.sock = sock
        self.lock = threading.Lock()
        self.open = True

    def send(self, data):
        with self.lock:
            if not self.open:
                return
            try:
                self.sock.settimeout(READ_SECONDS)
                self.sock.sendall(data)
            except OSError:
                self.close()

    def close(self):
        self.open = False
        try:
            self.sock.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        self.sock.close()


def read_message(sock):
    return netpeer.read_message(sock, MAX_BODY)


class Player:
    def __init__(self, seat, name):
        self.seat, self.name = seat, name
        self.conn = None
        self.status = SEATED
        self.team = 0
        self.score = 0
        self.board = Board()
        self.launches = 0
        self.pop_index = 0
        self.drops_pending = 0


class Chat:
    """The table's chat server: the chat controls of its players and spectators log in with
    their names and every line goes to all of them, the sender's name with it. Frames are
    u8 kind, u16 payload length (little-endian), payload: from a control 1 log-in (the name),
    2 line (the text); to it 0x81 the log-in's answer (1 in, 2 refused), 0x82 name NUL text.
    A frame longer than CHAT_MAX_PAYLOAD ends the connection; a line that is empty, too long or
    holds a byte below 0x20 is dropped."""

    def __init__(self, table, port):
        self.table = table
        self.members = []   # (name, Connection), logged in
        self.lines = []     # (name, text) relayed, for the control's chat op
        self.listen = netpeer.listener(port)
        self.port = self.listen.getsockname()[1]
        netpeer.start_accepting(self.listen, self.serve, table.activity)

    @staticmethod
    def take(buf):
        """(kind, payload, the rest) of the first whole frame in buf, or None while it is not
        all there; OSError when its length is over the limit."""
        if len(buf) < 3:
            return None
        kind, length = struct.unpack_from("<BH", buf)
        if length > CHAT_MAX_PAYLOAD:
            raise OSError("chat frame too long")
        if len(buf) < 3 + length:
            return None
        return kind, buf[3:3 + length], buf[3 + length:]

    @staticmethod
    def frame(kind, payload):
        return struct.pack("<BH", kind, len(payload)) + payload

    @staticmethod
    def is_text(data, most):
        return 0 < len(data) <= most and all(b >= 0x20 for b in data)

    def serve(self, sock):
        conn = Connection(sock)
        member, buf = None, b""
        deadline = time.time() + LOGIN_SECONDS
        try:
            while True:
                got = self.take(buf)
                if got is None:
                    # The sends' time-out is the socket's too: a silent chat only waits on.
                    try:
                        sock.settimeout(max(0.1, deadline - time.time()) if member is None else READ_SECONDS)
                        data = sock.recv(4096)
                    except socket.timeout:
                        if member is None:
                            return
                        continue
                    if not data:
                        return
                    buf += data
                    self.table.activity()
                    continue
                kind, payload, buf = got
                if member is None:
                    with self.table.lock:
                        ok = kind == CHAT_LOGIN and self.is_text(payload, CHAT_MAX_NAME) and \
                            self.table.at_table(payload)
                        conn.send(self.frame(CHAT_ANSWER, bytes([CHAT_IN if ok else CHAT_REFUSED])))
                        if not ok:
                            return
                        member = (payload, conn)
                        self.members.append(member)
                elif kind != CHAT_LINE:
                    return
                elif self.is_text(payload, CHAT_MAX_TEXT):
                    with self.table.lock:
                        self.lines.append((member[0], payload))
                        to = [c for _, c in self.members]
                    out = self.frame(CHAT_RELAYED, member[0] + b"\0" + payload)
                    for c in to:
                        c.send(out)
        except (OSError, struct.error):
            pass
        finally:
            conn.close()
            with self.table.lock:
                if member in self.members:
                    self.members.remove(member)

    def close_all(self):
        for _, c in list(self.members):
            c.close()

    def stop(self):
        netpeer.close_listener(self.listen)
        self.close_all()


class Table:
    def __init__(self, settings, activity):
        s = settings
        self.activity = activity
        self.listed = [n.encode("cp936") if isinstance(n, str) else n for n in s.get("players") or []][:4]
        rng = random.Random(s.get("seed", 1))
        seq = bytes.fromhex(s["sequence"]) if s.get("sequence") else b""
        self.sequence = (seq + bytes(rng.randint(1, 7) for _ in range(255)))[:255]
        cells = bytes.fromhex(s["cells"]) if s.get("cells") else self.default_cells(rng, s.get("rows", 4))
        self.cells = (cells + bytes(224))[:224]
        self.ceiling = max(0, min(13, int(s.get("ceiling", 0))))
        self.items = [int(k) & 0xFF for k in s.get("items", [1, 2, 3, 6, 51, 54, 55, 104, 107, 108, 110])]
        self.item_every = int(s.get("item_every", 4))
        self.drop_every = int(s.get("drop_every", 12))
        self.emergency = int(s.get("emergency", 2))
        self.back_delay = float(s.get("back_delay", 3))
        self.lock = threading.RLock()
        self.logged = threading.Condition(self.lock)
        self.players = {}        # seat -> Player
        self.watchers = []       # (seat, name, Connection)
        for seat, name in enumerate(self.listed):
            self.players[seat] = Player(seat, name)
        self.in_round = False
        self.out_order = []      # seats in the order they lost
        self.sides = 0
        self.given = 0
        self.log = []
        self.listen = netpeer.listener(int(s.get("port", 0)))
        self.port = self.listen.getsockname()[1]
        self.chat = Chat(self, int(s.get("chat_port", 0)))
        netpeer.start_accepting(self.listen, self.serve, self.activity)

    @staticmethod
    def default_cells(rng, rows):
        # Rows of colour pairs, so that a shot finds something to join.
        out = bytearray(224)
        for r in range(min(rows, ROWS)):
            for c in range(COLS if r % 2 == 0 else COLS - 1):
                out[(r * COLS + c) * 2] = 1 + ((r * 3 + c // 2) * 5 + rng.randint(0, 1)) % 7
        return bytes(out)

    # --- connections ---------------------------------------------------------------------

    def serve(self, sock):
        conn = Connection(sock)
        try:
            sock.settimeout(LOGIN_SECONDS)
            mid, extra, body = read_message(sock)
            self.activity()
            if mid != FM_LOGIN or len(body) < 104:
                return
            name = cstr(body[0:20])
            seat = struct.unpack_from("<H", body, 102)[0]
            with self.lock:
                self.record(seat, name, mid, extra, body)
                if not self.join(conn, seat, name):
                    return
            sock.settimeout(READ_SECONDS)
            while True:
                mid, extra, body = read_message(sock)
                self.activity()
                with self.lock:
                    self.record(seat, name, mid, extra, body)
                    if mid == FM_LEAVE:
                        break
                    self.on_message(seat, mid, extra, body)
        except (OSError, struct.error):
            pass
        finally:
            conn.close()
            with self.lock:
                self.left(conn)

    def record(self, seat, name, mid, extra, body):
        self.log.append({"seat": seat, "name": name.decode("latin-1"), "id": mid, "extra": extra,
                         "length": len(body), "body": body.hex()})
        self.logged.notify_all()

    def entries(self, seat, name):
        listed = {p.seat: p.name for p in self.players.values()}
        if seat < 4:
            listed[seat] = name
        out = b""
        for s in sorted(listed):
            n = listed[s][:19]
            out += struct.pack("<HH20s20sI", s, 0, n, n, 0)
        return struct.pack("<HH", len(listed), 1) + out

    def join(self, conn, seat, name):
        refuse = None
        if seat < 4:
            p = self.players.get(seat)
            if p and p.conn:
                refuse = 4                       # the seat is held
            elif p and p.name != name:
                refuse = 2                       # another player's seat
            elif not p and self.listed:
                refuse = 2
        if refuse:
            conn.send(frame(0x80000200, b"", refuse))
            return False
        conn.send(frame(0x80000200, self.entries(seat, name), 1))
        if seat >= 4:
            self.watchers.append((seat, name, conn))
        else:
            p = self.players.get(seat)
            back = p is not None and p.status == LOST and self.in_round
            if not p:
                p = self.players[seat] = Player(seat, name)
                self.players = dict(sorted(self.players.items()))
            p.conn = conn
            if not self.in_round or p.status not in (PLAYING, LOST, WON):
                p.status, p.team = SEATED, 0
            if back:
                self.broadcast(frame(FM_PLAYER_BACK, p.name + b"\0"), skip=seat)
        self.catch_up(conn, seat)
        return True

    def catch_up(self, conn, seat):
        """What a joiner needs: teams, every player's score (his own too, zeros as well: the
        client draws the names of the score panel when a score comes) and a running round's
        boards."""
        for p in self.players.values():
            if p.team and p.seat != seat:
                conn.send(frame(GM_TEAM, words(p.seat, p.team)))
            conn.send(frame(GM_SCORE, words(p.seat, p.score)))
        if not self.in_round:
            return
        conn.send(frame(GM_POP_SEQUENCE, self.sequence))
        codes = [0, 0, 0, 0]
        for p in self.players.values():
            codes[p.seat] = {PLAYING: 1, LOST: 4, WON: 4}.get(p.status, 8)
        conn.send(frame(GM_SEAT_STATUS, words(*codes)))
        for p in self.players.values():
            if p.status == PLAYING:
                body = words(p.seat, p.board.ceiling, p.pop_index % 255) + p.board.pairs()
                conn.send(frame(GM_BOARD_RESET, body))

    def left(self, conn):
        self.watchers = [w for w in self.watchers if w[2] is not conn]
        for p in self.players.values():
            if p.conn is conn:
                p.conn = None
                if self.in_round and p.status == PLAYING:
                    self.broadcast(frame(FM_PLAYER_DROPPED, p.name + b"\0"))
                    self.lose(p)
                elif not self.in_round and p.seat >= len(self.listed):
                    del self.players[p.seat]
                elif not self.in_round:
                    p.status = SEATED
                self.check_start()
                return

    # --- sending -------------------------------------------------------------------------

    def connections(self, skip=None):
        out = [p.conn for p in self.players.values() if p.conn and p.seat != skip]
        return out + [w[2] for w in self.watchers]

    def broadcast(self, data, skip=None):
        for c in self.connections(skip):
            c.send(data)

    def to_seat(self, seat, data):
        p = self.players.get(seat)
        if p and p.conn:
            p.conn.send(data)
            return True
        for s, _, c in self.watchers:
            if s == seat:
                c.send(data)
                return True
        return False

    # --- messages ------------------------------------------------------------------------

    def on_message(self, seat, mid, extra, body):
        p = self.players.get(seat)
        if seat >= 4 or p is None or mid in (FM_KEEPALIVE, GM_HEARTBEAT):
            return
        raw = frame(mid, body, extra)

        def word(i):
            return struct.unpack_from("<I", body, 4 * i)[0] if len(body) >= 4 * i + 4 else None

        if mid == GM_TEAM and len(body) == 8 and word(0) == seat and word(1) <= 2:
            if p.status in (SEATED, LOST, WON):
                p.team = word(1)
                self.broadcast(raw, skip=seat)
        elif mid == GM_READY and len(body) == 8 and word(0) == seat:
            if p.status in (SEATED, LOST, WON) and not self.in_round:
                p.status = READY
                p.board = Board()
                self.broadcast(raw)
                self.check_start()
        elif mid == GM_PET and len(body) == 8 and word(0) == seat:
            self.broadcast(raw, skip=seat)
        elif mid in (GM_CEILING_DOWN, GM_CEILING_UP) and len(body) == 12 and word(1) == seat:
            # The owner has already moved his ceiling when the echo comes: it is relayed even
            # when his board went out (or the round ended) in the meantime.
            if mid == GM_CEILING_DOWN and p.drops_pending > 0:
                p.drops_pending -= 1
                p.board.down()
                self.broadcast(raw, skip=seat)
                self.check_board(p)
        elif p.status not in (PLAYING, LOST, WON):
            return
        # A board's moves are the owner's own: the launches and falls he sent before he heard
        # that his board is out (or the round over) are on his screen, so they are relayed
        # too, without items or drops.
        elif mid == GM_LAUNCH and len(body) >= 28 and word(0) == seat:
            cleared, fallen = word(5), word(6)
            if len(body) != 28 + 2 * (cleared + fallen):
                return
            p.board.put(word(3), word(4), (word(2) >> 16) & 0xFF)
            for i in range(cleared + fallen):
                p.board.clear(struct.unpack_from("<H", body, 28 + 2 * i)[0])
            p.pop_index += 1
            self.broadcast(raw, skip=seat)
            if p.status == PLAYING:
                p.launches += 1
                self.after_launch(p)
        elif mid == GM_FALL and len(body) >= 8 and word(0) == seat and len(body) == 8 + 2 * word(1):
            for i in range(word(1)):
                p.board.clear(struct.unpack_from("<H", body, 8 + 2 * i)[0])
            self.broadcast(raw, skip=seat)
        elif mid == GM_POP_ADDED and len(body) == 8 and word(0) == seat:
            p.board.put(body[5], body[6], body[4])
            self.broadcast(raw, skip=seat)
            self.check_board(p)
        elif p.status != PLAYING:
            return
        elif mid == GM_ITEM_QUEUED and len(body) == 8 and word(0) == seat:
            self.broadcast(raw, skip=seat)
        elif mid == GM_USE_ITEM and len(body) == 16 and word(0) == seat:
            target = self.players.get(word(1))
            if target and target.status == PLAYING:
                kind = word(2) & 0xFF
                self.broadcast(raw)
                used = words(seat, target.seat) + bytes([kind, 0, 0, 0]) + words(3, 0)
                self.broadcast(frame(GM_ITEM_USED, used))
                if kind == 53:
                    target.board.down()
                elif kind == 106:
                    target.board.up()
                self.check_board(target)
        elif mid == GM_ITEM_USED and len(body) == 20 and word(1) == seat:
            # The target's echo; the two effect items act only now.
            effect = {101: GM_ITEM_EFFECT_A, 102: GM_ITEM_EFFECT_B}.get(body[8])
            if effect:
                self.broadcast(frame(effect, words(seat)))
        elif mid == GM_EMERGENCY and len(body) == 4 and word(0) == seat:
            self.broadcast(raw)

    def after_launch(self, p):
        if self.item_every > 0 and self.items and p.launches % self.item_every == 0:
            kind = self.items[self.given % len(self.items)]
            self.given += 1
            p.conn and p.conn.send(frame(GM_ITEM_GIVEN, words(p.seat) + bytes([kind, 0, 0, 0]) + words(self.given)))
        if self.drop_every > 0 and p.launches % self.drop_every == 0 and p.conn:
            p.drops_pending += 1
            p.conn.send(frame(GM_CEILING_DOWN, words(0, p.seat, 0)))
        self.check_board(p)

    # --- the round -----------------------------------------------------------------------

    def check_start(self):
        if self.in_round:
            return
        present = [p for p in self.players.values() if p.conn]
        if not present or any(p.status != READY for p in present):
            return
        self.in_round = True
        self.out_order = []
        self.sides = len({("team", p.team) if p.team else ("seat", p.seat) for p in present})
        self.broadcast(frame(GM_POP_SEQUENCE, self.sequence))
        for p in present:
            p.status, p.board = PLAYING, Board(self.cells, self.ceiling)
            p.launches = p.pop_index = p.drops_pending = 0
            p.conn.send(frame(GM_EMERGENCY_STATE, words(self.emergency)))
        # Listed seats nobody holds are emptied before the start, so that it loads no board
        # for them, and again after it, which marks every named seat playing.
        absent = [8 if s in self.players and not self.players[s].conn else 0 for s in range(4)]
        empty = frame(GM_SEAT_STATUS, words(*absent)) if any(absent) else b""
        self.broadcast(empty + frame(GM_GAME_START, words(-1, self.ceiling) + self.cells + words(0)) + empty)

    def check_board(self, p):
        if p.status == PLAYING and p.board.height() >= LOST_HEIGHT:
            self.lose(p)

    def lose(self, p):
        p.status = LOST
        self.out_order.append(p.seat)
        self.broadcast(frame(GM_PLAYER_FINISHED, words(p.seat, 1)))
        left = [q for q in self.players.values() if q.status == PLAYING]
        sides = {("team", q.team) if q.team else ("seat", q.seat) for q in left}
        if left and (self.sides < 2 or len(sides) > 1):
            return
        for q in left:
            q.status = WON
            self.broadcast(frame(GM_PLAYER_FINISHED, words(q.seat, 0)))
        self.end_round(left)

    def end_round(self, winners):
        results, order = [0] * 4, [0] * 4
        losers = list(reversed(self.out_order))
        for q in winners:
            results[q.seat] = 10 * len(losers)
            order[q.seat] = 1
        for place, seat in enumerate(losers):
            results[seat] = -10 if winners else 0
            order[seat] = len(winners) + place + 1 if winners else place + 1
        for q in self.players.values():
            q.score += results[q.seat]
        self.broadcast(frame(GM_RESULT, words(*results) + words(*order)))
        self.in_round = False
        seats = [s for s in range(4) if order[s]]
        threading.Timer(self.back_delay, self.back_to_seat, args=(seats,)).start()

    def back_to_seat(self, seats):
        with self.lock:
            if self.in_round:
                return
            for seat in seats:
                p = self.players.get(seat)
                if p and p.status in (LOST, WON):
                    p.status = SEATED
                    self.to_seat(seat, frame(GM_BACK_TO_SEAT, words(seat)))

    # --- control -------------------------------------------------------------------------

    def state(self):
        return {"round": self.in_round,
                "players": [{"seat": p.seat, "name": p.name.decode("latin-1"), "status": p.status,
                             "team": p.team, "score": p.score, "connected": bool(p.conn),
                             "board": p.board.text()} for p in self.players.values()]}

    def next_message(self, req):
        """The first logged message from index start on that matches seat and id (when given)
        and whose id is not in skip, waiting up to timeout seconds."""
        end = time.time() + float(req.get("timeout", 5))
        at = int(req.get("start", 0))
        while True:
            for i in range(at, len(self.log)):
                m = self.log[i]
                if ("seat" in req and m["seat"] != req["seat"]) or ("id" in req and m["id"] != req["id"]):
                    continue
                if m["id"] in req.get("skip", []):
                    continue
                return dict(ok=True, index=i, **m)
            at = len(self.log)
            if time.time() >= end:
                return {"ok": False, "index": at, "error": "no message"}
            self.logged.wait(end - time.time())

    def at_table(self, name):
        """Whether a player or spectator of that name is connected (for the chat's log-in)."""
        return any(p.conn and p.name == name for p in self.players.values()) or \
            any(w[1] == name for w in self.watchers)

    def stop(self):
        netpeer.close_listener(self.listen)
        self.chat.stop()
        for c in self.connections():
            c.close()


class Server:
    def __init__(self, idle):
        self.idle = idle
        self.last = time.time()
        self.tables = []
        threading.Thread(target=self.watch, daemon=True).start()

    def activity(self):
        self.last = time.time()

    def watch(self):
        while True:
            time.sleep(1)
            if time.time() - self.last > self.idle:
                os._exit(0)

    def table(self, settings):
        t = Table(settings, self.activity)
        self.tables.append(t)
        return t

    def control(self, sock):
        f = sock.makefile("rw", encoding="utf-8", newline="\n")
        sock.settimeout(self.idle)
        try:
            for line in f:
                self.activity()
                try:
                    res = self.request(json.loads(line))
                except Exception as e:  # a bad request is answered, never ends the session
                    res = {"ok": False, "error": repr(e)}
                f.write(json.dumps(res) + "\n")
                f.flush()
        except OSError:
            pass
        finally:
            sock.close()

    def request(self, req):
        op = req.get("op")
        if op == "table":
            t = self.table(req)
            return {"ok": True, "port": t.port, "chat_port": t.chat.port, "table": len(self.tables) - 1}
        t = self.tables[int(req["table"])]
        with t.lock:
            if op == "log":
                return {"ok": True, "msgs": t.log[int(req.get("start", 0)):]}
            if op == "next":
                return t.next_message(req)
            if op == "state":
                return dict(ok=True, **t.state())
            if op == "chat":
                return {"ok": True, "members": [n.decode("latin-1") for n, _ in t.chat.members],
                        "lines": [{"name": n.decode("latin-1"), "text": x.hex()} for n, x in t.chat.lines]}
            if op == "chat_close":
                t.chat.close_all()
                return {"ok": True}
            if op == "send":
                data = b"".join(frame(int(m["id"]), bytes.fromhex(m.get("body", "")), int(m.get("extra", 0)))
                                for m in req.get("msgs", []))
                return {"ok": t.to_seat(int(req["seat"]), data)}
        return {"ok": False, "error": "unknown op"}


def run_control(d, idle):
    server = Server(idle)
    ctl = netpeer.listener()
    signal.signal(signal.SIGTERM, lambda *_: os._exit(0))
    netpeer.write_ini(os.path.join(d, "tableserver.ini"), "TableServer", {"control": ctl.getsockname()[1]})
    while True:
        c, _ = ctl.accept()
        server.activity()
        threading.Thread(target=server.control, args=(c,), daemon=True).start()


def control_main(action, d, idle):
    d = os.path.abspath(d)
    os.makedirs(d, exist_ok=True)
    if action == "run":
        run_control(d, idle)
        return 0
    if action == "stop":
        return netpeer.stop_background(d, "tableserver")
    return netpeer.start_background(__file__, ["control", "run", d, "--idle", str(idle)], d, "tableserver",
                                    "the table server")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("mode", choices=("serve", "control"))
    ap.add_argument("rest", nargs="*")
    ap.add_argument("--port", type=int, default=9000)
    ap.add_argument("--players", default="player1,player2,player3,player4",
                    help="names of seats 0, 1, ... separated by commas ('' takes any name)")
    ap.add_argument("--chat-port", type=int, help="the table's chat server (default: --port + 100)")
    ap.add_argument("--idle", type=float, default=120, help="seconds without a byte before it ends")
    ap.add_argument("--seed", type=int, default=int(time.time()))
    ap.add_argument("--ceiling", type=int, default=0)
    ap.add_argument("--rows", type=int, default=4, help="rows of pops on the starting board")
    ap.add_argument("--item-every", type=int, default=4)
    ap.add_argument("--drop-every", type=int, default=12)
    ap.add_argument("--back-delay", type=float, default=3)
    a = ap.parse_args()
    if a.mode == "control":
        if len(a.rest) != 2 or a.rest[0] not in ("start", "stop", "run"):
            ap.error("control needs start|stop|run and a folder")
        return control_main(a.rest[0], a.rest[1], a.idle)
    server = Server(a.idle)
    players = [n.encode("cp936") for n in a.players.split(",") if n]
    chat_port = a.port + 100 if a.chat_port is None else a.chat_port
    t = server.table({"port": a.port, "chat_port": chat_port, "players": players, "seed": a.seed, "ceiling": a.ceiling,
                      "rows": a.rows, "item_every": a.item_every, "drop_every": a.drop_every,
                      "back_delay": a.back_delay})
    print("table server on %s:%d, its chat on port %d (players: %s); ends after %g s without traffic"
          % (HOST, t.port, t.chat.port, a.players or "any", a.idle), flush=True)
    signal.signal(signal.SIGTERM, lambda *_: os._exit(0))
    while True:
        time.sleep(3600)


if __name__ == "__main__":
    sys.exit(main())
