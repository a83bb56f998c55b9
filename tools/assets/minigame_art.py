#!/usr/bin/env python3
"""Writes the mini-games' art sources (SVG under assets/art/Minigames/), their layouts
(res/Minigames/*.json) and their sheets and armatures (res/Minigames/**.plist, .json, .atlas).

    python3 tools/assets/minigame_art.py REPO

Edit here and run again; the outputs are committed and the build renders the SVGs."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from asset_writer import layout_json, write_text  # noqa: E402
from minigame_chars import (box_picture, boat, creature, g, hammer,  # noqa: E402
                            mouse_picture)
from minigame_svg import (INK, PAL, board, clock, icon_cross, icon_pause, icon_play,  # noqa: E402
                          pill_button, round_button, star, svg, text)

REPO = sys.argv[1] if len(sys.argv) > 1 else "."
ART = os.path.join(REPO, "assets/art/Minigames")
RES = os.path.join(REPO, "res/Minigames")
WRITTEN = []


def write(path, content):
    write_text(path, content)
    WRITTEN.append(path)


def art(rel, w, h, body):
    write(os.path.join(ART, rel + ".svg"), svg(w, h, body))


def button_art(rel, w, h, draw):
    """A button picture and its pressed look (<rel>_press)."""
    art(rel, w, h, draw(False))
    art(rel + "_press", w, h, draw(True))


def layout(rel, root, comment):
    write(os.path.join(RES, rel), layout_json({"comment": comment, "root": root}, ascii_only=False))


def node(kind, name, **keys):
    out = {"type": kind, "name": name}
    children = keys.pop("children", None)
    out.update(keys)
    if children:
        out["children"] = children
    return out


# ---------------------------------------------------------------- common pieces

def common_art():
    art("Common/ui_minigame_floor_stars", 48, 48, star(24, 25, 20))
    art("Common/mini_ui_info_time", 56, 56, clock(28, 30, 21))
    for n in (3, 2, 1):
        art(f"Common/countdown_0{n}", 160, 160,
            f'<circle cx="80" cy="84" r="70" fill="{INK}" opacity="0.2"/>'
            f'<circle cx="80" cy="78" r="70" fill="#FFF6E0" stroke="{INK}" stroke-width="3"/>'
            + text(80, 122, str(n), 120, fill=PAL["straw"][0], width=14))
    art("Common/countdown_go", 240, 160, text(120, 122, "GO!", 110, fill=PAL["mint"][0], width=14))
    art("Common/countdown_go_cn", 240, 160, text(120, 118, "开始!", 90, fill=PAL["mint"][0],
                                               cn=True, width=14))
    # The bar: a wooden strip the code stretches to the window width.
    wood = PAL["wood"]
    art("Common/ui_minigame_bar", 64, 96,
        f'<rect width="64" height="96" fill="{wood[1]}"/><rect width="64" height="84" fill="{wood[0]}"/>'
        f'<rect y="12" width="64" height="4" fill="{wood[3]}"/><rect y="90" width="64" height="6" fill="{INK}" opacity="0.3"/>')
    for suffix, words, cn in (("", ("SCORE", "TARGET"), False), ("_cn", ("得分", "目标"), True)):
        plate = (f'<rect x="3" y="3" width="474" height="70" rx="35" fill="{wood[2]}" stroke="{INK}" stroke-width="3"/>'
                 f'<rect x="10" y="10" width="220" height="56" rx="28" fill="#FFF6E0" stroke="{wood[2]}" stroke-width="2"/>'
                 f'<rect x="250" y="10" width="220" height="56" rx="28" fill="#FFF6E0" stroke="{wood[2]}" stroke-width="2"/>'
                 + star(36, 38, 17) + text(92, 45, words[0], 17, fill=INK, stroke=None, cn=cn)
                 + f'<path d="M268 20 V58" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
                 f'<path d="M270 21 L292 28 L270 36 Z" fill="{PAL["straw"][0]}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
                 + text(330, 45, words[1], 17, fill=INK, stroke=None, cn=cn))
        art("Common/ui_minigame_floor_02" + suffix, 480, 76, plate)
    for suffix, word, cn in (("", "ROUND", False), ("_cn", "回合", True)):
        art("Common/mini_ui_info_round" + suffix, 120, 40, text(60, 29, word, 22, cn=cn))
    art("Common/mini_ui_time_icon", 56, 56, clock(28, 30, 21))
    button_art("Common/ui_minigame_btn_pause", 72, 72,
               lambda p: round_button(72, "honey", icon_pause, p))
    button_art("Common/ui_minigame_pause_close", 72, 72,
               lambda p: round_button(72, "mint", icon_play, p))
    button_art("Common/ui_minigame_btn_close", 72, 72,
               lambda p: round_button(72, "straw", icon_cross, p))
    button_art("Common/ui_minigame_btn_start", 96, 96,
               lambda p: round_button(96, "mint", icon_play, p))
    digits(("Common/mini_num", 30, 42, "#FFFFFF"), ("Common/mini_num_ink", 30, 42, PAL["honey"][0]))
    backgrounds()


def digits(*specs):
    for rel, cw, ch, fill in specs:
        body = ""
        for i, c in enumerate("0123456789:"):
            body += text(cw * i + cw / 2, ch * 0.8, c, ch * 0.8, fill=fill, width=6)
        art(rel, cw * 11, ch, body)


def backgrounds():
    sky, cream = PAL["sky"], PAL["cream"]
    # The package's own backdrop: a toy-box room with honey and cream stripes and scattered stars,
    # all of them below the top bar (its lowest 96 points), which would cut one in half.
    stripes = "".join(f'<rect x="{x}" y="0" width="40" height="640" fill="#FFEBB0"/>'
                      for x in range(0, 960, 80))
    dots = "".join(star(x, y, 10) for x, y in ((90, 120), (300, 170), (620, 140), (880, 150),
                                                (160, 420), (820, 380), (480, 600), (60, 600),
                                                (900, 600)))
    art("Common/mini_ui_bg", 960, 640,
        f'<rect width="960" height="640" fill="{cream[0]}"/>{stripes}'
        f'<rect y="500" width="960" height="140" fill="{PAL["wood"][0]}"/>'
        f'<rect y="500" width="960" height="10" fill="{PAL["wood"][3]}"/>'
        f'<rect y="600" width="960" height="40" fill="{PAL["wood"][1]}"/>{dots}')
    art("Loading/mini_ui_loading_bg", 960, 640,
        f'<rect width="960" height="640" fill="{sky[3]}"/>'
        + "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" opacity="0.8"/>'
                  for x, y, r in ((120, 120, 60), (180, 110, 44), (760, 160, 70), (830, 150, 50),
                                  (460, 90, 36), (500, 96, 28)))
        + f'<rect y="470" width="960" height="170" fill="{PAL["mint"][0]}"/>'
        f'<rect y="470" width="960" height="10" fill="{PAL["mint"][3]}"/>')


# ---------------------------------------------------------------- the frame's screens

def frame_art():
    for suffix, word, cn in (("", "Loading", False), ("_cn", "加载中", True)):
        art("Loading/mini_ui_loading_title" + suffix, 300, 120,
            _paw(60, 62) + text(190, 78, word, 44, cn=cn))
    for suffix in ("", "_cn"):
        art("Loading/mini_ui_loading_spot" + suffix, 28, 28,
            f'<circle cx="14" cy="15" r="10" fill="{PAL["honey"][0]}" stroke="{INK}" stroke-width="3"/>')
    for suffix, word, cn in (("", "Mini Games", False), ("_cn", "小游戏", True)):
        art("Common/minigame_title" + suffix, 420, 84,
            f'<path d="M20 18 H400 L380 42 L400 66 H20 L40 42 Z" fill="{PAL["straw"][0]}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            + text(210, 56, word, 34, cn=cn))
    for suffix, word, cn in (("", "How to play", False), ("_cn", "玩法", True)):
        art("Common/mini_ui_preview" + suffix, 640, 440,
            board(640, 440) + f'<rect x="200" y="-2" width="240" height="52" rx="16" fill="{PAL["straw"][0]}" stroke="{INK}" stroke-width="3"/>'
            + text(320, 35, word, 28, cn=cn))


def _paw(cx, cy):
    out = f'<ellipse cx="{cx}" cy="{cy + 10}" rx="26" ry="22" fill="{PAL["straw"][3]}" stroke="{INK}" stroke-width="3"/>'
    for dx, dy in ((-24, -20), (-8, -32), (10, -32), (26, -20)):
        out += f'<circle cx="{cx + dx}" cy="{cy + dy}" r="9" fill="{PAL["straw"][3]}" stroke="{INK}" stroke-width="3"/>'
    return out


def panel_art():
    for suffix, word, cn in (("", "Paused", False), ("_cn", "暂停", True)):
        art("Common/mini_ui_pause_title" + suffix, 300, 70, _ribbon(300, 70, word, cn))
    for rel, colour, en, zh in (("ui_minigame_pause_restart", "honey", "Restart", "重新开始"),
                                ("ui_minigame_pause_quit", "straw", "Quit", "退出"),
                                ("mini_ui_btn_restart", "honey", "Retry", "再来一次"),
                                ("mini_ui_btn_quit", "mint", "Quit", "退出")):
        for suffix, word, cn in (("", en, False), ("_cn", zh, True)):
            button_art(f"Common/{rel}{suffix}", 200, 80,
                       lambda p, c=colour, w=word, z=cn: pill_button(200, 80, c, w, 30, z, p))
    art("Common/mini_ui_board", 520, 400, board(520, 400))
    art("Common/mini_ui_board_bg", 400, 200,
        f'<rect x="2" y="2" width="396" height="196" rx="24" fill="{PAL["honey"][3]}" stroke="{PAL["wood"][2]}" stroke-width="3"/>')
    for suffix, en, zh, cn in (("", "You did it!", "挑战成功", False), ("_cn", None, "挑战成功", True)):
        art("Common/ui_minigame_result_success" + suffix, 360, 80,
            _ribbon(360, 80, zh if cn else en, cn, "mint"))
    for suffix, en, zh, cn in (("", "Try again!", "挑战失败", False), ("_cn", None, "挑战失败", True)):
        art("Common/ui_minigame_result_fail" + suffix, 360, 80,
            _ribbon(360, 80, zh if cn else en, cn, "straw"))
    for suffix, word, cn in (("", "Score", False), ("_cn", "得分", True)):
        art("Common/mini_ui_bonus" + suffix, 160, 56, star(26, 28, 20) + text(100, 38, word, 26, cn=cn))
    for suffix, word, cn in (("", "Target", False), ("_cn", "目标", True)):
        art("Common/mini_ui_targetbonus" + suffix, 160, 56,
            f'<path d="M16 8 V50" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
            f'<path d="M18 9 L44 17 L18 26 Z" fill="{PAL["straw"][0]}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
            + text(100, 38, word, 26, cn=cn))


def _ribbon(w, h, word, cn, colour="straw"):
    main, shade, dark, _ = PAL[colour]
    return (f'<path d="M4 {h * 0.25} H{w - 4} L{w - 24} {h * 0.55} L{w - 4} {h * 0.85} H4 L24 {h * 0.55} Z" '
            f'fill="{dark}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<rect x="30" y="4" width="{w - 60}" height="{h - 12}" rx="14" fill="{main}" stroke="{INK}" stroke-width="3"/>'
            + text(w / 2, h / 2 + 8, word, h * 0.38, cn=cn))


# ---------------------------------------------------------------- layouts of the frame

def top_bar(extra):
    return node("Panel", "Panel_Top", position=[0, 544], size=[960, 96], children=[
        node("ImageView", "Img_Bar_Bg", image="Minigames/Common/ui_minigame_bar.png",
             anchor=[0, 0], size=[960, 96], position=[0, 0])] + extra)


def frame_layouts():
    layout("Mini_UI_Loading.json", node("Panel", "Panel_Loading", size=[960, 640], children=[
        node("ImageView", "Image_Bg", image="Minigames/Loading/mini_ui_loading_bg.png",
             anchor=[0, 0]),
        node("ImageView", "Image_Loading", size=[360, 160], position=[480, 320], children=[
            node("ImageView", "Image_Loading_Hand",
                 image="Minigames/Loading/mini_ui_loading_title.png", position=[150, 90]),
            node("ImageView", "Image_Loading_Dot1",
                 image="Minigames/Loading/mini_ui_loading_spot.png", position=[130, 20]),
            node("ImageView", "Image_Loading_Dot2",
                 image="Minigames/Loading/mini_ui_loading_spot.png", position=[170, 20]),
            node("ImageView", "Image_Loading_Dot3",
                 image="Minigames/Loading/mini_ui_loading_spot.png", position=[210, 20])])]),
        "the mini-games' loading screen: a paw, the word and three dots that fill in turn")
    row = node("Panel", "Panel_Row", size=[960, 500], children=[
        node("ImageView", f"Item_{i + 1}", image="Minigames/HitMouse/mini_game_hitmouse.png",
             position=[x, 260]) for i, x in enumerate((192, 480, 768))])
    layout("Mini_UI_List.json", node("Panel", "Panel_List", size=[960, 640], children=[
        node("ImageView", "Image_Bg", image="Minigames/Common/mini_ui_bg.png", anchor=[0, 0]),
        node("ImageView", "Image_Bar", image="Minigames/Common/ui_minigame_bar.png",
             anchor=[0, 0.5], size=[64, 96], position=[0, 592]),
        node("ListView", "ListView_Items", size=[960, 544], direction="vertical",
             bounce=False, children=[row]),
        node("Panel", "Panel_Top", position=[0, 544], size=[960, 96], children=[
            node("ImageView", "Img_Title", image="Minigames/Common/minigame_title.png",
                 position=[480, 48]),
            node("Button", "Button_Close", image="Minigames/Common/ui_minigame_btn_close.png",
                 pressed="Minigames/Common/ui_minigame_btn_close_press.png",
                 position=[914, 48])])]),
        "the game list: three cards in one row under the top bar")
    layout("Mini_UI_Select.json", node("Panel", "Panel_Select", size=[960, 640], children=[
        node("ImageView", "Image_Bg", image="Minigames/Common/mini_ui_bg.png", anchor=[0, 0]),
        node("ImageView", "Image_Bar", image="Minigames/Common/ui_minigame_bar.png",
             anchor=[0, 0.5], size=[64, 96], position=[0, 592]),
        node("ImageView", "Image_Preview", image="Minigames/Common/mini_ui_preview.png",
             position=[480, 290], children=[
                 node("ImageView", "Image_Game",
                      image="Minigames/HitMouse/mini_preview_hitmouse.png",
                      position=[320, 210])]),
        node("Panel", "Panel_Top", position=[0, 544], size=[960, 96], children=[
            node("ImageView", "Image_Name_Title",
                 image="Minigames/HitMouse/ui_name_hitmouse.png", position=[480, 48]),
            node("Button", "Button_Start", image="Minigames/Common/ui_minigame_btn_start.png",
                 pressed="Minigames/Common/ui_minigame_btn_start_press.png",
                 position=[902, 48])])]),
        "a game's preview: the rules on a board, the name on the bar, start on the right")


def dim_root(name, children):
    return node("Panel", name, size=[960, 640], backgroundColor=[91, 58, 36],
                backgroundOpacity=110, children=children)


def panel_layouts():
    layout("Mini_Game_Pause.json", dim_root("Panel_Pause", [
        node("ImageView", "Img_Center", size=[520, 400], position=[480, 320], children=[
            node("Panel", "Panel_Board", size=[520, 400], backgroundImage="Minigames/Common/mini_ui_board.png",
                 children=[
                     node("Panel", "Panel_Board_Top", position=[0, 200], size=[520, 200], children=[
                         node("ImageView", "Img_Title", image="Minigames/Common/mini_ui_pause_title.png",
                              position=[260, 190])]),
                     node("Panel", "Panel_Board_Bottom", position=[0, 0], size=[520, 200], children=[
                         node("Button", "Button_Restart",
                              image="Minigames/Common/ui_minigame_pause_restart.png",
                              pressed="Minigames/Common/ui_minigame_pause_restart_press.png",
                              position=[260, 235]),
                         node("Button", "Button_Quit",
                              image="Minigames/Common/ui_minigame_pause_quit.png",
                              pressed="Minigames/Common/ui_minigame_pause_quit_press.png",
                              position=[260, 125])]),
                     node("Button", "Button_Close", image="Minigames/Common/ui_minigame_pause_close.png",
                          pressed="Minigames/Common/ui_minigame_pause_close_press.png",
                          position=[480, 360])])])]),
        "the pause panel; the close button is moved onto the game's pause button; restart and quit "
        "pop in together swelling to 1.3 times their size, so they stand 110 apart")
    ticket = dict(charMap="Minigames/Common/mini_num.png", itemSize=[30, 42], startChar="0")
    layout("Mini_Game_GameOver.json", dim_root("Panel_GameOver", [
        node("ImageView", "Img_Center", size=[520, 400], position=[480, 320], children=[
            node("Panel", "Panel_Board", size=[520, 400], backgroundImage="Minigames/Common/mini_ui_board.png",
                 children=[
                     node("Panel", "Panel_Board_Top", position=[0, 200], size=[520, 200], children=[
                         node("ImageView", "Img_Success_Title",
                              image="Minigames/Common/ui_minigame_result_success.png", position=[260, 196]),
                         node("ImageView", "Img_Fail_Title",
                              image="Minigames/Common/ui_minigame_result_fail.png", position=[260, 196]),
                         node("ImageView", "Img_Board_Bg", image="Minigames/Common/mini_ui_board_bg.png",
                              position=[260, 40], z=-1),
                         node("ImageView", "Img_Bonus", image="Minigames/Common/mini_ui_bonus.png",
                              position=[180, 100]),
                         node("TextAtlas", "Label_Ticket_1", text="0", position=[330, 100], scale=1.2, **ticket),
                         node("TextAtlas", "Label_Ticket_2", text="0", position=[330, 100], scale=1.2, **ticket),
                         node("ImageView", "Img_Target", image="Minigames/Common/mini_ui_targetbonus.png",
                              position=[180, 20]),
                         node("TextAtlas", "Label_Ticket_3", text="0", position=[330, 20], **ticket)]),
                     node("Panel", "Panel_Board_Bottom", position=[0, 0], size=[520, 200], children=[
                         node("Button", "Button_Retry", image="Minigames/Common/mini_ui_btn_restart.png",
                              pressed="Minigames/Common/mini_ui_btn_restart_press.png", position=[130, 100]),
                         node("Button", "Button_Quit", image="Minigames/Common/mini_ui_btn_quit.png",
                              pressed="Minigames/Common/mini_ui_btn_quit_press.png", position=[390, 100])])])])]),
        "the game-over panel: won or lost, the score against the target, retry and quit (they pop in "
        "together swelling to 1.3 times their size, so they stand 260 apart)")


def main():
    common_art()
    frame_art()
    panel_art()
    frame_layouts()
    panel_layouts()
    cards_art()
    for game in GAMES:
        game()
    print(f"{len(WRITTEN)} files written")


GAMES = []


def top_bar_children(left_label, left_icon):
    """The bar every game shows: the plate with score and target, the time (or round) on the
    right of it and the pause button at the right edge."""
    atlas_label = dict(charMap="Minigames/Common/mini_num.png", itemSize=[30, 42], startChar="0")
    ink_label = dict(charMap="Minigames/Common/mini_num_ink.png", itemSize=[30, 42], startChar="0")
    return [
        node("ImageView", "Img_Bar_Bg", image="Minigames/Common/ui_minigame_bar.png",
             anchor=[0, 0], size=[960, 96], position=[0, 0]),
        node("ImageView", "Img_Bar_Mask", image="Minigames/Common/ui_minigame_floor_02.png",
             position=[300, 50], children=[
                 node("TextAtlas", "Label_Coin", text="0", position=[180, 38], scale=0.8, **ink_label),
                 node("TextAtlas", "Label_Target", text="0", position=[420, 38], scale=0.8, **ink_label)]),
        node("ImageView", left_icon[0], image=left_icon[1], position=[640, 50]),
        node("TextAtlas", left_label, text="0", position=[740, 50], **atlas_label),
        node("Button", "Button_Pause", image="Minigames/Common/ui_minigame_btn_pause.png",
             pressed="Minigames/Common/ui_minigame_btn_pause_press.png", position=[914, 48])]


# ---------------------------------------------------------------- hit the mouse

HM = "Minigames/HitMouse/"
MOUSE_SCALE = 0.8
HAMMER_SCALE = 0.8
# Where each part of a mouse sits in mouse_picture (box top-left, y down, ground at 0).
MOUSE_BOXES = {"tail": (-64, -50), "foot_b": (-30, -20), "foot_f": (10, -20), "body": (-55, -84),
               "head": (10, -120), "eyes": (48, -85)}
MOUSE_BONES = {"m_body": ("root", (18, -59)), "m_tail": ("m_body", (2, -40)),
               "m_foot_b": ("m_body", (-15, -10)), "m_foot_f": ("m_body", (25, -10)),
               "m_head": ("m_body", (30, -70)), "m_eyes": ("m_head", (63, -75)),
               "m_stars": ("root", (55, -128))}


def _sk(px, py):
    """A point of mouse_picture to skeleton space: y up, the mouse's middle at the origin."""
    return round((px - 18) * MOUSE_SCALE, 1), round((-py - 59) * MOUSE_SCALE, 1)


