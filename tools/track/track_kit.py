"""Building blocks of the shipped track: ground, rails, walls, street furniture, barriers, trains, items, coin lines.

Every block returns plain node dicts in the chunk template format; a Chunk gathers them and writes its template.
Space: x right (lane n at x = 5 n), y up, z along the track, chunk centre at z = 0.
"""

import math
import random

LANE = 5.0
TRAIN_H = 4.5        # roof height of a train; ramps rise to it
TRAIN_W = 3.6
COIN_Y = 1.0
COIN_STEP = 2.5
FLIGHT_Y = 20.0      # jetpack, cable ride and trampoline fly at this height
MOVE_TRAIN = -0.2    # moving trains: a third of the run speed towards the hero
# a moving train starts at 150 ahead and closes at run speed + a third of it: it meets the hero
# 50 units of track nearer than where it was authored
SWEEP = 50.0


def lane_x(lane):
    return lane * LANE


class Chunk:
    """One chunk template under construction."""

    def __init__(self, name, code, length, note, **info):
        self.name = name
        self.code = code
        self.L = float(length)
        self.note = note
        self.info = info
        self.static = []
        self.show = []
        self.instead = []
        self.coin_groups = []
        self.coin_instead_groups = []
        self.extra_refs = {}
        self.count = 0
        # lane -> list of (z_near, z_far, how) for the fairness check; how: jump, roll, block, slow
        self.obstacles = []

    def uid(self, base):
        self.count += 1
        return f"{base}{self.count}"

    @property
    def half(self):
        return self.L / 2.0

    def add(self, *nodes):
        self.static.extend(nodes)

    def display(self, *nodes):
        self.show.extend(nodes)

    def coins(self, *rows):
        self.coin_groups.append({"name": "CoinGroup", "children": list(rows)})

    def coins_instead(self, *rows):
        self.coin_instead_groups.append({"name": "CoinGroupInstead", "children": list(rows)})

    def block(self, lane, z0, z1, how):
        self.obstacles.append((lane, min(z0, z1), max(z0, z1), how))

    def doc(self):
        ti = {"type": "TerrainInformation", "codeTerrain": self.code, "lengthTerrain": self.L}
        children = list(self.static)
        if self.show:
            ti["containDisplays"] = "show"
            children.append({"id": "show", "name": "Displays", "children": self.show})
        if self.instead:
            ti["containInsteads"] = "instead"
            children.append({"id": "instead", "name": "Insteads", "children": self.instead})
        if self.coin_groups:
            ti["coinDisplays"] = "coins"
            children.append({"id": "coins", "name": "Coins", "children": self.coin_groups})
        if self.coin_instead_groups:
            ti["coinInsteads"] = "coinsInstead"
            children.append({"id": "coinsInstead", "name": "CoinsInstead", "children": self.coin_instead_groups})
        ti.update(self.info)
        root = {"id": "root", "name": self.name, "components": [ti], "children": children}
        return {"format": "terrain-chunk", "note": self.note, "root": root}


# ---------------------------------------------------------------- ground and scenery

def ground(length, width=15.0, x=0.0, material="asphalt", y=0.0, tag=None):
    """The plane the hero runs on; its x-scale tells the hero how many lanes there are (15: 3, 20: 4, 25: 5)."""
    n = {"id": "ground", "name": "Ground", "mesh": "plane", "material": material, "position": [x, y, 0],
         "scale": [width, 1, length], "layer": "ZRN-Terrain",
         "collider": {"shape": "box", "size": [1, 0.1, 1], "center": [0, -0.05, 0]}}
    if tag:
        n["tag"] = tag
    return n


def strip(x, width, length, material, y=0.02, z=0.0):
    """A flat strip without a body (verges, sidewalks, water beyond the lanes)."""
    return {"name": "Strip", "mesh": "plane", "material": material, "position": [x, y, z], "scale": [width, 1, length]}


