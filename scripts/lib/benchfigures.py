#!/usr/bin/env python3
"""Reads the benchmark program's JSON results and prints scripts/bench's figures.

    benchfigures.py frame RESULTS.json      the frame, the busy scene and the campaign
    benchfigures.py present RESULTS.json    presenting in each window, against its floor

Each figure is a benchmark's best repetition in wall time: wall time, since a flip's work is
partly the X server's; the best, since a shared machine only ever adds to it.
"""
import json
import sys

MILLISECONDS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def runs(path):
    """Each benchmark's repetitions (not the mean, median and spread the library adds)."""
    with open(path) as results:
        benchmarks = json.load(results)["benchmarks"]
    by_name = {}
    for run in benchmarks:
        if run.get("run_type", "iteration") == "iteration":
            by_name.setdefault(run["run_name"], []).append(run)
    return by_name


def best_ms(by_name, name):
    return min(run["real_time"] * MILLISECONDS[run["time_unit"]] for run in by_name[name])


def frame_figures(by_name):
    for name in by_name:
        time = best_ms(by_name, name)
        print(f"{name:<48} {time * 1e3 if time < 1 else time:12.3f} {'us' if time < 1 else 'ms'}")
    print()
    floor = best_ms(by_name, "MinimalFrame")
    busy = best_ms(by_name, "SceneFrame/BusyLevel")
    campaign_name = "Campaign/iterations:1"
    campaign = best_ms(by_name, campaign_name)
    frames = by_name[campaign_name][0]["frames"]
    print(f"Floor frame (the background drawn and presented): {floor:.4f} ms")
    print(f"Busy scene frame: {busy:.4f} ms, {busy / floor:.2f} times the floor frame")
    print(f"Campaign: {frames:.0f} frames in {campaign:.0f} ms, "
          f"{campaign / (frames * floor):.2f} times as many floor frames")


def present_figures(by_name):
    print(f"{'Window':<12} {'Size and bits':<16} {'Floor ms':>9} {'Present ms':>11} "
          f"{'Ratio':>6} {'Frame ms':>11} {'Ratio':>6}")
    for size in ("Scale1", "Scale4", "Scale8", "Fullscreen"):
        floor = best_ms(by_name, f"WindowFloor/{size}")
        present = best_ms(by_name, f"Present/{size}")
        whole = best_ms(by_name, f"WholeFrame/{size}")
        label = by_name[f"Present/{size}"][0].get("label", "")
        print(f"{size:<12} {label:<16} {floor:9.3f} {present:11.3f} {present / floor:6.2f} "
              f"{whole:11.3f} {whole / floor:6.2f}")


if __name__ == "__main__":
    figures = {"frame": frame_figures, "present": present_figures}
    if len(sys.argv) != 3 or sys.argv[1] not in figures:
        sys.exit(__doc__)
    figures[sys.argv[1]](runs(sys.argv[2]))
