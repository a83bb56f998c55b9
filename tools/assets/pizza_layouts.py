#!/usr/bin/env python3
"""Writes the two pizza station layouts, res/ui/UI_MakePizza_Sauce.csb and
res/ui/UI_MakePizza_Bake.csb, from the placements below (points of the 960 x 640 base, y up).

Usage: tools/assets/pizza_layouts.py REPO
Edit this script and run it again rather than the layouts by hand.
"""
import json
import sys
from pathlib import Path


def img(name, image, x, y, **more):
    node = {"type": "ImageView", "name": name, "image": image, "position": [x, y]}
    node.update(more)
    return node


def panel(name, w, h, x, y, children=(), **more):
    node = {"type": "Panel", "name": name, "size": [w, h], "position": [x, y]}
    node.update(more)
    if children:
        node["children"] = list(children)
    return node


def kitchen(children, comment):
    """The parts every station shares: the wall, the desk, and the content panel holding
    them, anchored at its bottom middle so that the code centres it in any window."""
    content = panel("Panel_Content", 960, 640, 480, 0, [
        img("Img_Bg", "imgs/kitchen/kitchen_bg.png", 480, 0, anchor=[0.5, 0], z=-2),
        img("Img_Desk", "imgs/kitchen/desk.png", 480, 0, anchor=[0.5, 0], z=-1),
    ] + children, anchor=[0.5, 0])
    return {"comment": comment,
            "root": {"type": "Node", "name": "Root", "size": [960, 640], "children": [content]}}


def sauce_layout():
    dish = panel("Panel_Dish", 380, 380, 330, 280, [
        img("Img_Dish", "imgs/pizza/dish.png", 190, 190),
        panel("Panel_Pizza", 300, 300, 40, 40),
    ], anchor=[0.5, 0.5])
    bottle = panel("Panel_Bottle", 170, 190, 790, 250, [
        img("Img_Bottle", "imgs/pizza/bottle.png", 85, 95),
        panel("Panel_Collision", 110, 42, 30, 140),
    ], anchor=[0.5, 0.5])
    brush = panel("Panel_Brush", 80, 210, 635, 300, [
        img("Img_Brush", "imgs/pizza/brush.png", 40, 105),
        img("Img_Part2", "imgs/pizza/brush_sauce.png", 40, 105, opacity=0),
        panel("Panel_Collision", 20, 20, 40, 12, anchor=[0.5, 0.5]),
    ], anchor=[0.5, 0.5], touch=True, z=3)
    return kitchen([dish, bottle, brush],
                   "The pizza sauce station: the dough on its dish (Panel_Pizza holds the "
                   "PizzaItem), the sauce pot (its Panel_Collision is the dip area) and the "
                   "brush (Img_Part2 the sauce on it, Panel_Collision its tip). Written by "
                   "tools/assets/pizza_layouts.py.")


def bake_layout():
    mouth = (190, 129)
    oven = panel("Panel_Mashine", 380, 320, 40, 140, [
        img("Img_Oven", "imgs/oven/oven_body.png", 190, 160),
        img("Img_Part5", "imgs/oven/oven_open.png", *mouth),
        panel("Panel_Pizza_0", 300, 300, *mouth, anchor=[0.5, 0.5], z=1),
        img("Img_Part10", "imgs/oven/oven_glow.png", *mouth, z=2, visible=False),
        img("Img_Part9", "imgs/oven/oven_door.png", *mouth, z=3, visible=False),
        panel("Panel_Collision", 280, 190, 50, 34),
        panel("Panel_Time", 160, 24, 40, 265, [
            img("Img_Part7", "imgs/oven/biaoqing_1.png", 0, 12, z=2),
            panel("Panel_TimePot1", 8, 8, 60, 12, anchor=[0.5, 0.5]),
            panel("Panel_TimePot2", 8, 8, 110, 12, anchor=[0.5, 0.5]),
        ], backgroundImage="imgs/oven/timer_bar.png", z=4),
        img("Img_Part8_0", "imgs/oven/knob.png", 300, 277, z=4),
        img("Img_Part8", "imgs/oven/knob_on.png", 300, 277, z=5, visible=False),
    ])
    pizza = panel("Panel_Pizza", 300, 300, 690, 250, [
        img("Img_Part0", "imgs/pizza/plate.png", 156, 150, z=-1),
    ], anchor=[0.5, 0.5], z=2)
    shaker = panel("Panel_Cheese", 96, 150, 700, 480, [
        img("Img_Shaker", "imgs/pizza/shaker.png", 48, 75),
        panel("Panel_Collision", 40, 20, 28, 0),
        {"type": "Particle", "name": "Particle_1", "file": "animation/effect_cheese_fall.plist",
         "position": [48, 4], "visible": False},
    ], anchor=[0.5, 0.5], rotation=122, z=5)
    return kitchen([oven, pizza, shaker],
                   "The pizza bake station: the oven (Panel_Mashine: its mouth Panel_Collision, "
                   "empty Img_Part5, door Img_Part9, light Img_Part10, the pizza inside "
                   "Panel_Pizza_0, the timer Panel_Time with its marker Img_Part7 and marks, the "
                   "switch Img_Part8_0 and its lit look Img_Part8), the plate pizza Panel_Pizza "
                   "with its plate Img_Part0, and the cheese shaker Panel_Cheese with its falling "
                   "cheese Particle_1. Written by tools/assets/pizza_layouts.py.")


def main():
    repo = Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    for name, layout in (("UI_MakePizza_Sauce.csb", sauce_layout()),
                         ("UI_MakePizza_Bake.csb", bake_layout())):
        (repo / "res/ui" / name).write_text(json.dumps(layout, indent=1) + "\n")


if __name__ == "__main__":
    import tool_help

    tool_help.answer_help(__doc__)
    main()
