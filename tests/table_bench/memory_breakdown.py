#!/usr/bin/python3
"""Where a running client's resident memory goes, read from outside: the Wine process's
/proc/PID/smaps (every mapping with its resident size), the client's module list (base, size,
path; the loader copies most sections of a module into anonymous memory, so modules are told
by their address ranges) and the client's own dump of its surfaces and sounds.

usage: memory_breakdown.py PID MODULES DUMP PROGRAM_FOLDER
"""
import re
import sys

FONT = re.compile(r"\.(ttf|ttc|otf|fon|pcf(\.gz)?)$|fontconfig", re.I)


def mappings(pid):
    """(start, end, name, resident bytes) for every mapping."""
    out, cur = [], None
    with open("/proc/%s/smaps" % pid) as f:
        for line in f:
            m = re.match(r"^([0-9a-f]+)-([0-9a-f]+) \S+ \S+ \S+ \S+\s*(.*)$", line)
            if m:
                cur = [int(m.group(1), 16), int(m.group(2), 16), m.group(3).strip(), 0]
                out.append(cur)
            elif line.startswith("Rss:") and cur:
                cur[3] = int(line.split()[1]) * 1024
    return out


def modules(path):
    """(base, end, Windows path) of every module of the client."""
    out = []
    with open(path, encoding="latin-1") as f:
        for line in f:
            parts = line.rstrip("\r\n").split(" ", 2)
            if len(parts) == 3:
                base, size = int(parts[0], 16), int(parts[1], 16)
                out.append((base, base + size, parts[2]))
    return out


def dump(path):
    """The client's dump: name -> (count, bytes)."""
    out = {}
    try:
        with open(path) as f:
            for line in f:
                name, count, size = line.split()
                out[name] = (int(count), int(size))
    except (OSError, ValueError):
        pass
    return out


def main():
    pid, module_list, dump_file, folder = sys.argv[1:5]
    maps, mods, own = mappings(pid), modules(module_list), dump(dump_file)
    ours = {}        # the program's own modules by file name
    parts = {"Wine's Windows modules": 0, "Wine's and the system's Unix libraries": 0,
             "fonts (font files, font caches)": 0, "other files (code pages, theme, X shared memory)": 0,
             "anonymous memory (heaps, stacks, pixels)": 0}
    folder = folder.lower()
    for start, end, name, rss in maps:
        if not rss:
            continue
        mod = next((m for m in mods if m[0] <= start < m[1]), None)
        if mod:
            win = mod[2]
            unix = win.lower().replace("\\", "/")
            if unix.startswith("z:"):
                unix = unix[2:]
            if unix.startswith(folder):
                key = win.split("\\")[-1]
                ours[key] = ours.get(key, 0) + rss
            else:
                parts["Wine's Windows modules"] += rss
        elif FONT.search(name):
            parts["fonts (font files, font caches)"] += rss
        elif ".so" in name:
            parts["Wine's and the system's Unix libraries"] += rss
        elif name and name != "[heap]" and not name.startswith("[stack"):
            parts["other files (code pages, theme, X shared memory)"] += rss
        else:
            parts["anonymous memory (heaps, stacks, pixels)"] += rss
    total = sum(r[3] for r in maps)
    mib = lambda n: n / 1048576.0
    print("where the resident memory goes (%.1f MiB):" % mib(total))
    print("  %6.1f MiB  the program's own modules" % mib(sum(ours.values())))
    for name, rss in sorted(ours.items(), key=lambda kv: -kv[1]):
        print("  %12.1f  %s" % (mib(rss), name))
    for name, rss in parts.items():
        print("  %6.1f MiB  %s" % (mib(rss), name))
        if name.startswith("anonymous"):
            for what, label in (("surfaces", "the 16-bit surfaces (skin pictures, buffers, portraits)"),
                                ("sounds", "the loaded sounds' buffers")):
                if what in own:
                    count, size = own[what]
                    print("  %12.1f  of it %s (%d)" % (mib(size), label, count))


if __name__ == "__main__":
    main()
