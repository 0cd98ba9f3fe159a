#!/usr/bin/env python3
"""Test peers of the game-server connection, all on 127.0.0.1.

  peers.py start DIR   start the peers in the background; DIR/peers.ini gets their ports
  peers.py stop DIR    stop them

Started peers: the control server of the scripted game server and scripted proxy (below),
microsocks without and with a user name and password, and dante (SOCKS4 and SOCKS5), each
on a free port, with dante's configuration written to DIR. Everything ends after LIFETIME
seconds even when nobody stops it.

Control protocol: one JSON object per line each way. A control connection is one session;
its greeting {"port": N} names the game port of the session's own scripted game server.
Requests ("op"):
  accept  {timeout}                    wait for the client's next connection to the game port
  send    {msgs, split, gap_ms, transform}
          msgs: [{id, extra, body (hex), compress, raw (hex: bytes as they stand)}];
          the frames are written as one stretch cut at the byte counts in split, with
          gap_ms between the pieces; transform {send, recv} (the client's two initial
          states) starts the XOR-counter stream transform after this write
  recvmsg {timeout}                    the next framed message the client sent
  rawlog                               every byte that arrived, as on the wire
  answer  {id, reply}                  answer every message `id` with the message reply
  close                                close the game connection
  proxy   {version, ...}               start a scripted proxy for this session, see Proxy
  proxylog                             the handshake bytes the scripted proxy received
  blackhole                            a port whose connects hang: its backlog is full
"""
import json
import os
import signal
import socket
import struct
import subprocess
import sys
import threading
import time
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools"))
import netpeer  # noqa: E402
from netpeer import HOST, close_listener, listener  # noqa: E402

LIFETIME = 900


def free_port():
    s = socket.socket()
    s.bind((HOST, 0))
    port = s.getsockname()[1]
    s.close()
    return port


def frame(m):
    if "raw" in m:
        return bytes.fromhex(m["raw"])
    mid = int(m.get("id", 0)) & 0xFFFFFFFF
    body = bytes.fromhex(m.get("body", ""))
    if m.get("compress"):
        body = struct.pack("<I", len(body)) + zlib.compress(body)
        mid |= 0x40000000
    return netpeer.frame(mid, body, int(m.get("extra", 0)))


class XorCounter:
    """The test transform: every byte XOR the low byte of a state that counts up."""

    def __init__(self, state):
        self.state = state & 0xFFFFFFFF

    def apply(self, data):
        out = bytearray(data)
        for i in range(len(out)):
            out[i] ^= self.state & 0xFF
            self.state = (self.state + 1) & 0xFFFFFFFF
        return bytes(out)


class GameSession:
    def __init__(self):
        self.listen = listener()
        self.port = self.listen.getsockname()[1]
        self.conn = None
        self.cond = threading.Condition()
        self.accepted = 0     # connections accepted so far
        self.seen = 0         # of those, the ones an accept request has returned
        self.msgs = []
        self.raw = bytearray()
        self.answers = {}
        self.send_xf = None   # applied to what the server writes
        self.recv_xf = None   # undoes the client's send transform
        self.wlock = threading.Lock()
        threading.Thread(target=self.accept_loop, daemon=True).start()

    def accept_loop(self):
        while True:
            try:
                c, _ = self.listen.accept()
            except OSError:
                return
            c.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
            with self.cond:
                if self.conn:
                    self.conn.close()
                self.conn = c
                self.msgs, self.raw = [], bytearray()
                self.send_xf = self.recv_xf = None
                self.accepted += 1
                self.cond.notify_all()
            threading.Thread(target=self.read_loop, args=(c,), daemon=True).start()

    def read_loop(self, c):
        buf = bytearray()
        while True:
            try:
                data = c.recv(65536)
            except OSError:
                data = b""
            if not data:
                with self.cond:
                    self.msgs.append(None)   # end of stream
                    self.cond.notify_all()
                return
            with self.cond:
                self.raw += data
                if self.recv_xf:
                    data = self.recv_xf.apply(data)
                buf += data
                while True:
                    got = netpeer.split_message(buf)
                    if not got:
                        break
                    (mid, extra, body), size = got
                    del buf[:size]
                    msg = {"id": mid, "length": len(body), "extra": extra, "body": body.hex()}
                    self.msgs.append(msg)
                    reply = self.answers.get(mid)
                    if reply is not None:
                        self.write(frame(reply))
                self.cond.notify_all()

    def write(self, data):
        with self.wlock:
            if self.send_xf:
                data = self.send_xf.apply(data)
            self.conn.sendall(data)

    def op_accept(self, req):
        deadline = time.time() + req.get("timeout", 5)
        with self.cond:
            while self.accepted <= self.seen:
                left = deadline - time.time()
                if left <= 0:
                    return {"ok": False, "error": "no connection"}
                self.cond.wait(left)
            self.seen = self.accepted
        return {"ok": True}

    def op_send(self, req):
        if not self.conn:
            return {"ok": False, "error": "not connected"}
        data = b"".join(frame(m) for m in req.get("msgs", []))
        pieces, pos = [], 0
        for n in req.get("split", []):
            pieces.append(data[pos:pos + n])
            pos += n
        if pos < len(data):
            pieces.append(data[pos:])
        try:
            for i, p in enumerate(pieces):
                if i:
                    time.sleep(req.get("gap_ms", 150) / 1000.0)
                self.write(p)
        except OSError as e:
            return {"ok": False, "error": str(e)}
        xf = req.get("transform")
        if xf:
            with self.cond:
                self.send_xf = XorCounter(xf["recv"])
                self.recv_xf = XorCounter(xf["send"])
        return {"ok": True}

    def op_recvmsg(self, req):
        deadline = time.time() + req.get("timeout", 5)
        with self.cond:
            while not self.msgs:
                left = deadline - time.time()
                if left <= 0:
                    return {"ok": False, "error": "no message"}
                self.cond.wait(left)
            m = self.msgs.pop(0)
        if m is None:
            return {"ok": True, "closed": True}
        return dict(ok=True, **m)

    def op_rawlog(self, req):
        with self.cond:
            return {"ok": True, "hex": bytes(self.raw).hex()}

    def op_answer(self, req):
        with self.cond:
            self.answers[int(req["id"])] = req["reply"]
        return {"ok": True}

    def op_close(self, req):
        with self.cond:
            if self.conn:
                try:
                    self.conn.shutdown(socket.SHUT_RDWR)
                except OSError:
                    pass
                self.conn.close()
                self.conn = None
        return {"ok": True}

    def stop(self):
        close_listener(self.listen)
        if self.conn:
            self.conn.close()


