"""What the Python peers of the game client share: the game connection's framing (a header of
u32 id, u32 body length and, when bit 31 of the id is set, a u32 extra word; then the body),
loopback listeners, and the start and stop of a peer that runs in the background and writes
its ports to an INI file in its folder.
"""
import os
import signal
import socket
import struct
import subprocess
import sys
import threading
import time

HOST = "127.0.0.1"


def frame(mid, body=b"", extra=0):
    head = struct.pack("<II", mid & 0xFFFFFFFF, len(body))
    if mid & 0x80000000:
        head += struct.pack("<I", extra & 0xFFFFFFFF)
    return head + body


def split_message(buf):
    """The first whole message at the start of buf as ((id, extra, body), its size), or None
    while it is not all there."""
    if len(buf) < 8:
        return None
    mid, length = struct.unpack_from("<II", buf)
    hs = 12 if mid & 0x80000000 else 8
    if len(buf) < hs + length:
        return None
    extra = struct.unpack_from("<I", buf, 8)[0] if hs == 12 else 0
    return (mid, extra, bytes(buf[hs:hs + length])), hs + length


def read_exact(sock, n):
    data = b""
    while len(data) < n:
        part = sock.recv(n - len(data))
        if not part:
            raise OSError("closed")
        data += part
    return data


def read_message(sock, max_body):
    """(id, extra, body) of the next message; a body longer than max_body raises OSError."""
    mid, length = struct.unpack("<II", read_exact(sock, 8))
    extra = struct.unpack("<I", read_exact(sock, 4))[0] if mid & 0x80000000 else 0
    if length > max_body:
        raise OSError("body too long")
    return mid, extra, read_exact(sock, length)


def listener(port=0, backlog=8):
    s = socket.socket()
    s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    s.bind((HOST, port))
    s.listen(backlog)
    return s


def close_listener(s):
    # A thread blocked in accept keeps a merely closed socket listening; shutdown ends it.
    try:
        s.shutdown(socket.SHUT_RDWR)
    except OSError:
        pass
    s.close()


def start_accepting(listen, serve, activity=None, nodelay=True):
    """Accepts connections on `listen` until it closes, in a thread of its own; each connection
    is served by serve(sock) in another. `activity` is called at each accept."""
    def loop():
        while True:
            try:
                sock, _ = listen.accept()
            except OSError:
                return
            if activity:
                activity()
            if nodelay:
                sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
            threading.Thread(target=serve, args=(sock,), daemon=True).start()
    threading.Thread(target=loop, daemon=True).start()


def write_ini(path, section, values):
    """Writes the file whole under another name first, so that a reader never sees half."""
    tmp = path + ".tmp"
    with open(tmp, "w") as f:
        f.write("[%s]\n" % section)
        for k, v in values.items():
            f.write("%s=%s\n" % (k, v))
    os.rename(tmp, path)


def start_background(script, args, d, name, what):
    """Runs `script args` in a session of its own, its output in DIR/NAME.log, its pid in
    DIR/NAME.pid, and waits until it has written DIR/NAME.ini. 0, or 1 (saying that `what`
    did not start) when it did not."""
    pidfile, ini = os.path.join(d, name + ".pid"), os.path.join(d, name + ".ini")
    if os.path.exists(ini):
        os.remove(ini)
    log = open(os.path.join(d, name + ".log"), "w")
    child = subprocess.Popen([sys.executable, os.path.abspath(script)] + list(args),
                             stdin=subprocess.DEVNULL, stdout=log, stderr=log, start_new_session=True)
    with open(pidfile, "w") as f:
        f.write(str(child.pid))
    for _ in range(200):
        if os.path.exists(ini):
            return 0
        if child.poll() is not None:
            break
        time.sleep(0.05)
    print(what, "did not start; see", os.path.join(d, name + ".log"))
    return 1


def stop_background(d, name):
    """Ends the peer start_background started in DIR and removes its pid and INI files."""
    pidfile, ini = os.path.join(d, name + ".pid"), os.path.join(d, name + ".ini")
    try:
        pid = int(open(pidfile).read())
        os.kill(pid, signal.SIGTERM)
        for _ in range(100):
            os.kill(pid, 0)
            time.sleep(0.05)
    except (OSError, ValueError):
        pass
    for p in (pidfile, ini):
        if os.path.exists(p):
            os.remove(p)
    return 0
