#!/usr/bin/env python3
"""Checks the sound that an app played under Wine, as ALSA's file plugin kept it:
one WAVE file per stream opened, the first named `stream`, each later one
`stream.0001`, `stream.0002` and so on, numbered in the order they were opened.

Usage: captured_sound.py DIR WAIT_SECONDS MIN_SECONDS STREAM...
First waits, up to WAIT_SECONDS, until as many streams as given have come and
the last of them, when it has a clip, holds all of it. Then passes when the
streams, in the order they were played, are the ones given, none of them is
silent and together they last at least MIN_SECONDS. A STREAM is
RATE-CHANNELS-FORMAT, or RATE-CHANNELS-FORMAT=CLIP.wav for a stream whose
samples must be all of that clip's, in order, from its start (the next clip may
cut it short). Such a stream may hold silence besides: when the player falls
behind, Wine fills the gap with silent frames. Only the clip's own frames count
towards MIN_SECONDS.
Prints one line per stream and FAIL lines for what is wrong.
"""
import array
import math
import os
import re
import struct
import sys
import time
import wave

# What a stream must reach to count as sound: far below any clip, far above silence.
MIN_LEVEL_DBFS = -45.0

SAMPLE_TYPES = {  # ALSA format: array type, bytes per sample, value of silence, full scale
    "U8": ("B", 1, 128.0, 128.0),
    "S16_LE": ("h", 2, 0.0, 32768.0),
    "S32_LE": ("i", 4, 0.0, 2147483648.0),
    "FLOAT_LE": ("f", 4, 0.0, 1.0),
}
WAVE_FORMATS = {  # (format tag, bits per sample): ALSA format
    (1, 8): "U8",
    (1, 16): "S16_LE",
    (1, 32): "S32_LE",
    (3, 32): "FLOAT_LE",
}
NAME = re.compile(r"^stream(?:\.(\d+))?$")
# RIFF, fmt and data headers as ALSA writes them; the lengths are only right once
# the stream is closed, so the samples are taken to the end of the file.
HEADER = struct.Struct("<4sI4s4sIHHIIHH4sI")


class Stream:
    def __init__(self, path):
        self.name = os.path.basename(path)
        with open(path, "rb") as file:
            header = file.read(HEADER.size)
            self.data = file.read()
        if len(header) < HEADER.size:
            raise ValueError(f"{self.name}: no WAVE header")
        riff, _, wave_id, fmt, _, tag, self.channels, self.rate, _, _, bits, data, _ = (
            HEADER.unpack(header)
        )
        if (riff, wave_id, fmt, data) != (b"RIFF", b"WAVE", b"fmt ", b"data"):
            raise ValueError(f"{self.name}: not a WAVE file as ALSA writes it")
        if (tag, bits) not in WAVE_FORMATS:
            raise ValueError(f"{self.name}: unknown sample format {tag}/{bits} bits")
        self.format = WAVE_FORMATS[tag, bits]
        self.frame_size = self.channels * bits // 8

    def kind(self):
        return f"{self.rate}-{self.channels}-{self.format}"

    def frames(self):
        return len(self.data) // self.frame_size


def level_dbfs(data, fmt):
    typecode, _, silence, full_scale = SAMPLE_TYPES[fmt]
    samples = array.array(typecode)
    samples.frombytes(data[: len(data) - len(data) % samples.itemsize])
    if sys.byteorder == "big":
        samples.byteswap()
    if not samples:
        return -math.inf
    mean_square = sum((s - silence) ** 2 for s in samples) / len(samples)
    return 10 * math.log10(mean_square / full_scale**2) if mean_square else -math.inf


def streams(folder):
    numbered = []
    for name in os.listdir(folder):
        match = NAME.match(name)
        if match:
            numbered.append((int(match[1] or 0), os.path.join(folder, name)))
    return [Stream(path) for _, path in sorted(numbered)]


def clip_samples(path):
    with wave.open(path, "rb") as clip:
        return clip.readframes(clip.getnframes())


def match_clip(stream, clip):
    """Frames of the clip the stream holds and frames of silence it holds besides,
    or None when a frame is neither the clip's next one nor silence."""
    size = stream.frame_size
    silence = bytes([0x80 if stream.format == "U8" else 0]) * size
    data, matched, added = stream.data, 0, 0
    for start in range(0, stream.frames() * size, size):
        frame = data[start : start + size]
        # Taking the clip's frame first is never wrong: a silent one left for
        # later would have to be matched by silence all the same.
        if clip[matched : matched + size] == frame:
            matched += size
        elif frame == silence:
            added += 1
        else:
            return None
    return matched // size, added


def all_come(folder, clips):
    try:
        found = streams(folder)
    except ValueError:  # a file whose header is not written yet
        return False
    if len(found) < len(clips):
        return False
    last, clip = found[len(clips) - 1], clips[-1]
    if not clip:
        return True
    whole = clip_samples(clip)
    matched = match_clip(last, whole)
    return matched is None or matched[0] * last.frame_size >= len(whole)


def wait_for_streams(folder, clips, seconds):
    deadline = time.monotonic() + seconds
    while clips and not all_come(folder, clips) and time.monotonic() < deadline:
        time.sleep(0.25)


def main(folder, wait_seconds, min_seconds, expected):
    expected_kinds = [stream.split("=", 1)[0] for stream in expected]
    clips = [stream.split("=", 1)[1] if "=" in stream else None for stream in expected]
    wait_for_streams(folder, clips, wait_seconds)
    failures = []
    played, total_seconds = [], 0.0
    try:
        found = streams(folder)
    except ValueError as error:
        found = []
        failures.append(str(error))
    for index, stream in enumerate(found):
        played.append(stream.kind())
        level = level_dbfs(stream.data, stream.format)
        sound_frames, added = stream.frames(), 0
        clip = clips[index] if index < len(clips) else None
        if clip:
            matched = match_clip(stream, clip_samples(clip))
            if matched and matched[0]:
                sound_frames, added = matched
            else:
                failures.append(f"{stream.name} is not the clip {os.path.basename(clip)}")
        total_seconds += sound_frames / stream.rate
        print(
            f"stream {stream.name} ({stream.kind()}): {sound_frames / stream.rate:.2f} s"
            f" at {level:.1f} dBFS, {added / stream.rate:.2f} s of silence added"
        )
        if level < MIN_LEVEL_DBFS:
            failures.append(f"{stream.name} is silent ({level:.1f} dBFS)")
    if played != expected_kinds:
        failures.append(f"streams played {played or 'none'}, expected {expected_kinds}")
    if total_seconds < min_seconds:
        failures.append(f"{total_seconds:.2f} s of sound, expected at least {min_seconds} s")
    for failure in failures:
        print(f"FAIL {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], float(sys.argv[2]), float(sys.argv[3]), sys.argv[4:]))
