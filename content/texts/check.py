#!/usr/bin/env python3
"""Checks the text sources of Marrowdeck.

- every file is UTF-8 with LF line ends and converts to ISO 8859-1
- every section marker the game needs is present, and the three languages share one line layout
- every address of addresses.tsv is non-empty in EN, DE and FR
- texts fit where they are drawn (estimated width per character of each font slot; wrapped
  texts by their line count), and the bitmap headlines use only the glyphs the headline font has
- the price table holds numbers where the game converts them

Usage: python3 content/texts/check.py   (exit status 1 on any problem)
"""
import os, re, sys

HERE = os.path.dirname(os.path.abspath(__file__))
LANGS = ['EN', 'DE', 'FR']
# file kind -> (file name, lines the game reads, section range)
FILES = {
    'menu': ('menutexts.txt', 500, range(0, 43)),
    'game': ('gametexts.txt', 300, range(1, 20)),
    'adventure': ('adventuretexts.txt', 300, range(0, 12)),
    'prices': ('prices.txt', 300, range(0, 4)),
}
NEEDED = {
    'menu': [s for s in range(0, 43) if s not in (18, 19)],
    'game': [3, 5, 6, 8, 10, 11, 13, 15, 18, 19],
    'adventure': [0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11],
    'prices': [1, 2, 3],
}
# estimated pixels per character of each font slot (about half the pixel height, a bit more for big sizes)
PX = {'1': 30 * 0.55, '2': 24 * 0.5, '5': 24 * 0.5, '8': 35 * 0.55, '9': 40 * 0.55}
# glyphs of the big bitmap headline font with their widths (the advance is width - 2)
GLYPHS = dict(zip(
    "ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ0123456789ß!%&/()=?,.-+:* ªº´ÁÉÍÓÚÝÇ¨ËÏÀÈÌÒÙÆ¯ÅØÃÑÕÂÊÎÔÛ¡¿«»¤¢ÞÐ'",
    [58, 65, 56, 65, 56, 56, 61, 62, 35, 39, 62, 52, 82, 65, 65, 61, 72, 65, 54, 63, 69, 69, 86, 77, 72, 56,
     58, 65, 69, 65, 41, 62, 62, 62, 62, 62, 62, 62, 62, 65, 35, 90, 70, 55, 45, 45, 87, 57, 32, 32, 47, 88,
     32, 55, 55, 55, 55, 60, 60, 53, 35, 65, 69, 72, 56, 64, 53, 35, 60, 53, 35, 65, 69, 82, 64, 60, 65, 60,
     65, 65, 60, 53, 35, 65, 69, 33, 58, 68, 68, 92, 62, 62, 65, 60]))
assert len(GLYPHS) == 94
# characters that are fine in a headline although they have no glyph: they just take no room
HEADLINE_SILENT = '\u00a0'

problems = []


def problem(msg):
    problems.append(msg)


def read_lines(path, n):
    raw = open(path, 'rb').read()
    if b'\r' in raw:
        problem(f'{path}: has CR characters (use LF line ends)')
    if b'\0' in raw:
        problem(f'{path}: has a zero byte')
    try:
        text = raw.decode('utf-8')
    except UnicodeDecodeError as e:
        problem(f'{path}: not UTF-8 ({e})')
        return None
    lines = text.split('\n')
    if lines and lines[-1] == '':
        lines.pop()
    for i, line in enumerate(lines, 1):
        try:
            line.encode('iso-8859-1')
        except UnicodeEncodeError:
            bad = ''.join(sorted({c for c in line if ord(c) > 255}))
            problem(f'{path}:{i}: characters outside ISO 8859-1: {bad!r}')
    if len(lines) > n:
        problem(f'{path}: {len(lines)} lines, but the game reads only {n}')
    lines = lines[:n] + [''] * (n - len(lines))
    return lines


def stored(line):
    """The text the game stores for a line: from character 14, control characters and blanks trimmed."""
    return line[13:].strip(''.join(chr(c) for c in range(33)))


def load(kind, lang):
    name, n, secrange = FILES[kind]
    path = os.path.join(HERE, name) if kind == 'prices' else os.path.join(HERE, lang, name)
    if not os.path.exists(path):
        problem(f'{path}: missing')
        return None
    lines = read_lines(path, n)
    if lines is None:
        return None
    index = {}
    for i, line in enumerate(lines, 1):
        m = re.match(r'---(\d\d\d)---', line)
        if m and int(m.group(1)) in secrange:
            if int(m.group(1)) in index:
                problem(f'{path}:{i}: section {m.group(1)} marked twice')
            index[int(m.group(1))] = i
    for s in NEEDED[kind]:
        if s not in index:
            problem(f'{path}: marker of section {s} missing')
    return {'path': path, 'lines': lines, 'index': index}


