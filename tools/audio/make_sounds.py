#!/usr/bin/env python3
"""Synthesises every sound of the game into content/sounds (16-bit mono WAV).

Standard library only, one fixed seed: running it again writes the same bytes.

    python3 tools/audio/make_sounds.py            # writes content/sounds
    python3 tools/audio/make_sounds.py --out DIR  # writes elsewhere (to compare)

Effects are short, enveloped (no clicks at either end) and normalised to a loudness target by
their loudest 100 ms; the two music loops are rendered onto a ring of exactly their length, so a
note still sounding at the end continues at the start and the loop has no seam.
"""

import argparse
import math
import os
import random
import struct
import wave

RATE = 22050
TAU = 2.0 * math.pi
SEED = 24


# ---- small tools -------------------------------------------------------------------------------

def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def note_hz(name):
    """'A4' -> 440, 'C#5', 'Eb3'."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]]
    rest = name[1:]
    if rest[0] == "#":
        semis += 1
        rest = rest[1:]
    elif rest[0] == "b":
        semis -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2.0 ** ((semis + (octave - 4) * 12) / 12.0)


def env_adsr(n, attack, decay, sustain, release):
    """Per-sample envelope of n samples; attack/decay/release in seconds, sustain level 0..1."""
    a = max(1, int(attack * RATE))
    d = max(1, int(decay * RATE))
    r = max(1, int(release * RATE))
    out = [0.0] * n
    for i in range(n):
        if i < a:
            v = 0.5 - 0.5 * math.cos(math.pi * i / a)  # raised cosine: no corner, no click
        elif i < a + d:
            t = (i - a) / d
            v = 1.0 + (sustain - 1.0) * t
        else:
            v = sustain
        left = n - i
        if left < r:
            v *= 0.5 - 0.5 * math.cos(math.pi * left / r)
        out[i] = v
    return out


def env_perc(n, attack, tau):
    """Fast rise, exponential fall with time constant tau, faded to zero over the last 10 ms."""
    a = max(1, int(attack * RATE))
    tail = min(n, int(0.01 * RATE))
    out = [0.0] * n
    for i in range(n):
        v = (0.5 - 0.5 * math.cos(math.pi * i / a)) if i < a else math.exp(-(i - a) / (tau * RATE))
        left = n - i
        if left < tail:
            v *= left / tail
        out[i] = v
    return out


def lowpass(xs, cutoff):
    """One-pole low-pass; cutoff in Hz, or a per-sample list of cutoffs."""
    out = [0.0] * len(xs)
    y = 0.0
    varying = isinstance(cutoff, list)
    k = 1.0 - math.exp(-TAU * (cutoff if not varying else 1000.0) / RATE)
    for i, x in enumerate(xs):
        if varying:
            k = 1.0 - math.exp(-TAU * cutoff[i] / RATE)
        y += k * (x - y)
        out[i] = y
    return out


def lowpass_loop(xs, cutoff):
    """Low-pass of a loop: the filter starts as it stood at the loop's end, so the seam stays smooth."""
    warm = lowpass(xs[-RATE:], cutoff)
    out = [0.0] * len(xs)
    y = warm[-1]
    k = 1.0 - math.exp(-TAU * cutoff / RATE)
    for i, x in enumerate(xs):
        y += k * (x - y)
        out[i] = y
    return out


def highpass(xs, cutoff):
    low = lowpass(xs, cutoff)
    return [x - l for x, l in zip(xs, low)]


