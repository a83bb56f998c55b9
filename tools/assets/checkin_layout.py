#!/usr/bin/env python3
"""Writes the check-in pop-up's layout, res/ui/UI_CheckIn.csb.

    checkin_layout.py REPO_DIR
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from asset_writer import write_layout  # noqa: E402

FONT = "fonts/DejaVuSans-Bold.ttf"
STAMP = [184, 62, 74]
def label(name, y):
    return {"type": "Text", "name": name, "position": [114, y], "rotation": -6,
            "text": "00:00", "font": FONT, "fontSize": 30, "textColor": STAMP, "opacity": 235, "visible": False}
doc = {
 "comment": ("Check-in card (the time clock punched at the start and the end of a day). "
   "Root: 960 x 640. Panel_Bg dims and swallows touches; like the other pop-ups it is 1600 x 1200 "
   "from the origin, so it covers every window from 4:3 to 21:9. Img_Center (480 x 552, no picture) "
   "is centred and popped by the code; inside it, back to front: Img_Light (z 0, a soft light, not used by the code), Img_CheckIn_Page (z 1), the time "
   "card, whose paper bottom edge is tucked 14 under the slot's top edge, so that moved 200 down only "
   "its top 36 (the strawberry header) still shows; Img_CheckIn (z 2), the time clock: a 440 x 340 "
   "ImageView without a picture whose rectangle is the skeleton's box. The skeleton "
   "skeleton/checkin/dakaji.json goes at its local origin (0, 0), its bottom-left corner, z 1: the "
   "skeleton's root is that corner and its drawing fills the rectangle (the clock stands on the floor "
   "at (220, 14)); being above the card, the clock's front hides whatever part of the card is in the "
   "slot. Label_CheckIn_Time (sun row) and Label_CheckIn_Time_2 (moon row) are the stamped times. "
   "Img_Dot1 (on the card) and Img_Dot2 (180 lower, on the clock's dial) are the hand hint's path, "
   "no pictures."),
 "root": {"type": "Panel", "name": "Panel_CheckIn", "size": [960, 640], "children": [
  {"type": "Panel", "name": "Panel_Bg", "size": [1600, 1200], "backgroundColor": [91, 58, 36],
   "backgroundOpacity": 102, "touch": True, "swallow": True},
  {"type": "ImageView", "name": "Img_Center", "size": [480, 552], "position": [480, 320],
   "z": 1, "children": [
    {"type": "ImageView", "name": "Img_Light", "image": "imgs/checkin/light.png",
     "position": [240, 290]},
    {"type": "ImageView", "name": "Img_CheckIn_Page", "image": "imgs/checkin/card.png",
     "position": [240, 399], "z": 1, "children": [
       label("Label_CheckIn_Time", 156), label("Label_CheckIn_Time_2", 98)]},
    {"type": "ImageView", "name": "Img_CheckIn", "size": [440, 340], "position": [240, 182],
     "z": 2},
    {"type": "ImageView", "name": "Img_Dot1", "size": [8, 8], "position": [240, 420], "z": 3},
    {"type": "ImageView", "name": "Img_Dot2", "size": [8, 8], "position": [240, 240], "z": 3}]}
 ]}}


def main(repo):
    write_layout(os.path.join(repo, "res/ui/UI_CheckIn.csb"), doc)


if __name__ == "__main__":
    import tool_help

    tool_help.answer_help(__doc__)
    main(sys.argv[1] if len(sys.argv) > 1 else ".")