def text_at(f, s, n):
    if f is None or s not in f['index']:
        return None
    i = f['index'][s] + n
    return stored(f['lines'][i - 1]) if i <= len(f['lines']) else ''


def wrap_count(text, maxwidth, px):
    """Lines of the game's wrapping: grow a line while it fits, else go back to its last space."""
    lines, p = 0, 0
    while p < len(text):
        e = p
        while e < len(text) and (e - p + 1) * px <= maxwidth:
            e += 1
        if e < len(text):
            sp = text.rfind(' ', p, e + 1)
            if sp >= p:
                e = sp + 1
        lines += 1
        p = max(e, p + 1)
    return lines


def main():
    data = {(k, l): load(k, l) for k in FILES for l in (LANGS if k != 'prices' else ['EN'])}
    for k in ('menu', 'game', 'adventure'):
        layouts = {l: data[(k, l)]['index'] for l in LANGS if data[(k, l)]}
        if len({tuple(sorted(v.items())) for v in layouts.values()}) > 1:
            problem(f'{k} texts: the languages place their sections on different lines: {layouts}')
    rows = []
    for i, line in enumerate(open(os.path.join(HERE, 'addresses.tsv'), encoding='utf-8'), 1):
        if line.startswith('#') or not line.strip():
            continue
        cols = line.rstrip('\n').split('\t')
        if len(cols) != 6:
            problem(f'addresses.tsv:{i}: expected 6 columns')
            continue
        rows.append(cols)
    for kind, s, n, slot, width, where in rows:
        s, n = int(s), int(n)
        for lang in (LANGS if kind != 'prices' else ['EN']):
            f = data[(kind, lang)]
            t = text_at(f, s, n)
            tag = f'{kind} {s}/{n} {lang if kind != "prices" else ""}'.rstrip()
            if not t:
                problem(f'{tag}: empty ({where})')
                continue
            if width == '-':
                continue
            w = int(width)
            m = re.match(r'wrapped, <=(\d+) lines', where)
            if slot == '-':  # bitmap headline
                bad = ''.join(sorted({c for c in t if c not in GLYPHS and c not in HEADLINE_SILENT}))
                if bad:
                    problem(f'{tag}: headline has characters without a glyph: {bad!r}: {t}')
                px = sum(GLYPHS.get(c, 2) - 2 for c in t)
                if px > w:
                    problem(f'{tag}: headline {px} px wide, room for {w}: {t}')
            elif m:
                lines = wrap_count(t, w, PX[slot])
                if lines > int(m.group(1)):
                    problem(f'{tag}: about {lines} lines, room for {m.group(1)}: {t}')
            else:
                px = len(t) * PX[slot]
                if px > w * 1.05:
                    problem(f'{tag}: about {px:.0f} px in slot {slot}, room for {w}: {t}')
    # titles of the solitaire help are written in capitals
    for lang in LANGS:
        for s in range(22, 31):
            t = text_at(data[('menu', lang)], s, 1) or ''
            if t != t.upper():
                problem(f'menu {s}/1 {lang}: solitaire help titles are written in capitals: {t}')
    # the price table: numbers where the game converts them
    p = data[('prices', 'EN')]
    for n in list(range(1, 6)) + list(range(13, 23)):
        t = text_at(p, 1, n) or ''
        if not re.fullmatch(r'-?\d+', t):
            problem(f'prices 1/{n}: not a whole number: {t!r}')
    for n in range(1, 5):
        t = text_at(p, 2, n) or ''
        if not re.fullmatch(r'\d+', t):
            problem(f'prices 2/{n}: sticker row reward must be digits only: {t!r}')
    for n, url in ((1, 2), (3, 4)):
        sw, addr = text_at(p, 3, n), text_at(p, 3, url)
        if sw == '1' and not re.match(r'https?://', addr or ''):
            problem(f'prices 3/{n}: link button switched on without an http(s) address in 3/{url}')
    # the language file: the code is at characters 10 and 11 of the first line
    lpath = os.path.join(HERE, 'language.txt')
    lang_lines = read_lines(lpath, 1) if os.path.exists(lpath) else problem('language.txt: missing')
    if lang_lines and lang_lines[0][9:11] not in LANGS:
        problem(f'language.txt: characters 10-11 of line 1 must be EN, DE or FR: {lang_lines[0]!r}')
    for msg in problems:
        print(msg)
    print(f'{len(rows)} addresses checked, {len(problems)} problems')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
