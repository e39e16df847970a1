"""The rail yard: moving trains with horns and lights, ramps onto roofs, a tunnel, bridges, four and five lanes,
a crossroads, TNT, cable rides and the bonus-road entry."""

from track_kit import (Chunk, arc, buffer_stop, buildings, catenary, coin_row, cones, dock, fence, gate_bar, ground, item,
                       lamps, lane_x, line, power_box, rails, ramp, rng_for, side_wall, sign, signal_post, slope_line, strip,
                       swerve, train, walls, FLIGHT_Y, TRAIN_H)


def dress_yard(c, lanes=(-1, 0, 1), left=-8.5, right=8.5, width=15.0, x=0.0, houses=True, wires=False):
    """Gravel bed with rails, low walls, sidings and sheds beyond them."""
    rng = rng_for(c.name)
    L = c.L
    c.add(ground(L, width=width, x=x, material="gravel"))
    c.add(*rails(L, lanes))
    c.add(*walls(L, left=left, right=right, height=1.8, material="concrete"))
    for s, edge in ((-1, left), (1, right)):
        c.add(strip(edge + s * 6, 10, L, "gravel", y=0.01))
        c.add(*[dict(r, position=[r["position"][0] + edge + s * 5.0, r["position"][1], r["position"][2]])
                for r in rails(L, (0,), sleepers=True)])
    if wires:
        c.add(*catenary(L, lanes))
    if houses:
        far = {"id": "farSide", "name": "FarSide", "children": buildings(rng, L, 1, x0=right + 12, materials=("facade_b", "facade_d"),
                                                                             lo=6, hi=16)}
        c.add({"name": "NearSide", "children": buildings(rng, L, -1, x0=-left + 12, materials=("facade_b", "facade_d"), lo=6, hi=16)},
              far)
        c.info.setdefault("objectTwoSide", "farSide")
    c.add(*lamps(L, -1, x=-left + 2.5, every=20), *lamps(L, 1, x=right + 2.5, every=20, offset=10))


def yard_entry():
    c = Chunk("YardEntry", "Y00", 50, "Into the yard: a train stands on the left track, coins on the middle one.",
              listTerrainRan=["Y14"], percentRan=40)
    dress_yard(c)
    _, t = train(c, -1, 5, 24, cars=2)
    _, f = fence(c, 1, 10, percent=50)
    c.display(t, f)
    c.add(*signal_post(-3.2, -20))
    c.coins(coin_row(c, line(0, -20, 16)))
    return c


def yard_sidings():
    c = Chunk("YardSidings", "Y14", 50, "Two sidings with parked trains; a ramp climbs onto the right one.",
              listTerrainRan=["Y00"], percentRan=40)
    dress_yard(c)
    ramp_node = ramp(c, 1, -2, rid="rampRight", active=False)
    c.instead.append(ramp_node)
    _, t1 = train(c, 1, 10, 24, cars=2, more=["rampRight"], roof=True)
    _, t2 = train(c, -1, 5, 36, cars=3)
    c.display(t1, t2)
    c.coins(coin_row(c, slope_line(1, -16, -2, 0, TRAIN_H)), coin_row(c, line(1, 0.5, 9, y=TRAIN_H + 1)),
            coin_row(c, line(0, -20, 6)))
    return c


def yard_express():
    c = Chunk("YardExpress", "Y01", 80, "An express comes down the right track, horn and lights; the middle track has two hops.",
              listTerrainRan=["Y11"], percentRan=45, supportMenu=False)
    dress_yard(c, wires=True)
    _, m = train(c, 1, 30, 20, moving=True, cars=2)
    _, t = train(c, -1, -10, 36, cars=3)
    _, f = fence(c, 0, -20)
    _, g = gate_bar(c, 0, 10)
    c.display(m, t, f, g)
    c.coins(coin_row(c, arc(0, -20, top=3.2)), coin_row(c, arc(0, 10, top=3.2)), coin_row(c, line(-1, 12, 8)))
    return c


