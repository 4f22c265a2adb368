#!/usr/bin/env python3
"""Makes the game's sound effects and music loops as Ogg Vorbis files.

    python3 tools/sounds/make_sounds.py        # writes content/sounds/*.ogg, content/music/*.ogg

Needs oggenc (Debian's vorbis-tools) to encode; everything else is the Python
standard library. The output is deterministic for a given oggenc, and is
committed, so a build never runs this. Replace any file by a recorded one of
the same name to change a sound without touching code.
"""
import math
import os
import random
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(__file__))
from synth import (apply, bandpass, envelope, fade_edges, highpass, lowpass, midi, mix_into, noise,  # noqa: E402
                   normalise, silence, tone, write_wav)

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
SFX_RATE = 22050
MUSIC_RATE = 32000


def encode(samples, rate, out_path, quality=4):
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "s.wav")
        write_wav(wav, samples, rate)
        subprocess.run(["oggenc", "-Q", "-q", str(quality), "-o", out_path, wav], check=True)
    print("wrote", os.path.relpath(out_path, ROOT))


# ---- effects ---------------------------------------------------------------

def whistle():
    r = SFX_RATE
    n = int(0.75 * r)
    # A pea whistle: a bright tone trilled by the pea, two short blasts.
    body = tone(2900, 0.75, r, "soft_square", vibrato=0.012, vib_rate=38)
    over = tone(5800, 0.75, r, "sine", vibrato=0.012, vib_rate=38)
    air = bandpass(noise(0.75, r, 1), 2000, 6000, r)
    s = [0.6 * a + 0.15 * b + 0.25 * c for a, b, c in zip(body, over, air)]
    env = []
    for i in range(n):
        t = i / r
        if t < 0.18:
            env.append(min(1.0, t / 0.01))
        elif t < 0.24:
            env.append(max(0.0, 1.0 - (t - 0.18) / 0.02))
        elif t < 0.7:
            env.append(min(1.0, (t - 0.24) / 0.01) * (1.0 if t < 0.62 else max(0.0, 1 - (t - 0.62) / 0.08)))
        else:
            env.append(0.0)
    return fade_edges(normalise(apply(s, env), 0.8), r)


def ball_hit(weight, seed):
    """weight 0 soft (a set), 1 firm (a pass), 2 heavy (a spike or a serve)."""
    r = SFX_RATE
    length = [0.18, 0.24, 0.32][weight]
    start_f, end_f = [(260, 140), (200, 95), (170, 60)][weight]
    thump = tone(start_f, length, r, "sine", sweep_to=end_f)
    thump = apply(thump, envelope(len(thump), 0.002, [0.04, 0.06, 0.09][weight], r))
    slap = bandpass(noise(length, r, seed), 800, [3500, 4500, 6000][weight], r)
    slap = apply(slap, envelope(len(slap), 0.0005, [0.012, 0.015, 0.02][weight], r))
    s = [t + [0.5, 0.7, 0.9][weight] * c for t, c in zip(thump, slap)]
    return fade_edges(normalise(s, [0.55, 0.7, 0.9][weight]), r)


def crowd(seconds, seed, cheer=True):
    r = SFX_RATE
    rng = random.Random(seed)
    base = bandpass(noise(seconds, r, seed), 300, 2500 if cheer else 1200, r)
    n = len(base)
    out = [0.0] * n
    # Many voices: short formant-ish tones at random pitches and times.
    for v in range(60 if cheer else 40):
        f = rng.uniform(220, 520) if cheer else rng.uniform(120, 260)
        start = int(rng.uniform(0, 0.35) * n)
        dur = rng.uniform(0.5, 1.2) * seconds * 0.6
        glide = f * (rng.uniform(1.05, 1.25) if cheer else rng.uniform(0.7, 0.85))
        vv = tone(f, dur, r, "saw", vibrato=0.02, vib_rate=rng.uniform(4, 7), sweep_to=glide)
        vv = lowpass(vv, 1800 if cheer else 900, r)
        vv = apply(vv, envelope(len(vv), 0.08, dur * 0.5, r))
        mix_into(out, vv, start, 0.05)
    swell = [min(1.0, (i / r) / 0.25) * math.exp(-max(0.0, i / r - 0.6) / (seconds * 0.5)) for i in range(n)]
    s = [(0.7 * b + o) * e for b, o, e in zip(base, out, swell)]
    return fade_edges(normalise(s, 0.7 if cheer else 0.55), r, 0.05)