def hitmouse_game():
    from minigame_chars import mouse_parts
    from minigame_pack import atlas, page_svg, particle, sheet_plist, shelf
    parts = {}
    for kind in (0, 1, 2):
        mp = mouse_parts(kind)
        for part in ("tail", "foot", "body", "head"):
            parts[f"{part}{kind}"] = mp[part]
    mp = mouse_parts(0)
    parts["eyes"] = mp["eyes"]
    parts["eyes_hit"] = mp["eyes_hit"]
    parts["stars"] = (80, 30, "".join(star(x, 15, 10) for x in (14, 40, 66)))
    parts["hammer"] = (124, 192, g(hammer(0, 0), 62, 72))
    places, height = shelf(parts, 512)
    art("HitMouse/HitMouseAni", 512, height, page_svg(parts, places, 512, height))
    write(os.path.join(RES, "HitMouse/HitMouseAni.atlas"), atlas(places, "HitMouseAni.png", 512, height))
    write(os.path.join(RES, "HitMouse/HitMouseAni.json"), layout_json(hitmouse_rig(parts)))
    # The time tokens of an escape, on the game's sheet.
    sheet = {}
    for sec in (2, 5, 10):
        sheet[f"ani_suzi_{sec}s.png"] = (90, 50, text(45, 38, f"-{sec}s", 34, fill=PAL["straw"][0], width=7))
    places, height = shelf(sheet, 256)
    art("HitMouse/hitmouse", 256, height, page_svg(sheet, places, 256, height))
    write(os.path.join(RES, "HitMouse/hitmouse.plist"), sheet_plist(places, "hitmouse.png", 256, height))
    # Bursts: a puff of dust where the hammer lands and a ring of little stars.
    art("HitMouse/effect_puff", 32, 32, '<circle cx="16" cy="16" r="14" fill="#FFFFFF" opacity="0.9"/>')
    art("HitMouse/effect_star", 32, 32, f'<path d="{__import__("minigame_svg").star_path(16, 17, 15, 7)}" fill="#FFE27A"/>')
    write(os.path.join(RES, "HitMouse/effect_dalaoshu_bao_add.plist"), particle(
        "effect_puff.png", maxParticles=16, duration=0.08, speed=120, gravityy=0,
        particleLifespan=0.45, startParticleSize=34, finishParticleSize=10,
        startColorRed=1, startColorGreen=0.97, startColorBlue=0.9, finishColorAlpha=0))
    write(os.path.join(RES, "HitMouse/effect_dalaoshu_star.plist"), particle(
        "effect_star.png", maxParticles=12, duration=0.08, speed=220, gravityy=-300,
        particleLifespan=0.6, startParticleSize=26, finishParticleSize=14,
        startColorRed=1, startColorGreen=0.85, startColorBlue=0.3, finishColorAlpha=0))
    hitmouse_field()
    hitmouse_layout()