def noise(n, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def sine_sweep(n, f0, f1, curve=1.0):
    """A sine gliding from f0 to f1 (Hz) over n samples; curve > 1 glides late."""
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = (i / max(1, n - 1)) ** curve
        phase += TAU * (f0 + (f1 - f0) * t) / RATE
        out[i] = math.sin(phase)
    return out


def fm_tone(n, freq, ratio, index, index_tau=None, vibrato=0.0):
    """Two-operator FM; the modulation index decays with index_tau (a bright start mellowing)."""
    out = [0.0] * n
    pc = pm = 0.0
    for i in range(n):
        t = i / RATE
        idx = index * (math.exp(-t / index_tau) if index_tau else 1.0)
        f = freq * (1.0 + vibrato * math.sin(TAU * 5.5 * t))
        pc += TAU * f / RATE
        pm += TAU * f * ratio / RATE
        out[i] = math.sin(pc + idx * math.sin(pm))
    return out


def additive(n, freq, partials):
    """partials: (ratio, amplitude, decay tau or None)."""
    out = [0.0] * n
    for ratio, amp, tau in partials:
        w = TAU * freq * ratio / RATE
        if freq * ratio >= RATE / 2:
            continue
        for i in range(n):
            v = amp * math.sin(w * i)
            if tau:
                v *= math.exp(-i / (tau * RATE))
            out[i] += v
    return out


def mul(a, b):
    return [x * y for x, y in zip(a, b)]


def mix_into(dst, src, at=0, gain=1.0, wrap=False):
    n = len(dst)
    for i, v in enumerate(src):
        j = at + i
        if wrap:
            j %= n
        elif j >= n:
            break
        dst[j] += v * gain


def rms(xs):
    return math.sqrt(sum(x * x for x in xs) / max(1, len(xs)))


def loudest_window_rms(xs, seconds=0.1):
    """The loudest 100 ms (hop 10 ms); the whole sound when it is shorter."""
    w = int(seconds * RATE)
    if len(xs) <= w:
        return rms(xs)
    sq = [x * x for x in xs]
    best = 0.0
    acc = sum(sq[:w])
    hop = int(0.01 * RATE)
    for start in range(0, len(xs) - w + 1):
        if start:
            acc += sq[start + w - 1] - sq[start - 1]
        if start % hop == 0:
            best = max(best, acc)
    return math.sqrt(max(best, 0.0) / w)


def db(x):
    return 20.0 * math.log10(max(x, 1e-9))


def normalise(xs, target_db, peak=0.89, measure=loudest_window_rms):
    """Scales to the target loudness, never past the peak ceiling."""
    level = measure(xs)
    gain = 10 ** (target_db / 20.0) / max(level, 1e-9)
    top = max(abs(x) for x in xs)
    gain = min(gain, peak / max(top, 1e-9))
    return [x * gain for x in xs]


def write_wav(path, xs):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    frames = bytearray()
    for x in xs:
        v = int(round(max(-1.0, min(1.0, x)) * 32767))
        frames += struct.pack("<h", v)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


# ---- effects -------------------------------------------------------------------------------------
# Targets are the loudness of the loudest 100 ms in dBFS; the game's volumes and the loudness test
# take it from there.

def sfx_hit(rng):
    n = int(0.16 * RATE)
    body = lowpass(noise(n, rng), 2200)
    thump = sine_sweep(n, 150, 55, 0.5)
    s = [0.8 * b + 0.7 * t for b, t in zip(body, thump)]
    return normalise(mul(s, env_perc(n, 0.002, 0.035)), -14)


def sfx_crit(rng):
    n = int(0.32 * RATE)
    crack = highpass(lowpass(noise(n, rng), 6000), 900)
    crack = mul(crack, env_perc(n, 0.001, 0.025))
    ping = mul(fm_tone(n, 1046.5, 1.41, 2.2, 0.06), env_perc(n, 0.002, 0.09))
    thump = mul(sine_sweep(n, 180, 50, 0.5), env_perc(n, 0.002, 0.05))
    s = [0.9 * c + 0.35 * p + 0.8 * t for c, p, t in zip(crack, ping, thump)]
    return normalise(s, -12)


def sfx_hurt(rng):
    n = int(0.2 * RATE)
    body = lowpass(noise(n, rng), 700)
    thud = sine_sweep(n, 110, 45, 0.6)
    s = [1.2 * b + 0.8 * t for b, t in zip(body, thud)]
    return normalise(mul(s, env_perc(n, 0.003, 0.05)), -15)


def sfx_skill_blade(rng):
    # A swish: noise through a band that sweeps up then down.
    n = int(0.28 * RATE)
    cut = [600 + 5200 * math.sin(math.pi * i / n) ** 1.5 for i in range(n)]
    swish = highpass(lowpass(noise(n, rng), cut), 400)
    ring = mul(fm_tone(n, 1760, 2.0, 0.6, 0.05), env_perc(n, 0.004, 0.05))
    s = [a + 0.15 * b for a, b in zip(swish, ring)]
    return normalise(mul(s, env_adsr(n, 0.04, 0.1, 0.6, 0.12)), -15)


def sfx_skill_arcane(rng):
    out = silence(0.62)
    for k, name in enumerate(["E5", "G#5", "B5", "E6"]):
        n = int(0.34 * RATE)
        tone = fm_tone(n, note_hz(name), 3.0, 1.6, 0.12, vibrato=0.004)
        mix_into(out, mul(tone, env_perc(n, 0.005, 0.1)), int(k * 0.07 * RATE), 0.5)
    return normalise(out, -16)


def sfx_skill_fire(rng):
    n = int(0.55 * RATE)
    cut = [300 + 2600 * (i / n) ** 0.5 * (1 - i / n) + 200 for i in range(n)]
    roar = lowpass(noise(n, rng), cut)
    crackle = [0.0] * n
    for _ in range(26):
        at = rng.randrange(int(0.05 * RATE), n - 200)
        pop = highpass(noise(120, rng), 2500)
        mix_into(crackle, mul(pop, env_perc(120, 0.0005, 0.002)), at, rng.uniform(0.3, 0.8))
    low = mul(sine_sweep(n, 90, 60), env_perc(n, 0.03, 0.2))
    s = [1.6 * r + 0.5 * c + 0.4 * l for r, c, l in zip(roar, crackle, low)]
    return normalise(mul(s, env_adsr(n, 0.05, 0.15, 0.7, 0.25)), -15)


def sfx_skill_poison(rng):
    out = silence(0.6)
    for _ in range(9):
        n = int(rng.uniform(0.05, 0.09) * RATE)
        f0 = rng.uniform(260, 420)
        blip = sine_sweep(n, f0, f0 * 1.9, 2.0)
        at = rng.randrange(0, len(out) - n)
        mix_into(out, mul(blip, env_adsr(n, 0.006, 0.02, 0.6, 0.02)), at, rng.uniform(0.4, 0.7))
    hiss = mul(lowpass(noise(len(out), rng), 1500), env_adsr(len(out), 0.08, 0.2, 0.3, 0.2))
    mix_into(out, hiss, 0, 0.25)
    return normalise(out, -16)


def sfx_skill_holy(rng):
    n = int(0.9 * RATE)
    out = [0.0] * n
    for name, amp in [("C5", 0.5), ("E5", 0.4), ("G5", 0.4), ("C6", 0.3)]:
        tone = additive(n, note_hz(name), [(1, 1.0, None), (2, 0.3, 0.3), (3, 0.12, 0.2)])
        vib = [math.sin(TAU * 5.0 * i / RATE) for i in range(n)]
        tone = [t * (1 + 0.05 * v) for t, v in zip(tone, vib)]
        mix_into(out, tone, 0, amp)
    sparkle = mul(highpass(noise(n, rng), 5000), env_adsr(n, 0.2, 0.3, 0.2, 0.3))
    mix_into(out, sparkle, 0, 0.08)
    return normalise(mul(out, env_adsr(n, 0.12, 0.25, 0.7, 0.4)), -17)


def sfx_skill_guard(rng):
    n = int(0.7 * RATE)
    clang = additive(n, 320, [(1, 1.0, 0.3), (2.76, 0.6, 0.18), (5.40, 0.35, 0.1), (8.93, 0.2, 0.06)])
    hit = mul(lowpass(noise(n, rng), 3000), env_perc(n, 0.001, 0.015))
    s = [c + 0.6 * h for c, h in zip(clang, hit)]
    return normalise(mul(s, env_perc(n, 0.002, 0.25)), -15)


def sfx_skill_dark(rng):
    n = int(0.65 * RATE)
    growl = fm_tone(n, 98, 1.5, 4.0, 0.25)
    fall = sine_sweep(n, 220, 70, 0.7)
    rumble = lowpass(noise(n, rng), 300)
    s = [0.6 * g + 0.4 * f + 1.2 * r for g, f, r in zip(growl, fall, rumble)]
    return normalise(mul(lowpass(s, 1800), env_adsr(n, 0.03, 0.2, 0.6, 0.25)), -15)


def sfx_skill_summon(rng):
    n = int(0.7 * RATE)
    rise = sine_sweep(n, 220, 880, 1.6)
    vib = [math.sin(TAU * 7 * i / RATE) for i in range(n)]
    rise = [r * (0.8 + 0.2 * v) for r, v in zip(rise, vib)]
    out = mul(rise, env_adsr(n, 0.05, 0.2, 0.7, 0.2)) + silence(0.1)  # room for the last chime
    for k, name in enumerate(["A5", "E6"]):
        m = int(0.25 * RATE)
        mix_into(out, mul(fm_tone(m, note_hz(name), 2.0, 1.0, 0.08), env_perc(m, 0.003, 0.07)),
                 int((0.42 + k * 0.08) * RATE), 0.4)
    return normalise(out, -16)


def sfx_skill_chime(rng):
    out = silence(0.55)
    for k, name in enumerate(["G5", "D6"]):
        n = int(0.45 * RATE)
        bell = additive(n, note_hz(name), [(1, 1.0, 0.25), (2.0, 0.4, 0.15), (3.01, 0.2, 0.08)])
        mix_into(out, mul(bell, env_perc(n, 0.003, 0.2)), int(k * 0.09 * RATE), 0.6)
    return normalise(out, -17)


def sfx_coin(rng):
    out = silence(0.36)
    for at, name, length in [(0.0, "B5", 0.08), (0.065, "E6", 0.29)]:
        n = int(length * RATE)
        tone = additive(n, note_hz(name), [(1, 1.0, None), (3, 0.2, 0.05), (5, 0.08, 0.03)])
        mix_into(out, mul(tone, env_perc(n, 0.002, 0.09 if length > 0.1 else 0.05)), int(at * RATE), 0.7)
    return normalise(out, -16)


def sfx_level_up(rng):
    out = silence(0.95)
    for k, name in enumerate(["C5", "E5", "G5", "C6", "E6"]):
        n = int(0.45 * RATE)
        tone = fm_tone(n, note_hz(name), 2.0, 1.2, 0.1)
        mix_into(out, mul(tone, env_perc(n, 0.004, 0.14)), int(k * 0.075 * RATE), 0.45)
    m = int(0.5 * RATE)
    sparkle = mul(highpass(noise(m, rng), 6000), env_adsr(m, 0.05, 0.1, 0.4, 0.3))
    mix_into(out, sparkle, int(0.35 * RATE), 0.1)
    return normalise(out, -15)


def sfx_panel(rng, up):
    n = int(0.16 * RATE)
    f0, f1 = (420, 760) if up else (700, 380)
    sweep = sine_sweep(n, f0, f1, 0.8)
    air = lowpass(highpass(noise(n, rng), 1500), 5000)
    s = [a + 0.12 * b for a, b in zip(sweep, air)]
    return normalise(mul(s, env_adsr(n, 0.015, 0.05, 0.5, 0.08)), -20)


def sfx_button(rng):
    n = int(0.07 * RATE)
    tick = additive(n, 1180, [(1, 1.0, 0.012), (2.3, 0.3, 0.006)])
    return normalise(mul(tick, env_perc(n, 0.0015, 0.015)), -20)


def brass(n, freq):
    # FM brass: the index follows the loudness, so the attack brightens and settles.
    env = env_adsr(n, 0.04, 0.15, 0.75, 0.2)
    out = [0.0] * n
    pc = pm = 0.0
    for i in range(n):
        pc += TAU * freq / RATE
        pm += TAU * freq / RATE
        out[i] = env[i] * math.sin(pc + 2.2 * env[i] * math.sin(pm))
    return lowpass(out, 3500)


def sfx_victory(rng):
    out = silence(2.3)
    beat = 0.14
    for at, names, length in [(0, ["C5"], 1), (1, ["E5"], 1), (2, ["G5"], 1),
                              (3, ["C5", "E5", "G5", "C6"], 12)]:
        for name in names:
            n = int(length * beat * RATE)
            # The lone pickup notes carry as much as the chord they lead to.
            gain = 0.7 if len(names) == 1 else 0.35
            mix_into(out, brass(n, note_hz(name)), int(at * beat * RATE), gain)
    n = int(1.6 * RATE)
    timp = mul(sine_sweep(n, 95, 80), env_perc(n, 0.004, 0.35))
    mix_into(out, timp, int(3 * beat * RATE), 0.5)
    return normalise(mul(out, env_adsr(len(out), 0.005, 0.1, 1.0, 0.5)), -14)


def sfx_defeat(rng):
    out = silence(2.4)
    beat = 0.3
    for at, names, length in [(0, ["G4"], 1), (1, ["F4"], 1), (2, ["Eb4"], 1),
                              (3, ["C4", "Eb4", "G3"], 4.5)]:
        for name in names:
            n = int(length * beat * RATE)
            tone = additive(n, note_hz(name), [(1, 1.0, None), (2, 0.35, 0.5), (3, 0.15, 0.3)])
            mix_into(out, mul(tone, env_adsr(n, 0.03, 0.2, 0.7, 0.25)), int(at * beat * RATE), 0.35)
    return normalise(lowpass(mul(out, env_adsr(len(out), 0.005, 0.1, 1.0, 0.6)), 2500), -16)


# ---- music ---------------------------------------------------------------------------------------

CHORDS = {
    "C": ["C", "E", "G"], "Dm": ["D", "F", "A"], "Em": ["E", "G", "B"], "F": ["F", "A", "C"],
    "G": ["G", "B", "D"], "Am": ["A", "C", "E"], "E": ["E", "G#", "B"], "Bb": ["Bb", "D", "F"],
    "A": ["A", "C#", "E"], "Gm": ["G", "Bb", "D"],
}


def chord_notes(chord, octave):
    """Root position voiced upward from the given octave."""
    out = []
    last = -1.0
    for pc in CHORDS[chord]:
        f = note_hz(pc + str(octave))
        while f <= last:
            f *= 2
        out.append(f)
        last = f
    return out


class Ring:
    """A loop of fixed length: whatever runs past the end lands at the start."""

    def __init__(self, seconds):
        self.buf = [0.0] * int(round(seconds * RATE))

    def add(self, xs, at_seconds, gain=1.0):
        mix_into(self.buf, xs, int(round(at_seconds * RATE)), gain, wrap=True)


def pad_voice(seconds, freq):
    n = int(seconds * RATE)
    tone = additive(n, freq, [(1, 1.0, None), (2, 0.4, None), (3, 0.18, None), (4, 0.08, None)])
    tone = [t * (1 + 0.003 * math.sin(TAU * 0.7 * i / RATE)) for i, t in enumerate(tone)]
    return lowpass(mul(tone, env_adsr(n, 0.6, 0.5, 0.8, 0.9)), 1800)


def pluck(seconds, freq, rng, brightness=0.5):
    """Plucked string by a short delay line (the usual averaging loop)."""
    n = int(seconds * RATE)
    period = max(2, int(round(RATE / freq)))
    line = [rng.uniform(-1, 1) for _ in range(period)]
    line = lowpass(line, 1500 + 4000 * brightness)
    out = [0.0] * n
    idx = 0
    for i in range(n):
        a = line[idx]
        b = line[(idx + 1) % period]
        line[idx] = 0.497 * (a + b)
        out[i] = a
        idx = (idx + 1) % period
    return mul(out, env_adsr(n, 0.002, 0.05, 1.0, 0.08))


def bass_voice(seconds, freq):
    n = int(seconds * RATE)
    tone = additive(n, freq, [(1, 1.0, None), (2, 0.5, 0.2), (3, 0.2, 0.1)])
    return lowpass(mul(tone, env_adsr(n, 0.01, 0.1, 0.7, 0.06)), 900)


def kick(rng):
    n = int(0.3 * RATE)
    return mul(sine_sweep(n, 140, 45, 0.4), env_perc(n, 0.002, 0.08))


def snare(rng):
    n = int(0.2 * RATE)
    body = mul(sine_sweep(n, 230, 180), env_perc(n, 0.001, 0.03))
    rattle = mul(highpass(noise(n, rng), 1200), env_perc(n, 0.001, 0.05))
    return [0.5 * b + 0.7 * r for b, r in zip(body, rattle)]


def hat(rng):
    n = int(0.05 * RATE)
    return mul(highpass(noise(n, rng), 6000), env_perc(n, 0.0005, 0.012))


def music_home(rng):
    bpm = 84
    beat = 60.0 / bpm
    bar = 4 * beat
    prog = ["Am", "F", "C", "G", "Am", "F", "C", "G", "Dm", "Am", "F", "E"]
    ring = Ring(bar * len(prog))  # 12 bars, about 34 s
    scale = ["A", "C", "D", "E", "G"]  # minor pentatonic over the chords, so no step clashes
    for k, chord in enumerate(prog):
        t0 = k * bar
        for f in chord_notes(chord, 3):
            ring.add(pad_voice(bar + 0.8, f), t0, 0.11)
        root = note_hz(CHORDS[chord][0] + "2")
        for b in (0, 2):
            ring.add(bass_voice(beat * 1.8, root), t0 + b * beat, 0.3)
        # An arpeggio of plucks, eighth notes, up and back.
        tones = chord_notes(chord, 4)
        order = [0, 1, 2, 1, 0, 1, 2, 1]
        for e, j in enumerate(order):
            ring.add(pluck(beat * 1.4, tones[j], rng, 0.35), t0 + e * beat / 2, 0.16)
        # A sparse melody: chord tones on strong beats, scale steps between.
        if k % 4 != 3:
            picks = [(0, 1.5), (1.5, 0.5), (2, 2)]
        else:
            picks = [(0, 3), (3, 1)]
        for start, length in picks:
            if start == 0:
                name = CHORDS[chord][rng.randrange(3)]
            else:
                name = scale[rng.randrange(len(scale))]
            f = note_hz(name + "5")
            n = int(beat * length * RATE)
            tone = fm_tone(n, f, 1.0, 0.8, 0.4, vibrato=0.003)
            ring.add(mul(tone, env_adsr(n, 0.03, 0.2, 0.6, 0.25)), t0 + start * beat, 0.09)
    return normalise(lowpass_loop(ring.buf, 5000), -20, peak=0.7, measure=rms)


def music_battle(rng):
    bpm = 132
    beat = 60.0 / bpm
    bar = 4 * beat
    prog = ["Dm", "Bb", "C", "Am", "Dm", "Bb", "Gm", "A"] * 2
    ring = Ring(bar * len(prog))  # 16 bars, about 29 s
    k_snd, s_snd, h_snd = kick(rng), snare(rng), hat(rng)
    for k, chord in enumerate(prog):
        t0 = k * bar
        for f in chord_notes(chord, 3):
            ring.add(pad_voice(bar + 0.3, f), t0, 0.07)
        root = note_hz(CHORDS[chord][0] + "2")
        # Driving eighth-note bass with an octave jump on the off-beats.
        for e in range(8):
            f = root * (2 if e % 4 == 3 else 1)
            ring.add(bass_voice(beat * 0.45, f), t0 + e * beat / 2, 0.32)
        for b in range(4):
            ring.add(k_snd, t0 + b * beat, 0.55 if b % 2 == 0 else 0.35)
            if b % 2 == 1:
                ring.add(s_snd, t0 + b * beat, 0.4)
        for e in range(8):
            ring.add(h_snd, t0 + e * beat / 2, 0.22 if e % 2 else 0.12)
        # Sixteenth-note arpeggio on the second half of the loop lifts it.
        tones = chord_notes(chord, 4) + [chord_notes(chord, 5)[0]]
        steps = 16 if k >= 8 else 8
        for e in range(steps):
            j = [0, 1, 2, 3, 2, 1][e % 6]
            ring.add(pluck(beat * 0.6, tones[j], rng, 0.6), t0 + e * bar / steps, 0.12)
    return normalise(lowpass_loop(ring.buf, 6000), -18, peak=0.8, measure=rms)


SOUNDS = [
    ("sfx/hit", sfx_hit),
    ("sfx/crit", sfx_crit),
    ("sfx/hurt", sfx_hurt),
    ("sfx/skill_blade", sfx_skill_blade),
    ("sfx/skill_arcane", sfx_skill_arcane),
    ("sfx/skill_fire", sfx_skill_fire),
    ("sfx/skill_poison", sfx_skill_poison),
    ("sfx/skill_holy", sfx_skill_holy),
    ("sfx/skill_guard", sfx_skill_guard),
    ("sfx/skill_dark", sfx_skill_dark),
    ("sfx/skill_summon", sfx_skill_summon),
    ("sfx/skill_chime", sfx_skill_chime),
    ("sfx/coin", sfx_coin),
    ("sfx/level_up", sfx_level_up),
    ("sfx/panel_open", lambda rng: sfx_panel(rng, True)),
    ("sfx/panel_close", lambda rng: sfx_panel(rng, False)),
    ("sfx/button", sfx_button),
    ("sfx/victory", sfx_victory),
    ("sfx/defeat", sfx_defeat),
    ("music/home", music_home),
    ("music/battle", music_battle),
]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default_out = os.path.normpath(os.path.join(here, "..", "..", "content", "sounds"))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=default_out, help="folder to write into (content/sounds)")
    parser.add_argument("--only", help="one address, e.g. sfx/hit")
    args = parser.parse_args()
    for address, make in SOUNDS:
        if args.only and args.only != address:
            continue
        # Each sound draws from its own stream, so changing one leaves the others' bytes alone.
        rng = random.Random(f"{SEED}:{address}")
        xs = make(rng)
        path = os.path.join(args.out, address + ".wav")
        write_wav(path, xs)
        print(f"{address}: {len(xs) / RATE:.2f} s, loudest 100 ms {db(loudest_window_rms(xs)):.1f} dBFS, "
              f"whole {db(rms(xs)):.1f} dBFS")


if __name__ == "__main__":
    main()
