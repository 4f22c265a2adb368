"""Reads the game's two stored records the way the game does, from outside:
the settings file (one string in a binary record stream, the settings JSON)
and the progress (key `save` of prefs.sqlite3: Base64 of AES-128-ECB with
PKCS#7 over the XML). Used by the kill test to judge what a kill left."""
import base64
import json
import os
import shutil
import sqlite3
import subprocess
import tempfile
import xml.etree.ElementTree as ET

DEFAULT_KEY = "7ad2c91e30b84f65d0e1a9c47b3f28e5d6a10c9b"
SETTINGS_FILE = "SaveData/GameData/Gamedata_1.quenza"


def digest(data: bytes) -> str:
    """64-bit FNV-1a, as the game logs each save it writes."""
    h = 14695981039346656037
    for b in data:
        h ^= b
        h = (h * 1099511628211) & 0xFFFFFFFFFFFFFFFF
    return f"{h:016x}"


class Unreadable(Exception):
    pass


def unwrap_settings(data: bytes) -> str:
    header = bytes([0]) + (1).to_bytes(4, "little") + (-1).to_bytes(4, "little", signed=True) + \
        (1).to_bytes(4, "little") + (0).to_bytes(4, "little") + bytes([6]) + (1).to_bytes(4, "little")
    if not data.startswith(header):
        raise Unreadable("settings file: wrong header")
    pos, length = len(header), 0
    for i in range(5):
        if pos >= len(data):
            raise Unreadable("settings file: ends in its length")
        b = data[pos]
        pos += 1
        length |= (b & 0x7F) << (7 * i)
        if not b & 0x80:
            break
    else:
        raise Unreadable("settings file: length too long")
    text = data[pos:pos + length]
    if len(text) != length or data[pos + length:] != bytes([11]):
        raise Unreadable("settings file: cut short or trailing bytes")
    return text.decode("utf-8")


def read_settings(folder):
    """(bytes, record) of the settings file; Unreadable when it does not load."""
    path = os.path.join(folder, SETTINGS_FILE)
    if not os.path.exists(path):
        return None, None
    data = open(path, "rb").read()
    try:
        record = json.loads(unwrap_settings(data))
    except (ValueError, UnicodeDecodeError) as e:
        raise Unreadable(f"settings JSON: {e}")
    if not isinstance(record, dict) or "TotalGamePoints" not in record:
        raise Unreadable("settings JSON is not a settings record")
    return data, record


def progress_keys(folder):
    path = os.path.join(folder, "prefs.sqlite3")
    if not os.path.exists(path):
        return {}
    # Read from a copy: a store left by a kill may need its journal rolled
    # back or its log replayed, which is for the game's next start to do.
    with tempfile.TemporaryDirectory() as copy:
        for suffix in ("", "-wal", "-shm", "-journal"):
            if os.path.exists(path + suffix):
                shutil.copy2(path + suffix, os.path.join(copy, "prefs.sqlite3" + suffix))
        db = sqlite3.connect(os.path.join(copy, "prefs.sqlite3"))
        try:
            return dict(db.execute("select key, value from prefs"))
        finally:
            db.close()


def read_progress(folder):
    """(stored text, XML root) of the progress; Unreadable when it does not load."""
    try:
        keys = progress_keys(folder)
    except sqlite3.Error as e:
        raise Unreadable(f"preference store: {e}")
    text = keys.get("save")
    if text is None:
        return None, None
    key = os.environ.get("QUENZA_SAVE_KEY") or DEFAULT_KEY
    try:
        cipher = base64.b64decode(text, validate=True)
    except ValueError as e:
        raise Unreadable(f"progress Base64: {e}")
    run = subprocess.run(["openssl", "enc", "-d", "-aes-128-ecb", "-K", key.encode()[:16].hex()],
                         input=cipher, capture_output=True)
    if run.returncode != 0:
        raise Unreadable("progress cipher: bad padding or key")
    try:
        root = ET.fromstring(run.stdout)
    except ET.ParseError as e:
        raise Unreadable(f"progress XML: {e}")
    if root.tag != "SaveState" or root.find("MyTeam") is None:
        raise Unreadable("progress XML is not a progress record")
    return text, root