def hitmouse_rig(parts):
    bones = [{"name": "root"}]
    world = {"root": (0, 0)}
    for name, (parent, point) in MOUSE_BONES.items():
        x, y = _sk(*point)
        world[name] = (x, y)
        bones.append({"name": name, "parent": parent, "x": round(x - world[parent][0], 1),
                      "y": round(y - world[parent][1], 1)})
    bones.append({"name": "h_arm", "parent": "root"})
    world["h_arm"] = (0, 0)
    slot_bones = [("m_tail", "m_tail"), ("m_foot_b", "m_foot_b"), ("m_body", "m_body"),
                  ("m_foot_f", "m_foot_f"), ("m_head", "m_head"), ("m_eyes", "m_eyes"),
                  ("m_stars", "m_stars"), ("hammer", "h_arm")]
    setup = {"m_tail": "tail0", "m_foot_b": "foot0", "m_body": "body0", "m_foot_f": "foot0",
             "m_head": "head0", "m_eyes": "eyes"}
    slots = [{"name": s, "bone": b, **({"attachment": setup[s]} if s in setup else {})}
             for s, b in slot_bones]
    skin = {s: {} for s, _ in slot_bones}

    def region(slot, name, box_key):
        w, h, _ = parts[name]
        bx, by = MOUSE_BOXES[box_key]
        cx, cy = _sk(bx + w / 2, by + h / 2)
        bone = dict(slot_bones)[slot]
        skin[slot][name] = {"x": round(cx - world[bone][0], 1), "y": round(cy - world[bone][1], 1),
                            "width": round(w * MOUSE_SCALE, 1), "height": round(h * MOUSE_SCALE, 1)}

    for kind in (0, 1, 2):
        region("m_tail", f"tail{kind}", "tail")
        region("m_foot_b", f"foot{kind}", "foot_b")
        region("m_foot_f", f"foot{kind}", "foot_f")
        region("m_body", f"body{kind}", "body")
        region("m_head", f"head{kind}", "head")
    region("m_eyes", "eyes", "eyes")
    region("m_eyes", "eyes_hit", "eyes")
    sx, sy = world["m_stars"]
    skin["m_stars"]["stars"] = {"x": 0, "y": 0, "width": 80, "height": 30}
    skin["hammer"]["hammer"] = {"x": 0, "y": round(86 * HAMMER_SCALE, 1),
                                "width": round(124 * HAMMER_SCALE, 1), "height": round(192 * HAMMER_SCALE, 1)}

    def shown(pairs):
        return {s: {"attachment": [{"time": 0, "name": pairs.get(s)}]} for s, _ in slot_bones}

    hammer_only = shown({"hammer": "hammer"})
    anims = {}
    anims["hammer_hit"] = {"loop": False, "slots": hammer_only, "bones": {"h_arm": {"rotate": [
        {"time": 0, "angle": 0}, {"time": 0.06, "angle": -18}, {"time": 0.15, "angle": 82},
        {"time": 0.3, "angle": 82}, {"time": 0.45, "angle": 0}]}}}
    anims["hammer_idle"] = {"loop": True, "slots": hammer_only, "bones": {"h_arm": {"rotate": [
        {"time": 0, "angle": 0}, {"time": 0.8, "angle": 5}, {"time": 1.6, "angle": 0}]}}}
    for kind, period in ((1, 0.36), (2, 0.24), (0, 0.5)):
        look = {"m_tail": f"tail{kind}", "m_foot_b": f"foot{kind}", "m_body": f"body{kind}",
                "m_foot_f": f"foot{kind}", "m_head": f"head{kind}"}
        t, h = period, period / 2
        anims[f"mouse{kind}_run"] = {"loop": True, "slots": shown({**look, "m_eyes": "eyes"}), "bones": {
            "m_body": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": h / 2, "x": 0, "y": 6},
                                     {"time": h, "x": 0, "y": 0}, {"time": h * 1.5, "x": 0, "y": 6},
                                     {"time": t, "x": 0, "y": 0}],
                       "rotate": [{"time": 0, "angle": 0}, {"time": t, "angle": 0}]},
            "m_foot_b": {"translate": [{"time": 0, "x": -9, "y": 0}, {"time": h, "x": 9, "y": 4},
                                       {"time": t, "x": -9, "y": 0}]},
            "m_foot_f": {"translate": [{"time": 0, "x": 9, "y": 4}, {"time": h, "x": -9, "y": 0},
                                       {"time": t, "x": 9, "y": 4}]},
            "m_tail": {"rotate": [{"time": 0, "angle": -12}, {"time": h, "angle": 12},
                                  {"time": t, "angle": -12}]},
            "m_head": {"rotate": [{"time": 0, "angle": 0}, {"time": h, "angle": -5},
                                  {"time": t, "angle": 0}]},
            "m_stars": {"rotate": [{"time": 0, "angle": 0}, {"time": t, "angle": 0}]}}}
        fade = [{"time": 0, "color": "ffffffff"}, {"time": 0.6, "color": "ffffffff"},
                {"time": 0.9, "color": "ffffff00"}]
        hit_slots = shown({**look, "m_eyes": "eyes_hit", "m_stars": "stars"})
        for slot in hit_slots:
            hit_slots[slot]["color"] = fade
        anims[f"mouse{kind}_hit"] = {"loop": False, "slots": hit_slots, "bones": {
            "m_body": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.12, "angle": 25},
                                  {"time": 0.4, "angle": 180}, {"time": 0.9, "angle": 180}],
                       "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.2, "x": -6, "y": 34},
                                     {"time": 0.4, "x": -10, "y": -4}, {"time": 0.9, "x": -10, "y": -4}]},
            "m_foot_b": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.45, "x": 0, "y": 0},
                                       {"time": 0.55, "x": 0, "y": 8}, {"time": 0.65, "x": 0, "y": 0}]},
            "m_foot_f": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 0, "y": 8},
                                       {"time": 0.6, "x": 0, "y": 0}, {"time": 0.7, "x": 0, "y": 8}]},
            "m_tail": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.9, "angle": 30}]},
            "m_head": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.9, "angle": 0}]},
            "m_stars": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.9, "angle": 360}]}}}
    # Armatures play by index: 0 strike, 1 idle, 2/3 kind 1, 4/5 kind 2, 6/7 kind 0.
    order = ["hammer_hit", "hammer_idle", "mouse1_run", "mouse1_hit", "mouse2_run", "mouse2_hit",
             "mouse0_run", "mouse0_hit"]
    return {"skeleton": {"spine": "3.7.94", "comment": "written by tools/assets/minigame_art.py"},
            "bones": bones, "slots": slots, "skins": {"default": skin},
            "animations": {name: anims[name] for name in order}}


