"""The bonus road in the clouds (sinking platforms, the bonus box) and the temple (traps, pools, the chest)."""

from track_kit import (Chunk, arc, barrier_root, barrier_body, coin_row, fence, ground, item, lane_x, line, rng_for,
                       side_wall, sign, swerve)

PLATFORM = 8.0


def bonus_platforms(c, percent_play, time_fall=None, skip=()):
    """Golden platforms, one per lane every 8 units; a touched one bobs, then falls away."""
    L = c.L
    count = int(L // PLATFORM)
    for lane in (-1, 0, 1):
        for i in range(count):
            if (lane, i) in skip:
                continue
            pid = f"plat{lane + 1}_{i}"
            comp = {"type": "BonusRoadDown", "parentTran": pid, "percentPlay": percent_play}
            if time_fall:
                comp["timeFall"] = time_fall
            c.add({"id": pid, "name": "Platform", "mesh": "box", "material": "bonus_road",
                   "position": [lane_x(lane), -0.3, -L / 2 + PLATFORM * (i + 0.5)], "scale": [4.7, 0.6, PLATFORM - 0.2],
                   "layer": "ZRN-Terrain", "collider": {"shape": "box", "size": [1, 1, 1]}, "components": [comp]})


def dress_bonus(c):
    rng = rng_for(c.name)
    L = c.L
    for s in (-1, 1):
        c.add({"name": "Edge", "mesh": "box", "material": "bonus_edge", "position": [s * 7.6, 0.2, 0], "scale": [0.3, 0.4, L]},
              side_wall(s, L, x=s * 8.6, height=1.2, material="bonus_gold"))
        for i in range(3):
            c.add({"name": "Cloud", "mesh": "sphere", "material": "cloud",
                   "position": [s * rng.uniform(14, 30), rng.uniform(-18, -6), rng.uniform(-L / 2, L / 2)],
                   "scale": [rng.uniform(8, 16), rng.uniform(3, 6), rng.uniform(8, 14)]})
    c.add({"name": "ArchL", "mesh": "box", "material": "bonus_gold", "position": [-9, 6, 0], "scale": [1, 12, 1]},
          {"name": "ArchR", "mesh": "box", "material": "bonus_gold", "position": [9, 6, 0], "scale": [1, 12, 1]},
          {"name": "ArchTop", "mesh": "box", "material": "bonus_edge", "position": [0, 12, 0], "scale": [19, 0.8, 1]})


def bonus_chunk(name, code, note, percent_play, rows, time_fall=None, extra=None):
    c = Chunk(name, code, 40, note, supportMenu=False)
    bonus_platforms(c, percent_play, time_fall)
    dress_bonus(c)
    for r in rows(c):
        c.coins(r)
    if extra:
        extra(c)
    return c


def bonus_all():
    out = [
        bonus_chunk("BonusLanding", "B00", "Where the hero lands on the bonus road: these platforms hold.", 0,
                    lambda c: [coin_row(c, line(l, -18, 15)) for l in (-1, 0, 1)]),
        bonus_chunk("BonusWaver", "B01", "Some platforms bob and fall; coins weave between the lanes.", 40,
                    lambda c: [coin_row(c, line(0, -18, 4) + swerve(0, -1, -8, 8) + line(-1, 2.5, 7)),
                               coin_row(c, line(1, -18, 15))]),
        bonus_chunk("BonusArcs", "B02", "Every platform falls once touched: keep moving, hop the coin arcs.", 100,
                    lambda c: [coin_row(c, arc(l, z, span=12, top=3.5)) for l in (-1, 1) for z in (-10, 10)] +
                              [coin_row(c, line(0, -18, 15))]),
        bonus_chunk("BonusRush", "B03", "Quick-falling platforms under three full coin lanes.", 100,
                    lambda c: [coin_row(c, line(l, -18, 15)) for l in (-1, 0, 1)], time_fall=[0.1, 0.3]),
        bonus_chunk("BonusSlalom", "B04", "A slalom of coins across the falling road.", 100,
                    lambda c: [coin_row(c, swerve(-1, 1, -18, 16, count=7)), coin_row(c, swerve(1, -1, 0, 16, count=7))],
                    time_fall=[0.2, 0.5]),
        bonus_chunk("BonusTower", "B05", "A tall arc of coins over the middle; the side lanes fall slowly.", 80,
                    lambda c: [coin_row(c, arc(0, 0, span=20, top=4.0, count=9)), coin_row(c, line(-1, -18, 15)),
                               coin_row(c, line(1, -18, 15))], time_fall=[0.3, 0.5]),
    ]

    def boxes(c):
        for lane in (-1, 0, 1):
            c.display(item(c, "boxBonus", lane, 14, y=1.2))

    out.append(bonus_chunk("BonusEnd", "B06", "The end of the bonus road: a bonus box in every lane.", 60,
                           lambda c: [coin_row(c, line(l, -18, 11)) for l in (-1, 0, 1)], extra=boxes))
    return out


BONUS_CODES = ["B00", "B01", "B02", "B03", "B04", "B05", "B06"]


# ---------------------------------------------------------------- temple

def dress_temple(c, pools=False):
    rng = rng_for(c.name)
    L = c.L
    c.add(ground(L, material="temple_stone"))
    c.add(side_wall(-1, L, height=1.2, material="temple_block"), side_wall(1, L, height=1.2, material="temple_block"))
    for s in (-1, 1):
        c.add({"name": "Pillar", "mesh": "cylinder", "material": "temple_block", "position": [s * 11, 6, -L / 2 + 5],
               "scale": [2.2, 12, 2.2], "repeat": {"count": int(L // 10), "step": [0, 0, 10]}},
              {"name": "Torch", "mesh": "box", "material": "dark", "position": [s * 9.2, 2.2, -L / 2 + 10], "scale": [0.3, 1.6, 0.3],
               "repeat": {"count": int(L // 20), "step": [0, 0, 20]}},
              {"name": "Moss", "mesh": "box", "material": "moss", "position": [s * 9.6, 1.25, 0], "scale": [1.6, 0.1, L]},
              {"name": "Jungle", "mesh": "sphere", "material": "leaves", "position": [s * rng.uniform(22, 28), 4, rng.uniform(-10, 10)],
               "scale": [14, 12, 22]})
        for i in range(int(L // 20)):
            c.add({"name": "Flame", "mesh": "sphere", "material": "flame", "position": [s * 9.2, 3.3, -L / 2 + 10 + 20 * i],
                   "scale": [0.6, 0.9, 0.6], "components": [{"type": "RotateQuads", "speedRotate": 0, "scaleEffect": True,
                                                              "speedScale": 6, "originScale": [0.6, 0.9, 0.6]}]})
        if pools:
            c.add({"name": "Pool", "tag": "WaterTemple", "mesh": "plane", "material": "temple_water",
                   "position": [s * 16, -2.8, 0], "scale": [10, 1, L], "collider": {"shape": "box", "size": [1, 2, 1], "trigger": True}})


def trap(c, lane, z, explode=False, percent=100, other=None):
    """Jaws on the path: jump them; the exploding kind blows up instead of closing."""
    tid = c.uid("trap")
    jaws, float_, boom, splash = tid + "Jaws", tid + "Float", tid + "Boom", tid + "Splash"
    children = [
        {"id": jaws, "name": "Jaws", "children": [
            {"name": "JawL", "mesh": "box", "material": "trap", "position": [-0.6, 0.3, 0], "rotation": [0, 0, 30], "scale": [1.2, 0.2, 1.6]},
            {"name": "JawR", "mesh": "box", "material": "trap", "position": [0.6, 0.3, 0], "rotation": [0, 0, -30], "scale": [1.2, 0.2, 1.6]},
            {"name": "Plate", "mesh": "cylinder", "material": "metal", "position": [0, 0.05, 0], "scale": [2.2, 0.1, 2.2]}]},
        {"id": float_, "name": "Float"},
        {"id": boom, "name": "Boom", "active": False, "mesh": "sphere", "material": "flame", "scale": [3, 3, 3]},
        {"id": splash, "name": "Splash", "active": False, "mesh": "sphere", "material": "foam", "scale": [2.5, 0.5, 2.5]},
    ]
    tc = {"type": "TrapController", "myAni": jaws, "aniFloat": float_, "effectDestroy": boom, "effectFloat": splash}
    if explode:
        tc["exploNow"] = True
        children.append({"name": "Fuse", "mesh": "cylinder", "material": "tnt", "position": [0, 0.6, 0], "scale": [0.5, 0.8, 0.5],
                         "components": [{"type": "DestroyTrap", "effectDestroy": boom, "parentTrap": tid}]})
    ic = {"type": "ItemInformation", "typeItem": "trap"}
    if percent != 100:
        ic["percentShow"] = percent
    if other:
        ic["objectOther"] = other
    c.block(lane, z - 1, z + 1, "jump")
    return {"id": tid, "name": "Trap", "position": [lane_x(lane), 0, z],
            "collider": {"shape": "box", "size": [3, 1.2, 2], "center": [0, 0.6, 0], "trigger": True},
            "components": [ic, tc], "children": children}


def fallen_beam(c, lane, z):
    """A fallen beam resting on two blocks: roll under it."""
    def parts(rid):
        return [barrier_body(c, rid, [4.6, 1.6, 1.2], [0, 3.0, 0], "temple_block", falling="back"),
                {"name": "Rest", "mesh": "box", "material": "temple_block", "position": [-2.2, 1.1, 0], "scale": [0.5, 2.2, 1.2]},
                {"name": "Rest", "mesh": "box", "material": "temple_block", "position": [2.2, 1.1, 0], "scale": [0.5, 2.2, 1.2]}]
    c.block(lane, z - 0.6, z + 0.6, "roll")
    return barrier_root(c, lane, z, 1.2, parts, name="FallenBeam")[1]


def stone_block(c, lane, z, percent=100, other=None):
    def parts(rid):
        return [barrier_body(c, rid, [4.4, 4.5, 3], [0, 2.25, 0], "temple_block", falling="front"),
                {"name": "Carving", "mesh": "box", "material": "moss", "position": [0, 3.6, -1.55], "scale": [2.4, 1, 0.1]}]
    c.block(lane, z - 1.5, z + 1.5, "block")
    return barrier_root(c, lane, z, 3, parts, percent, other, name="StoneBlock")[1]


def temple_all():
    out = []

    c = Chunk("TempleGate", "T00", 50, "The temple causeway begins between torches.", supportMenu=False)
    dress_temple(c)
    c.add({"name": "GateL", "mesh": "box", "material": "temple_block", "position": [-10, 7, -15], "scale": [3, 14, 3]},
          {"name": "GateR", "mesh": "box", "material": "temple_block", "position": [10, 7, -15], "scale": [3, 14, 3]},
          {"name": "GateTop", "mesh": "box", "material": "temple_block", "position": [0, 15, -15], "scale": [24, 2.5, 3.5]})
    c.coins(coin_row(c, line(0, -22, 18)))
    out.append(c)

    c = Chunk("TempleTraps", "T01", 50, "Jaw traps on the stones: hop them or step aside.", supportMenu=False)
    dress_temple(c)
    c.display(trap(c, 0, -8), trap(c, -1, 8), trap(c, 1, 14, percent=60))
    c.coins(coin_row(c, arc(0, -8, top=3.2)), coin_row(c, line(1, -20, 6)), coin_row(c, arc(-1, 8, top=3.2)))
    out.append(c)

    c = Chunk("TemplePools", "T02", 50, "Sacred pools beside the path; one trap here explodes.", supportMenu=False)
    dress_temple(c, pools=True)
    c.display(trap(c, 1, -6, explode=True), fallen_beam(c, 0, 10), trap(c, -1, 16))
    c.coins(coin_row(c, line(0, -20, 9)), coin_row(c, line(0, 8.5, 2, y=0.7)), coin_row(c, line(1, 2, 8)))
    out.append(c)

    c = Chunk("TempleColumns", "T03", 50, "Broken columns block a lane each; a beam to roll under.", supportMenu=False)
    dress_temple(c)
    c.display(stone_block(c, -1, -5), stone_block(c, 1, 12), fallen_beam(c, 0, -15), trap(c, 0, 15, percent=50))
    c.coins(coin_row(c, line(0, -25, 4, y=0.7)), coin_row(c, line(0, -10, 8)), coin_row(c, swerve(0, -1, 8, 8)))
    out.append(c)

    c = Chunk("TempleChest", "T04", 50, "The treasure: a chest in every lane; opening one ends the temple run.", supportMenu=False)
    dress_temple(c)
    c.add({"name": "Altar", "mesh": "box", "material": "temple_block", "position": [0, 6, 24], "scale": [22, 12, 2]},
          {"name": "Idol", "mesh": "sphere", "material": "chest_gold", "position": [0, 13, 23.5], "scale": [3, 3, 3]})
    for lane in (-1, 0, 1):
        k = lane + 1
        lid, anchor, sparkle, boards, boosters = f"lid{k}", f"anchor{k}", f"sparkle{k}", f"boards{k}", f"boosters{k}"
        chest = {"id": f"chest{k}", "name": "Chest", "position": [lane_x(lane), 0, 14],
                 "collider": {"shape": "box", "size": [3, 2.5, 2.5], "center": [0, 1.25, 0], "trigger": True},
                 "components": [{"type": "ItemInformation", "typeItem": "chestTemple"},
                                {"type": "OpenChestTemple", "listItemBonus": [boards, boosters], "effectOpen": sparkle,
                                 "containModelBonus": anchor, "myAnimator": lid, "audioOpen": "powerup_start", "timeBonus": 2}],
                 "children": [
                     {"name": "ChestBase", "mesh": "box", "material": "chest_wood", "position": [0, 0.7, 0], "scale": [2.6, 1.4, 1.8]},
                     {"id": lid, "name": "ChestLid", "mesh": "box", "material": "chest_gold", "position": [0, 1.65, 0], "scale": [2.7, 0.5, 1.9]},
                     {"id": anchor, "name": "RewardAnchor", "position": [0, 3, 0]},
                     {"id": sparkle, "name": "Sparkle", "active": False, "mesh": "sphere", "material": "sparkle", "position": [0, 2, 0],
                      "scale": [2, 2, 2]},
                     {"id": boards, "name": "RewardHoverboards", "active": False, "mesh": "box", "material": "item_blue",
                      "scale": [0.8, 0.2, 2.2]},
                     {"id": boosters, "name": "RewardBoosters", "active": False, "mesh": "box", "material": "item_purple",
                      "scale": [1.1, 1.1, 1.1]}]}
        c.display(chest)
    c.coins(coin_row(c, line(0, -22, 12)), coin_row(c, line(-1, -5, 6)), coin_row(c, line(1, -5, 6)))
    out.append(c)
    return out


TEMPLE_CODES = ["T00", "T01", "T02", "T03", "T04"]
