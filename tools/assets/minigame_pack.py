"""Packing for the mini-games' art: a page SVG of named regions (nested <svg> pictures) with
either a sprite-sheet property list (format 2) or a skeleton atlas beside it, and particle
property lists. Regions are laid out on shelves, 2 points apart."""
from minigame_svg import svg


def shelf(parts, width):
    """{name: (w, h, body)} -> ({name: (x, y, w, h)}, page height)."""
    x = y = 2
    row = 0
    places = {}
    for name, (w, h, _) in parts.items():
        w, h = int(round(w)), int(round(h))
        if x + w + 2 > width:
            x, y, row = 2, y + row + 2, 0
        places[name] = (x, y, w, h)
        x += w + 2
        row = max(row, h)
    return places, y + row + 2


def page_svg(parts, places, width, height):
    body = ""
    for name, (x, y, w, h) in places.items():
        pw, ph, draw = parts[name]
        body += (f'<svg id="{name}" x="{x}" y="{y}" width="{w}" height="{h}" '
                 f'viewBox="0 0 {pw} {ph}" overflow="hidden">{draw}</svg>\n')
    return svg(width, height, body)


def sheet_plist(places, texture, width, height):
    frames = ""
    for name, (x, y, w, h) in places.items():
        frames += (f"    <key>{name}</key>\n    <dict>\n"
                   f"      <key>frame</key><string>{{{{{x},{y}}},{{{w},{h}}}}}</string>\n"
                   f"      <key>offset</key><string>{{0,0}}</string>\n"
                   f"      <key>rotated</key><false/>\n"
                   f"      <key>sourceSize</key><string>{{{w},{h}}}</string>\n    </dict>\n")
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
            '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n<plist version="1.0">\n<dict>\n'
            f"  <key>frames</key>\n  <dict>\n{frames}  </dict>\n"
            "  <key>metadata</key>\n  <dict>\n    <key>format</key><integer>2</integer>\n"
            f"    <key>realTextureFileName</key><string>{texture}</string>\n"
            f"    <key>size</key><string>{{{width},{height}}}</string>\n"
            f"    <key>textureFileName</key><string>{texture}</string>\n  </dict>\n"
            "</dict>\n</plist>\n")


def atlas(places, texture, width, height):
    out = f"\n{texture}\nsize: {width},{height}\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
    for name, (x, y, w, h) in places.items():
        out += f"{name}\n  rotate: false\n  xy: {x}, {y}\n  size: {w}, {h}\n  orig: {w}, {h}\n  offset: 0, 0\n  index: -1\n"
    return out


def particle(texture, **keys):
    defaults = dict(emitterType=0, maxParticles=30, duration=0.1, angle=90, angleVariance=180,
                    speed=160, speedVariance=60, gravityx=0, gravityy=-200,
                    particleLifespan=0.6, particleLifespanVariance=0.2,
                    sourcePositionVariancex=10, sourcePositionVariancey=10,
                    startParticleSize=28, startParticleSizeVariance=8, finishParticleSize=8,
                    finishParticleSizeVariance=4, rotationStart=0, rotationStartVariance=180,
                    rotationEnd=180, rotationEndVariance=180, positionType=0,
                    blendFuncSource=770, blendFuncDestination=771,
                    startColorRed=1, startColorGreen=1, startColorBlue=1, startColorAlpha=1,
                    finishColorRed=1, finishColorGreen=1, finishColorBlue=1, finishColorAlpha=0)
    defaults.update(keys)
    body = ""
    for key, value in defaults.items():
        kind = "integer" if isinstance(value, int) and key in (
            "emitterType", "maxParticles", "positionType", "blendFuncSource",
            "blendFuncDestination") else "real"
        body += f"  <key>{key}</key>\n  <{kind}>{value}</{kind}>\n"
    body += f"  <key>textureFileName</key>\n  <string>{texture}</string>\n"
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
            '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n<plist version="1.0">\n<dict>\n'
            f"{body}</dict>\n</plist>\n")