def squeak(seed):
    r = SFX_RATE
    rng = random.Random(seed)
    f0 = rng.uniform(1400, 1800)
    s = tone(f0, 0.14, r, "soft_square", vibrato=0.03, vib_rate=60, sweep_to=f0 * rng.uniform(1.4, 1.8))
    s = bandpass(s, 900, 5000, r)
    env = [math.sin(math.pi * i / len(s)) ** 0.7 for i in range(len(s))]
    return fade_edges(normalise(apply(s, env), 0.45), r)


def click(freq):
    r = SFX_RATE
    s = tone(freq, 0.05, r, "sine")
    s = [a + 0.3 * b for a, b in zip(s, highpass(noise(0.05, r, int(freq)), 3000, r))]
    return fade_edges(normalise(apply(s, envelope(len(s), 0.0005, 0.008, r)), 0.45), r)


def arpeggio(notes, step, seed, bell=True):
    r = SFX_RATE
    total = step * len(notes) + 0.6
    out = silence(total, r)
    for i, note in enumerate(notes):
        f = midi(note)
        a = tone(f, 0.6, r, "sine")
        b = tone(f * 2.01, 0.6, r, "sine") if bell else tone(f, 0.6, r, "triangle")
        s = [x + 0.35 * y for x, y in zip(a, b)]
        s = apply(s, envelope(len(s), 0.003, 0.18, r))
        mix_into(out, s, int(i * step * r), 0.5)
    return fade_edges(normalise(out, 0.6), r, 0.02)


def error_buzz():
    r = SFX_RATE
    s = tone(150, 0.34, r, "soft_square")
    s = lowpass(s, 1200, r)
    env = [(1.0 if (i / r) % 0.17 < 0.13 else 0.0) for i in range(len(s))]
    env = lowpass(env, 200, r)
    return fade_edges(normalise(apply(s, env), 0.5), r)


# ---- music -----------------------------------------------------------------

class Song:
    def __init__(self, bpm, bars, rate=MUSIC_RATE):
        self.rate = rate
        self.beat = 60.0 / bpm
        self.bars = bars
        self.buffer = silence(self.beat * 4 * bars, rate)

    def at(self, bar, beat):
        return int(((bar * 4) + beat) * self.beat * self.rate)

    def put(self, samples, bar, beat, gain):
        mix_into(self.buffer, samples, self.at(bar, beat), gain)


def keys_voice(note, seconds, rate):
    f = midi(note)
    s = [a + 0.5 * b + 0.2 * c for a, b, c in zip(tone(f, seconds, rate), tone(2 * f, seconds, rate),
                                                   tone(3 * f, seconds, rate))]
    return apply(s, envelope(len(s), 0.01, seconds * 0.45, rate))


def pad_voice(note, seconds, rate):
    f = midi(note)
    s = [a + b for a, b in zip(tone(f, seconds, rate, "triangle", vibrato=0.003, vib_rate=4.5),
                               tone(f * 1.004, seconds, rate, "triangle"))]
    s = lowpass(s, 1500, rate)
    n = len(s)
    env = [min(1.0, i / (0.3 * rate)) * min(1.0, (n - i) / (0.3 * rate)) for i in range(n)]
    return apply(s, env)


def bass_voice(note, seconds, rate):
    f = midi(note)
    s = lowpass(tone(f, seconds, rate, "triangle"), 600, rate)
    return apply(s, envelope(len(s), 0.005, seconds * 0.6, rate))


