#!/usr/bin/env python3
"""What captured_sound.py accepts of a captured stream, on small made-up clips."""
import contextlib
import io
import os
import sys
import tempfile
import unittest
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import captured_sound  # noqa: E402

# Mono 16-bit frames: a loud run, digital silence inside the clip, another run.
CLIP = [9000, -9000, 7000, 0, 0, 5000, -5000, 3000, -3000, 1000]
SILENCE = [0, 0, 0]


def frames(samples):
    return b"".join(s.to_bytes(2, "little", signed=True) for s in samples)


def write_wave(path, samples):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(8)
        out.writeframes(frames(samples))


class CapturedSoundTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        self.clip = os.path.join(self.folder.name, "clip.wav")
        write_wave(self.clip, CLIP)
        self.capture = os.path.join(self.folder.name, "capture")
        os.mkdir(self.capture)

    def check(self, *streams, min_seconds=0.5):
        for index, samples in enumerate(streams):
            name = "stream" + (f".{index:04d}" if index else "")
            write_wave(os.path.join(self.capture, name), samples)
        with contextlib.redirect_stdout(io.StringIO()):
            return captured_sound.main(
                self.capture, 0, min_seconds, [f"8-1-S16_LE={self.clip}"] * len(streams)
            )

    def test_clip_frames_in_order_with_only_added_silence_between(self):
        cases = [
            ("the whole clip", CLIP, 0),
            ("cut short by the next clip", CLIP[:6], 0),
            ("silence before, inside and after", SILENCE + CLIP[:3] + SILENCE + CLIP[3:] + SILENCE,
             0),
            ("gap just before the clip's own silence", CLIP[:3] + SILENCE + CLIP[3:], 0),
            ("one sample changed", CLIP[:5] + [5001] + CLIP[6:], 1),
            ("a frame left out", CLIP[:2] + CLIP[3:], 1),
            ("the clip's own silence left out", CLIP[:3] + CLIP[5:], 1),
            ("starting later in the clip", CLIP[1:], 1),
            ("silence alone", SILENCE * 4, 1),
        ]
        for name, samples, status in cases:
            with self.subTest(name):
                for leftover in os.listdir(self.capture):
                    os.remove(os.path.join(self.capture, leftover))
                self.assertEqual(self.check(samples), status)

    def test_added_silence_does_not_count_as_sound(self):
        self.assertEqual(self.check(CLIP[:2] + SILENCE * 2, min_seconds=0.5), 1)

    def test_streams_are_taken_in_the_order_they_were_opened(self):
        write_wave(os.path.join(self.capture, "stream"), CLIP)
        write_wave(os.path.join(self.capture, "stream.0001"), [20000] * 4)
        # The first stream was written last: its time must not put it second.
        os.utime(os.path.join(self.capture, "stream"), (2e9, 2e9))
        with contextlib.redirect_stdout(io.StringIO()):
            status = captured_sound.main(
                self.capture, 0, 0, [f"8-1-S16_LE={self.clip}", "8-1-S16_LE"]
            )
        self.assertEqual(status, 0)


if __name__ == "__main__":
    unittest.main()