recv_exact = netpeer.read_exact


def recv_cstring(c):
    data = b""
    while not data.endswith(b"\0"):
        data += recv_exact(c, 1)
    return data


def relay(a, b):
    def pump(src, dst):
        try:
            while True:
                d = src.recv(65536)
                if not d:
                    break
                dst.sendall(d)
        except OSError:
            pass
        for s in (src, dst):
            try:
                s.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
    threading.Thread(target=pump, args=(a, b), daemon=True).start()
    threading.Thread(target=pump, args=(b, a), daemon=True).start()


class Proxy:
    """A scripted SOCKS proxy. Settings of the proxy request:
      version   4 (SOCKS4 and 4a) or 5
      code      the reply code to give (SOCKS4 default 90, SOCKS5 default 0)
      method    SOCKS5: the method to choose (default 0 unless user is set: 2)
      user, password   SOCKS5: the credentials to accept
      atyp      SOCKS5: address type of the reply's bound address (1, 3 or 4)
      short     send only this many bytes of the final reply, then close
      silent    send nothing after the request and keep the connection open
    """

    def __init__(self, cfg):
        self.cfg = cfg
        self.log = []
        self.listen = listener()
        self.port = self.listen.getsockname()[1]
        netpeer.start_accepting(self.listen, self.serve, nodelay=False)

    def finish(self, c, reply, dest):
        cfg = self.cfg
        if cfg.get("silent"):
            time.sleep(30)
            c.close()
            return
        if "short" in cfg:
            c.sendall(reply[:cfg["short"]])
            time.sleep(0.2)
            c.close()
            return
        c.sendall(reply)
        if dest is None:
            c.close()
            return
        relay(c, dest)

    def connect(self, host, port):
        try:
            return socket.create_connection((host, port), timeout=5)
        except OSError:
            return None

    def serve(self, c):
        cfg = self.cfg
        try:
            if cfg.get("version", 5) == 4:
                head = recv_exact(c, 8)
                user = recv_cstring(c)
                req = head + user
                port = struct.unpack(">H", head[2:4])[0]
                host = socket.inet_ntoa(head[4:8])
                if head[4:7] == b"\0\0\0" and head[7] != 0:
                    name = recv_cstring(c)
                    req += name
                    host = name[:-1].decode()
                self.log.append(req.hex())
                code = cfg.get("code", 90)
                dest = self.connect(host, port) if code == 90 else None
                if dest is None:
                    code = code if code != 90 else 91
                self.finish(c, bytes([0, code]) + head[2:8], dest)
                return
            greet = recv_exact(c, 2)
            greet += recv_exact(c, greet[1])
            self.log.append(greet.hex())
            method = cfg.get("method", 2 if "user" in cfg else 0)
            c.sendall(bytes([5, method]))
            if method == 0xFF:
                c.close()
                return
            if method == 2:
                sub = recv_exact(c, 2)
                user = recv_exact(c, sub[1])
                plen = recv_exact(c, 1)
                pw = recv_exact(c, plen[0])
                self.log.append((sub + user + plen + pw).hex())
                good = user.decode() == cfg.get("user", "") and pw.decode() == cfg.get("password", "")
                c.sendall(bytes([1, 0 if good else 1]))
                if not good:
                    c.close()
                    return
            head = recv_exact(c, 4)
            if head[3] == 1:
                addr = recv_exact(c, 4)
                host = socket.inet_ntoa(addr)
            elif head[3] == 3:
                n = recv_exact(c, 1)
                addr = n + recv_exact(c, n[0])
                host = addr[1:].decode()
            else:
                addr = recv_exact(c, 16)
                host = socket.inet_ntop(socket.AF_INET6, addr)
            portb = recv_exact(c, 2)
            self.log.append((head + addr + portb).hex())
            code = cfg.get("code", 0)
            dest = self.connect(host, struct.unpack(">H", portb)[0]) if code == 0 else None
            if dest is None and code == 0:
                code = 5
            atyp = cfg.get("atyp", 1)
            bound = {1: b"\x7f\0\0\x01", 3: b"\x0bproxy.local", 4: b"\0" * 15 + b"\x01"}[atyp]
            self.finish(c, bytes([5, code, 0, atyp]) + bound + b"\x30\x39", dest)
        except OSError:
            c.close()

    def stop(self):
        close_listener(self.listen)


