#!/usr/bin/env python3
"""The processor time of opening each screen: drives the game through home, the settings, the
language, how to play, the quit popup, a mode's rules, the match and its summary, and prints the
worst frame (the driver's frame_ms_max) of each step.
    tools/bench/screen_cost.py [BUILD] [--size WxH] [--language NAME]
A screen opens within a frame's budget when its worst frame stays under 16 ms."""
import json
import os
import subprocess
import sys
import tempfile

BUDGET_MS = 16.0

# (name, commands): each step is measured alone, from the end of the one before.
STEPS = [
    ("home", ["wait 1000"]),
    ("settings", ["tap settings", "wait 700"]),
    ("language", ["tap language", "wait 700"]),
    ("language closed", ["back", "wait 700"]),
    ("how_to_play", ["tap rules", "wait 700"]),
    ("how_to_play closed", ["back", "wait 700"]),
    ("settings closed", ["back", "wait 700"]),
    ("quit_popup", ["back", "wait 700"]),
    ("quit_popup closed", ["back", "wait 700"]),
    ("offline", ["tap online_toggle", "wait 400"]),
    ("match_enter", ["tap mode_draw", "wait 700"]),
    ("game", ["wait_for control continue", "tap continue", "wait 3000"]),
]


class Drive:
    def __init__(self, build, extra):
        self.data = tempfile.mkdtemp(prefix="screen_cost.")
        # A returning player: the first launch's automatic match would stand in the way.
        returning = os.path.join(os.path.dirname(__file__), "../../tests/scenarios/returning_player.json")
        command = [os.path.join(build, "dominoes_drive"), "--data-dir", self.data, "--seed", "1",
                   "--remote-config", returning, *extra]
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True, env=env)

    def __call__(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if not answer.get("ok"):
            raise SystemExit(f"screen_cost: {line}: {answer.get('error')}")
        return answer

    def close(self):
        self.process.stdin.close()
        self.process.wait()
        subprocess.run(["rm", "-rf", self.data], check=False)


def measure(drive, commands):
    drive("stats")
    for command in commands:
        drive(command)
    return drive("stats")["frame_ms_max"]


def play_round(drive, results):
    """Plays until the summary opens, then through it; the worst frames of the play, of the
    summary's opening and of what follows it."""
    worst_play = 0.0
    drive("stats")
    for _ in range(4000):
        drive("play tap 0.15")  # one look and answer, so that the summary is seen before it is passed
        if drive("ui")["state"] in ("round_summary", "match_won", "match_lost"):
            break
        worst_play = max(worst_play, drive("stats")["frame_ms_max"])
    results.append(("match play", worst_play))
    # The chunk in which the summary opened counts as its opening.
    results.append(("summary", max(drive("stats")["frame_ms_max"], measure(drive, ["wait 1500"]))))
    results.append(("summary closed", measure(drive, ["wait_for control continue 20000", "tap continue", "wait 1500"])))


def main():
    args = sys.argv[1:]
    build = args.pop(0) if args and not args[0].startswith("--") else "build/release"
    drive = Drive(build, args)
    results = []
    try:
        for name, commands in STEPS:
            results.append((name, measure(drive, commands)))
        play_round(drive, results)
    finally:
        drive.close()
    for name, worst in results:
        print(f"{name:20} {worst:7.2f} ms{'' if worst <= BUDGET_MS else '  over'}")
    print(f"worst {max(w for _, w in results):.2f} ms of processor time in one frame (budget {BUDGET_MS:.0f} ms)")


if __name__ == "__main__":
    main()
