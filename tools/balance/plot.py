#!/usr/bin/env python3
"""Draws DIR/balance.png from DIR/balance.json: win rate against difficulty, one line per game type.

    tools/balance/plot.py DIR        (matplotlib: apt-get install python3-matplotlib)
"""
import json
import os
import sys

NAMES = {0: "Normal (普通模式)", 1: "Hard (困难模式)", 2: "Omen (恶兆模式)"}


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    try:
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
    except ImportError:
        sys.exit("matplotlib is missing: sudo apt-get install python3-matplotlib")
    # The legend names the modes in Chinese: use a CJK face where one is installed.
    matplotlib.rcParams["font.sans-serif"] = ["WenQuanYi Micro Hei", "Noto Sans CJK SC", "DejaVu Sans"]
    with open(os.path.join(folder, "balance.json"), encoding="utf-8") as f:
        report = json.load(f)
    lines = {}
    for cell in report["cells"]:
        if cell["runs"]:
            lines.setdefault(cell["gameType"], []).append((cell["difficulty"], 100.0 * cell["winRate"]))
    fig, ax = plt.subplots(figsize=(8, 4.5), dpi=120)
    for game_type in sorted(lines):
        points = sorted(lines[game_type])
        ax.plot([d for d, _ in points], [r for _, r in points], marker="o", label=NAMES.get(game_type, str(game_type)))
    ax.axhline(80, color="#999999", linestyle=":", linewidth=1)
    ax.axhline(10, color="#999999", linestyle=":", linewidth=1)
    ax.set_xlim(-1, 51)
    ax.set_ylim(-2, 102)
    ax.set_xticks(range(0, 51, 5))
    ax.set_xlabel("difficulty")
    ax.set_ylabel("runs won (%)")
    ax.set_title("Win rate, %d runs per point (strategy %s)" % (report["runsPerCell"], report["strategy"]))
    ax.grid(alpha=0.3)
    ax.legend()
    fig.tight_layout()
    out = os.path.join(folder, "balance.png")
    fig.savefig(out)
    print("wrote", out)


if __name__ == "__main__":
    main()