def serve_control(c):
    game = GameSession()
    proxies = []
    holes = []
    f = c.makefile("rw", encoding="utf-8", newline="\n")
    try:
        f.write(json.dumps({"port": game.port}) + "\n")
        f.flush()
        for line in f:
            try:
                req = json.loads(line)
                op = req.get("op")
                if op == "proxy":
                    p = Proxy(req)
                    proxies.append(p)
                    res = {"ok": True, "port": p.port}
                elif op == "blackhole":
                    hole = socket.socket()
                    hole.bind((HOST, 0))
                    hole.listen(0)
                    fillers = []
                    for _ in range(4):
                        f2 = socket.socket()
                        f2.setblocking(False)
                        f2.connect_ex(hole.getsockname())
                        fillers.append(f2)
                    time.sleep(0.2)
                    holes.append((hole, fillers))
                    res = {"ok": True, "port": hole.getsockname()[1]}
                elif op == "proxylog":
                    res = {"ok": True, "log": [x for p in proxies for x in p.log]}
                else:
                    res = getattr(game, "op_" + op)(req)
            except Exception as e:  # a bad request answers, never kills the session
                res = {"ok": False, "error": repr(e)}
            f.write(json.dumps(res) + "\n")
            f.flush()
    except OSError:
        pass
    finally:
        game.stop()
        for p in proxies:
            p.stop()
        for hole, fillers in holes:
            for f2 in fillers:
                f2.close()
            hole.close()
        c.close()


def wait_listening(port, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        try:
            socket.create_connection((HOST, port), timeout=1).close()
            return True
        except OSError:
            time.sleep(0.05)
    return False


DANTE_CONF = """logoutput: {log}
internal: 127.0.0.1 port = {port}
external: 127.0.0.1
clientmethod: none
socksmethod: none
user.privileged: root
user.unprivileged: nobody
client pass {{ from: 127.0.0.0/8 to: 0.0.0.0/0 }}
socks pass {{ from: 127.0.0.0/8 to: 127.0.0.0/8 command: connect }}
"""


def run(d):
    ports = {}
    children = []
    ctl = listener()
    ports["control"] = ctl.getsockname()[1]

    microsocks = os.environ.get("TV_MICROSOCKS", "microsocks")
    danted = os.environ.get("TV_DANTED", "danted")
    ports["microsocks"] = free_port()
    children.append(subprocess.Popen([microsocks, "-i", HOST, "-p", str(ports["microsocks"])],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    ports["microsocks_auth"] = free_port()
    children.append(subprocess.Popen([microsocks, "-i", HOST, "-p", str(ports["microsocks_auth"]),
                                      "-u", "tvuser", "-P", "tv-secret-9"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    ports["dante"] = free_port()
    conf = os.path.join(d, "danted.conf")
    with open(conf, "w") as f:
        f.write(DANTE_CONF.format(port=ports["dante"], log=os.path.join(d, "danted.log")))
    children.append(subprocess.Popen([danted, "-f", conf, "-N", "1", "-p", os.path.join(d, "danted.pid")],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))

    def stop(*_):
        for ch in children:
            ch.terminate()
        for ch in children:
            try:
                ch.wait(5)
            except subprocess.TimeoutExpired:
                ch.kill()
        os._exit(0)

    signal.signal(signal.SIGTERM, stop)
    threading.Timer(LIFETIME, stop).start()
    for name in ("microsocks", "microsocks_auth", "dante"):
        if not wait_listening(ports[name]):
            ports[name] = 0
    netpeer.write_ini(os.path.join(d, "peers.ini"), "Peers",
                      dict(ports, proxy_user="tvuser", proxy_password="tv-secret-9"))
    while True:
        c, _ = ctl.accept()
        threading.Thread(target=serve_control, args=(c,), daemon=True).start()


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("start", "stop", "run"):
        print(__doc__)
        return 2
    d = os.path.abspath(sys.argv[2])
    os.makedirs(d, exist_ok=True)
    if sys.argv[1] == "run":
        run(d)
        return 0
    if sys.argv[1] == "stop":
        return netpeer.stop_background(d, "peers")
    return netpeer.start_background(__file__, ["run", d], d, "peers", "peers")


if __name__ == "__main__":
    sys.exit(main())
