"""City streets and the harbour: barriers, parked trains, roofs, gates, the plaza, the underpass and the boat stretch."""

from track_kit import (Chunk, arc, barrier_root, buildings, coin_row, cones, dock, fence, ground, item, lamps, lane_lines,
                       lane_x, line, police_block, ramp, rng_for, side_wall, sign, slope_line, strip, swerve, train, trees,
                       walls, COIN_STEP, FLIGHT_Y, TRAIN_H)


def dress_city(c, side_lamps=True, tree_side=None, walls_on=True, near_houses=True):
    """Asphalt, lane lines, walls, sidewalks, lamps and blocks of houses on both sides."""
    rng = rng_for(c.name)
    L = c.L
    c.add(ground(L))
    c.add(*lane_lines(L))
    if walls_on:
        c.add(*walls(L, height=1.6))
    for s in (-1, 1):
        c.add(strip(s * 11.75, 4.5, L, "sidewalk", y=0.15))
    if side_lamps:
        c.add(*lamps(L, -1, offset=0), *lamps(L, 1, offset=7.5))
    if tree_side:
        c.add(*trees(L, tree_side, x=12.5))
    twin = {"id": "farSide", "name": "FarSide", "children": buildings(rng, L, 1)}
    c.add(twin)
    if near_houses:
        c.add({"name": "NearSide", "children": buildings(rng, L, -1)})
    # the right-hand row of houses is the first thing dropped on the lowest effect level
    c.info.setdefault("objectTwoSide", "farSide")


def city_avenue():
    c = Chunk("CityAvenue", "C00", 40, "A quiet avenue: coins down the middle; a key sometimes waits on the right.",
              listTerrainRan=["C10"], percentRan=30)
    dress_city(c, tree_side=-1)
    c.coins(coin_row(c, line(0, -15, 12)))
    instead = coin_row(c, line(1, 0, 6))
    c.coins_instead(instead)
    c.display(item(c, "key", 1, 8, percent=20, other=[instead["id"]]))
    return c


def city_boulevard():
    c = Chunk("CityBoulevard", "C10", 40, "A boulevard whose coins weave from the middle to the right and back.",
              listTerrainRan=["C00"], percentRan=30)
    dress_city(c, tree_side=1)
    c.coins(coin_row(c, line(0, -18, 4) + swerve(0, 1, -8, 8) + line(1, 2.5, 2)),
            coin_row(c, swerve(1, 0, 8, 8) + line(0, 18.5, 1)))
    return c


def city_fences():
    c = Chunk("CityFences", "C01", 50, "Fences left and right, a board in the middle: jump, roll, or take the free lane.",
              listTerrainRan=["C04"], percentRan=40)
    dress_city(c)
    _, f1 = fence(c, -1, -10)
    _, f2 = fence(c, 1, 12, percent=70)
    _, s1 = sign(c, 0, 16)
    c.display(f1, f2, s1)
    c.coins(coin_row(c, arc(-1, -10, top=3.2)), coin_row(c, line(0, 6, 5, y=0.7)))
    return c


def city_roadworks():
    c = Chunk("CityRoadworks", "C04", 50, "Road works: cones slow the hero, a police block waits in the middle, a magnet may be won.",
              listTerrainRan=["C01"], percentRan=40)
    dress_city(c, tree_side=1)
    _, k = cones(c, -1, -12)
    _, p = police_block(c, 0, 5)
    _, s = sign(c, 1, -5)
    _, f = fence(c, -1, 18)
    c.display(k, p, s, f)
    row = coin_row(c, line(1, 10, 5))
    c.coins_instead(row)
    c.display(item(c, "magnet", 1, 12, percent=40, other=[row["id"]]))
    c.coins(coin_row(c, arc(0, 5, top=3.2)), coin_row(c, line(0, -20, 6)))
    return c


def city_parked():
    c = Chunk("CityParked", "C02", 60, "Trains parked in the side lanes leave the middle free, with cones to hop over.",
              listTerrainRan=["C07"], percentRan=35)
    dress_city(c)
    _, t1 = train(c, -1, 0, 36, cars=3)
    _, t2 = train(c, 1, 10, 24, cars=2)
    _, k = cones(c, 0, -16)
    _, f = fence(c, 1, -22, percent=60)
    c.display(t1, t2, k, f)
    c.coins(coin_row(c, arc(0, -16, top=2.8)), coin_row(c, line(0, -4, 12)))
    return c


