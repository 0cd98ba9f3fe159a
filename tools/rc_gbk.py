#!/usr/bin/env python3
"""Converts a UTF-8 resource script to code page 936 (GBK) with iconv for windres -c 936.

A GBK character whose second byte is a backslash would start an escape inside an RC string,
so such characters are refused with the line they stand on.
usage: rc_gbk.py source.rc converted.rc
"""
import os
import subprocess
import sys


def main():
    src, dst = sys.argv[1], sys.argv[2]
    os.makedirs(os.path.dirname(os.path.abspath(dst)), exist_ok=True)
    data = subprocess.run(["iconv", "-f", "UTF-8", "-t", "GBK", src],
                          check=True, stdout=subprocess.PIPE).stdout
    i, line = 0, 1
    while i < len(data):
        b = data[i]
        if b == 0x0A:
            line += 1
        if 0x81 <= b <= 0xFE and i + 1 < len(data):
            if data[i + 1] == 0x5C:
                ch = data[i:i + 2].decode("gbk")
                sys.exit(f"{src}:{line}: '{ch}' ends in a backslash byte in GBK; use another word")
            i += 2
            continue
        i += 1
    tmp = dst + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, dst)


if __name__ == "__main__":
    main()
