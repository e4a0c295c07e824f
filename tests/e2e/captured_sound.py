#!/usr/bin/env python3
"""Checks the sound that an app played under Wine, as ALSA's file plugin kept it:
one raw file per stream opened, named RATE-CHANNELS-FORMAT.raw (a later stream of
the same format gets .raw.0001 and so on).

Usage: captured_sound.py DIR MIN_SECONDS STREAM...
Passes when the streams, in the order they were played, are the ones given,
none of them is silent and together they last at least MIN_SECONDS. A STREAM is
RATE-CHANNELS-FORMAT, or RATE-CHANNELS-FORMAT=CLIP.wav for a stream whose
samples must be that clip's from its start (the next clip may cut it short);
for such a stream only the clip's part counts towards MIN_SECONDS.
Wine's sound driver writes silence whenever the app's feed falls behind, as it
does on a busy machine: whole silent frames between the clip's frames and after
its end are the driver's, not the app's.
Prints one line per stream and FAIL lines for what is wrong.
"""
import array
import math
import os
import re
import sys
import wave

# What a stream must reach to count as sound: far below any clip, far above silence.
MIN_LEVEL_DBFS = -45.0

SAMPLE_TYPES = {  # ALSA format: array type, bytes per sample, value of silence, full scale
    "U8": ("B", 1, 128.0, 128.0),
    "S16_LE": ("h", 2, 0.0, 32768.0),
    "S32_LE": ("i", 4, 0.0, 2147483648.0),
    "FLOAT_LE": ("f", 4, 0.0, 1.0),
}
NAME = re.compile(r"^(\d+)-(\d+)-(\w+)\.raw(?:\.\d+)?$")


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
    found = []
    for name in os.listdir(folder):
        match = NAME.match(name)
        if not match:
            continue
        path = os.path.join(folder, name)
        rate, channels, fmt = int(match[1]), int(match[2]), match[3]
        found.append((os.stat(path).st_mtime_ns, name, path, rate, channels, fmt))
    # A stream is written until it is closed, and each clip closes before the next opens.
    return sorted(found)


def clip_samples(path):
    with wave.open(path, "rb") as clip:
        return clip.readframes(clip.getnframes())


def clip_part(data, clip, frame_bytes, silent_frame):
    """How many bytes of the clip's start the stream holds, or None when it
    holds anything but those and the driver's silence."""
    played = 0
    for start in range(0, len(data), frame_bytes):
        got = data[start : start + frame_bytes]
        # Taking a matching silent frame as the clip's is never wrong: it could
        # trade places with any of the driver's silence after it.
        if clip[played : played + len(got)] == got:
            played += len(got)
        elif got != silent_frame[: len(got)]:
            return None
    return played


def main(folder, min_seconds, expected):
    expected_formats = [stream.split("=", 1)[0] for stream in expected]
    clips = [stream.split("=", 1)[1] if "=" in stream else None for stream in expected]
    failures = []
    played, total_seconds = [], 0.0
    for index, (_, name, path, rate, channels, fmt) in enumerate(streams(folder)):
        played.append(f"{rate}-{channels}-{fmt}")
        if fmt not in SAMPLE_TYPES:
            failures.append(f"{name}: unknown sample format {fmt}")
            continue
        with open(path, "rb") as stream:
            data = stream.read()
        typecode, sample_bytes, silence, _ = SAMPLE_TYPES[fmt]
        bytes_per_second = rate * channels * sample_bytes
        level = level_dbfs(data, fmt)
        line = f"stream {name}: {len(data) / bytes_per_second:.2f} s at {level:.1f} dBFS"
        if level < MIN_LEVEL_DBFS:
            failures.append(f"{name} is silent ({level:.1f} dBFS)")
        clip = clips[index] if index < len(clips) else None
        if clip:
            silent_frame = array.array(typecode, [int(silence)] * channels).tobytes()
            part = clip_part(data, clip_samples(clip), channels * sample_bytes, silent_frame)
            if not part:
                failures.append(f"{name} is not the clip {os.path.basename(clip)}")
            else:
                line += f", {part / bytes_per_second:.2f} s of them the clip's"
                total_seconds += part / bytes_per_second
        else:
            total_seconds += len(data) / bytes_per_second
        print(line)
    if played != expected_formats:
        failures.append(f"streams played {played or 'none'}, expected {expected_formats}")
    if total_seconds < min_seconds:
        failures.append(f"{total_seconds:.2f} s of sound, expected at least {min_seconds} s")
    for failure in failures:
        print(f"FAIL {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], float(sys.argv[2]), sys.argv[3:]))