def city_bus_lane():
    c = Chunk("CityBusLane", "C07", 60, "A single car parked in the right lane, sneakers and a score multiplier to pick up.",
              listTerrainRan=["C02"], percentRan=35)
    dress_city(c, tree_side=-1)
    _, t = train(c, 1, 0, 12, cars=1)
    _, s = sign(c, 0, 18)
    _, f = fence(c, -1, -6)
    c.display(t, s, f)
    c.display(item(c, "sneaker", 0, -14, percent=50))
    row = coin_row(c, line(-1, 6, 6))
    c.coins_instead(row)
    c.display(item(c, "xpoint", -1, 12, percent=40, other=[row["id"]]))
    c.coins(coin_row(c, line(0, -28, 5)), coin_row(c, arc(-1, -6, top=3.2)), coin_row(c, line(0, 8, 4, y=0.7)))
    return c


def city_roofs():
    c = Chunk("CityRoofs", "C03", 60, "A ramp onto a parked train: the coins climb it and run along the roof; a jetpack sometimes.",
              listTerrainRan=["C11"], percentRan=25)
    dress_city(c)
    r = ramp(c, 0, -6, rid="rampMid")
    c.add(r)
    _, t = train(c, 0, 12, 36, cars=3, roof=True)
    _, t2 = train(c, 1, 2, 12, cars=1)
    _, f = fence(c, -1, -12)
    c.display(t, t2, f)
    c.coins(coin_row(c, slope_line(0, -20, -6, 0, TRAIN_H)), coin_row(c, line(0, -3.5, 13, y=TRAIN_H + 1.0)),
            coin_row(c, arc(-1, -12, top=3.2)))
    sky = coin_row(c, line(0, -25, 22, y=FLIGHT_Y), high=True)
    c.coins(sky)
    c.display(item(c, "jetpack", 0, 4, y=TRAIN_H + 1.2, percent=35))
    return c


def city_gate():
    c = Chunk("CityGate", "C05", 40, "A city gate: the camera dips as the hero runs through; mission and challenge tokens by its towers.",
              listTerrainRan=["C08"], percentRan=30)
    dress_city(c, side_lamps=False)
    anchor = {"id": "gateAnchor", "name": "GateAnchor", "position": [0, 2, 2]}
    arch = {"name": "Arch", "children": [
        {"name": "TowerL", "mesh": "box", "material": "brick", "position": [-9.5, 7, 0], "scale": [3, 14, 5]},
        {"name": "TowerR", "mesh": "box", "material": "brick", "position": [9.5, 7, 0], "scale": [3, 14, 5]},
        {"name": "Lintel", "mesh": "box", "material": "brick", "position": [0, 12.5, 0], "scale": [22, 3, 5]},
        {"name": "Clock", "mesh": "cylinder", "material": "paint", "position": [0, 12.5, -2.6], "scale": [2.4, 0.2, 2.4],
         "rotation": [90, 0, 0]}, anchor]}
    c.add(arch)
    c.display(item(c, "nextGate", 0, 0, y=2.5, size=(15, 5, 1), extra={"pointFllow": "gateAnchor"}, look=False))
    rows = [coin_row(c, line(-1, -12, 4)), coin_row(c, line(1, 8, 4))]
    c.coins_instead(*rows)
    c.display(item(c, "missions", -1, -10, percent=50, other=[rows[0]["id"]]),
              item(c, "challenge", 1, 10, percent=50, other=[rows[1]["id"]]))
    c.coins(coin_row(c, line(0, -18, 15)))
    return c


def city_market():
    c = Chunk("CityMarket", "C08", 50, "A market street: a fence that gives way to coins, a second fence that comes with cones, "
                                     "double coins, and keys among the stalls.", listTerrainRan=["C05"], percentRan=30,
              listObjectChilds=["stallKeys"])
    dress_city(c, side_lamps=False)
    for s in (-1, 1):
        for i in range(4):
            z = -18 + i * 12
            mat = "awning_a" if (i + s) % 2 else "awning_b"
            c.add({"name": "Stall", "mesh": "box", "material": "chest_wood", "position": [s * 11.5, 0.8, z], "scale": [2.5, 1.6, 4]},
                  {"name": "Awning", "mesh": "box", "material": mat, "position": [s * 11.2, 3.0, z], "scale": [3.4, 0.15, 4.6],
                   "rotation": [0, 0, s * 12]})
    row = coin_row(c, line(0, -12, 5))
    c.coins_instead(row)
    cone_id, k = cones(c, 1, 20)
    k["active"] = False
    c.instead.append(k)
    c.obstacles.pop()  # counted with its owner below
    _, f1 = fence(c, 0, -10, percent=60, other=[row["id"]])
    _, f2 = fence(c, 1, -2)
    f2["components"][0]["objectMore"] = [cone_id]
    c.block(1, 19.5, 20.5, "slow")
    c.display(f1, f2)
    c.display(item(c, "doubleCoin", -1, 0, percent=45))
    c.add({"id": "stallKeys", "name": "StallKeys", "children": [item(c, "key", -1, 16, percent=25),
                                                                  item(c, "key", 1, 22, percent=25)]})
    c.coins(coin_row(c, arc(1, -2, top=3.2)), coin_row(c, line(-1, 6, 6)))
    return c


