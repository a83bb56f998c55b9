"""What the asset scripts share to write their files: the repository's folders, one SVG picture
with the note that says what it is and which script drew it, SVG attributes from keywords, writing
a file or a whole set of them, and the nodes of the layouts (images, panels, embedded files, key
frames and the kitchen every cooking station stands in) written as JSON.

Imported by the scripts beside it; it writes nothing by itself.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
ART = os.path.join(REPO, "assets", "art")
RES = os.path.join(REPO, "res")

# The house colours (docs/style.md): the ink of every outline, and the candy tones as (main,
# shadow, dark, highlight).
INK = "#5B3A24"
STRAW = ("#F57A74", "#E25A5E", "#B83E4A", "#FFD0C6")
MINT = ("#8ED567", "#6DBA4A", "#4B9236", "#DDF7C4")
HONEY = ("#FFC24B", "#F5A431", "#C97A1A", "#FFEBB0")
SKY = ("#72C8EE", "#52ADDD", "#3682B8", "#D3F1FF")
WOOD = ("#CD8442", "#A8612F", "#8E5128", "#EDB574")
CREAM = ("#FFF6E0", "#F1DDB4", "#DDC49A", "#FFFFFF")


# ---------------------------------------------------------------- files

def write_text(path, text, encoding=None):
    """Writes one file, making its folder first."""
    folder = os.path.dirname(path)
    if folder:
        os.makedirs(folder, exist_ok=True)
    with open(path, "w", encoding=encoding) as f:
        f.write(text)


def write_files(root, files):
    """Writes {relative path: text} under root in path order; returns how many."""
    for rel, text in sorted(files.items()):
        write_text(os.path.join(root, rel), text, encoding="utf-8")
    return len(files)


def layout_json(doc, ascii_only=True):
    """A layout or rig as the game's files hold it: one space of indent, a closing newline."""
    return json.dumps(doc, indent=1, ensure_ascii=ascii_only) + "\n"


def write_layout(path, doc, ascii_only=True):
    write_text(path, layout_json(doc, ascii_only), encoding=None if ascii_only else "utf-8")


# ---------------------------------------------------------------- pictures

def svg(w, h, body, note, by):
    """One picture of w x h points, with a note on what it is and the script `by` that drew it."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f"  <!-- {note} Written by tools/assets/{by}. -->\n  {body}\n</svg>\n")


class Pictures:
    """The pictures one script draws, by their path under assets/art/, written all at once."""

    def __init__(self, by):
        self.by = by
        self.files = {}

    def put(self, rel, w, h, body, note):
        self.files[rel] = svg(w, h, body, note, self.by)

    def write(self, root=ART):
        return write_files(root, self.files)


def attrs(**a):
    """SVG attributes from keywords: stroke_width=3 is stroke-width="3"."""
    return " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in a.items())


# ---------------------------------------------------------------- layout nodes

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


def kitchen(children, comment, clock_at=(716, 468), shelf=True):
    """The parts every station shares: the wall with its shelf and clock, the desk, and the content panel
    holding them, anchored at its bottom middle so that the code centres it in any window. A station
    whose machine stands in front of the shelf's place (an oven, the fryer, the pastry board, the
    pizza dish) hangs no shelf: only its edge or a jar would peep out."""
    # The wall clock hangs on the wall, right of the window and left of the ingredient list
    # (a station whose tools wait there hangs it elsewhere); the code keeps it round when the
    # wall is stretched to a wide window.
    clock = img("Img_WallClock", "imgs/kitchen/wall_clock.png", *clock_at)
    # The shelf of jars hangs left, just above the desk; kept to its shape like the clock.
    wall = [clock]
    if shelf:
        wall.insert(0, img("Img_WallShelf", "imgs/kitchen/wall_shelf.png", 165, 332))
    content = panel("Panel_Content", 960, 640, 480, 0, [
        img("Img_Bg", "imgs/kitchen/kitchen_bg.png", 480, 0, anchor=[0.5, 0], z=-2,
            children=wall),
        img("Img_Desk", "imgs/kitchen/desk.png", 480, 0, anchor=[0.5, 0], z=-1),
    ] + children, anchor=[0.5, 0])
    return {"comment": comment,
            "root": {"type": "Node", "name": "Root", "size": [960, 640], "children": [content]}}


# Where the bake stations' oven opens, in "Panel_Mashine": what bakes stands there.
OVEN_MOUTH = (190, 129)


def bake_oven(inside):
    """The oven the pizza, cupcake and cookie bake stations share ("Panel_Mashine"): its body, the
    empty mouth Img_Part5, `inside` (what bakes, z 1), the light Img_Part10 and the door Img_Part9,
    its mouth Panel_Collision, the timer Panel_Time with its marker Img_Part7 and its marks at 60
    and 110, and the switch Img_Part8_0 with its lit look Img_Part8."""
    mouth = OVEN_MOUTH
    return panel("Panel_Mashine", 380, 320, 40, 140, [
        img("Img_Oven", "imgs/oven/oven_body.png", 190, 160),
        img("Img_Part5", "imgs/oven/oven_open.png", *mouth),
        inside,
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


def kf(frame, value, ease=None):
    key = {"frame": frame, "value": value}
    if ease:
        key["ease"] = ease
    return key


def node(name, children, **more):
    out = {"type": "Node", "name": name, "children": list(children)}
    out.update(more)
    return out


def file_node(name, file, x, y, **more):
    out = {"type": "File", "name": name, "file": file, "position": [x, y]}
    out.update(more)
    return out


def write_station_layouts(repo, layouts):
    """Writes the (file name, layout) pairs into repo's res/ui/."""
    for name, layout in layouts:
        write_layout(os.path.join(str(repo), "res", "ui", name), layout)


# ---------------------------------------------------------------- skeleton pages

def write_skeleton_page(svg_path, atlas_path, page):
    """Writes a skeleton's page SVG, then its text atlas read back from the written page (as any
    tool would), so that the atlas never drifts from the art. Returns (width, height, regions)."""
    import skeleton_atlas

    write_text(svg_path, page)
    pw, ph, regions = skeleton_atlas.read_page(svg_path)
    png = os.path.splitext(os.path.basename(svg_path))[0] + ".png"
    write_text(atlas_path, skeleton_atlas.atlas_text(png, pw, ph, regions))
    return pw, ph, regions