def yard_crossing_trains():
    c = Chunk("YardTwoTrains", "Y11", 80, "Two trains come at once on the outer tracks; the middle one stays open.",
              listTerrainRan=["Y01"], percentRan=45, supportMenu=False)
    dress_yard(c, wires=True)
    _, a = train(c, -1, 22, 24, moving=True, cars=2)
    _, b = train(c, 1, 30, 20, moving=True, cars=2)
    _, f = fence(c, 0, -12, percent=70)
    c.display(a, b, f)
    c.coins(coin_row(c, line(0, -35, 10)), coin_row(c, arc(0, -12, top=3.2)), coin_row(c, line(0, 0, 12)))
    return c


def yard_roofs():
    c = Chunk("YardRoofs", "Y02", 80, "A ramp onto a long train, trains beside it: run the roofs; a jetpack up there sometimes.",
              listTerrainRan=["Y10"], percentRan=30, handelPerTime=3)
    dress_yard(c)
    c.add(ramp(c, 0, -15, rid="rampMid"))
    _, t = train(c, 0, 10, 50, cars=4, roof=True)
    _, l = train(c, -1, 0, 36, cars=3)
    _, r = train(c, 1, 18, 24, cars=2)
    c.display(t, l, r)
    c.coins(coin_row(c, slope_line(0, -29, -15, 0, TRAIN_H)), coin_row(c, line(0, -12.5, 12, y=TRAIN_H + 1)),
            coin_row(c, line(1, 8, 7, y=TRAIN_H + 1)), coin_row(c, line(0, 25, 4, y=TRAIN_H + 1)))
    c.coins(coin_row(c, line(0, -10, 20, y=FLIGHT_Y), high=True))
    c.display(item(c, "jetpack", 0, 18, y=TRAIN_H + 1.2, percent=30))
    return c


def yard_tunnel():
    c = Chunk("YardTunnel", "Y03", 60, "A tunnel: no cable rides inside; a board and a fence by its lamps.",
              listTerrainRan=["Y04"], percentRan=35)
    dress_yard(c, houses=False)
    L = c.L
    c.add({"name": "TunnelRoof", "mesh": "box", "material": "concrete", "position": [0, 13, 5], "scale": [22, 2, 50],
           "layer": "ZRN-Terrain", "collider": {"shape": "box", "size": [1, 1, 1]}},
          {"name": "Hill", "mesh": "sphere", "material": "grass", "position": [0, 20, 6], "scale": [90, 16, 54]},
          {"name": "TunnelWallL", "mesh": "box", "material": "concrete", "position": [-10.75, 7, 5], "scale": [3.5, 14, 50]},
          {"name": "TunnelWallR", "mesh": "box", "material": "concrete", "position": [10.75, 7, 5], "scale": [3.5, 14, 50]},
          {"name": "Portal", "mesh": "box", "material": "brick", "position": [0, 16, -20.5], "scale": [44, 8, 3]},
          {"name": "PortalL", "mesh": "box", "material": "brick", "position": [-13, 7, -20.5], "scale": [6, 14, 3]},
          {"name": "PortalR", "mesh": "box", "material": "brick", "position": [13, 7, -20.5], "scale": [6, 14, 3]},
          {"name": "TunnelLamp", "mesh": "sphere", "material": "lamp", "position": [-7.4, 6, -15], "scale": [0.5, 0.5, 0.5],
           "repeat": {"count": 6, "step": [0, 0, 8]}},
          {"name": "TunnelLamp", "mesh": "sphere", "material": "lamp", "position": [7.4, 6, -11], "scale": [0.5, 0.5, 0.5],
           "repeat": {"count": 6, "step": [0, 0, 8]}})
    c.display(item(c, "startTunner", 0, -20, y=3, size=(15, 6, 1), look=False),
              item(c, "endTunner", 0, 29, y=3, size=(15, 6, 1), look=False))
    _, s = sign(c, 0, 0)
    _, f = fence(c, -1, 12)
    _, t = train(c, 1, 20, 12, cars=1, percent=60)
    c.display(s, f, t)
    c.coins(coin_row(c, line(0, -25, 8)), coin_row(c, line(0, -4, 4, y=0.7)), coin_row(c, line(1, -12, 8)))
    return c