def pluck_voice(note, seconds, rate):
    f = midi(note)
    s = [a + 0.25 * b for a, b in zip(tone(f, seconds, rate, "triangle"), tone(2 * f, seconds, rate))]
    return apply(s, envelope(len(s), 0.002, 0.12, rate))


def kick(rate):
    s = tone(110, 0.25, rate, "sine", sweep_to=45)
    return apply(s, envelope(len(s), 0.001, 0.07, rate))


def snare(rate, seed):
    s = [0.6 * a + b for a, b in zip(tone(190, 0.2, rate), bandpass(noise(0.2, rate, seed), 1200, 7000, rate))]
    return apply(s, envelope(len(s), 0.001, 0.05, rate))


def hat(rate, seed):
    s = highpass(noise(0.05, rate, seed), 7000, rate)
    return apply(s, envelope(len(s), 0.0005, 0.012, rate))


CHORDS = {
    "C": [60, 64, 67], "Am": [57, 60, 64], "F": [53, 57, 60], "G": [55, 59, 62],
    "Dm": [50, 53, 57], "Em": [52, 55, 59], "Bb": [58, 62, 65],
}


def melody(song, progression, scale, seed, voice, gain, step_beats=1.0, octave=12, rest=0.3):
    rng = random.Random(seed)
    r = song.rate
    idx = 2
    beats = song.bars * 4
    t = 0.0
    while t < beats:
        bar = int(t // 4)
        chord = CHORDS[progression[bar % len(progression)]]
        if rng.random() > rest:
            # Lean toward chord tones on the beat.
            if t % 2 == 0:
                target = rng.choice(chord) + octave
                idx = min(range(len(scale)), key=lambda k: abs(scale[k] - target))
            else:
                idx = max(0, min(len(scale) - 1, idx + rng.choice([-1, -1, 1, 1, 2, -2])))
            length = step_beats * rng.choice([1, 1, 2])
            song.put(voice(scale[idx], length * song.beat * 0.95, r), 0, t, gain)
            t += length
        else:
            t += step_beats


def menu_music():
    song = Song(bpm=96, bars=16)
    r = song.rate
    prog = ["C", "Am", "F", "G"] * 4
    for bar, name in enumerate(prog):
        for note in CHORDS[name]:
            song.put(pad_voice(note, song.beat * 4, r), bar, 0, 0.09)
        for beat in (0, 1.5, 2, 3):
            for note in CHORDS[name]:
                song.put(keys_voice(note + 12, song.beat * 0.9, r), bar, beat, 0.05)
        root = CHORDS[name][0] - 12
        for beat in (0, 2, 2.5):
            song.put(bass_voice(root, song.beat * 1.2, r), bar, beat, 0.22)
        for beat in range(4):
            song.put(kick(r), bar, beat, 0.25 if beat % 2 == 0 else 0.0)
            song.put(hat(r, bar * 4 + beat), bar, beat + 0.5, 0.05)
    scale = [60, 62, 64, 67, 69, 72, 74, 76, 79, 81]
    melody(song, prog, scale, 7, keys_voice, 0.08, step_beats=1.0)
    return normalise(song.buffer, 0.6)


def match_music():
    song = Song(bpm=124, bars=16)
    r = song.rate
    prog = ["Am", "F", "C", "G"] * 4
    k, hats = kick(r), [hat(r, i) for i in range(8)]
    for bar, name in enumerate(prog):
        root = CHORDS[name][0] - 12
        for eighth in range(8):
            song.put(bass_voice(root if eighth % 4 != 3 else root + 7, song.beat * 0.45, r), bar, eighth * 0.5, 0.22)
            song.put(hats[eighth], bar, eighth * 0.5 + 0.25, 0.06)
        for beat in range(4):
            song.put(k, bar, beat, 0.35)
        for beat in (1, 3):
            song.put(snare(r, bar * 2 + beat), bar, beat, 0.18)
        for beat in (0.5, 2.5):
            for note in CHORDS[name]:
                song.put(pluck_voice(note + 12, song.beat * 0.5, r), bar, beat, 0.06)
        for note in CHORDS[name]:
            song.put(pad_voice(note, song.beat * 4, r), bar, 0, 0.05)
    scale = [57, 60, 62, 64, 67, 69, 72, 74, 76]
    melody(song, prog, scale, 11, pluck_voice, 0.09, step_beats=0.5, rest=0.45)
    return normalise(song.buffer, 0.6)


def reward_music():
    song = Song(bpm=132, bars=16)
    r = song.rate
    prog = ["F", "C", "Dm", "Bb"] * 4
    for bar, name in enumerate(prog):
        root = CHORDS[name][0] - 12
        for beat in (0, 1, 2, 3):
            song.put(bass_voice(root if beat % 2 == 0 else root + 12, song.beat * 0.5, r), bar, beat, 0.18)
            song.put(kick(r), bar, beat, 0.22 if beat % 2 == 0 else 0.0)
            song.put(hat(r, bar * 4 + beat), bar, beat + 0.5, 0.06)
        for i, note in enumerate(CHORDS[name] + [CHORDS[name][1] + 12]):
            song.put(pluck_voice(note + 12, song.beat * 0.5, r), bar, i * 0.5, 0.07)
            song.put(pluck_voice(note + 12, song.beat * 0.5, r), bar, 2 + i * 0.5, 0.05)
    scale = [65, 67, 69, 72, 74, 77, 79, 81]
    melody(song, prog, scale, 3, keys_voice, 0.07, step_beats=0.5, rest=0.4)
    return normalise(song.buffer, 0.6)


def main():
    sfx = os.path.join(ROOT, "content", "sounds")
    music = os.path.join(ROOT, "content", "music")
    encode(whistle(), SFX_RATE, os.path.join(sfx, "whistle.ogg"))
    for w, name in enumerate(["hit_soft", "hit_firm", "hit_heavy"]):
        encode(ball_hit(w, 10 + w), SFX_RATE, os.path.join(sfx, name + ".ogg"))
    encode(crowd(2.4, 21), SFX_RATE, os.path.join(sfx, "cheer_1.ogg"))
    encode(crowd(2.8, 22), SFX_RATE, os.path.join(sfx, "cheer_2.ogg"))
    encode(crowd(1.8, 23, cheer=False), SFX_RATE, os.path.join(sfx, "groan.ogg"))
    encode(squeak(31), SFX_RATE, os.path.join(sfx, "squeak_1.ogg"))
    encode(squeak(32), SFX_RATE, os.path.join(sfx, "squeak_2.ogg"))
    encode(click(1400), SFX_RATE, os.path.join(sfx, "click.ogg"))
    encode(click(900), SFX_RATE, os.path.join(sfx, "click_back.ogg"))
    encode(arpeggio([72, 76, 79, 84], 0.07, 41), SFX_RATE, os.path.join(sfx, "reward_coin.ogg"))
    encode(arpeggio([67, 72, 76, 79, 84, 88], 0.09, 42), SFX_RATE, os.path.join(sfx, "reward_win.ogg"))
    encode(arpeggio([60, 64, 67, 72, 76, 79, 84, 88], 0.11, 43, bell=False), SFX_RATE,
           os.path.join(sfx, "reward_fanfare.ogg"))
    encode(error_buzz(), SFX_RATE, os.path.join(sfx, "error.ogg"))
    encode(menu_music(), MUSIC_RATE, os.path.join(music, "menu.ogg"), quality=3)
    encode(match_music(), MUSIC_RATE, os.path.join(music, "match.ogg"), quality=3)
    encode(reward_music(), MUSIC_RATE, os.path.join(music, "reward.ogg"), quality=3)


if __name__ == "__main__":
    main()
