#!/usr/bin/env python3
"""Writes the race cups: a few cup shapes, each in the four finishes of the places (gold, silver,
bronze, and steel for the places from the fourth down), as SVG files under art/races/cups/.

    tools/cups/make_cups.py [ART_DIR]

The game names 57 cups by race number and place ("cup_12_3"); the shapes take turns over those
numbers, so the pictures here stay few. Run again after changing a shape or a finish and commit
what it writes.
"""
import pathlib
import sys

FINISHES = {
    1: ("#fff2a8", "#f5a623", "#b56d0d"),  # gold
    2: ("#ffffff", "#aeb7c2", "#6d7885"),  # silver
    3: ("#ffd2a6", "#c0702f", "#7a3e16"),  # bronze
    4: ("#d6ecff", "#6f98c2", "#3b5f86"),  # steel
}

# Each shape is drawn in a 200 x 240 box: its bowl, handles and ornaments in the body colour, the
# stem and the base below, all outlined in the rim colour.
BASE = '<rect x="50" y="196" width="100" height="26" rx="8"/><rect x="66" y="180" width="68" height="20" rx="6"/>'
SHAPES = [
    # two handles on a round bowl
    BASE + '<rect x="90" y="140" width="20" height="44"/>'
    '<path d="M40 34 H160 C160 100 140 142 100 146 C60 142 40 100 40 34 Z"/>'
    '<path d="M40 50 C8 52 10 104 52 110" fill="none" stroke-width="12"/>'
    '<path d="M160 50 C192 52 190 104 148 110" fill="none" stroke-width="12"/>',
    # a tall goblet
    BASE + '<rect x="92" y="128" width="16" height="56"/>'
    '<path d="M56 20 H144 L134 104 C128 126 72 126 66 104 Z"/>',
    # a wide bowl with big ring handles
    BASE + '<rect x="88" y="132" width="24" height="52"/>'
    '<path d="M30 52 H170 C166 112 136 138 100 138 C64 138 34 112 30 52 Z"/>'
    '<circle cx="26" cy="82" r="22" fill="none" stroke-width="12"/>'
    '<circle cx="174" cy="82" r="22" fill="none" stroke-width="12"/>',
    # a cup crowned with a star
    BASE + '<rect x="90" y="144" width="20" height="40"/>'
    '<path d="M52 70 H148 C148 120 130 148 100 150 C70 148 52 120 52 70 Z"/>'
    '<path d="M100 6 L112 34 L142 36 L119 55 L127 84 L100 68 L73 84 L81 55 L58 36 L88 34 Z"/>',
    # a shield on a stand
    BASE + '<rect x="90" y="150" width="20" height="34"/>'
    '<path d="M100 14 L164 34 C164 104 140 140 100 158 C60 140 36 104 36 34 Z"/>',
    # a cup in a laurel wreath
    BASE + '<rect x="90" y="140" width="20" height="44"/>'
    '<path d="M60 40 H140 C140 104 124 140 100 142 C76 140 60 104 60 40 Z"/>'
    '<path d="M44 40 C22 80 30 130 76 160" fill="none" stroke-width="10"/>'
    '<path d="M156 40 C178 80 170 130 124 160" fill="none" stroke-width="10"/>'
    '<ellipse cx="34" cy="74" rx="12" ry="7"/><ellipse cx="36" cy="108" rx="12" ry="7"/>'
    '<ellipse cx="166" cy="74" rx="12" ry="7"/><ellipse cx="164" cy="108" rx="12" ry="7"/>',
]


def cup(shape, finish):
    light, body, rim = FINISHES[finish]
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="200" height="240" viewBox="0 0 200 240">
  <defs>
    <linearGradient id="body" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="{light}"/>
      <stop offset="0.55" stop-color="{body}"/>
      <stop offset="1" stop-color="{rim}"/>
    </linearGradient>
    <filter id="shade" x="-20%" y="-20%" width="140%" height="140%">
      <feGaussianBlur in="SourceAlpha" stdDeviation="4"/>
      <feOffset dy="5" result="blur"/>
      <feComponentTransfer><feFuncA type="linear" slope="0.35"/></feComponentTransfer>
      <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
    </filter>
  </defs>
  <g filter="url(#shade)" fill="url(#body)" stroke="{rim}" stroke-width="5" stroke-linejoin="round">
    {SHAPES[shape]}
  </g>
  <path d="M74 48 C72 80 80 104 92 116" fill="none" stroke="#ffffff" stroke-opacity="0.55" stroke-width="8"
        stroke-linecap="round"/>
</svg>
'''


def main():
    art = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2] / "art"
    folder = art / "races" / "cups"
    folder.mkdir(parents=True, exist_ok=True)
    for shape in range(len(SHAPES)):
        for finish in FINISHES:
            (folder / f"shape_{shape + 1}_{finish}.svg").write_text(cup(shape, finish))


if __name__ == "__main__":
    main()