def city_plaza():
    c = Chunk("CityPlaza", "C06", 60, "An open plaza with a fountain: a trampoline to the sky coins, a balloon, planes overhead.",
              listTerrainRan=["C05"], percentRan=20, handelPerTime=3)
    dress_city(c, side_lamps=False, tree_side=None, near_houses=False)
    c.add(*trees(60, -1, x=12.5, every=10), *trees(60, 1, x=12.5, every=10, offset=11),
          strip(-26, 26, 60, "sidewalk", y=0.1), *trees(60, -1, x=36, every=9, offset=3),
          {"name": "Bench", "mesh": "box", "material": "chest_wood", "position": [-15, 0.5, -12], "scale": [1, 1, 4],
           "repeat": {"count": 3, "step": [0, 0, 12]}},
          {"name": "TownHall", "mesh": "box", "material": "facade_c", "position": [-44, 9, 0], "scale": [12, 18, 40]},
          {"name": "TownHallRoof", "mesh": "box", "material": "roof", "position": [-44, 18.5, 0], "scale": [13, 1, 41]})
    spinner = {"id": "spinner", "name": "FountainSpray", "position": [-24, 4.5, 0], "mesh": "box", "material": "foam",
               "scale": [5, 0.3, 0.6], "components": [{"type": "RotateQuads", "speedRotate": 60, "scaleEffect": True,
                                                        "speedScale": 2, "originScale": [5, 0.3, 0.6]}]}
    c.add({"name": "Fountain", "mesh": "cylinder", "material": "fountain", "position": [-24, 0.6, 0], "scale": [8, 1.2, 8]},
          {"name": "FountainPool", "mesh": "cylinder", "material": "water", "position": [-24, 1.25, 0], "scale": [7, 0.1, 7]},
          {"name": "FountainStem", "mesh": "cylinder", "material": "fountain", "position": [-24, 2.5, 0], "scale": [1, 4, 1]},
          spinner)
    planes = []
    for i, (start, end, follow) in enumerate([([-120, 45, 260], [140, 55, -60], False), ([90, 38, 300], [-110, 42, -40], True)]):
        pid = f"plane{i + 1}"
        planes.append({"id": pid, "name": "Plane", "active": False, "components": [
            {"type": "PlaneFly", "listPath": [{"pointStart": start, "pointEnd": end, "speedFollow": follow},
                                              {"pointStart": [-start[0], start[1] + 5, start[2]],
                                               "pointEnd": [-end[0], end[1], end[2]]}],
             "audioComming": "police_far", "rangeAudioComming": 30, "speedStandar": 22}],
            "children": [{"name": "Fuselage", "mesh": "capsule", "material": "plane_body", "rotation": [90, 0, 0], "scale": [2, 10, 2]},
                         {"name": "Wings", "mesh": "box", "material": "plane_body", "scale": [14, 0.3, 2.5]},
                         {"name": "Tail", "mesh": "box", "material": "item_red", "position": [0, 1.5, -4.5], "scale": [0.3, 3, 1.5]}]})
    c.add({"id": "skyPlanes", "name": "SkyPlanes", "components": [{"type": "PlaneController", "listPlane": ["plane1", "plane2"],
                                                                 "timeCheck": 12, "percentShow": 60}], "children": planes})
    row = coin_row(c, line(0, -20, 8))
    c.coins_instead(row)
    c.display(item(c, "trampoline", 0, -18, y=0.3, percent=60, other=[row["id"]], size=(3.6, 1, 3.6)))
    c.coins(coin_row(c, line(0, -8, 15, y=FLIGHT_Y), high=True))
    c.display(item(c, "balloon", 1, 10, y=2, percent=30))
    _, f = fence(c, -1, 15)
    _, s = sign(c, 1, -5)
    c.display(f, s)
    c.coins(coin_row(c, line(-1, -20, 6)), coin_row(c, arc(-1, 15, top=3.2)))
    return c


