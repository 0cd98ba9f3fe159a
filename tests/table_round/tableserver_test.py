#!/usr/bin/env python3
"""The table server (tools/tableserver.py) against scripted clients on loopback: log-in and
refusals, what is relayed to whom, the round from ready to the results and back to the seats,
four players in two teams, messages that name another seat or do not fit, which are dropped,
and the table's chat server."""
import os
import socket
import struct
import sys
import threading
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import tableserver as ts  # noqa: E402


def words(*v):
    return struct.pack("<%di" % len(v), *v)


def login_body(name, seat):
    return struct.pack("<20s40s40sHHB3x", name, b"b", b"c", 77, seat, 3)


def launch(seat, angle, colour, row, col, cleared=(), fallen=()):
    cells = list(cleared) + list(fallen)
    return (words(seat, angle, colour << 16 | 1, row, col, len(cleared), len(fallen)) +
            b"".join(struct.pack("<H", w) for w in cells))


class Client:
    def __init__(self, port, name, seat):
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=5)
        self.msgs = []
        self.cond = threading.Condition()
        self.sock.sendall(ts.frame(ts.FM_LOGIN, login_body(name, seat)))
        self.reply = self.next(ts.FM_LOGIN | 0x80000000)
        threading.Thread(target=self.read, daemon=True).start()

    def next(self, mid):
        m, extra, body = ts.read_message(self.sock)
        assert m == mid, hex(m)
        return extra, body

    def read(self):
        try:
            while True:
                m = ts.read_message(self.sock)
                with self.cond:
                    self.msgs.append(m)
                    self.cond.notify_all()
        except OSError:
            pass

    def send(self, mid, body):
        self.sock.sendall(ts.frame(mid, body))

    def wait(self, mid, seconds=3):
        """The first message `mid` not taken yet, or None."""
        end = time.time() + seconds
        with self.cond:
            while True:
                for i, m in enumerate(self.msgs):
                    if m[0] == mid:
                        return self.msgs.pop(i)
                if time.time() >= end:
                    return None
                self.cond.wait(end - time.time())

    def ids(self, settle=0.3):
        time.sleep(settle)
        with self.cond:
            out = [m[0] for m in self.msgs]
            self.msgs = []
        return out

    def close(self):
        try:
            self.sock.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        self.sock.close()


class ChatClient:
    """A chat control's connection to the table's chat server."""

    def __init__(self, port, name=None):
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=3)
        if name is not None:
            self.send(ts.CHAT_LOGIN, name)

    def send(self, kind, payload):
        self.sock.sendall(struct.pack("<BH", kind, len(payload)) + payload)

    def frame(self):
        """(kind, payload) of the next frame, or None when the server closed the connection."""
        try:
            kind, length = struct.unpack("<BH", ts.netpeer.read_exact(self.sock, 3))
            return kind, ts.netpeer.read_exact(self.sock, length)
        except OSError:
            return None

    def quiet(self, seconds=0.3):
        """Nothing arrives within `seconds` (a timeout, not a close)."""
        self.sock.settimeout(seconds)
        try:
            self.sock.recv(1, socket.MSG_PEEK)
            return False
        except socket.timeout:
            return True
        finally:
            self.sock.settimeout(3)

    def close(self):
        self.sock.close()