def hitmouse_field():
    grass, gs, gd, gl = PAL["mint"]
    dirt, ds = "#E9C48F", "#D9AC70"
    flowers = "".join(f'<circle cx="{x}" cy="{y}" r="6" fill="{c}" stroke="{INK}" stroke-width="2"/>'
                      f'<circle cx="{x}" cy="{y}" r="2.5" fill="#FFEBB0"/>'
                      for (x, y), c in zip(((60, 70), (200, 40), (420, 60), (640, 30), (110, 600),
                                            (330, 620), (560, 605), (720, 625)),
                                           [PAL["straw"][0], "#FFFFFF", PAL["honey"][0]] * 3))
    art("HitMouse/hitmouse_bg", 760, 640,
        f'<rect width="760" height="640" fill="{grass}"/>'
        + "".join(f'<path d="M{x} {y} q4 -12 8 0" fill="none" stroke="{gd}" stroke-width="2.5" stroke-linecap="round"/>'
                  for x in range(20, 760, 70) for y in (20, 90, 570, 630))
        + flowers)
    lanes = ""
    for i in range(4):
        y = i * 110
        lanes += (f'<rect x="0" y="{y + 8}" width="760" height="94" rx="20" fill="{ds}"/>'
                  f'<rect x="0" y="{y + 8}" width="760" height="86" rx="20" fill="{dirt}"/>'
                  + "".join(f'<ellipse cx="{x}" cy="{y + 60}" rx="10" ry="4" fill="{ds}"/>'
                            for x in range(60 + 37 * i, 760, 150)))
    art("HitMouse/hitmouse_board", 760, 440, lanes)
    from minigame_chars import house, house_yard
    art("HitMouse/hitmouse_house", 200, 640, house(200, 640))
    art("HitMouse/hitmouse_yard", 200, 640, house_yard(200, 640))
    art("HitMouse/hitmouse_line", 12, 640, f'<rect x="2" width="8" height="640" fill="{PAL["wood"][0]}"/>'
        f'<rect x="0" width="2" height="640" fill="{INK}"/><rect x="10" width="2" height="640" fill="{INK}"/>')
    art("HitMouse/hitmouse_line_shadow", 24, 640, f'<rect width="24" height="640" fill="{INK}" opacity="0.18"/>')


