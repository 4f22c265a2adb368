"""Small synthesis kit for the game's sounds: tones, noise, envelopes, filters.

Pure Python (the standard library only), mono float samples in -1..1.
"""
import math
import random
import struct
import wave


def silence(seconds, rate):
    return [0.0] * int(seconds * rate)


def mix_into(dest, src, start=0, gain=1.0):
    """Adds src into dest from sample `start`, wrapping around (for loops)."""
    n = len(dest)
    for i, s in enumerate(src):
        dest[(start + i) % n] += s * gain


def envelope(n, attack, release, rate, hold=None):
    """Linear attack, optional hold, exponential-ish release."""
    a = max(1, int(attack * rate))
    out = []
    for i in range(n):
        if i < a:
            out.append(i / a)
        else:
            t = (i - a) / rate
            out.append(math.exp(-t / max(release, 1e-4)))
    return out


def tone(freq, seconds, rate, shape="sine", vibrato=0.0, vib_rate=5.0, sweep_to=None):
    n = int(seconds * rate)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / rate
        f = freq
        if sweep_to is not None:
            f = freq * (sweep_to / freq) ** (i / max(1, n - 1))
        if vibrato:
            f *= 1.0 + vibrato * math.sin(2 * math.pi * vib_rate * t)
        phase += 2 * math.pi * f / rate
        if shape == "sine":
            out.append(math.sin(phase))
        elif shape == "triangle":
            x = (phase / (2 * math.pi)) % 1.0
            out.append(4 * abs(x - 0.5) - 1)
        elif shape == "soft_square":
            out.append(math.tanh(3 * math.sin(phase)))
        elif shape == "saw":
            x = (phase / (2 * math.pi)) % 1.0
            out.append(2 * x - 1)
    return out


def noise(seconds, rate, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1, 1) for _ in range(int(seconds * rate))]


def lowpass(samples, cutoff, rate):
    rc = 1.0 / (2 * math.pi * cutoff)
    a = (1.0 / rate) / (rc + 1.0 / rate)
    out, y = [], 0.0
    for s in samples:
        y += a * (s - y)
        out.append(y)
    return out


def highpass(samples, cutoff, rate):
    low = lowpass(samples, cutoff, rate)
    return [s - l for s, l in zip(samples, low)]


def bandpass(samples, low, high, rate):
    return lowpass(highpass(samples, low, rate), high, rate)


def apply(samples, env):
    return [s * e for s, e in zip(samples, env)]


def normalise(samples, peak=0.9):
    m = max(1e-9, max(abs(s) for s in samples))
    return [s * peak / m for s in samples]


def fade_edges(samples, rate, seconds=0.005):
    n = min(len(samples) // 2, int(seconds * rate))
    out = list(samples)
    for i in range(n):
        out[i] *= i / n
        out[-1 - i] *= i / n
    return out


def write_wav(path, samples, rate):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples))


def midi(note):
    return 440.0 * 2 ** ((note - 69) / 12.0)