def city_underpass():
    c = Chunk("CityUnderpass", "C11", 60, "A road underpass: no cable rides under its roof; the delivery route ends at its exit.",
              listTerrainRan=["C03"], percentRan=25)
    dress_city(c, side_lamps=False)
    roof = {"name": "UnderpassRoof", "mesh": "box", "material": "concrete", "position": [0, 13, 2], "scale": [21, 2, 44],
            "layer": "ZRN-Terrain", "collider": {"shape": "box", "size": [1, 1, 1]}}
    portal = {"name": "Portal", "mesh": "box", "material": "brick", "position": [0, 16, -20.5], "scale": [40, 8, 3]}
    c.add(roof, portal,
          {"name": "CeilingLight", "mesh": "box", "material": "lamp", "position": [0, 11.9, -14], "scale": [8, 0.15, 0.8],
           "repeat": {"count": 5, "step": [0, 0, 8]}},
          {"name": "UnderpassWallL", "mesh": "box", "material": "concrete", "position": [-11, 6, 2], "scale": [3, 12, 44]},
          {"name": "UnderpassWallR", "mesh": "box", "material": "concrete", "position": [11, 6, 2], "scale": [3, 12, 44]},
          {"name": "PortalL", "mesh": "box", "material": "brick", "position": [-12, 7, -20.5], "scale": [4, 14, 3]},
          {"name": "PortalR", "mesh": "box", "material": "brick", "position": [12, 7, -20.5], "scale": [4, 14, 3]})
    c.display(item(c, "startTunner", 0, -20, y=3, size=(15, 6, 1), look=False),
              item(c, "endTunner", 0, 24, y=3, size=(15, 6, 1), look=False))
    _, f = fence(c, 1, -4)
    _, s = sign(c, -1, 8)
    c.display(f, s)
    finish = item(c, "endBag", 0, 27, y=1.5, size=(15, 3, 1), look=False)
    finish["children"] = [
        {"name": "BannerPostL", "mesh": "cylinder", "material": "metal", "position": [-7.2, 2.5, 0], "scale": [0.3, 8, 0.3]},
        {"name": "BannerPostR", "mesh": "cylinder", "material": "metal", "position": [7.2, 2.5, 0], "scale": [0.3, 8, 0.3]},
        {"name": "Banner", "mesh": "box", "material": "item_green", "position": [0, 5.6, 0], "scale": [14.4, 1.6, 0.15]}]
    c.display(finish)
    c.coins(coin_row(c, line(0, -25, 20)), coin_row(c, arc(1, -4, top=3.2)))
    return c


# ---------------------------------------------------------------- the harbour

WATER_Y = -2.5


