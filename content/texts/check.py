#!/usr/bin/env python3
"""Checks the text sources of Marrowdeck.

- every file is UTF-8 with LF line ends and converts to ISO 8859-1
- every section marker the game needs is present, and the three languages share one line layout
- every address of addresses.tsv is non-empty in EN, DE and FR
- texts fit where they are drawn, measured as the game measures them: the sum of the glyph
  advances of the game font at the slot's pixel size (one-line texts), the game's own wrapping
  (wrapped texts, by their line count); the bitmap headlines use only the glyphs the headline
  font has
- with --margins, every text and how much of its room it takes, fullest first
- the price table holds numbers where the game converts them

Usage: python3 content/texts/check.py [--margins]   (exit status 1 on any problem)
"""
import os, re, sys

HERE = os.path.dirname(os.path.abspath(__file__))
LANGS = ['EN', 'DE', 'FR']
# file kind -> (file name, lines the game reads, section range)
FILES = {
    'menu': ('menutexts.txt', 500, range(0, 44)),
    'game': ('gametexts.txt', 300, range(1, 20)),
    'adventure': ('adventuretexts.txt', 300, range(0, 12)),
    'prices': ('prices.txt', 300, range(0, 4)),
}
NEEDED = {
    'menu': [s for s in range(0, 44) if s not in (18, 19)],
    'game': [3, 5, 6, 8, 10, 11, 13, 15, 18, 19],
    'adventure': [0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11],
    'prices': [1, 2, 3],
}
# Pixel size of each outline font slot (src/text/fonts.cpp).
SLOTSIZE = {'1': 30, '2': 24, '5': 24, '8': 35, '9': 40}
# Glyph advances in whole pixels of the game font (texts/mse.otf, Comic Neue Bold) at those sizes,
# as the game computes them: FreeType at the pixel height, advance rounded to the nearest pixel.
# Characters 32..126, then 160..255; control codes take no room. The C++ text test measures with
# the font itself; this table lets the checker run without a build.
_ADVANCES = {
    24: '''9 6 8 17 14 16 15 5 9 9 9 11 5 10 4 11 14 9 12 12 11 13 13 11 12 13 5 5 13 11 13 12 20 13 15
        14 15 14 14 17 17 10 11 14 12 19 16 15 13 17 14 13 13 16 13 20 17 14 14 8 14 8 13 12 5 12 13
        11 13 12 8 13 13 6 6 12 6 19 13 12 13 12 10 10 8 12 10 15 12 11 10 9 5 9 15 9 6 12 16 12 12
        6 10 8 15 8 14 11 10 15 7 6 11 7 7 5 13 13 5 4 5 7 14 17 18 18 12 13 13 13 13 13 13 26 14 14
        14 14 14 10 10 10 10 16 16 15 15 15 15 15 9 15 16 16 16 16 14 12 12 12 12 12 12 12 12 19 11
        12 12 12 12 6 6 6 6 11 13 12 12 12 12 12 11 12 12 12 12 12 11 13 11''',
    30: '''11 8 10 21 18 20 19 6 11 11 11 13 6 12 5 13 17 12 15 15 14 16 16 14 15 16 6 7 16 14 16 15 25
        17 18 18 19 18 17 21 21 12 14 17 15 24 20 19 17 21 17 16 16 20 16 25 21 17 17 10 17 10 16 15
        6 15 16 14 16 15 10 16 16 7 8 15 7 24 16 16 16 15 12 13 10 16 13 19 15 14 13 11 7 11 18 11 8
        15 20 15 15 8 13 10 18 10 17 14 12 18 8 8 14 9 9 6 16 16 6 6 7 9 17 21 23 23 15 17 17 17 17
        17 17 32 18 18 18 18 18 12 12 12 12 20 20 19 19 19 19 19 12 19 20 20 20 20 17 16 16 15 15 15
        15 15 15 23 14 15 15 15 15 7 7 7 7 14 16 16 16 16 16 16 13 16 16 16 16 16 14 16 14''',
    35: '''12 9 11 25 21 24 22 7 13 13 13 15 7 14 6 15 20 14 17 17 16 19 18 16 18 18 7 8 19 16 19 17 30
        19 21 21 22 21 20 25 25 14 16 20 18 28 23 22 19 24 20 19 18 23 19 30 25 20 20 12 20 12 18 18
        7 18 18 16 18 17 11 19 18 9 9 17 8 28 19 18 18 18 14 15 11 18 15 22 17 16 15 13 8 13 21 12 9
        17 23 18 17 9 15 11 21 12 20 16 14 21 10 9 16 10 10 7 18 19 7 6 8 11 20 25 27 26 17 19 19 19
        19 19 19 37 21 21 21 21 21 14 14 14 14 23 23 22 22 22 22 22 14 22 23 23 23 23 20 18 18 18 18
        18 18 18 18 27 16 17 17 17 17 9 9 9 9 17 19 18 18 18 18 18 15 18 18 18 18 18 16 18 16''',
    40: '''14 10 13 28 24 27 25 8 14 14 15 18 8 16 7 18 23 16 20 20 19 21 21 18 20 21 8 9 22 19 22 20
        34 22 24 24 25 24 23 28 29 16 19 23 21 32 26 26 22 28 23 22 21 27 22 34 28 23 23 13 23 13 21
        21 8 20 21 19 21 20 13 22 21 10 10 19 9 32 22 21 21 20 16 17 13 21 17 25 20 18 17 15 9 15 24
        14 10 20 26 20 20 10 17 13 24 13 23 19 16 24 11 11 19 12 12 8 21 22 8 7 9 12 23 28 31 30 20
        22 22 22 22 22 22 43 24 24 24 24 24 16 16 16 16 26 26 26 26 26 26 26 15 25 27 27 27 27 23 21
        21 20 20 20 20 20 20 31 19 20 20 20 20 10 10 10 10 19 22 21 21 21 21 21 18 21 21 21 21 21 18
        21 18''',
}
ADVANCE = {}
for _size, _row in _ADVANCES.items():
    _a = [0] * 256
    _v = [int(x) for x in _row.split()]
    assert len(_v) == 95 + 96
    _a[32:127], _a[160:256] = _v[:95], _v[95:]
    ADVANCE[_size] = _a