def hitmouse_layout():
    layout("Mini_Game_HitMouse.json", node("Panel", "Panel_Game", size=[960, 640], children=[
        node("ImageView", "Image_Bg", image=HM + "hitmouse_bg.png", anchor=[0, 0]),
        node("ImageView", "Image_Board", image=HM + "hitmouse_board.png", anchor=[0, 0.5],
             position=[0, 320], z=1),
        node("ImageView", "Image_House", image=HM + "hitmouse_yard.png", anchor=[0, 0],
             position=[760, 0], z=2),
        node("ImageView", "Image_HouseFront", image=HM + "hitmouse_house.png", anchor=[0, 0],
             position=[760, 0], z=2),
        node("ImageView", "Image_Line_Shadown", image=HM + "hitmouse_line_shadow.png",
             anchor=[0, 0], position=[766, 0], z=2),
        node("ImageView", "Image_Line", image=HM + "hitmouse_line.png", anchor=[0.5, 0],
             position=[760, 0], z=2),
        node("Panel", "Panel_Top", position=[0, 544], size=[960, 96], z=20,
             children=top_bar_children("Label_Time", ("Img_Time_Icon", "Minigames/Common/mini_ui_time_icon.png")))]),
        "hit the mouse: the field (its board holds the four rows), on the right the garden (Image_House, stretched over what the field leaves of the window) and the house itself in front of it at its own width (Image_HouseFront), the bar")


GAMES.append(hitmouse_game)


# ---------------------------------------------------------------- find the cat

FC = "Minigames/FindCat/"


def _key(time, **values):
    return {"time": round(time, 3), **values}