def full_cells(rows):
    """`rows` rows of alternating colours 1 and 2 (no three of a colour touch in a row)."""
    out = bytearray(224)
    for r in range(rows):
        for c in range(8 if r % 2 == 0 else 7):
            out[(r * 8 + c) * 2] = 1 + (c + r // 2) % 2 + 2 * (r % 2)
    return bytes(out)


class TableServerTest(unittest.TestCase):
    def setUp(self):
        self.server = ts.Server(idle=3600)   # the ctest time-out ends a hang, not the idle end
        self.clients = []

    def tearDown(self):
        for c in self.clients:
            c.close()
        for t in self.server.tables:
            t.stop()

    def table(self, **settings):
        settings.setdefault("players", ["alice", "bob"])
        settings.setdefault("back_delay", 0.2)
        self.t = self.server.table(settings)
        return self.t

    def join(self, name, seat):
        c = Client(self.t.port, name, seat)
        self.clients.append(c)
        return c

    def test_login_lists_the_table_and_refuses_wrong_seats(self):
        self.table()
        alice = self.join(b"alice", 0)
        extra, body = alice.reply
        self.assertEqual(extra, 1)
        self.assertEqual(struct.unpack_from("<HH", body), (2, 1))
        seat, cp, name, nick, value = struct.unpack_from("<HH20s20sI", body, 4)
        self.assertEqual((seat, cp, name.rstrip(b"\0"), value), (0, 0, b"alice", 0))
        self.assertEqual(struct.unpack_from("<HH20s", body, 52)[2].rstrip(b"\0"), b"bob")
        cases = [(b"carol", 1, 2), (b"alice", 0, 4), (b"dave", 3, 2)]   # name, seat, refusal
        for name, seat, refusal in cases:
            with self.subTest(name=name, seat=seat):
                extra, body = self.join(name, seat).reply
                self.assertEqual((extra, body), (refusal, b""))
        watcher = self.join(b"eve", 5)
        self.assertEqual(watcher.reply[0], 1)

    def test_relays_and_drops(self):
        self.table()
        alice, bob, eve = self.join(b"alice", 0), self.join(b"bob", 1), self.join(b"eve", 4)
        # (message, body, to alice herself, to bob and eve)
        cases = [
            (ts.GM_TEAM, words(0, 1), False, True),
            (ts.GM_TEAM, words(1, 1), False, False),   # another seat's
            (ts.GM_TEAM, words(0, 3), False, False),   # no such team
            (ts.GM_PET, words(0, 3), False, True),
            (ts.GM_PET, words(0, 3)[:6], False, False),
            (ts.GM_HEARTBEAT, words(0), False, False),
            (ts.GM_LAUNCH, launch(0, 90, 1, 4, 3), False, False),   # no round yet
        ]
        for mid, body, own, others in cases:
            with self.subTest(mid=hex(mid), body=body.hex()):
                alice.send(mid, body)
                self.assertEqual(mid in bob.ids(), others)
                self.assertEqual(mid in eve.ids(0), others)
                self.assertEqual(mid in alice.ids(0), own)
        eve.send(ts.GM_PET, words(4, 1))
        self.assertEqual(alice.ids(), [])

    def round_of_two(self, **settings):
        self.table(**dict(dict(cells=full_cells(9).hex(), item_every=2, items=[3], drop_every=0), **settings))
        alice, bob, eve = self.join(b"alice", 0), self.join(b"bob", 1), self.join(b"eve", 4)
        alice.send(ts.GM_READY, words(0, 0))
        self.assertIsNotNone(bob.wait(ts.GM_READY))
        self.assertIsNotNone(alice.wait(ts.GM_READY), "the sender gets his ready back")
        self.assertIsNone(alice.wait(ts.GM_GAME_START, 0.3), "bob is not ready")
        bob.send(ts.GM_READY, words(1, 0))
        return alice, bob, eve

    def test_a_round_from_ready_to_the_seats(self):
        alice, bob, eve = self.round_of_two()
        for c in (alice, bob, eve):
            _, _, body = c.wait(ts.GM_GAME_START)
            self.assertEqual(len(body), 236)
            self.assertEqual(struct.unpack_from("<ii", body), (-1, 0))
            self.assertEqual(body[8:232], full_cells(9))
            self.assertEqual(len(c.wait(ts.GM_POP_SEQUENCE)[2]), 255)
        self.assertEqual(alice.wait(ts.GM_EMERGENCY_STATE)[2], words(2))
        self.assertIsNone(eve.wait(ts.GM_EMERGENCY_STATE, 0.2))

        # A launch relayed to bob and eve, not back; an item after every second one.
        shot = launch(0, 90, 5, 9, 3)
        alice.send(ts.GM_LAUNCH, shot)
        self.assertEqual(bob.wait(ts.GM_LAUNCH)[2], shot)
        self.assertEqual(eve.wait(ts.GM_LAUNCH)[2], shot)
        alice.send(ts.GM_LAUNCH, launch(0, 80, 6, 9, 4))
        _, _, given = alice.wait(ts.GM_ITEM_GIVEN)
        self.assertEqual(given, words(0) + bytes([3, 0, 0, 0]) + words(1))
        self.assertIsNone(bob.wait(ts.GM_ITEM_GIVEN, 0.2))

        # Alice uses it on bob: the use to everybody, then what it does.
        alice.send(ts.GM_USE_ITEM, words(0, 1, 3, 0))
        for c in (alice, bob, eve):
            self.assertEqual(c.wait(ts.GM_USE_ITEM)[2], words(0, 1, 3, 0))
            self.assertEqual(c.wait(ts.GM_ITEM_USED)[2], words(0, 1) + bytes([3, 0, 0, 0]) + words(3, 0))

        # Bob's board reaches row 12: he has lost, alice is the one left and wins.
        bob.send(ts.GM_LAUNCH, launch(1, 90, 5, 10, 3))
        self.assertIsNone(alice.wait(ts.GM_PLAYER_FINISHED, 0.3))
        bob.send(ts.GM_LAUNCH, launch(1, 90, 6, 11, 3))
        for c in (alice, bob, eve):
            self.assertEqual(c.wait(ts.GM_PLAYER_FINISHED)[2], words(1, 1))
            self.assertEqual(c.wait(ts.GM_PLAYER_FINISHED)[2], words(0, 0))
            self.assertEqual(c.wait(ts.GM_RESULT)[2], words(10, -10, 0, 0) + words(1, 2, 0, 0))
        for c, seat in ((alice, 0), (bob, 1)):
            self.assertEqual(c.wait(ts.GM_BACK_TO_SEAT)[2], words(seat))
        self.assertIsNone(eve.wait(ts.GM_BACK_TO_SEAT, 0.3))
        state = self.t.state()
        self.assertFalse(state["round"])
        self.assertEqual([(p["status"], p["score"]) for p in state["players"]], [(1, 10), (1, -10)])
        self.assertEqual(state["players"][1]["board"].split("\n")[11], "...6....")
        # A watcher who comes now gets the scores as they stand.
        self.assertEqual(self.scores(self.join(b"zed", 7), 2), {0: 10, 1: -10})

    def scores(self, client, count):
        """The first `count` scores a client got, as {seat: score}."""
        out = {}
        for _ in range(count):
            m = client.wait(ts.GM_SCORE)
            self.assertIsNotNone(m, "scores so far: %r" % out)
            seat, score = struct.unpack("<Ii", m[2])
            out[seat] = score
        return out

    def test_every_joiner_gets_every_players_score(self):
        # The client draws the score panel's names and scores when a score comes: a joiner
        # needs one for each player, his own and the zeros too.
        self.table(players=["alice", "bob", "carol"])
        cases = [(b"alice", 0), (b"bob", 1), (b"eve", 5)]
        for name, seat in cases:
            with self.subTest(name=name):
                self.assertEqual(self.scores(self.join(name, seat), 3), {0: 0, 1: 0, 2: 0})

    def test_a_player_who_drops_loses_and_the_board_follows_falls_and_the_ceiling(self):
        alice, bob, eve = self.round_of_two(drop_every=1)
        alice.wait(ts.GM_GAME_START)
        # The ceiling comes down for alice alone; when she echoes it, the others get it.
        alice.send(ts.GM_LAUNCH, launch(0, 90, 5, 9, 3, cleared=[0x0900 | 3], fallen=[0x0000]))
        _, _, down = alice.wait(ts.GM_CEILING_DOWN)
        self.assertEqual(down, words(0, 0, 0))
        self.assertIsNone(bob.wait(ts.GM_CEILING_DOWN, 0.2))
        alice.send(ts.GM_CEILING_DOWN, down)
        self.assertEqual(bob.wait(ts.GM_CEILING_DOWN)[2], down)
        alice.send(ts.GM_CEILING_DOWN, down)      # a second echo moves nothing
        self.assertIsNone(bob.wait(ts.GM_CEILING_DOWN, 0.2))
        alice.send(ts.GM_FALL, words(0, 1) + struct.pack("<H", 0x0102))
        self.assertIsNotNone(eve.wait(ts.GM_FALL))
        time.sleep(0.2)
        rows = self.t.state()["players"][0]["board"].split("\n")
        self.assertEqual(rows[0], "........")
        self.assertEqual(rows[1][0], ".", "row 0's first pop fell, then came down a row")
        self.assertEqual(rows[1][2], ".", "the told fall")
        self.assertNotEqual(rows[1][1], ".")
        self.assertEqual(rows[10][3], ".", "the shot cleared itself")
        bob.close()
        _, _, name = alice.wait(ts.FM_PLAYER_DROPPED)
        self.assertEqual(name, b"bob\0")
        self.assertEqual(alice.wait(ts.GM_PLAYER_FINISHED)[2], words(1, 1))
        self.assertEqual(alice.wait(ts.GM_RESULT)[2], words(10, -10, 0, 0) + words(1, 2, 0, 0))

    def test_the_drop_that_comes_with_a_boards_end_reaches_the_others(self):
        # (start rows, bob's launches as (row, colour)): the last launch ends the board and
        # its drop follows; or the launch leaves row 11 and the drop itself ends the board.
        cases = [("the launch ends it", 9, [(9, 5), (11, 6)]), ("the drop ends it", 10, [(10, 5)])]
        for name, rows, shots in cases:
            with self.subTest(name):
                alice, bob, eve = self.round_of_two(cells=full_cells(rows).hex(), drop_every=1)
                bob.wait(ts.GM_GAME_START)
                for row, colour in shots:
                    bob.send(ts.GM_LAUNCH, launch(1, 90, colour, row, 3))
                    _, _, down = bob.wait(ts.GM_CEILING_DOWN)
                    bob.send(ts.GM_CEILING_DOWN, down)
                    for c in (alice, eve):
                        got = c.wait(ts.GM_CEILING_DOWN)
                        self.assertIsNotNone(got, "bob's echoed drop was not relayed")
                        self.assertEqual(got[2], down)
                self.assertEqual(alice.wait(ts.GM_PLAYER_FINISHED)[2], words(1, 1))
                time.sleep(0.2)
                board = self.t.state()["players"][1]["board"].split("\n")
                self.assertEqual(board[0], "........", "every drop moved the server's copy too")
                row, colour = shots[-1]
                self.assertEqual(board[row + 1][3], str(colour), "the last pop, one row down")
                self.tearDown()
                self.setUp()

    def test_moves_sent_before_the_end_was_heard_reach_the_others(self):
        # Bob's launch into row 11 ends his board and the round; the launch and fall he sent
        # before the end reached him are on his screen and must be on everybody's. Once he is
        # back at his seat, a launch is dropped.
        alice, bob, eve = self.round_of_two(cells=full_cells(9).hex())
        bob.wait(ts.GM_GAME_START)
        late = [(ts.GM_LAUNCH, launch(1, 90, 5, 11, 3)), (ts.GM_LAUNCH, launch(1, 80, 6, 10, 5)),
                (ts.GM_FALL, words(1, 1) + struct.pack("<H", 0x0001))]
        for mid, body in late:
            bob.send(mid, body)
        for c in (alice, eve):
            for mid, body in late:
                got = c.wait(mid)
                self.assertIsNotNone(got, "not relayed: %x %s" % (mid, body.hex()))
                self.assertEqual(got[2], body)
        self.assertEqual(alice.wait(ts.GM_RESULT)[2], words(10, -10, 0, 0) + words(1, 2, 0, 0))
        board = self.t.state()["players"][1]["board"].split("\n")
        self.assertEqual((board[0][1], board[10][5], board[11][3]), (".", "6", "5"))
        self.assertIsNotNone(bob.wait(ts.GM_BACK_TO_SEAT))
        bob.send(ts.GM_LAUNCH, launch(1, 90, 7, 10, 4))
        self.assertNotIn(ts.GM_LAUNCH, alice.ids() + eve.ids(0))
        self.assertIsNone(bob.wait(ts.GM_ITEM_GIVEN, 0), "no item for a launch after the end")

    def test_alone_the_round_ends_with_the_lost_board(self):
        self.table(players=["alice"], cells=full_cells(11).hex())
        alice = self.join(b"alice", 0)
        alice.send(ts.GM_READY, words(0, 0))
        alice.wait(ts.GM_GAME_START)
        alice.send(ts.GM_LAUNCH, launch(0, 90, 5, 11, 3))
        self.assertEqual(alice.wait(ts.GM_PLAYER_FINISHED)[2], words(0, 1))
        self.assertEqual(alice.wait(ts.GM_RESULT)[2], words(0, 0, 0, 0) + words(1, 0, 0, 0))

    def test_absent_listed_players_are_emptied_at_the_start(self):
        self.table(players=["alice", "bob", "carol"])
        alice = self.join(b"alice", 0)
        alice.send(ts.GM_READY, words(0, 0))
        self.assertIsNotNone(alice.wait(ts.GM_READY))
        time.sleep(0.3)
        with alice.cond:
            got = [(m[0], m[2]) for m in alice.msgs]
        start = [m[0] for m in got].index(ts.GM_GAME_START)
        # Before the start, so that it loads no board for them; after it, which marks them playing.
        empty = (ts.GM_SEAT_STATUS, words(0, 8, 8, 0))
        self.assertEqual(got[start - 1], empty)
        self.assertEqual(got[start + 1], empty)

    def test_a_late_watcher_gets_the_running_boards(self):
        alice, bob, eve = self.round_of_two()
        alice.wait(ts.GM_GAME_START)
        alice.send(ts.GM_LAUNCH, launch(0, 90, 5, 9, 3))
        bob.wait(ts.GM_LAUNCH)
        late = self.join(b"zed", 6)
        self.assertEqual(late.wait(ts.GM_SEAT_STATUS)[2], words(1, 1, 0, 0))
        _, _, reset = late.wait(ts.GM_BOARD_RESET)
        self.assertEqual(struct.unpack_from("<III", reset), (0, 0, 1))
        self.assertEqual(reset[12 + (9 * 8 + 3) * 2], 5)
        self.assertIsNotNone(late.wait(ts.GM_BOARD_RESET))

    def test_frames_that_do_not_fit_end_the_connection_not_the_table(self):
        self.table()
        alice, bob = self.join(b"alice", 0), self.join(b"bob", 1)
        alice.sock.sendall(struct.pack("<II", ts.GM_PET, ts.MAX_BODY + 1))
        time.sleep(0.3)
        self.assertFalse(self.t.state()["players"][0]["connected"])
        again = self.join(b"alice", 0)
        self.assertEqual(again.reply[0], 1)


    def test_four_players_in_two_teams_end_when_one_team_is_left(self):
        self.table(players=["alice", "bob", "carol", "dave"], cells=full_cells(10).hex(), item_every=0,
                   drop_every=0)
        names = [b"alice", b"bob", b"carol", b"dave"]
        players = [self.join(n, seat) for seat, n in enumerate(names)]
        for seat, c in enumerate(players):
            c.send(ts.GM_TEAM, words(seat, 1 + seat % 2))   # alice and carol A, bob and dave B
        for seat, c in enumerate(players[:3]):
            c.send(ts.GM_READY, words(seat, 0))
        self.assertIsNone(players[0].wait(ts.GM_GAME_START, 0.3), "dave is not ready")
        players[3].send(ts.GM_READY, words(3, 0))
        for c in players:
            self.assertIsNotNone(c.wait(ts.GM_GAME_START))
        # Bob's board is lost: team B still has dave, so the round goes on; then dave's.
        players[1].send(ts.GM_LAUNCH, launch(1, 90, 5, 11, 3))
        for c in players:
            self.assertEqual(c.wait(ts.GM_PLAYER_FINISHED)[2], words(1, 1))
        self.assertIsNone(players[0].wait(ts.GM_PLAYER_FINISHED, 0.3))
        self.assertIsNone(players[0].wait(ts.GM_RESULT, 0))
        players[3].send(ts.GM_LAUNCH, launch(3, 90, 5, 11, 3))
        for c in players:
            self.assertEqual(c.wait(ts.GM_PLAYER_FINISHED)[2], words(3, 1))
            won = {c.wait(ts.GM_PLAYER_FINISHED)[2], c.wait(ts.GM_PLAYER_FINISHED)[2]}
            self.assertEqual(won, {words(0, 0), words(2, 0)})
            # Winners +10 a loser; dave, out last, is third, bob fourth.
            self.assertEqual(c.wait(ts.GM_RESULT)[2], words(20, -10, 20, -10) + words(1, 4, 1, 3))
        self.assertEqual([p["score"] for p in self.t.state()["players"]], [20, -10, 20, -10])

    def chat_table(self):
        self.table()
        self.alice, self.bob, self.eve = self.join(b"alice", 0), self.join(b"bob", 1), self.join(b"eve", 4)
        chats = []
        for name in (b"alice", b"eve"):
            c = ChatClient(self.t.chat.port, name)
            self.clients.append(c)
            self.assertEqual(c.frame(), (ts.CHAT_ANSWER, bytes([ts.CHAT_IN])), name)
            chats.append(c)
        return chats

    def test_chat_lines_go_to_the_players_and_spectators_with_the_name(self):
        alice, eve = self.chat_table()
        alice.send(ts.CHAT_LINE, "你好 all".encode("cp936"))
        for c in (alice, eve):
            self.assertEqual(c.frame(), (ts.CHAT_RELAYED, b"alice\0" + "你好 all".encode("cp936")))
        eve.send(ts.CHAT_LINE, b"x" * ts.CHAT_MAX_TEXT)
        self.assertEqual(alice.frame(), (ts.CHAT_RELAYED, b"eve\0" + b"x" * ts.CHAT_MAX_TEXT))
        self.assertEqual([n for n, _ in self.t.chat.lines], [b"alice", b"eve"])
        # A chat log-in by a name nobody is at the table with, or by a player whose game
        # connection has gone, is refused; so is a line before the log-in.
        self.bob.close()
        time.sleep(0.2)
        for name, first in ((b"mallory", ts.CHAT_LOGIN), (b"bob", ts.CHAT_LOGIN), (b"alice", ts.CHAT_LINE)):
            with self.subTest(name=name, first=first):
                c = ChatClient(self.t.chat.port)
                self.clients.append(c)
                c.send(first, name)
                self.assertEqual(c.frame(), (ts.CHAT_ANSWER, bytes([ts.CHAT_REFUSED])))
                self.assertIsNone(c.frame(), "the refused connection is closed")
        self.assertTrue(alice.quiet(), "a refused log-in told the others something")

    def test_chat_drops_bad_lines_and_ends_frames_that_do_not_fit(self):
        alice, eve = self.chat_table()
        dropped = [b"", b"x" * (ts.CHAT_MAX_TEXT + 1), b"two\nlines", b"\x1b[31m"]
        for text in dropped:
            alice.send(ts.CHAT_LINE, text)
        alice.send(ts.CHAT_LINE, b"fine")
        self.assertEqual(eve.frame(), (ts.CHAT_RELAYED, b"alice\0fine"), "a bad line was relayed")
        # What ends a chat connection: a length over the limit (told before the payload), a
        # frame of another kind. The table and the other chats go on.
        for head in (struct.pack("<BH", ts.CHAT_LINE, ts.CHAT_MAX_PAYLOAD + 1), struct.pack("<BH", 7, 1) + b"x"):
            with self.subTest(head=head.hex()):
                c = ChatClient(self.t.chat.port, b"eve")
                self.clients.append(c)
                self.assertEqual(c.frame()[0], ts.CHAT_ANSWER)
                c.sock.sendall(head)
                self.assertIsNone(c.frame())
        alice.send(ts.CHAT_LINE, b"still")
        self.assertEqual(eve.frame(), (ts.CHAT_RELAYED, b"alice\0still"))
        self.assertTrue(self.t.state()["players"][0]["connected"])


if __name__ == "__main__":
    unittest.main()
