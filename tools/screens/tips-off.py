#!/usr/bin/env python3
# Turns the in-match tips off in a settings file the game wrote, so that a
# replayed match is not held by a tip: the file is a binary record stream
# around one JSON string whose length is a 7-bit varint.
import re
import sys

path = sys.argv[1]
data = open(path, "rb").read()
start = data.index(b"{")
# The varint before the JSON: bytes with the high bit set, then one without.
i = start - 1
while i > 0 and data[i - 1] & 0x80:
    i -= 1
text = data[start:data.index(b"\x0b", start) if data.endswith(b"\x0b") else len(data)]
end = start + len(text)
json = re.sub(rb'"tutorial_On":true', b'"tutorial_On":false', text)
n, varint = len(json), b""
while True:
    byte = n & 0x7F
    n >>= 7
    varint += bytes([byte | (0x80 if n else 0)])
    if not n:
        break
open(path, "wb").write(data[:i] + varint + json + data[end:])