def findcat_rig(parts):
    # Origin in the middle of the closed box (lid included): the touch rectangle is the
    # content size centred on the box's position.
    bones = [{"name": "root"},
             {"name": "b_box", "parent": "root", "y": -87},
             {"name": "b_lid", "parent": "b_box", "y": 150},
             {"name": "b_cat", "parent": "b_box", "y": 90},
             {"name": "b_junk", "parent": "b_box", "y": 110}]
    slots = [{"name": "cat", "bone": "b_cat", "attachment": "cat"},
             {"name": "cat_eyes", "bone": "b_cat", "attachment": "cat_eyes"},
             {"name": "fishbone", "bone": "b_junk"},
             {"name": "box", "bone": "b_box", "attachment": "box"},
             {"name": "paw_l", "bone": "b_cat"}, {"name": "paw_r", "bone": "b_cat"},
             {"name": "lid", "bone": "b_lid", "attachment": "lid"},
             {"name": "puff", "bone": "b_lid"}]

    def att(name, x, y):
        w, h, _ = parts[name]
        return {"x": x, "y": y, "width": w, "height": h}
    skin = {"cat": {"cat": att("cat", 0, 0)},
            "cat_eyes": {"cat_eyes": att("cat_eyes", 0, 6), "cat_eyes_happy": att("cat_eyes_happy", 0, 6)},
            "fishbone": {"fishbone": att("fishbone", 0, 0)},
            "box": {"box": att("box", 0, 75)},
            "paw_l": {"paw": att("paw", -38, -34)}, "paw_r": {"paw": att("paw", 38, -34)},
            "lid": {"lid": att("lid", 0, 22)},
            "puff": {"puff": att("puff", 0, 40)}}

    def look(cat, eyes="cat_eyes", paws=None, junk=None, puff=None):
        out = {"cat": {"attachment": [_key(0, name="cat" if cat else None)]},
               "cat_eyes": {"attachment": [_key(0, name=eyes if cat else None)]},
               "paw_l": {"attachment": [_key(0, name=None)]}, "paw_r": {"attachment": [_key(0, name=None)]},
               "fishbone": {"attachment": [_key(0, name=None)]},
               "puff": {"attachment": [_key(0, name=None)]}}
        for slot, spans, name in (("paw_l", paws, "paw"), ("paw_r", paws, "paw"),
                                  ("fishbone", junk, "fishbone"), ("puff", puff, "puff")):
            if spans:
                out[slot]["attachment"] = [_key(0, name=None), _key(spans[0], name=name),
                                           _key(spans[1], name=None)]
        return out

    def still(end):
        return {"b_box": {"translate": [_key(0, x=0, y=0), _key(end, x=0, y=0)],
                          "scale": [_key(0, x=1, y=1), _key(end, x=1, y=1)]},
                "b_lid": {"translate": [_key(0, x=0, y=0), _key(end, x=0, y=0)],
                          "rotate": [_key(0, angle=0), _key(end, angle=0)]},
                "b_cat": {"translate": [_key(0, x=0, y=0), _key(end, x=0, y=0)]},
                "b_junk": {"translate": [_key(0, x=0, y=0), _key(end, x=0, y=0)]}}

    def drop(bones, end):
        bones["b_box"]["translate"] = [_key(0, x=0, y=260), _key(0.28, x=0, y=0), _key(0.4, x=0, y=6),
                                       _key(0.5, x=0, y=0), _key(end, x=0, y=0)]
        bones["b_box"]["scale"] = [_key(0, x=0.9, y=1.12), _key(0.28, x=1.14, y=0.86),
                                   _key(0.42, x=0.96, y=1.04), _key(0.55, x=1, y=1), _key(end, x=1, y=1)]

    def lid_up(bones, at, height, angle, down=None, end=1.6):
        keys = [_key(0, x=0, y=0), _key(at, x=0, y=0), _key(at + 0.15, x=-10, y=height)]
        rot = [_key(0, angle=0), _key(at, angle=0), _key(at + 0.15, angle=angle)]
        if down:
            keys += [_key(down, x=-10, y=height), _key(down + 0.2, x=0, y=0)]
            rot += [_key(down, angle=angle), _key(down + 0.2, angle=0)]
        keys.append(_key(end, x=keys[-1]["x"], y=keys[-1]["y"]))
        rot.append(_key(end, angle=rot[-1]["angle"]))
        bones["b_lid"]["translate"], bones["b_lid"]["rotate"] = keys, rot

    anims = {}
    b = still(1.6)
    drop(b, 1.6)
    lid_up(b, 0.55, 52, 14, down=1.15)
    b["b_cat"]["translate"] = [_key(0, x=0, y=0), _key(0.62, x=0, y=0), _key(0.82, x=0, y=82),
                               _key(1.1, x=0, y=82), _key(1.28, x=0, y=0), _key(1.6, x=0, y=0)]
    slots_cat = look(True, paws=(0.78, 1.14))
    slots_cat["cat_eyes"]["attachment"] = [_key(0, name="cat_eyes"), _key(0.9, name="cat_eyes_happy"),
                                           _key(1.0, name="cat_eyes")]
    anims["init_cat"] = {"loop": False, "bones": b, "slots": slots_cat}
    b = still(1.6)
    drop(b, 1.6)
    b["b_lid"]["translate"] = [_key(0, x=0, y=0), _key(0.55, x=0, y=0), _key(0.62, x=0, y=9),
                               _key(0.72, x=0, y=0), _key(1.6, x=0, y=0)]
    anims["init_empty"] = {"loop": False, "bones": b, "slots": look(False)}
    anims["idle_cat"] = {"loop": True, "bones": still(1.0), "slots": look(True)}
    anims["idle_empty"] = {"loop": True, "bones": still(1.0), "slots": look(False)}
    b = still(1.4)
    lid_up(b, 0, 96, 28, end=1.4)
    b["b_cat"]["translate"] = [_key(0, x=0, y=0), _key(0.1, x=0, y=0), _key(0.32, x=0, y=122),
                               _key(0.45, x=0, y=104), _key(0.7, x=0, y=110), _key(0.95, x=0, y=104),
                               _key(1.4, x=0, y=108)]
    b["b_box"]["scale"] = [_key(0, x=1, y=1), _key(0.08, x=1.1, y=0.9), _key(0.25, x=1, y=1), _key(1.4, x=1, y=1)]
    anims["open_cat"] = {"loop": False, "bones": b,
                         "slots": look(True, eyes="cat_eyes_happy", paws=(0.25, 1.41), puff=(0.08, 0.4))}
    b = still(1.0)
    lid_up(b, 0, 70, 18, end=1.0)
    anims["open_empty"] = {"loop": False, "bones": b, "slots": look(False, puff=(0.08, 0.4))}
    b = still(1.2)
    lid_up(b, 0, 80, 20, end=1.2)
    b["b_junk"]["translate"] = [_key(0, x=0, y=0), _key(0.12, x=0, y=0), _key(0.38, x=0, y=80),
                                _key(0.5, x=0, y=70), _key(1.2, x=0, y=72)]
    anims["open_wrong"] = {"loop": False, "bones": b, "slots": look(False, junk=(0.12, 1.21), puff=(0.08, 0.4))}
    order = ["init_cat", "init_empty", "idle_cat", "idle_empty", "open_cat", "open_empty", "open_wrong"]
    return {"skeleton": {"spine": "3.7.94", "comment": "written by tools/assets/minigame_art.py"},
            "bones": bones, "slots": slots, "skins": {"default": skin},
            "animations": {name: anims[name] for name in order}}


