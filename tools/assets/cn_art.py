#!/usr/bin/env python3
"""Writes the Chinese twin of every picture with words drawn into it: the same SVG under
assets/art_cn/ (rendered into the build's res_cn/, which wins over res/ on Chinese devices), its
words replaced by the Chinese ones of the table below, in the bold simplified Chinese face, sized
to take about the room the English took and centred on the same line.

    cn_art.py            rewrites every twin of the table
    cn_art.py --check    exits 1 naming each twin that is missing or differs

The shop-sign skeleton's page has its own script (menpai_art.py --lang zh).
"""
import os
import re
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
LATIN_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
CJK_FAMILY = "Noto Sans CJK SC"
MAX_GROWTH = 1.25  # a Chinese word may be drawn this much taller than the English one at most

# Picture (under assets/art/) -> {English words: Chinese words, or (Chinese words, font size) where
# the words of one picture must match each other rather than the English.
TWINS = {
    "imgs/common/btn_ok.svg": {"OK": "确定"},
    "imgs/login/btn_get.svg": {"Claim": "领取"},
    "imgs/hall/sign_open.svg": {"OPEN": "营业中"},
    "imgs/hall/sign_close.svg": {"CLOSED": "休息中"},
    "imgs/hall/hall_bg_1.svg": {"MENU": "菜单"},
    "imgs/hall/hall_bg_2.svg": {"MENU": "菜单"},
    "imgs/night/night_bg.svg": {"CLOSED": "休息中"},
    "imgs/round/btn_spin.svg": {"Spin": "转一转"},
    "imgs/side/btn_later.svg": {"Later": "以后再说"},
    "imgs/side/btn_rate.svg": {"Rate": "去评分"},
    "skeleton/home/door/door.svg": {"OPEN": "营业中"},
    "skeleton/home/start/start.svg": {"START": "开始"},
    "skeleton/welldone/welldone.svg": {"Well Done!": "太棒了！"},
    "imgs/common/ui_common_logo.svg": {"Snack Café": "小吃咖啡馆"},
    "skeleton/home/logo/logo.svg": {"Snack": ("小吃", 54), "Café": ("咖啡馆", 50),
                                    "open every day": "天天营业"},
    "imgs/loading/loading_bg.svg": {"Snack": ("小吃", 68), "Café": ("咖啡馆", 68)},
}

TEXT = re.compile(r"<text([^>]*)>([^<]*)</text>")


def attr(attrs, name):
    m = re.search(r'\b%s="([^"]*)"' % re.escape(name), attrs)
    return m.group(1) if m else None


def set_attr(attrs, name, value):
    if attr(attrs, name) is None:
        return attrs + f' {name}="{value}"'
    return re.sub(r'\b%s="[^"]*"' % re.escape(name), f'{name}="{value}"', attrs, count=1)


_widths = {}


def latin_width(words, size, spacing):
    """The English words' advance in the bold Latin face, as rsvg lays them out."""
    key = (words, size)
    if key not in _widths:
        out = subprocess.run(["convert", "-font", LATIN_BOLD, "-pointsize", str(size),
                              "label:" + words, "-format", "%w", "info:"],
                             capture_output=True, text=True, check=True).stdout
        _widths[key] = float(out.strip())
    return _widths[key] + spacing * (len(words) - 1)


def fmt(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def chinese_text(attrs, words, table):
    chinese = table.get(words)
    if chinese is None:
        return None
    size = float(attr(attrs, "font-size") or 16)
    spacing = float(attr(attrs, "letter-spacing") or 0)
    if isinstance(chinese, tuple):
        chinese, new_size = chinese
    else:
        # Ideographs are one em wide each: as wide as the English, but not much taller.
        room = latin_width(words, size, spacing)
        new_size = min(size * MAX_GROWTH, room / (len(chinese) + max(0, len(chinese) - 1) * 0.06))
    new_spacing = new_size * 0.06
    # Capitals stand 0.73 em above the line, ideographs about 0.88 em from 0.12 below it: the
    # baseline moves so that the ink stays centred where the English ink was.
    y = attr(attrs, "y")
    if y is not None:
        centre = float(y) - 0.365 * size
        attrs = set_attr(attrs, "y", fmt(centre + 0.38 * new_size))
    attrs = set_attr(attrs, "font-family", CJK_FAMILY)
    attrs = set_attr(attrs, "font-weight", "bold")
    attrs = set_attr(attrs, "font-size", fmt(new_size))
    attrs = set_attr(attrs, "letter-spacing", fmt(new_spacing))
    return f"<text{attrs}>{chinese}</text>"


def twin(rel, table):
    with open(os.path.join(ROOT, "assets", "art", rel), encoding="utf-8") as f:
        svg = f.read()
    missing = set(table)

    def swap(m):
        out = chinese_text(m.group(1), m.group(2), table)
        if out is None:
            return m.group(0)
        missing.discard(m.group(2))
        return out

    out = TEXT.sub(swap, svg)
    if missing:
        sys.exit(f"{rel}: no text {sorted(missing)}")
    return out


def outputs_of(rel):
    path = os.path.join(ROOT, "assets", "art", rel + ".outputs")
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        return f.read()


def main(check):
    stale = []
    for rel, table in TWINS.items():
        files = {rel: twin(rel, table)}
        sidecar = outputs_of(rel)
        if sidecar is not None:
            files[rel + ".outputs"] = sidecar
            for line in sidecar.splitlines():  # style sheets the sidecar names
                for word in line.split("#")[0].split():
                    if word.endswith(".css"):
                        css = os.path.join(os.path.dirname(rel), word)
                        with open(os.path.join(ROOT, "assets", "art", css), encoding="utf-8") as f:
                            files[css] = f.read()
        for name, text in files.items():
            path = os.path.join(ROOT, "assets", "art_cn", name)
            old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
            if old == text:
                continue
            if check:
                stale.append(name)
                continue
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    for name in stale:
        print(f"assets/art_cn/{name} is missing or out of date: run tools/assets/cn_art.py")
    return 1 if stale else 0


if __name__ == "__main__":
    import tool_help

    tool_help.answer_help(__doc__)
    sys.exit(main("--check" in sys.argv[1:]))
