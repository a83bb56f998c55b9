#!/usr/bin/env python3
"""The layouts of the coffee stations (grind, brew, decorate) and the sandwich stations (toast,
decorate), the sauce-squeezing animation, and the particle systems their pours, crumbs and steam use.

    tools/assets/coffee_sandwich_layouts.py     (writes res/ui/*.csb and res/particle/*.plist)

Every station has the same frame: "Img_Bg" (the wall, scaled to the window from the origin), "Img_Desk"
(the counter, stretched across from the origin) and "Panel_Content" (960 x 640, anchored at its bottom
middle, which the station centres). The tools sit in "Panel_Content" at the positions below; the
points the code relies on are told in docs/art.md, "Coffee and sandwich stations".
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from asset_writer import RES, layout_json, write_text  # noqa: E402

C = "imgs/snacks/coffee/"
S = "imgs/snacks/sandwich/"
SHADOW = "imgs/station/tool_sd.png"


def img(name, image, pos, **kw):
    return dict(type="ImageView", name=name, image=image, position=list(pos), **kw)


def panel(name, pos, size, children=(), **kw):
    return dict(type="Panel", name=name, position=list(pos), size=list(size), children=list(children), **kw)


def particle(name, file, pos, **kw):
    return dict(type="Particle", name=name, file=file, position=list(pos), visible=False, **kw)


def station(comment, tools):
    return {"comment": comment,
            "root": {"type": "Node", "name": "Root", "size": [960, 640], "children": [
                img("Img_Bg", "imgs/station/bg.png", (0, 0), anchor=[0, 0]),
                img("Img_Desk", "imgs/station/desk.png", (0, 0), anchor=[0, 0]),
                panel("Panel_Content", (480, 0), (960, 640), tools, anchor=[0.5, 0]),
            ]}}


def grind():
    bag = panel("Panel_CoffeeBag", (60, 140), (200, 230), [
        img("Img_Part3", C + "kafeidai_2.png", (100, 115)),
        panel("Panel_Collision_Bag", (30, 120), (140, 100)),
    ])
    scoop = panel("Panel_Shovel", (100, 266), (170, 70), [
        img("Img_Scoop", C + "shaozi.png", (85, 35)),
        img("Img_Coffee", C + "shaozi_kafeidou.png", (42, 52), visible=False),
        panel("Panel_Collision_Shovel", (12, 40), (20, 20), anchor=[0.5, 0.5]),
    ], anchor=[0.3, 0.5], z=2)
    beans = img("Img_Part3", C + "modouji_wan_kafeidou_1.png", (230, 262), anchor=[0.5, 0], visible=False, z=1,
                children=[particle("Particle_1", "particle/coffee_grind.plist", (80, 4))])
    mill = panel("Panel_Mashine", (640, 130), (460, 420), [
        img("Img_Body", C + "modouji.png", (230, 0), anchor=[0.5, 0]),
        panel("Panel_Collision_Mashine", (110, 250), (240, 120)),
        beans,
        # the crank; its grip is the round its knob turns in, centred on the hub (20.8, 57.6 of the
        # 160 x 80 crank): a finger put down anywhere on it takes the crank
        img("Img_Part4", C + "modouji_yaobing.png", (230, 322), anchor=[0.13, 0.72], z=2, children=[
            panel("Panel_CrankGrip", (20.8, 57.6), (320, 320), anchor=[0.5, 0.5])]),
        panel("Panel_CoffeeBox", (232, 70), (180, 70), [img("Img_Box", C + "modouji_chouti_kong.png", (90, 35))],
              anchor=[0.5, 0.5], z=3),
    ], anchor=[0.5, 0])
    return station("Coffee, grinding: the sack of beans (Panel_CoffeeBag, its mouth Panel_Collision_Bag), the scoop "
                   "(Panel_Shovel, held at its bowl, tip Panel_Collision_Shovel, beans Img_Coffee), and the mill "
                   "(Panel_Mashine, anchored at its bottom middle): its bowl Panel_Collision_Mashine, the beans in it "
                   "Img_Part3 (shrinking from the bottom middle, crumbs Particle_1), the crank Img_Part4 turning about "
                   "its hub at (0.13, 0.72) and taken anywhere on its Panel_CrankGrip (the round it turns in), and "
                   "the drawer Panel_CoffeeBox, centred, shut at x 232, out from x 400.",
                   [bag, scoop, mill])


def boil():
    tin = panel("Panel_Coffee", (110, 210), (130, 140), [
        img("Img_Tin", C + "kafeifen_he.png", (65, 55)),
        img("Img_Part3", C + "kafeifen.png", (65, 84), anchor=[0.5, 0]),
        img("Img_Part1", C + "kafeifen_gai.png", (65, 102), z=2),
        particle("Particle_1", "particle/coffee_powder.plist", (14, 92), z=3),
    ], anchor=[0.5, 0.5])
    jug = panel("Panel_Water", (240, 220), (150, 150), [
        img("Img_Part1", SHADOW, (75, 6), z=-1),
        img("Img_Jug", C + "shuihu.png", (75, 75)),
        particle("Particle_2", "particle/coffee_water.plist", (144, 130), z=1),
    ], anchor=[0.5, 0.5])
    machine = panel("Panel_Mashine", (330, 136), (300, 420), [
        img("Img_Body", C + "kafeiji.png", (150, 0), anchor=[0.5, 0]),
        panel("Panel_Mashine_Collision", (40, 330), (180, 70)),
        # the coffee rising in the glass jug while the machine brews: a bar filling from the left,
        # turned a quarter back so that it fills from the jug's bottom
        {"type": "LoadingBar", "name": "LoadingBar_Brew", "image": C + "kafeiji_kafei.png",
         "position": [130, 110], "rotation": -90, "percent": 0, "z": 1},
        panel("Panel_Pot1", (130, 372), (10, 10)),
        img("Img_Part6", C + "kafeiji_gai.png", (130, 372), z=2),
        img("Img_Part7", C + "kafeiji_kaiguan.png", (236, 31), z=2),
        particle("Particle_3", "particle/coffee_drip.plist", (130, 236), z=1),
        particle("Particle_4", "particle/coffee_steam.plist", (130, 396), z=3),
    ])
    return station("Coffee, brewing: the tin of ground coffee (Panel_Coffee: cover Img_Part1, powder Img_Part3 "
                   "shrinking from its bottom, pouring Particle_1 at its top left), the water jug (Panel_Water: "
                   "shadow Img_Part1, pouring Particle_2 at its spout, top right) and the machine (Panel_Mashine): "
                   "its tank Panel_Mashine_Collision, the coffee rising in its glass jug LoadingBar_Brew, the lid "
                   "Img_Part6 sitting on Panel_Pot1, the button Img_Part7, "
                   "coffee dripping Particle_3 and steam Particle_4. The lid waits on the counter right of the machine.",
                   [tin, jug, machine])


def decorate_coffee():
    cup = panel("Panel_Cup", (420, 140), (200, 190), [
        img("Img_Part2", "imgs/deco/coffee/cup/cream.png", (100, 95)),
        img("Img_Part3", C + "kafeibei_kafei_1.png", (96, 134), opacity=0, z=1),
        img("Img_Part4", "imgs/deco/coffee/foam/heart.png", (96, 134), opacity=0, z=2),
        panel("Panel_Collision_Cup", (40, 130), (200, 120)),
    ], anchor=[0.5, 0])

    def pourer(name, pic, size, spout, part):
        w, h = size
        return panel(name, (170, 225), size, [
            img("Img_Part1", SHADOW, (w / 2, 6), z=-1),
            img("Img_" + name[6:], C + pic, (w / 2, h / 2)),
            panel("Panel_Collision_" + name[6:], spout, (20, 20), anchor=[0.5, 0.5]),
            particle(part[0], part[1], spout, z=1),
        ], anchor=[0.5, 0.5])

    pot = pourer("Panel_Coffee", "kafeihu.png", (170, 150), (10, 120), ("Particle_1", "particle/coffee_pour.plist"))
    milk = pourer("Panel_Milk", "niunaihu.png", (150, 150), (8, 132), ("Particle_2", "particle/milk_pour.plist"))
    return station("Coffee, decorating: the cup (Panel_Cup, anchored at its bottom middle): the cup picture "
                   "Img_Part2, the coffee in it Img_Part3 and the foam Img_Part4, both centred on the opening, and "
                   "the target Panel_Collision_Cup over the opening. The coffee pot Panel_Coffee and the milk jug "
                   "Panel_Milk (shadow Img_Part1; spout Panel_Collision_Coffee / _Milk at the top left, where the "
                   "pour Particle_1 / Particle_2 starts) wait left of the cup; the list comes in on the right.",
                   [cup, pot, milk])


def bake_sandwich():
    toaster = panel("Panel_Mashine", (480, 136), (340, 300), [
        panel("Panel_Pot1", (120, 190), (90, 70)),
        panel("Panel_Pot2", (220, 190), (90, 70)),
        img("Img_Part4", S + "mianbao_shu_kaoqian.png", (120, 260), tag=1, visible=False),
        img("Img_Part5", S + "mianbao_shu_kaoqian.png", (220, 260), tag=2, visible=False),
        img("Img_Body", S + "kaomianbaoji.png", (0, 0), anchor=[0, 0], z=1),
        panel("Panel_Collision_Mashine", (40, 200), (260, 150)),
        img("Img_Part8_0", S + "kaiguan.png", (292, 160), z=2),
        img("Img_Part8", S + "kaiguan_on.png", (120, 140), z=2, visible=False),
    ], anchor=[0.5, 0])
    timer = panel("Panel_Time", (50, 320), (200, 20), [
        img("Img_TimeBar", S + "time_bar.png", (100, 10)),
        panel("Panel_TimePot1", (60, 43), (4, 4)),
        panel("Panel_TimePot2", (120, 43), (4, 4)),
        img("Img_Part7", S + "biaoqing_1.png", (0, 43), z=1),
    ])

    def plate(k, x, pic):
        return panel(f"Panel_Bread{k}", (x, 110), (200, 110), [
            img(f"Img_BreadSd{k}", S + "panzi_sd.png", (100, 14)),
            img(f"Img_Bread{k}", S + pic, (100, 55)),
        ], anchor=[0.5, 0.5], tag=k)

    plates = panel("Panel_Bread", (480, 90), (960, 190), [
        plate(1, 150, "mianbao_panzili_kaoqian_2.png"), plate(2, 810, "mianbao_panzili_kaoqian_1.png")], anchor=[0.5, 0])
    carried = img("Img_MoveBread", S + "mianbao_shu_kaohou.png", (0, 0), visible=False, z=5)
    return station("Sandwich, toasting: the toaster (Panel_Mashine, anchored at its bottom middle) with its slots "
                   "Panel_Pot1 and Panel_Pot2 (a slice rests at a slot's position and pops up by the slot's height), "
                   "the slices Img_Part4 and Img_Part5 behind the body, the lever Img_Part8_0 and its lamp Img_Part8, "
                   "and Panel_Collision_Mashine over the slots. The timer Panel_Time: the face Img_Part7 rides at "
                   "2.15 x the bar's height past the marks Panel_TimePot1 and Panel_TimePot2 (10 points a second). "
                   "The plates Panel_Bread1 and Panel_Bread2 (centred) stand left and right on the counter in "
                   "Panel_Bread; Img_MoveBread is the slice carried out of the toaster.",
                   [toaster, timer, plates, carried])


def decorate_sandwich():
    dish = panel("Panel_Dish", (400, 136), (360, 260), [
        panel("Panel_Sandwich", (30, 20), (300, 210)),
        {"type": "File", "name": "FileNode_1", "file": "ui/Node_shalajiang.csb", "position": [30, 20],
         "visible": False, "z": 5},
    ], anchor=[0.5, 0])
    bottle = panel("Panel_Sauce", (160, 240), (90, 200), [
        img("Img_Part1", SHADOW, (45, 4), scale=0.6, z=-1),
        img("Img_Part2", S + "shalajiang.png", (45, 100)),
    ], anchor=[0.5, 0.5])
    return station("Sandwich, decorating: the dish Panel_Dish holds Panel_Sandwich (the sandwich is built on it, "
                   "300 x 210 from its bottom-left corner) and FileNode_1, the squeezing of the dressing, which "
                   "lies over it in the same place. The bottle Panel_Sauce (shadow Img_Part1, bottle Img_Part2) "
                   "waits left of the dish; the list comes in on the right.",
                   [dish, bottle])


def squeeze():
    kf = lambda f, v, e=None: {"frame": f, "value": v, **({"ease": e} if e else {})}
    line = img("Img_SauceLine", "imgs/snack/sandwich/sauce.png", (30, 84), anchor=[0, 0.5], scale=[0.01, 1],
               frames={"scale": [kf(12, [0.01, 1]), kf(66, [1, 1])]})
    bottle = img("Img_SauceBottle", S + "shalajiang_dao.png", (30, 190), anchor=[0.5, 0], opacity=0,
                 frames={"position": [kf(0, [30, 190], "quadOut"), kf(12, [30, 98]), kf(66, [270, 98], "quadIn"),
                                      kf(80, [290, 200])],
                         "opacity": [kf(0, 0), kf(8, 255), kf(70, 255), kf(80, 0)],
                         "scale": [kf(12, [1, 1], "sineInOut"), kf(21, [1.08, 0.92], "sineInOut"), kf(30, [1, 1], "sineInOut"),
                                   kf(39, [1.08, 0.92], "sineInOut"), kf(48, [1, 1], "sineInOut"),
                                   kf(57, [1.08, 0.92], "sineInOut"), kf(66, [1, 1])]})
    return {"comment": "Dressing squeezed over the sandwich: the bottle comes down upside down, squeezes while it "
                       "moves from left to right and the line of dressing grows after it (where the sandwich's own "
                       "sauce layer lies), then it lifts away. Laid out in the sandwich's own 300 x 210 box.",
            "timelines": {"daoshalajiang": {"start": 0, "end": 80}},
            "root": {"type": "Node", "name": "Root", "size": [300, 210], "children": [line, bottle]}}


PLIST_KEYS = ["emitterType", "maxParticles", "duration", "angle", "angleVariance", "speed", "speedVariance",
              "gravityx", "gravityy", "particleLifespan", "particleLifespanVariance", "sourcePositionVariancex",
              "sourcePositionVariancey", "startParticleSize", "startParticleSizeVariance", "finishParticleSize",
              "finishParticleSizeVariance", "rotationStart", "rotationStartVariance", "rotationEnd", "rotationEndVariance",
              "positionType", "blendFuncSource", "blendFuncDestination"]


def plist(**p):
    base = dict(emitterType=0, duration=-1, angleVariance=10, speedVariance=10, gravityx=0, particleLifespanVariance=0.1,
                sourcePositionVariancex=3, sourcePositionVariancey=2, startParticleSizeVariance=3, finishParticleSizeVariance=2,
                rotationStart=0, rotationStartVariance=0, rotationEnd=0, rotationEndVariance=0, positionType=0,
                blendFuncSource=770, blendFuncDestination=771)
    base.update(p)
    start, finish = base.pop("start"), base.pop("finish")
    texture = base.pop("texture", "imgs/particle/dot.png")
    lines = []
    for k in PLIST_KEYS:
        v = base[k]
        tag = "integer" if isinstance(v, int) and k in ("emitterType", "maxParticles", "positionType", "blendFuncSource",
                                                        "blendFuncDestination") else "real"
        lines.append(f"  <key>{k}</key>\n  <{tag}>{v}</{tag}>")
    for prefix, c in (("startColor", start), ("finishColor", finish)):
        for ch, v in zip(("Red", "Green", "Blue", "Alpha"), c):
            lines.append(f"  <key>{prefix}{ch}</key>\n  <real>{v}</real>")
            lines.append(f"  <key>{prefix}Variance{ch}</key>\n  <real>0.03</real>")
    lines.append(f"  <key>textureFileName</key>\n  <string>{texture}</string>")
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
            '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n<plist version="1.0">\n<dict>\n'
            + "\n".join(lines) + "\n</dict>\n</plist>\n")


BROWN = (0.55, 0.32, 0.16, 1.0)
PARTICLES = {
    # crumbs falling from the mill's bowl while the crank turns
    "coffee_grind": plist(maxParticles=30, angle=270, angleVariance=30, speed=50, gravityy=-320, particleLifespan=0.6,
                          sourcePositionVariancex=50, startParticleSize=9, finishParticleSize=6, start=BROWN,
                          finish=(0.43, 0.25, 0.16, 0.6)),
    # ground coffee pouring from the tin's mouth
    "coffee_powder": plist(maxParticles=60, angle=250, speed=70, gravityy=-420, particleLifespan=0.6, startParticleSize=11,
                           finishParticleSize=7, start=(0.49, 0.29, 0.16, 1.0), finish=(0.43, 0.25, 0.16, 0.7)),
    # water from the jug's spout
    "coffee_water": plist(maxParticles=70, angle=300, speed=70, gravityy=-520, particleLifespan=0.5, startParticleSize=13,
                          finishParticleSize=9, start=(0.55, 0.83, 0.96, 0.95), finish=(0.45, 0.78, 0.93, 0.5)),
    # coffee dripping into the glass jug while the machine brews
    "coffee_drip": plist(maxParticles=14, angle=270, angleVariance=2, speed=20, gravityy=-300, particleLifespan=0.5,
                         sourcePositionVariancex=2, startParticleSize=9, finishParticleSize=7, start=(0.36, 0.23, 0.14, 1.0),
                         finish=(0.43, 0.25, 0.16, 0.9)),
    # steam over the machine
    "coffee_steam": plist(maxParticles=16, angle=90, speed=28, gravityy=8, particleLifespan=1.6, particleLifespanVariance=0.4,
                          sourcePositionVariancex=24, startParticleSize=18, finishParticleSize=42, start=(1.0, 1.0, 1.0, 0.6),
                          finish=(1.0, 1.0, 1.0, 0.0)),
    # coffee from the pot's spout
    "coffee_pour": plist(maxParticles=70, angle=260, speed=60, gravityy=-520, particleLifespan=0.45, startParticleSize=13,
                         finishParticleSize=9, start=(0.43, 0.25, 0.16, 1.0), finish=(0.36, 0.23, 0.14, 0.8)),
    # a step is done: a short burst of golden stars from the middle of the window
    "effect_quanbuwancheng": plist(maxParticles=60, duration=0.25, angle=90, angleVariance=180, speed=300, speedVariance=90,
                                   gravityy=-240, particleLifespan=1.1, particleLifespanVariance=0.3, sourcePositionVariancex=30,
                                   sourcePositionVariancey=20, startParticleSize=34, startParticleSizeVariance=10,
                                   finishParticleSize=12, rotationEnd=360, rotationEndVariance=180, texture="imgs/particle/star.png",
                                   start=(1.0, 0.84, 0.35, 1.0), finish=(1.0, 0.95, 0.75, 0.0)),
    # milk from the jug's spout
    "milk_pour": plist(maxParticles=70, angle=260, speed=60, gravityy=-520, particleLifespan=0.45, startParticleSize=13,
                       finishParticleSize=9, start=(1.0, 0.97, 0.88, 1.0), finish=(0.95, 0.87, 0.71, 0.8)),
}


def write(rel, text):
    write_text(os.path.join(RES, rel), text, encoding="utf-8")


def main():
    layouts = {"UI_MakeCoffee_Grind": grind(), "UI_MakeCoffee_Boil": boil(), "UI_MakeCoffee_Decorate": decorate_coffee(),
               "UI_MakeSandwich_Bake": bake_sandwich(), "UI_MakeSandwich_Decorate": decorate_sandwich(),
               "Node_shalajiang": squeeze()}
    for name, doc in layouts.items():
        write(f"ui/{name}.csb", layout_json(doc, ascii_only=False))
    for name, text in PARTICLES.items():
        write(f"particle/{name}.plist", text)
    print(f"{len(layouts)} layouts, {len(PARTICLES)} particle systems")
    return 0


if __name__ == "__main__":
    import tool_help

    tool_help.answer_help(__doc__)
    sys.exit(main())