def textwidth(text, slot):
    a = ADVANCE[SLOTSIZE[slot]]
    return sum(a[b] for b in text.encode('iso-8859-1', 'replace'))


# glyphs of the big bitmap headline font with their widths (the advance is width - 2)
GLYPHS = dict(zip(
    "ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ0123456789ß!%&/()=?,.-+:* ªº´ÁÉÍÓÚÝÇ¨ËÏÀÈÌÒÙÆ¯ÅØÃÑÕÂÊÎÔÛ¡¿«»¤¢ÞÐ'",
    [58, 65, 56, 65, 56, 56, 61, 62, 35, 39, 62, 52, 82, 65, 65, 61, 72, 65, 54, 63, 69, 69, 86, 77, 72, 56,
     58, 65, 69, 65, 41, 62, 62, 62, 62, 62, 62, 62, 62, 65, 35, 90, 70, 55, 45, 45, 87, 57, 32, 32, 47, 88,
     32, 55, 55, 55, 55, 60, 60, 53, 35, 65, 69, 72, 56, 64, 53, 35, 60, 53, 35, 65, 69, 82, 64, 60, 65, 60,
     65, 65, 60, 53, 35, 65, 69, 33, 58, 68, 68, 92, 62, 62, 65, 60]))
assert len(GLYPHS) == 94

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


def wrap_count(text, maxwidth, slot):
    """Lines of the game's wrapping (wraptextlines): grow a line one character at a time while it
    fits; when it no longer does, go back to its last space, which stays at the line's end."""
    lines, p, e = 0, 0, len(text)
    while p < e:
        n = 1
        while p + n <= e and textwidth(text[p:p + n], slot) <= maxwidth:
            n += 1
        if p + n > e:
            take = e - p
        else:
            sp = text.rfind(' ', 0, p + n)
            take = sp - p + 1 if sp >= p else max(n - 1, 1)
        lines += 1
        p += take
    return lines


def wrap_need(text, maxwidth, slot, maxlines):
    """The narrowest width at which a wrapped text still takes no more than maxlines lines."""
    lo, hi = 1, maxwidth * 3
    while lo < hi:
        mid = (lo + hi) // 2
        if wrap_count(text, mid, slot) <= maxlines:
            hi = mid
        else:
            lo = mid + 1
    return lo


def main():
    margins = '--margins' in sys.argv[1:]
    fill = []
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
                bad = ''.join(sorted({c for c in t if c not in GLYPHS}))
                if bad:
                    # a no-break space is not drawn and takes no room: French "BRAVO !" needs a plain space
                    problem(f'{tag}: headline has characters without a glyph: {bad!r}: {t}')
                px = sum(GLYPHS.get(c, 2) - 2 for c in t)
                if px > w:
                    problem(f'{tag}: headline {px} px wide, room for {w}: {t}')
                if margins:
                    fill.append((px / w, f'{tag}: headline {px} of {w} px: {t}'))
            elif m:
                lines = wrap_count(t, w, slot)
                if lines > int(m.group(1)):
                    problem(f'{tag}: {lines} lines, room for {m.group(1)}: {t}')
                if margins:
                    need = wrap_need(t, w, slot, int(m.group(1)))
                    fill.append((need / w, f'{tag}: {lines} of {m.group(1)} lines, fits down to {need} of {w} px: {t}'))
            else:
                px = textwidth(t, slot)
                if px > w:
                    problem(f'{tag}: {px} px in slot {slot}, room for {w}: {t}')
                if margins:
                    fill.append((px / w, f'{tag}: {px} of {w} px in slot {slot}: {t}'))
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
    for ratio, msg in sorted(fill, key=lambda f: -f[0]):
        print(f'{ratio:4.0%} {msg}')
    for msg in problems:
        print(msg)
    print(f'{len(rows)} addresses checked, {len(problems)} problems')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
