#!/usr/bin/env bash
# Remakes the fuzz corpus's seeds from real data: a progress record and a
# settings file the game writes, the content records, the touch scripts.
#   fuzz/seed-corpus.sh [BUILD_DIR]      (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
corpus=fuzz/corpus
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$corpus"/{progress,settings,content,script}

# A run through the start-up to the menu stores both records.
"$build/quenza" --headless --seconds 8 --data-dir "$data" >/dev/null
python3 - "$data" "$corpus" <<'PY'
import base64, sqlite3, subprocess, sys
data, corpus = sys.argv[1], sys.argv[2]
db = sqlite3.connect(f"{data}/prefs.sqlite3")
names = [r[0] for r in db.execute("select name from sqlite_master where type='table'")]
text = None
for table in names:
    cols = [r[1] for r in db.execute(f"pragma table_info({table})")]
    for row in db.execute(f"select * from {table}"):
        row = dict(zip(cols, row))
        if "save" in row.values():
            text = next(v for v in row.values() if v != "save" and isinstance(v, (str, bytes)))
if text is None:
    sys.exit("no progress record in the store")
if isinstance(text, bytes):
    text = text.decode()
cipher = base64.b64decode(text)
key = b"7ad2c91e30b84f65d0e1a9c47b3f28e5d6a10c9b"[:16].hex()
xml = subprocess.run(["openssl", "enc", "-d", "-aes-128-ecb", "-K", key], input=cipher,
                     capture_output=True, check=True).stdout
open(f"{corpus}/progress/stored-text", "wb").write(b"\x00" + text.encode())
open(f"{corpus}/progress/cipher", "wb").write(b"\x01" + cipher)
open(f"{corpus}/progress/xml", "wb").write(b"\x02" + xml)
open(f"{corpus}/progress/empty-base64", "wb").write(b"\x00")
PY
cp "$data/SaveData/GameData/Gamedata_1.quenza" "$corpus/settings/stored"
printf '{"TotalGamePoints":5,"TotalGameSets":3}' >"$corpus/settings/bare-json"
cp content/GameData/GameData_1.json "$corpus/settings/content-json"
for kind in 0:TeamData/Team_0 0:TeamData/Team_12 1:PlayerData/Player_0 1:PlayerData/Player_40 \
  2:ItemData/Item_0 2:ItemData/Item_30 3:GameData/GameData_1; do
  tag=${kind%%:*} file=${kind#*:}
  { printf "\\x0$tag"; cat "content/$file.json"; } >"$corpus/content/$(basename "$file")"
done
cp tests/e2e/*.script "$corpus/script/"
cat >"$corpus/script/every-verb" <<'S'
0.1 tap 360 640
0.2 hold @0,0,-45 0.3
0.3 drag 100 100 600 1200 0.5
0.4 pinch 360 640 40 200 0.4
0.5 finger 3 down 10 10
0.6 finger 3 move 20 20
0.7 finger 3 up 20 20
S
ls -R "$corpus" | head -40