def yard_river_bridge():
    c = Chunk("YardRiverBridge", "Y04", 60, "The tracks cross a river on a steel bridge; fence and cones on the deck.",
              listTerrainRan=["Y03"], percentRan=35)
    L = c.L
    c.add(ground(L, material="concrete"), *rails(L))
    c.add(side_wall(-1, L, height=1.4, material="steel"), side_wall(1, L, height=1.4, material="steel"))
    c.add({"name": "River", "mesh": "plane", "material": "water", "position": [0, -10, 0], "scale": [200, 1, 40]},
          {"name": "BankNear", "mesh": "box", "material": "grass", "position": [0, -5, -25], "scale": [200, 10, 10]},
          {"name": "BankFar", "mesh": "box", "material": "grass", "position": [0, -5, 25], "scale": [200, 10, 10]},
          {"name": "Pier", "mesh": "box", "material": "concrete", "position": [0, -5, 0], "scale": [10, 10, 3]})
    for s in (-1, 1):
        c.add({"name": "Truss", "mesh": "box", "material": "steel", "position": [s * 9.6, 4, 0], "scale": [0.5, 0.5, L]},
              {"name": "TrussPost", "mesh": "box", "material": "steel", "position": [s * 9.6, 2, -L / 2 + 2.5],
               "scale": [0.4, 4, 0.4], "repeat": {"count": int(L // 5), "step": [0, 0, 5]}},
              {"name": "TrussDiag", "mesh": "box", "material": "steel", "position": [s * 9.6, 2, -L / 2 + 5],
               "rotation": [45, 0, 0], "scale": [0.3, 5.6, 0.3], "repeat": {"count": int(L // 5) - 1, "step": [0, 0, 5]}})
    _, f = fence(c, 1, 0)
    _, k = cones(c, -1, 15)
    _, s = sign(c, 0, -14, percent=60)
    c.display(f, k, s)
    c.coins(coin_row(c, arc(1, 0, top=3.2)), coin_row(c, line(0, -6, 10)))
    return c


def yard_overpass():
    c = Chunk("YardOverpass", "Y05", 50, "A road bridge crosses above the tracks; under it a board and a short car.",
              listTerrainRan=["Y13"], percentRan=25)
    dress_yard(c)
    c.add({"name": "BridgeDeck", "mesh": "box", "material": "concrete", "position": [0, 13, 0], "scale": [60, 1.5, 14],
           "layer": "ZRN-Terrain", "collider": {"shape": "box", "size": [1, 1, 1]}},
          {"name": "BridgeRail", "mesh": "box", "material": "metal", "position": [0, 14.3, -6.8], "scale": [60, 1.2, 0.3]},
          {"name": "BridgeRail", "mesh": "box", "material": "metal", "position": [0, 14.3, 6.8], "scale": [60, 1.2, 0.3]},
          {"name": "PillarL", "mesh": "box", "material": "concrete", "position": [-11.5, 6.25, 0], "scale": [2, 12.5, 4]},
          {"name": "PillarR", "mesh": "box", "material": "concrete", "position": [11.5, 6.25, 0], "scale": [2, 12.5, 4]})
    c.display(item(c, "startBridge", 0, -7, y=3, size=(15, 6, 1), look=False),
              item(c, "endBridge", 0, 7, y=3, size=(15, 6, 1), look=False))
    _, s = sign(c, -1, 0)
    _, t = train(c, 1, -2, 12, cars=1)
    c.display(s, t)
    c.coins(coin_row(c, line(0, -20, 16)))
    return c


def yard_four():
    c = Chunk("YardFourLanes", "Y06", 80, "A fourth track opens on the right, rich in coins; a parked train closes it again.",
              listTerrainRan=["Y07"], percentRan=20, supportMenu=False)
    rng = rng_for(c.name)
    lanes = (-1, 0, 1, 2)
    dress_yard(c, lanes=lanes, right=13.5, width=20.0, x=2.5)
    _, close = train(c, 2, 26, 28, cars=2)
    _, f = fence(c, 0, -20)
    _, s = sign(c, -1, 0)
    _, k = cones(c, 1, -15)
    c.display(close, f, s, k)
    c.display(item(c, "hoverboard", 2, -5, percent=50), item(c, "headStart", -1, 25, percent=25))
    c.coins(coin_row(c, line(2, -32, 14)), coin_row(c, swerve(2, 1, 4, 8)), coin_row(c, arc(0, -20, top=3.2)))
    return c


def yard_five():
    c = Chunk("YardFiveLanes", "Y07", 80, "Five tracks: the outer ones carry coins and a booster until parked trains close them; "
                                        "a train comes down the inner left track.", listTerrainRan=["Y06"], percentRan=20,
              supportMenu=False, handelPerTime=4)
    lanes = (-2, -1, 0, 1, 2)
    dress_yard(c, lanes=lanes, left=-13.5, right=13.5, width=25.0, wires=True)
    _, cl = train(c, -2, 27, 26, cars=2)
    _, cr = train(c, 2, 27, 26, cars=2)
    _, m = train(c, -1, 20, 20, moving=True, cars=2)
    _, f = fence(c, 0, -15)
    _, s = sign(c, 0, 20)
    c.display(cl, cr, m, f, s)
    c.display(item(c, "boomTNT", 1, 0, y=0.8), item(c, "scoreBooster", -2, -10, percent=40))
    c.coins(coin_row(c, line(-2, -35, 9)), coin_row(c, line(2, -35, 12)), coin_row(c, arc(0, -15, top=3.2)),
            coin_row(c, line(0, 14, 3, y=0.7)))
    return c


def yard_crossroads():
    c = Chunk("YardCrossroads", "Y08", 50, "A level crossing with a street: swipe into the side road to turn the track.",
              objectRotate="pivot")
    L = c.L
    rng = rng_for(c.name)
    main = ground(L, material="gravel")
    side = {"id": "crossGround", "name": "CrossGround", "mesh": "plane", "material": "asphalt", "position": [0, 0.01, 0],
            "rotation": [0, 90, 0], "scale": [15, 1, 80], "layer": "ZRN-Terrain",
            "collider": {"shape": "box", "size": [1, 0.1, 1], "center": [0, -0.05, 0]}}
    inside = [main, side] + rails(L)
    for s in (-1, 1):
        for zc in (-16.25, 16.25):
            inside.append(side_wall(s, 17.5, z=zc, height=1.8, material="concrete"))
        inside.append({"id": "turn" + ("L" if s < 0 else "R"), "name": "SideRoad", "position": [s * 14, 2, 0],
                       "collider": {"shape": "box", "size": [8, 4, 12], "trigger": True},
                       "components": [{"type": "Crossroads", "terrainCrossroads": "root", "leftCrossroads": s < 0}]})
        inside.append({"name": "Crossbuck", "mesh": "box", "material": "fence", "position": [s * 8.5, 4, -8.5],
                       "rotation": [0, 0, 45], "scale": [3, 0.4, 0.2]})
        inside.append({"name": "CrossbuckPost", "mesh": "cylinder", "material": "metal", "position": [s * 8.5, 2, -8.5],
                       "scale": [0.2, 4, 0.2]})
        inside.append({"name": "WarnLight", "mesh": "sphere", "material": "light_red", "position": [s * 8.5, 3, -8.6],
                       "scale": [0.4, 0.4, 0.2]})
        for zc in (-18, 18):
            inside.append({"name": "CornerBlock", "mesh": "box", "material": "facade_c", "position": [s * 24, 8, zc],
                           "scale": [26, 16, 12]})
        inside.append({"name": "SideRoadHouse", "mesh": "box", "material": "facade_a", "position": [s * 52, 10, -12],
                       "scale": [10, 20, 8]})
    c.add({"id": "pivot", "name": "Pivot", "children": inside})
    c.coins(coin_row(c, line(0, -22, 6)), coin_row(c, line(0, 8, 6)))
    return c


def yard_tnt():
    c = Chunk("YardTNT", "Y09", 60, "A depot yard with TNT crates, a speed arrow, a secret box and a spin-wheel token.",
              listTerrainRan=["Y13"], percentRan=35)
    dress_yard(c)
    c.display(item(c, "boomTNT", -1, -10, y=0.8), item(c, "boomTNT", 1, 8, y=0.8, percent=70),
              item(c, "blueArrow", 0, -20, y=0.3, percent=40))
    rows = [coin_row(c, line(1, 14, 5)), coin_row(c, line(-1, 16, 5))]
    c.coins_instead(*rows)
    c.display(item(c, "secretBox", 1, 18, percent=35, other=[rows[0]["id"]]),
              item(c, "spinWheel", -1, 20, percent=25, other=[rows[1]["id"]]))
    _, f = fence(c, 0, 4)
    c.display(f)
    c.coins(coin_row(c, line(0, -14, 5)), coin_row(c, arc(0, 4, top=3.2)))
    return c


def yard_depot():
    c = Chunk("YardDepot", "Y13", 60, "The depot: a live power cabinet on the right, a buffer stop on the left, a siren.",
              listTerrainRan=["Y09"], percentRan=35)
    dress_yard(c)
    _, p = power_box(c, 1, -8)
    _, b = buffer_stop(c, -1, 15)
    _, g = gate_bar(c, 0, 5)
    c.display(p, b, g)
    c.display(item(c, "playAudio", 0, -20, y=2, audio="police_near", size=(15, 4, 1), look=False))
    c.coins(coin_row(c, line(-1, -22, 10)), coin_row(c, arc(0, 5, top=3.2)), coin_row(c, swerve(-1, 0, -4, 8)))
    return c


def yard_cables():
    c = Chunk("YardCables", "Y10", 70, "Under the overhead wires: a cable ride, a jet ball and the sky coins they lead to.",
              listTerrainRan=["Y02"], percentRan=30)
    dress_yard(c, wires=True)
    row = coin_row(c, line(0, -26, 6))
    c.coins_instead(row)
    c.display(item(c, "hoverbike", 0, -25, percent=40, other=[row["id"]]), item(c, "jetball", 1, 12, percent=25))
    _, t = train(c, -1, 5, 48, cars=4)
    _, k = cones(c, 1, -10)
    c.display(t, k)
    c.coins(coin_row(c, line(0, -15, 22, y=FLIGHT_Y), high=True), coin_row(c, line(1, 0, 6)))
    return c


def yard_station():
    c = Chunk("YardStation", "Y12", 70, "A station: run along the platform for its pickups; the bonus road opens in the middle.",
              listTerrainRan=["Y10"], percentRan=30)
    dress_yard(c)
    _, d = dock(c, -1, 0, 40)
    _, t = train(c, 1, 8, 36, cars=3)
    c.display(d, t)
    c.add({"name": "Canopy", "mesh": "box", "material": "roof", "position": [-5, 10, 0], "scale": [6, 0.4, 40]},
          {"name": "CanopyPost", "mesh": "cylinder", "material": "metal", "position": [-7.6, 5, -18], "scale": [0.3, 10, 0.3],
           "repeat": {"count": 5, "step": [0, 0, 9]}})
    arc_row = coin_row(c, arc(0, 15, span=10, top=3, count=5))
    c.coins_instead(arc_row)
    c.display(item(c, "roadBonus", 0, 15, y=0.3, percent=30, other=[arc_row["id"]], size=(3.4, 1, 3.4)),
              item(c, "mysteryBox", -1, 5, y=2.2, percent=40), item(c, "doubleCoin", -1, -10, y=2.2, percent=30))
    c.coins(coin_row(c, line(-1, -17, 14, y=2.0)), coin_row(c, line(0, -30, 6)))
    return c


def all_chunks():
    return [yard_entry(), yard_express(), yard_roofs(), yard_tunnel(), yard_river_bridge(), yard_overpass(), yard_four(),
            yard_five(), yard_crossroads(), yard_tnt(), yard_cables(), yard_crossing_trains(), yard_station(), yard_depot(),
            yard_sidings()]


YARD_CODES = ["Y00", "Y01", "Y02", "Y14", "Y03", "Y09", "Y04", "Y06", "Y05", "Y10", "Y07", "Y12", "Y08", "Y11", "Y13",
              "Y00", "Y03", "Y04"]