def dress_water(c, z0=None, z1=None):
    """Water between quay walls; the surface is ground tagged for the boat, placed at the fog plane's height."""
    L = c.L
    z0 = -L / 2 if z0 is None else z0
    z1 = L / 2 if z1 is None else z1
    length = z1 - z0
    zc = (z0 + z1) / 2
    surface = ground(length, material="water", y=WATER_Y, tag="WaterSurface")
    surface["id"] = "water"
    surface["position"][2] = zc
    c.add(surface,
          {"name": "WaterWide", "mesh": "plane", "material": "water_deep", "position": [0, WATER_Y - 0.3, zc], "scale": [60, 1, length]},
          side_wall(-1, length, x=-9.5, height=4, material="quay", z=zc, y0=WATER_Y - 1),
          side_wall(1, length, x=9.5, height=4, material="quay", z=zc, y0=WATER_Y - 1))
    for s in (-1, 1):
        c.add(strip(s * 14, 7, length, "quay", y=0.5, z=zc))
        c.add({"name": "Bollard", "mesh": "cylinder", "material": "dark", "position": [s * 11, 0.9, z0 + 4], "scale": [0.6, 0.8, 0.6],
               "repeat": {"count": max(1, int(length // 10)), "step": [0, 0, 10]}})
    rng = rng_for(c.name + "water")
    foam = []
    for i in range(int(length // 4)):
        foam.append({"name": "Foam", "mesh": "plane", "material": "foam",
                     "position": [round(rng.uniform(-7, 7), 2), WATER_Y + 0.05, round(z0 + rng.uniform(1, length - 1), 2)],
                     "rotation": [0, round(rng.uniform(-30, 30), 1), 0],
                     "scale": [round(rng.uniform(0.3, 0.8), 2), 1, round(rng.uniform(1.5, 4), 2)]})
    ripples = {"id": "ripples", "name": "Ripples", "children": foam}
    c.add(ripples)
    c.info.update({"objectWater": "ripples", "fakeFogWater": True, "highFogWater": WATER_Y})


def dress_houses(c, x0=17.0):
    rng = rng_for(c.name)
    c.add({"name": "NearSide", "children": buildings(rng, c.L, -1, x0=x0, lo=8, hi=18)},
          {"name": "FarSide", "children": buildings(rng, c.L, 1, x0=x0, lo=8, hi=18)})


def boat(c, lane, z, length=10, percent=100, other=None):
    """A moored boat: pass it in another lane."""
    def parts(rid):
        return [barrier_body_boat(c, rid, length),
                {"name": "Cabin", "mesh": "box", "material": "hull", "position": [0, 1.6, -length * 0.1], "scale": [2.4, 1.6, length * 0.4]},
                {"name": "Stripe", "mesh": "box", "material": "hull_red", "position": [0, 0.2, 0], "scale": [3.65, 0.3, length - 0.4]}]
    c.block(lane, z - length / 2, z + length / 2, "block")
    return barrier_root(c, lane, z, length, parts, percent, other, name="Boat")


def barrier_body_boat(c, rid, length):
    from track_kit import barrier_body
    return barrier_body(c, rid, [3.6, 3.6, length], [0, WATER_Y + 1.8 + 0.4, 0], "hull", falling="backScene")


def buoys(c, lane, z, percent=100, other=None):
    """A line of buoys: bumping them slows the boat."""
    def parts(rid):
        from track_kit import barrier_body
        out = [barrier_body(c, rid, [4.0, 1.2, 0.8], [0, 0.0, 0], "buoy", kind="slowSpeed", falling="back", mesh=None)]
        for x in (-1.5, 0, 1.5):
            out.append({"name": "Buoy", "mesh": "sphere", "material": "buoy", "position": [x, 0.1, 0], "scale": [1, 1, 1]})
        return out
    c.block(lane, z - 0.5, z + 0.5, "slow")
    return barrier_root(c, lane, z, 1, parts, percent, other, name="Buoys")


def water_ramp(c, lane, z, percent=100, other=None):
    n = item(c, "waterRamp", lane, z, y=-0.5, percent=percent, other=other, size=(4, 3, 5))
    return n


def city_quay():
    c = Chunk("CityQuay", "C09", 40, "The street ends at the quay: the hero drops into the harbour and takes the boat.",
              supportMenu=False)
    land = ground(20)
    land["position"][2] = -10
    c.add(land, *lane_lines(20), side_wall(-1, 20, z=-10, height=1.6), side_wall(1, 20, z=-10, height=1.6),
          {"name": "QuayEdge", "mesh": "box", "material": "quay", "position": [0, -1.5, 0.5], "scale": [15, 3, 1]},
          {"name": "EdgePaint", "mesh": "box", "material": "sign", "position": [0, 0.02, -0.6], "scale": [15, 0.05, 0.6]})
    dress_water(c, z0=0, z1=20)
    for s in (-1, 1):
        c.add(strip(s * 11.75, 4.5, 20, "sidewalk", y=0.15, z=-10))
    dress_houses(c, x0=14.0)
    c.coins(coin_row(c, line(0, -18, 7) + arc(0, 5, span=10, top=1.5, count=5, base=0.5)[1:]))
    return c


def harbour_water():
    c = Chunk("HarbourWater", "W00", 60, "Open water: moored boats, a line of buoys and a water ramp with coins over it.",
              isWaterTerrain=True, supportMenu=False, listTerrainRan=["W01"], percentRan=50)
    dress_water(c)
    dress_houses(c)
    _, b1 = boat(c, -1, -12)
    _, b2 = boat(c, 1, 18, length=12)
    _, bu = buoys(c, 1, -4)
    c.display(b1, b2, bu, water_ramp(c, 0, 6))
    c.coins(coin_row(c, line(0, -28, 10)), coin_row(c, arc(0, 17, span=16, top=5, count=8)))
    return c


def harbour_ramps():
    c = Chunk("HarbourRamps", "W01", 60, "Two water ramps either side of a boat; a floating TNT barrel.",
              isWaterTerrain=True, supportMenu=False, listTerrainRan=["W00"], percentRan=50)
    dress_water(c)
    dress_houses(c)
    _, b = boat(c, 0, 0, length=14)
    c.display(b, water_ramp(c, -1, -6), water_ramp(c, 1, -6, percent=60))
    c.display(item(c, "boomTNT", 1, 22, y=0.2))
    c.coins(coin_row(c, arc(-1, 5, span=16, top=5, count=8)), coin_row(c, line(0, 12, 6)), coin_row(c, line(0, -28, 5)))
    return c


def harbour_bridge():
    c = Chunk("HarbourBridge", "W02", 60, "A footbridge over the harbour: low on the sides (roll), a high arch in the middle.",
              isWaterTerrain=True, supportMenu=False, listTerrainRan=["W01"], percentRan=30)
    dress_water(c)
    dress_houses(c)

    def deck(rid):
        from track_kit import barrier_body
        return [barrier_body(c, rid, [4.8, 1.2, 3], [0, 2.6, 0], "quay", falling="back")]

    for lane in (-1, 1):
        _, d = barrier_root(c, lane, 0, 3, deck, name="BridgeDeck")
        c.block(lane, -1.5, 1.5, "roll")
        c.display(d)
    c.add({"name": "ArchTop", "mesh": "box", "material": "quay", "position": [0, 8, 0], "scale": [5, 1, 3]},
          {"name": "ArchL", "mesh": "box", "material": "quay", "position": [-2.6, 5, 0], "scale": [0.4, 6, 3]},
          {"name": "ArchR", "mesh": "box", "material": "quay", "position": [2.6, 5, 0], "scale": [0.4, 6, 3]},
          {"name": "Rail", "mesh": "box", "material": "metal", "position": [0, 9, 0], "scale": [19, 0.8, 0.2]})
    _, bu = buoys(c, 0, 20)
    _, b = boat(c, -1, -12)
    c.display(bu, b)
    c.coins(coin_row(c, line(0, -12, 10)), coin_row(c, line(-1, -28, 4)))
    return c


def harbour_slipway():
    c = Chunk("HarbourSlipway", "W03", 40, "The boat runs up a slipway back onto the street.", isWaterTerrain=True,
              supportMenu=False)
    dress_water(c, z0=-20, z1=2)
    land = ground(14)
    land["position"][2] = 13
    c.add(land, side_wall(-1, 18, z=11, height=1.6), side_wall(1, 18, z=11, height=1.6))
    slope = {"name": "Slipway", "position": [0, -1.25, 3], "rotation": [-22.6, 0, 0], "scale": [15, 0.3, 6.5],
             "layer": "ZRN-Terrain", "collider": {"shape": "box", "size": [1, 1, 1]}, "mesh": "box", "material": "quay"}
    c.add(slope,
          {"name": "Embankment", "mesh": "box", "material": "quay", "position": [0, -1.55, 12.5], "scale": [40, 3, 15]},
          {"name": "SlipwaySideL", "mesh": "box", "material": "quay", "position": [-9.5, -0.5, 4], "scale": [2, 2, 4]},
          {"name": "SlipwaySideR", "mesh": "box", "material": "quay", "position": [9.5, -0.5, 4], "scale": [2, 2, 4]},
          {"name": "LandLines", "position": [0, 0, 13], "children": lane_lines(14)})
    for s in (-1, 1):
        c.add(strip(s * 13, 7, 18, "sidewalk", y=0.15, z=11))
    c.add({"name": "LandLamps", "position": [0, 0, 11], "children": lamps(18, -1, x=11.5, every=9) + lamps(18, 1, x=11.5, every=9)})
    c.coins(coin_row(c, line(0, -18, 7) + line(0, 4, 6)))
    dress_houses(c, x0=14.0)
    return c


def all_chunks():
    return [city_avenue(), city_fences(), city_parked(), city_roofs(), city_roadworks(), city_gate(), city_plaza(),
            city_bus_lane(), city_market(), city_quay(), city_boulevard(), city_underpass(),
            harbour_water(), harbour_ramps(), harbour_bridge(), harbour_slipway()]


CITY_CODES = ["C00", "C01", "C02", "C10", "C03", "C04", "C05", "C06", "C07", "C08", "C11", "C00",
              "C09", "W00", "W01", "W02", "W00", "W03", "C10", "C01"]