def lane_lines(length, xs=(-2.5, 2.5)):
    out = []
    count = int(length // 6)
    for x in xs:
        out.append({"name": "LaneLine", "mesh": "box", "material": "paint", "position": [x, 0.02, -length / 2 + 2],
                    "scale": [0.25, 0.04, 2.5], "repeat": {"count": count, "step": [0, 0, 6]}})
    return out


def rails(length, lanes=(-1, 0, 1), sleepers=True, z=0.0):
    """Two rails per lane on sleepers that span the lanes."""
    out = []
    for lane in lanes:
        for side in (-0.75, 0.75):
            out.append({"name": "Rail", "mesh": "box", "material": "rail", "position": [lane_x(lane) + side, 0.12, z],
                        "scale": [0.18, 0.2, length]})
    if sleepers:
        lo, hi = min(lanes), max(lanes)
        width = (hi - lo) * LANE + 4.0
        count = int(length // 2)
        out.append({"name": "Sleeper", "mesh": "box", "material": "sleeper",
                    "position": [(lo + hi) * LANE / 2, 0.04, z - length / 2 + 1],
                    "scale": [width, 0.08, 0.6], "repeat": {"count": count, "step": [0, 0, 2]}})
    return out


def side_wall(side, length, x=None, height=2.4, material="brick", z=0.0, y0=0.0, ids=None):
    """The wall beyond an outer lane: a side hit bounces the hero back; a hoverboard may ride it."""
    if x is None:
        x = side * 8.5
    comp = {"type": "BarrierInformation", "supportSkis": True, "neverDestroy": True,
            "isWallLeft": side < 0, "isWallRight": side > 0}
    n = {"name": "WallLeft" if side < 0 else "WallRight", "mesh": "box", "material": material,
         "position": [x, y0 + height / 2, z], "scale": [2, height, length], "layer": "ZRN-Barrier",
         "collider": {"shape": "box", "size": [1, 1, 1]}, "components": [comp]}
    if ids:
        n["id"] = ids
    return n


def walls(length, left=-8.5, right=8.5, **kw):
    return [side_wall(-1, length, x=left, **kw), side_wall(1, length, x=right, **kw)]


def buildings(rng, length, side, x0=14.0, materials=("facade_a", "facade_b", "facade_c", "facade_d"), lo=10, hi=26):
    """A row of blocks beside the track, filling the chunk's length."""
    out = []
    z = -length / 2
    while z < length / 2 - 2:
        depth = min(rng.uniform(8, 14), length / 2 - z)
        width = rng.uniform(7, 12)
        height = rng.uniform(lo, hi)
        zc = z + depth / 2
        xc = side * (x0 + width / 2)
        out.append({"name": "Building", "mesh": "box", "material": rng.choice(materials),
                    "position": [xc, height / 2, zc], "scale": [width, height, depth - 0.6]})
        out.append({"name": "Roof", "mesh": "box", "material": "roof",
                    "position": [xc, height + 0.3, zc], "scale": [width + 0.4, 0.6, depth - 0.2]})
        if rng.random() < 0.35:
            out.append({"name": "Tank", "mesh": "cylinder", "material": "roof",
                        "position": [xc + rng.uniform(-2, 2), height + 1.6, zc], "scale": [2.2, 2.2, 2.2]})
        z += depth
    return out


def lamps(length, side, x=11.0, every=15.0, offset=0.0):
    count = max(1, int(length // every))
    z0 = -length / 2 + every / 2 + offset
    step = [0, 0, every]
    arm = -side * 0.9
    return [
        {"name": "LampPost", "mesh": "cylinder", "material": "metal", "position": [side * x, 3.2, z0],
         "scale": [0.25, 6.4, 0.25], "repeat": {"count": count, "step": step}},
        {"name": "LampArm", "mesh": "box", "material": "metal", "position": [side * x + arm, 6.3, z0],
         "scale": [1.9, 0.15, 0.2], "repeat": {"count": count, "step": step}},
        {"name": "LampLight", "mesh": "sphere", "material": "lamp", "position": [side * x + 2 * arm, 6.1, z0],
         "scale": [0.6, 0.35, 0.6], "repeat": {"count": count, "step": step}},
    ]


def trees(length, side, x=12.0, every=12.0, offset=6.0):
    count = max(1, int(length // every))
    z0 = -length / 2 + offset
    step = [0, 0, every]
    return [
        {"name": "Trunk", "mesh": "cylinder", "material": "trunk", "position": [side * x, 1.5, z0],
         "scale": [0.5, 3, 0.5], "repeat": {"count": count, "step": step}},
        {"name": "Crown", "mesh": "sphere", "material": "leaves", "position": [side * x, 4.2, z0],
         "scale": [3.2, 3.2, 3.2], "repeat": {"count": count, "step": step}},
    ]


def signal_post(x, z):
    return [{"name": "SignalPost", "mesh": "cylinder", "material": "metal", "position": [x, 2.5, z], "scale": [0.2, 5, 0.2]},
            {"name": "SignalHead", "mesh": "box", "material": "dark", "position": [x, 5.2, z], "scale": [0.6, 1.2, 0.4]},
            {"name": "SignalLamp", "mesh": "sphere", "material": "light_green", "position": [x, 5.5, z - 0.25],
             "scale": [0.35, 0.35, 0.2],
             "components": [{"type": "ChangeLightFence", "timeChange": [4, 8], "lightYellow": True}]}]


def catenary(length, lanes=(-1, 0, 1), every=20.0):
    """Overhead line masts and a wire above each lane."""
    out = []
    count = max(1, int(length // every))
    lo, hi = min(lanes), max(lanes)
    z0 = -length / 2 + every / 2
    for x in (lane_x(lo) - 3.2, lane_x(hi) + 3.2):
        out.append({"name": "Mast", "mesh": "box", "material": "metal", "position": [x, 4.5, z0],
                    "scale": [0.35, 9, 0.35], "repeat": {"count": count, "step": [0, 0, every]}})
    width = (hi - lo) * LANE + 6.4
    out.append({"name": "Gantry", "mesh": "box", "material": "metal", "position": [(lo + hi) * LANE / 2, 8.8, z0],
                "scale": [width, 0.3, 0.3], "repeat": {"count": count, "step": [0, 0, every]}})
    for lane in lanes:
        out.append({"name": "Wire", "mesh": "box", "material": "dark", "position": [lane_x(lane), 8.2, 0],
                    "scale": [0.05, 0.05, length]})
    return out


# ---------------------------------------------------------------- barriers

def barrier_body(c, root_id, size, pos, material, kind="normal", falling="back", skis=False, extra=None, mesh="box",
                 materials=None):
    comp = {"type": "BarrierInformation", "typeBarrier": kind, "typeFalling": falling, "parentBarrier": root_id}
    if skis:
        comp["supportSkis"] = True
    if extra:
        comp.update(extra)
    n = {"id": c.uid("body"), "name": "Body", "position": pos, "scale": size, "layer": "ZRN-Barrier",
         "collider": {"shape": "box", "size": [1, 1, 1]}, "components": [comp]}
    if mesh is None:
        return n  # the body only collides; the look is in the barrier's other children
    n["mesh"] = mesh
    if materials:
        n["materials"] = materials
    else:
        n["material"] = material
    return n


def barrier_root(c, lane, z, length, parts, percent=100, other=None, more=None, tag="Barrier", name="Barrier",
                 extra=None, x=None):
    rid = c.uid("barrier")
    bc = {"type": "BarrierController", "lengthBarrier": length}
    if percent != 100:
        bc["percentShow"] = percent
    if other:
        bc["objectOther"] = other
    if more:
        bc["objectMore"] = more
    if extra:
        bc.update(extra)
    return rid, {"id": rid, "name": name, "tag": tag, "position": [lane_x(lane) if x is None else x, 0, z],
                 "components": [bc], "children": parts(rid)}


def fence(c, lane, z, percent=100, other=None, falling="front"):
    """A low striped fence: jump it."""
    def parts(rid):
        return [barrier_body(c, rid, [4.2, 1.3, 0.4], [0, 0.65, 0], "fence", falling=falling),
                {"name": "FootL", "mesh": "box", "material": "dark", "position": [-1.9, 0.1, 0], "scale": [0.3, 0.2, 1.4]},
                {"name": "FootR", "mesh": "box", "material": "dark", "position": [1.9, 0.1, 0], "scale": [0.3, 0.2, 1.4]}]
    c.block(lane, z - 0.5, z + 0.5, "jump")
    return barrier_root(c, lane, z, 1, parts, percent, other, name="Fence")


def sign(c, lane, z, percent=100, other=None, falling="back"):
    """A hanging warning board on two posts: roll under it."""
    def parts(rid):
        return [barrier_body(c, rid, [4.4, 3.4, 0.4], [0, 3.8, 0], "sign", falling=falling),
                {"name": "PostL", "mesh": "cylinder", "material": "metal", "position": [-2.3, 2.75, 0], "scale": [0.2, 5.5, 0.2]},
                {"name": "PostR", "mesh": "cylinder", "material": "metal", "position": [2.3, 2.75, 0], "scale": [0.2, 5.5, 0.2]}]
    c.block(lane, z - 0.5, z + 0.5, "roll")
    return barrier_root(c, lane, z, 1, parts, percent, other, name="Sign")


def gate_bar(c, lane, z, percent=100, other=None):
    """A level-crossing boom at knee and head height: jump over the low bar or roll under the high one."""
    def parts(rid):
        return [barrier_body(c, rid, [4.4, 0.5, 0.3], [0, 1.0, 0], "sign", falling="front"),
                {"name": "BoomPost", "mesh": "box", "material": "metal", "position": [-2.4, 0.8, 0], "scale": [0.4, 1.6, 0.4]}]
    c.block(lane, z - 0.5, z + 0.5, "jump")
    return barrier_root(c, lane, z, 1, parts, percent, other, name="Boom")


def cones(c, lane, z, percent=100, other=None):
    """Road-works cones: hitting them slows the hero and brings the chaser closer."""
    def parts(rid):
        out = [barrier_body(c, rid, [4.0, 0.9, 0.8], [0, 0.45, 0], "cone", kind="slowSpeed", falling="policeCatch",
                            mesh=None)]
        for x in (-1.5, 0, 1.5):
            out.append({"name": "Cone", "mesh": "cylinder", "material": "cone", "position": [x, 0.55, 0],
                        "scale": [0.7, 1.1, 0.7]})
        return out
    c.block(lane, z - 0.5, z + 0.5, "slow")
    return barrier_root(c, lane, z, 1, parts, percent, other, name="Cones")


def police_block(c, lane, z, percent=100, other=None):
    """A police barricade: a crash here means being caught."""
    def parts(rid):
        blue, red = c.uid("beacon"), c.uid("beacon")
        # the two beacons trade colours every half second
        return [barrier_body(c, rid, [4.4, 1.6, 0.6], [0, 0.8, 0], "police", falling="policeCatch"),
                {"id": blue, "name": "Beacon", "mesh": "sphere", "material": "light_blue", "position": [-1.8, 1.8, 0],
                 "scale": [0.4, 0.4, 0.4],
                 "components": [{"type": "ChangeLightCar", "timeBlink": 0.5, "meshA": blue, "meshB": red}]},
                {"id": red, "name": "Beacon", "mesh": "sphere", "material": "light_red", "position": [1.8, 1.8, 0],
                 "scale": [0.4, 0.4, 0.4]}]
    c.block(lane, z - 0.5, z + 0.5, "jump")
    return barrier_root(c, lane, z, 1, parts, percent, other, name="PoliceBlock")


def power_box(c, lane, z, percent=100, other=None):
    """A transformer cabinet: any touch is a crash, even from above."""
    def parts(rid):
        return [barrier_body(c, rid, [4.0, 5.0, 3.0], [0, 2.5, 0], "electric", kind="alwaysFall", falling="backScene"),
                {"name": "Bolt", "mesh": "box", "material": "lamp", "position": [0, 3.4, -1.55], "scale": [0.6, 1.4, 0.05]}]
    c.block(lane, z - 1.5, z + 1.5, "block")
    return barrier_root(c, lane, z, 3, parts, percent, other, name="PowerBox")


def buffer_stop(c, lane, z, percent=100, other=None):
    """The end of a siding: a tall block that must be passed by a lane change."""
    def parts(rid):
        return [barrier_body(c, rid, [4.2, 5.5, 1.5], [0, 2.75, 0], "buffer", falling="front"),
                {"name": "Lamp", "mesh": "sphere", "material": "light_red", "position": [0, 5.9, -0.6], "scale": [0.5, 0.5, 0.5]}]
    c.block(lane, z - 0.75, z + 0.75, "block")
    return barrier_root(c, lane, z, 1.5, parts, percent, other, name="BufferStop")


def dock(c, lane, z, length, percent=100, other=None):
    """A loading dock the hero runs onto and along; it is never knocked away."""
    def parts(rid):
        return [barrier_body(c, rid, [4.6, 1.0, length], [0, 0.5, 0], "concrete", kind="neverFall", falling="front",
                             extra={"neverDestroy": True}),
                {"name": "DockEdge", "mesh": "box", "material": "sign", "position": [0, 1.02, -length / 2 + 0.3],
                 "scale": [4.6, 0.05, 0.5]}]
    return barrier_root(c, lane, z, length, parts, percent, other, name="Dock")


def train(c, lane, z, length, moving=False, percent=100, other=None, more=None, horn=True, cars=None, roof=False):
    """A train of cars; its roof is ground to run on. Moving trains come towards the hero with horn and lights."""
    cars = cars or max(1, int(round(length / 12)))
    car_len = length / cars
    ids = []

    def parts(rid):
        out = []
        for i in range(cars):
            zc = -length / 2 + car_len * (i + 0.5)
            body = barrier_body(c, rid, [TRAIN_W, TRAIN_H - 0.3, car_len - 0.5], [0, 0.3 + (TRAIN_H - 0.3) / 2, zc], None,
                                falling="backScene" if moving else "back",
                                materials=["train_body", "train_stripe"])
            ids.append(body["id"])
            out.append(body)
            out.append({"name": "Windows", "mesh": "box", "material": "glass", "position": [0, 3.0, zc],
                        "scale": [TRAIN_W + 0.04, 0.9, car_len - 2.0]})
            out.append({"name": "Bogie", "mesh": "box", "material": "dark", "position": [0, 0.25, zc],
                        "scale": [TRAIN_W - 0.6, 0.5, car_len - 2.5]})
        # the roof names its train, so that running, rolling and jumping off a train roof count as on a train;
        # a roof is never a crash, only ground
        out.append({"name": "Roof", "position": [0, TRAIN_H - 0.05, 0], "scale": [TRAIN_W, 0.1, length - 0.5],
                    "layer": "ZRN-Terrain", "collider": {"shape": "box", "size": [1, 1, 1]},
                    "components": [{"type": "BarrierInformation", "typeBarrier": "neverFall", "parentBarrier": rid}]})
        out.append({"name": "Front", "mesh": "box", "material": "train_front", "position": [0, 2.2, -length / 2 + 0.05],
                    "scale": [TRAIN_W - 0.4, 2.6, 0.12]})
        if not moving:
            return out
        lid = c.uid("lights")
        out.append({"id": lid, "name": "Lights", "active": False, "children": [
            {"name": "HeadLight", "mesh": "sphere", "material": "lamp", "position": [-1.1, 1.2, -length / 2 - 0.1], "scale": [0.6, 0.6, 0.2]},
            {"name": "HeadLight", "mesh": "sphere", "material": "lamp", "position": [1.1, 1.2, -length / 2 - 0.1], "scale": [0.6, 0.6, 0.2]},
            {"name": "RoofBeacon", "mesh": "sphere", "material": "light_red", "position": [0, TRAIN_H + 0.2, -length / 2 + 1],
             "scale": [0.5, 0.4, 0.5]}]})
        extra["listLights"] = lid
        return out

    extra = {}
    if moving:
        extra.update({"speedMove": MOVE_TRAIN, "distancePlay": 45})
        if horn:
            extra.update({"audioHorn": "horn", "percentPlay": 85})
    rid, node = barrier_root(c, lane, z, length, parts, percent, other, more,
                             tag="MonoTrain" if cars == 1 else "GroundTrain", name="Train", extra=extra)
    node["components"][0]["listMaterials"] = ids
    node["components"][0].update(extra)
    if moving:
        c.block(lane, z - length / 2 - SWEEP, z + length / 2, "block")
    else:
        # a train with a ramp to its roof is a way through, not a wall
        c.block(lane, z - length / 2, z + length / 2, "roof" if roof else "block")
    return rid, node


def ramp(c, lane, z_end, length=15.0, height=TRAIN_H, name="Ramp", rid=None, active=True):
    """A slope that ends at z_end at the given height (a train roof); the tilted body is ground."""
    theta = math.atan2(height, length)
    zc = z_end - length / 2
    thick = 0.3
    slope = math.hypot(height, length)
    body = {"name": "Slope", "position": [0, height / 2 - thick / 2 * math.cos(theta), zc + thick / 2 * math.sin(theta)],
            "rotation": [-math.degrees(theta), 0, 0], "scale": [TRAIN_W, thick, slope], "layer": "ZRN-Terrain",
            "collider": {"shape": "box", "size": [1, 1, 1]}}
    look = {"name": "RampLook", "mesh": "ramp", "material": "ramp", "position": [0, height / 2, zc], "scale": [TRAIN_W, height, length]}
    node = {"id": rid or c.uid("ramp"), "name": name, "position": [lane_x(lane), 0, 0], "children": [look, body]}
    if not active:
        node["active"] = False
    return node


# ---------------------------------------------------------------- items and coins

ITEM_LOOK = {
    "key": ("key", "box", [0.5, 1.4, 0.2]),
    "sneaker": ("item_green", "box", [1.2, 0.7, 1.6]),
    "magnet": ("item_red", "capsule", [0.7, 1.6, 0.7]),
    "jetpack": ("item_orange", "capsule", [1.0, 1.8, 0.8]),
    "trampoline": ("item_blue", "cylinder", [3.6, 0.5, 3.6]),
    "xpoint": ("item_purple", "sphere", [1.3, 1.3, 1.3]),
    "hoverboard": ("item_blue", "box", [0.8, 0.2, 2.2]),
    "scoreBooster": ("item_purple", "box", [1.1, 1.1, 1.1]),
    "headStart": ("item_orange", "box", [1.1, 1.1, 1.1]),
    "mysteryBox": ("item_mystery", "box", [1.4, 1.4, 1.4]),
    "hoverbike": ("item_red", "box", [1.0, 1.0, 2.0]),
    "balloon": ("item_red", "sphere", [2.4, 2.8, 2.4]),
    "missions": ("item_green", "sphere", [1.2, 1.2, 1.2]),
    "challenge": ("item_purple", "box", [1.2, 1.2, 0.3]),
    "nextGate": ("glass", "box", [0.1, 0.1, 0.1]),
    "roadBonus": ("bonus_gold", "cylinder", [3.4, 0.3, 3.4]),
    "boxBonus": ("bonus_gold", "box", [2.0, 2.0, 2.0]),
    "startTunner": (None, None, None),
    "endTunner": (None, None, None),
    "jetball": ("item_orange", "sphere", [1.6, 1.6, 1.6]),
    "doubleCoin": ("coin", "cylinder", [1.4, 0.3, 1.4]),
    "boomTNT": ("tnt", "box", [1.6, 1.6, 1.6]),
    "spinWheel": ("item_green", "cylinder", [1.4, 0.25, 1.4]),
    "waterRamp": ("ramp", "ramp", [4.0, 2.0, 6.0]),
    "playAudio": (None, None, None),
    "blueArrow": ("item_blue", "box", [1.4, 0.2, 2.0]),
    "secretBox": ("item_mystery", "box", [1.2, 1.2, 1.2]),
    "startBridge": (None, None, None),
    "endBridge": (None, None, None),
    "endBag": (None, None, None),
}


def item(c, kind, lane, z, y=1.2, percent=100, other=None, more=None, high=False, audio=None, size=(2.4, 2.4, 2.4),
         extra=None, x=None, name=None, look=True, rid=None):
    """A pickup or marker with its trigger volume and a model child."""
    comp = {"type": "ItemInformation", "typeItem": kind}
    if percent != 100:
        comp["percentShow"] = percent
    if other:
        comp["objectOther"] = other
    if more:
        comp["objectMore"] = more
    if high:
        comp["heightItem"] = True
    if audio:
        comp["audioPlay"] = audio
    if extra:
        comp.update(extra)
    node = {"id": rid or c.uid(kind), "name": name or kind[0].upper() + kind[1:],
            "position": [lane_x(lane) if x is None else x, y, z],
            "collider": {"shape": "box", "size": list(size), "trigger": True}, "components": [comp]}
    material, mesh, scale = ITEM_LOOK.get(kind, ("item_green", "box", [1, 1, 1]))
    if look and mesh:
        node["children"] = [{"name": "Model", "mesh": mesh, "material": material, "scale": scale,
                             "rotation": [0, 0, 0] if mesh != "cylinder" or kind in ("trampoline", "roadBonus") else [90, 0, 0]}]
    return node


def coin(x, y, z):
    return {"name": "Coin", "position": [x, y, z], "collider": {"shape": "sphere", "radius": 0.8, "trigger": True},
            "components": [{"type": "ItemInformation", "typeItem": "coin"}],
            "children": [{"name": "Model", "mesh": "cylinder", "material": "coin", "scale": [0.85, 0.12, 0.85],
                          "rotation": [90, 0, 0]}]}


def coin_row(c, points, high=False, rid=None):
    """A row of coins (its children) revealed together when it comes near."""
    comp = {"type": "ItemInformation", "typeItem": "coin"}
    if high:
        comp["heightItem"] = True
    return {"id": rid or c.uid("row"), "name": "CoinRow", "components": [comp], "children": [coin(*p) for p in points]}


def line(lane, z0, count, y=COIN_Y, step=COIN_STEP, x=None):
    xx = lane_x(lane) if x is None else x
    return [(xx, y, z0 + i * step) for i in range(count)]


def arc(lane, z_mid, span=14.0, top=4.0, count=7, base=COIN_Y, x=None):
    """Coins over a jump: a parabola centred on the obstacle."""
    xx = lane_x(lane) if x is None else x
    pts = []
    for i in range(count):
        t = -1 + 2 * i / (count - 1)
        pts.append((xx, round(base + top * (1 - t * t), 2), round(z_mid + t * span / 2, 2)))
    return pts


def slope_line(lane, z0, z1, y0, y1, step=COIN_STEP):
    n = int(abs(z1 - z0) // step) + 1
    pts = []
    for i in range(n):
        t = i / max(1, n - 1)
        pts.append((lane_x(lane), round(y0 + (y1 - y0) * t + COIN_Y, 2), round(z0 + (z1 - z0) * t, 2)))
    return pts


def swerve(lane_a, lane_b, z0, length=10.0, count=5, y=COIN_Y):
    """Coins that lead from one lane to the next."""
    pts = []
    for i in range(count):
        t = i / (count - 1)
        s = t * t * (3 - 2 * t)
        pts.append((round(lane_x(lane_a) + (lane_x(lane_b) - lane_x(lane_a)) * s, 2), y, round(z0 + t * length, 2)))
    return pts


def rng_for(name):
    return random.Random(sum(ord(ch) * (i + 1) for i, ch in enumerate(name)))