def findcat_game():
    from minigame_chars import box_parts
    from minigame_pack import atlas, page_svg, sheet_plist, shelf
    parts = box_parts()
    places, height = shelf(parts, 512)
    art("FindCat/FindCatAni", 512, height, page_svg(parts, places, 512, height))
    write(os.path.join(RES, "FindCat/FindCatAni.atlas"), atlas(places, "FindCatAni.png", 512, height))
    write(os.path.join(RES, "FindCat/FindCatAni.json"), layout_json(findcat_rig(parts)))
    sheet = {"findcat_paw.png": parts["paw"], "findcat_fishbone.png": parts["fishbone"]}
    places, height = shelf(sheet, 256)
    art("FindCat/findcat_sheet", 256, height, page_svg(sheet, places, 256, height))
    write(os.path.join(RES, "FindCat/FindCatAni.plist"), sheet_plist(places, "findcat_sheet.png", 256, height))
    straw, wood = PAL["straw"], PAL["wood"]
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="#FFFFFF" opacity="0.6"/>'
                   for x in range(30, 960, 80) for y in range(40 + (x // 80 % 2) * 40, 330, 80))
    art("FindCat/findcat_bg", 960, 640,
        f'<rect width="960" height="640" fill="{straw[3]}"/>{dots}'
        f'<rect x="90" y="110" width="170" height="150" rx="14" fill="{PAL["sky"][3]}" stroke="{INK}" stroke-width="3"/>'
        f'<path d="M175 110 V260 M90 185 H260" stroke="{INK}" stroke-width="3"/>'
        f'<rect x="680" y="150" width="200" height="16" rx="6" fill="{wood[0]}" stroke="{INK}" stroke-width="3"/>'
        + g(__import__("minigame_chars").creature(1)[2], 720, 100, 0.5)
        + f'<rect y="330" width="960" height="310" fill="{wood[0]}"/>'
        f'<rect y="330" width="960" height="12" fill="{wood[3]}"/>'
        + "".join(f'<path d="M0 {y} H960" stroke="{wood[1]}" stroke-width="3"/>' for y in (400, 470, 540, 610))
        + f'<ellipse cx="480" cy="520" rx="420" ry="90" fill="{PAL["mint"][3]}" stroke="{PAL["mint"][2]}" stroke-width="3"/>'
        f'<ellipse cx="480" cy="520" rx="380" ry="70" fill="none" stroke="{PAL["mint"][0]}" stroke-width="6" stroke-dasharray="14 10"/>')
    layout("Mini_Game_FindCat.json", node("Panel", "Panel_Game", size=[960, 640], children=[
        node("ImageView", "Image_Bg", image=FC + "findcat_bg.png", anchor=[0, 0]),
        node("Panel", "Panel_Top", position=[0, 544], size=[960, 96], z=20,
             children=top_bar_children("Label_Round", ("Image_RoundIcon", "Minigames/Common/mini_ui_info_round.png")))]),
        "find the cat: a room; the boxes stand in a container the code adds; the bar with the round")


GAMES.append(findcat_game)


# ---------------------------------------------------------------- fishing

FS = "Minigames/Fishing/"
SEA_HEIGHT = 440


def _twinkle(i, n, colour):
    import math
    from minigame_svg import star_path
    r = 12 + 6 * math.sin(math.pi * i / n)
    return (48, 48, f'<g transform="rotate({i * 360 / n} 24 24)"><path d="{star_path(24, 24, r, r * 0.35, 4)}" '
            f'fill="{colour}" opacity="0.9"/></g>')


def _zap(i, n):
    shift = (i % 2) * 3
    return (40, 48, f'<path d="M{22 + shift} 4 L8 26 H20 L14 44 L32 18 H20 Z" fill="#FFE27A" '
            f'stroke="{PAL["straw"][2]}" stroke-width="2.5" stroke-linejoin="round" opacity="{0.55 + 0.45 * (i % 2)}"/>')


def fishing_game():
    from minigame_pack import page_svg, particle, sheet_plist, shelf
    sheet = {}
    for fid in range(9):
        sheet[f"fishing_ani_fiah_0{fid + 1}.png"] = creature(fid)
    sheet["fishing_ani_hook.png"] = (28, 40, f'<path d="M14 2 V26 a8 8 0 0 1 -16 0" transform="translate(8 0)" fill="none" '
                                             f'stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
                                             f'<path d="M14 2 V26 a8 8 0 0 1 -16 0" transform="translate(8 0)" fill="none" '
                                             f'stroke="#D9D4E4" stroke-width="2" stroke-linecap="round"/>')
    for i in range(6):
        sheet[f"fish_ani_zengyi_0{i + 1}.png"] = _twinkle(i, 6, "#FFF4C0")
        sheet[f"fish_ani_jianyi_0{i + 1}.png"] = _zap(i, 6)
    for sec in (5, 10):
        sheet[f"fish_add_{sec}s.png"] = (90, 50, text(45, 38, f"+{sec}s", 34, fill=PAL["mint"][0], width=7))
        sheet[f"fish_sub_{sec}s.png"] = (90, 50, text(45, 38, f"-{sec}s", 34, fill=PAL["straw"][0], width=7))
    sheet["fish_attack_effect.png"] = (240, 160,
        '<defs><radialGradient id="hurt" cx="0.5" cy="0.5" r="0.7"><stop offset="0.55" stop-color="#F57A74" stop-opacity="0"/>'
        '<stop offset="1" stop-color="#E25A5E" stop-opacity="0.75"/></radialGradient></defs>'
        '<rect width="240" height="160" fill="url(#hurt)"/>')
    places, height = shelf(sheet, 512)
    art("Fishing/Fishing", 512, height, page_svg(sheet, places, 512, height))
    write(os.path.join(RES, "Fishing/Fishing.plist"), sheet_plist(places, "Fishing.png", 512, height))
    art("Fishing/fishrope", 8, 2, '<rect width="8" height="2" fill="#FFFFFF"/>')
    art("Fishing/effect_bubble", 32, 32, '<circle cx="16" cy="16" r="12" fill="none" stroke="#FFFFFF" stroke-width="3"/>'
        '<circle cx="12" cy="12" r="3" fill="#FFFFFF"/>')
    write(os.path.join(RES, "Fishing/effect_diaoyu_paopao.plist"), particle(
        "effect_bubble.png", maxParticles=24, duration=-1, angle=90, angleVariance=8, speed=60,
        speedVariance=20, gravityy=20, particleLifespan=5.0, particleLifespanVariance=1.5,
        sourcePositionVariancex=480, sourcePositionVariancey=0, startParticleSize=14,
        startParticleSizeVariance=8, finishParticleSize=22, startColorAlpha=0.7, finishColorAlpha=0))
    sky, sea = PAL["sky"], "#3FA7D6"
    art("Fishing/fishing_sky", 960, 240,
        f'<rect width="960" height="240" fill="{sky[3]}"/>'
        + "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" opacity="0.85"/>'
                  for x, y, r in ((150, 120, 40), (200, 112, 30), (700, 140, 46), (760, 130, 34)))
        # No sun: the sky is stretched to the window's shape, and a circle would not stay round.
        )
    waves = "".join(f'<path d="M{x} 14 q20 -14 40 0 t40 0" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.8"/>'
                    for x in range(-20, 960, 80))
    weeds = "".join(f'<path d="M{x} 440 q-14 -30 0 -60 q14 -30 0 -60" fill="none" stroke="{PAL["mint"][2]}" stroke-width="9" stroke-linecap="round"/>'
                    f'<path d="M{x} 440 q-14 -30 0 -60 q14 -30 0 -60" fill="none" stroke="{PAL["mint"][0]}" stroke-width="5" stroke-linecap="round"/>'
                    for x in (60, 250, 540, 820, 900))
    art("Fishing/fishing_sea", 960, SEA_HEIGHT,
        f'<rect width="960" height="{SEA_HEIGHT}" fill="{sea}"/>'
        f'<rect y="0" width="960" height="150" fill="#55B9E3"/>'
        f'<rect y="360" width="960" height="80" fill="#2F8FC0"/>'
        f'<path d="M0 400 q120 -30 240 0 t240 0 t240 0 t240 0 V440 H0 Z" fill="#F3D9A4" stroke="{INK}" stroke-width="3"/>'
        + weeds + waves
        + f'<path d="M0 2 H960" stroke="{INK}" stroke-width="3"/>')
    wood = PAL["wood"]
    rod = (f'<path d="M150 66 L214 10" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>'
           f'<path d="M150 66 L214 10" stroke="{wood[0]}" stroke-width="3" stroke-linecap="round"/>'
           f'<circle cx="152" cy="62" r="6" fill="{PAL["straw"][0]}" stroke="{INK}" stroke-width="2.5"/>')
    bucket = (f'<path d="M56 46 h28 l-4 20 h-20 z" fill="{PAL["sky"][0]}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>')
    art("Fishing/fishing_boat", 230, 110, boat() + rod + bucket)
    layout("Mini_Game_Fishing.json", node("Panel", "Panel_Game", size=[960, 640], children=[
        node("ImageView", "Image_Sky", image=FS + "fishing_sky.png", anchor=[0, 1], position=[0, 640]),
        node("ImageView", "Image_Sea", image=FS + "fishing_sea.png", anchor=[0, 0], position=[0, 0]),
        node("ImageView", "Img_Boat", image=FS + "fishing_boat.png", anchor=[0.5, 0], position=[480, 408], z=3,
             children=[node("Panel", "Img_Boat_Dot1", size=[4, 4], anchor=[0.5, 0.5], position=[214, 100]),
                       node("Panel", "Img_Boat_Dot2", size=[4, 4], anchor=[0.5, 0.5], position=[70, 56])]),
        node("Panel", "Panel_Top", position=[0, 544], size=[960, 96], z=20,
             children=top_bar_children("Label_Time", ("Img_Time_Icon", "Minigames/Common/mini_ui_time_icon.png")))]),
        "fishing: the sky, the sea, the boat with the rod's tip and the bucket; the line and the hook are the code's")


GAMES.append(fishing_game)


# ---------------------------------------------------------------- cards, names and previews

def _card(scene, colour):
    main, shade, dark, light = PAL[colour]
    return (f'<rect x="4" y="12" width="232" height="304" rx="30" fill="{INK}" opacity="0.2"/>'
            f'<rect x="4" y="4" width="232" height="304" rx="30" fill="{dark}" stroke="{INK}" stroke-width="3"/>'
            f'<rect x="16" y="16" width="208" height="276" rx="22" fill="{light}" stroke="{shade}" stroke-width="3"/>'
            f'<clipPath id="card"><rect x="16" y="16" width="208" height="276" rx="22"/></clipPath>'
            f'<g clip-path="url(#card)">{scene}</g>'
            f'<rect x="16" y="16" width="208" height="276" rx="22" fill="none" stroke="{INK}" stroke-width="3"/>')


def _sea_scene(w, h, fish=True):
    sky, sea = PAL["sky"], "#3FA7D6"
    out = (f'<rect width="{w}" height="{h}" fill="{sky[3]}"/><rect y="{h * 0.32}" width="{w}" height="{h}" fill="{sea}"/>'
           f'<path d="M0 {h * 0.32} q{w / 8} -10 {w / 4} 0 t{w / 4} 0 t{w / 4} 0 t{w / 4} 0" fill="{sky[0]}" stroke="{INK}" stroke-width="3"/>')
    out += g(boat(), w * 0.5 - 80, h * 0.32 - 84, 0.72)
    out += f'<path d="M{w * 0.5} {h * 0.2} L{w * 0.62} {h * 0.72}" stroke="{INK}" stroke-width="2.5"/>'
    if fish:
        for fid, x, y, sc in ((0, 0.2, 0.55, 0.7), (8, 0.55, 0.85, 0.6), (3, 0.8, 0.6, 0.6), (6, 0.25, 0.82, 0.6)):
            cw, ch, body = creature(fid)
            out += g(body, w * x - cw * sc / 2, h * y - ch * sc / 2, sc)
    return out


def _field_scene(w, h):
    grass = PAL["mint"]
    out = f'<rect width="{w}" height="{h}" fill="{grass[3]}"/>'
    for i in range(4):
        y = h * 0.2 + i * h * 0.2
        out += f'<rect y="{y}" width="{w}" height="{h * 0.2}" fill="{grass[0] if i % 2 else "#A6DE82"}"/>'
    out += f'<rect x="{w * 0.78}" width="{w * 0.22}" height="{h}" fill="{PAL["honey"][0]}" stroke="{INK}" stroke-width="3"/>'
    out += mouse_picture(0, w * 0.3, h * 0.55, 0.55) + mouse_picture(2, w * 0.5, h * 0.95, 0.55)
    out += hammer(w * 0.72, h * 0.5, 0.6, rot=-30)
    return out


def _box_scene(w, h):
    out = f'<rect width="{w}" height="{h}" fill="{PAL["straw"][3]}"/>'
    out += f'<rect y="{h * 0.7}" width="{w}" height="{h * 0.3}" fill="{PAL["wood"][0]}"/>'
    out += box_picture(w * 0.28, h * 0.86, 0.5) + box_picture(w * 0.72, h * 0.86, 0.5, cat=True)
    return out


def cards_art():
    art("HitMouse/mini_game_hitmouse", 240, 320, _card(g(_field_scene(208, 276), 16, 16), "mint"))
    art("FindCat/mini_game_findcat", 240, 320, _card(g(_box_scene(208, 276), 16, 16), "straw"))
    art("Fishing/mini_game_fishingt", 240, 320, _card(g(_sea_scene(208, 276), 16, 16), "sky"))
    names = (("HitMouse/ui_name_hitmouse", "Hit the Mouse", "打地鼠"),
             ("FindCat/ui_name_findcat", "Find the Cat", "找猫咪"),
             ("Fishing/ui_name_fishing", "Fishing", "钓鱼"))
    for rel, en, zh in names:
        art(rel, 360, 80, _ribbon(360, 80, en, False, "honey"))
        art(rel + "_cn", 360, 80, _ribbon(360, 80, zh, True, "honey"))
    rules = {
        "HitMouse/mini_preview_hitmouse": (_field_scene, ("Tap a row to bonk the mice", "before they reach the house!"),
                                           ("点一行，敲晕老鼠，", "别让它们跑进小屋！")),
        "FindCat/mini_preview_findcat": (_box_scene, ("Watch the boxes swap,", "then tap the cat's box!"),
                                         ("盯住交换的箱子，", "找出猫咪藏在哪！")),
        "Fishing/mini_preview_fishing": (_sea_scene, ("Tap to cast the swinging line.", "Mind the stingers!"),
                                         ("点击抛出摆动的鱼线，", "小心会蜇人的家伙！")),
    }
    for rel, (scene, en, zh) in rules.items():
        for suffix, lines, cn in (("", en, False), ("_cn", zh, True)):
            body = (f'<rect x="2" y="2" width="556" height="216" rx="18" fill="{INK}"/>'
                    f'<clipPath id="pv"><rect x="5" y="5" width="550" height="210" rx="16"/></clipPath>'
                    f'<g clip-path="url(#pv)">{scene(550, 210)}</g>'
                    + text(280, 262, lines[0], 26, fill=INK, stroke=None, cn=cn)
                    + text(280, 300, lines[1], 26, fill=INK, stroke=None, cn=cn))
            art(rel + suffix, 560, 320, body)

if __name__ == "__main__":
    import tool_help

    tool_help.answer_help(__doc__)
    main()
