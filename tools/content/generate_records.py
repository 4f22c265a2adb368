#!/usr/bin/env python3
"""Writes the game's fixed content records (teams, players, items, settings).

    python3 tools/content/generate_records.py            # rewrite content/
    python3 tools/content/generate_records.py --check    # fail if content/ differs

The output is committed; edit this script, not the JSON files. Every record is
one JSON object whose members are the record's fields in declared order.
IDs are positions: Team_i.json holds team i, and so on, without gaps, and
player and item IDs are kept in saves, so new records go at the end.

The world: team 0 is the user's own team; teams 1..N-1 are nations from the
strongest (team 1, the last challenge stage) to the weakest (team N-1, the
first stage). All names are invented.
"""

import argparse
import json
import random
import sys
from dataclasses import dataclass, field
from pathlib import Path

SEED = 20240611

# ----------------------------------------------------------------------------
# Enumerations (numbers as stored)

NATIONAL = {
    name: i
    for i, name in enumerate(
        "Argentina Bulgaria Brazil China DominicanRepublic Germany Italy Japan MyTeam "
        "Netherlands PuertoRico RepublicOfKorea Russia Serbia Thailand Turkey UnitedStates "
        "Canada Colombia Croatia Cuba CzechRepublic India Indonesia Kazakhstan Kenya Mexico "
        "Philippines Poland Slovak Slovenia Belgium Cameroon Azerbaijan Peru".split()
    )
}
assert len(NATIONAL) == 35 and NATIONAL["MyTeam"] == 8 and NATIONAL["Peru"] == 34

H, M, R, S, L = 0, 1, 2, 3, 4  # RolePos
SUPER_TOSS, SUPER_ATTACK, SUPER_BUMP, SUPER_BLOCK, SUPER_SERVE = 1, 2, 3, 4, 5  # SuperType

# Roster order: places 0..5 start on court in court indexes 0..5 (setter at
# right back, opposite across from her, outside hitters and middles
# alternating), then the bench with the libero first.
NATION_ROLES = [S, M, H, R, M, H, L, S, R, H, H, M]  # 2 S, 2 R, 4 H, 3 M, 1 L
MYTEAM_ROLES = [S, M, H, R, M, H, L, S, R, H, H, M, H, L]  # 2 S, 2 R, 5 H, 3 M, 2 L

# Offsets from a team's base strength: serve, bump, toss, attack, block.
# Bump power is the pass run speed (0.6 units a second per point) and sets
# how much a pass tires: kept well below the attack powers so a hard attack
# beats the defence about two times in three and rallies stay short.
ROLE_POWER = {
    S: (-2, -20, 14, -8, -4),
    R: (5, -28, -10, 10, 4),
    H: (3, -15, -6, 7, -2),
    M: (-1, -32, -12, 5, 12),
    L: (-18, -6, 3, -25, -30),
}

STRONGEST_BASE = 84
WEAKEST_BASE = 46
MYTEAM_BASE = 43
STAR_BASE = 70

# Appearance indexes the player model's content provides (see README.md).
SKIN_TONES = 5  # SkinColorType 0 (fair) .. 4 (deep)
FACES = 8  # face 0..7
HAIR_STYLES = 6  # hairStyle 0..5
HAIR_COLORS = [  # r, g, b
    (0.06, 0.05, 0.05),  # 0 black
    (0.17, 0.11, 0.07),  # 1 dark brown
    (0.32, 0.2, 0.12),  # 2 brown
    (0.5, 0.35, 0.22),  # 3 light brown
    (0.66, 0.52, 0.33),  # 4 dark blond
    (0.85, 0.73, 0.5),  # 5 blond
    (0.5, 0.2, 0.1),  # 6 auburn
]

# Weights over skin tones 0..4 and hair colours 0..6, by region.
LOOKS = {
    "north_europe": ([5, 4, 1, 0, 0], [0, 1, 3, 4, 4, 4, 1]),
    "central_europe": ([4, 5, 1, 0, 0], [1, 3, 4, 3, 2, 2, 1]),
    "south_europe": ([2, 5, 3, 1, 1], [3, 5, 4, 2, 1, 0, 1]),
    "balkan": ([3, 6, 2, 0, 0], [3, 5, 4, 2, 1, 1, 1]),
    "east_asia": ([1, 8, 2, 0, 0], [9, 3, 0, 0, 0, 0, 0]),
    "south_east_asia": ([0, 3, 7, 1, 0], [8, 3, 0, 0, 0, 0, 0]),
    "north_america": ([3, 3, 2, 2, 2], [3, 4, 3, 2, 1, 2, 1]),
    "caribbean": ([0, 1, 3, 4, 4], [7, 4, 1, 0, 0, 0, 0]),
    "south_america": ([1, 3, 4, 2, 1], [5, 5, 2, 1, 0, 0, 0]),
    "andes": ([0, 2, 6, 2, 0], [7, 4, 1, 0, 0, 0, 0]),
    "east_africa": ([0, 0, 0, 3, 7], [9, 2, 0, 0, 0, 0, 0]),
    "anatolia": ([1, 5, 4, 1, 0], [4, 5, 3, 1, 1, 0, 1]),
}


@dataclass
class Nation:
    key: str  # National value name
    name: str  # TeamName
    short: str  # ShortCutName
    home: tuple  # Jersey_Home_Color (r, g, b)
    away: tuple  # Jersey_Away_Color (r, g, b)
    looks: str
    given: list = field(default_factory=list)
    surnames: list = field(default_factory=list)


# Strongest first: index 0 becomes team 1.
NATIONS = [
    Nation("Italy", "Italy", "ITA", (0, 82, 165), (255, 255, 255), "south_europe",
           "Giulia Chiara Martina Sara Federica Valentina Elisa Beatrice Ilaria Arianna Silvia Noemi Serena Lucia".split(),
           "Ferraro Greco Marchetti Colombo Fontana Galli Mancini Barbieri Lombardi Moretti Rinaldi Caruso Sartori "
           "Benedetti Palumbo".split()),
    Nation("UnitedStates", "United States", "USA", (0, 40, 104), (255, 255, 255), "north_america",
           "Madison Brooke Kayla Taylor Jenna Morgan Alexis Hailey Sierra Paige Avery Shelby Dana Reese".split(),
           "Whitaker Holloway Brennan Calloway McAllister Pruitt Thornton Ellison Garrity Haskins Lockhart Ramsey "
           "Sutter Vance Winslow".split()),
    Nation("Turkey", "Turkey", "TUR", (227, 10, 23), (255, 255, 255), "anatolia",
           "Zeynep Defne Ece Buse Irem Selin Melis Dilara Sude Nazli Ceren Tugce Beyza Gamze".split(),
           "Yilmaz Demir Celik Ozturk Arslan Dogan Kilic Cetin Koc Kurt Ozkan Polat Korkmaz Yildiz Aksoy".split()),
    Nation("Brazil", "Brazil", "BRA", (254, 221, 0), (0, 39, 118), "south_america",
           "Ana Beatriz Camila Daniela Fernanda Gabriela Juliana Larissa Mariana Natalia Priscila Renata Tatiana "
           "Vanessa".split(),
           "Oliveira Souza Lima Rocha Almeida Barros Teixeira Moreira Cardoso Nunes Ribeiro Mendes Freitas Azevedo "
           "Correia".split()),
    Nation("Serbia", "Serbia", "SRB", (198, 54, 60), (255, 255, 255), "balkan",
           "Jovana Milica Jelena Ana Tijana Katarina Marija Teodora Sanja Ivana Dragana Nevena Bojana Mina".split(),
           "Petrovic Jovanovic Markovic Djordjevic Ilic Stojanovic Pavlovic Kostic Todorovic Radovanovic Zivkovic "
           "Savic Tomic Lukic Vukovic".split()),
    Nation("China", "China", "CHN", (222, 41, 16), (255, 255, 255), "east_asia",
           "Meilin Xiaoyan Yuting Jiayi Wenjing Shuang Qianru Lihua Yanan Mengyao Ruoxi Xinyi Huijun Yuqing".split(),
           "Zhou Chen Huang Liang Song Tang Xie Han Deng Cao Peng Lu Jiang Fan Du".split()),
    Nation("Japan", "Japan", "JPN", (188, 0, 45), (255, 255, 255), "east_asia",
           "Haruka Misaki Aoi Nanami Yui Sakura Rina Mei Kanon Hinata Akari Natsuki Chihiro Momoka".split(),
           "Fujita Okada Hasegawa Murakami Kondo Kaneko Maeda Ogawa Goto Aoki Fukuda Ota Nishimura Sakai "
           "Kikuchi".split()),
    Nation("Netherlands", "Netherlands", "NED", (255, 102, 0), (255, 255, 255), "north_europe",
           "Sanne Femke Lotte Eva Iris Anouk Fleur Lieke Noor Roos Maaike Esmee Jolien Marit".split(),
           ["de Vries", "van Dijk", "Bakker", "Visser", "Smit", "Meijer", "de Boer", "Mulder", "de Groot", "Bos",
            "Vos", "Peters", "Hendriks", "van Leeuwen", "Dekker"]),
    Nation("Poland", "Poland", "POL", (255, 255, 255), (220, 20, 60), "central_europe",
           "Agnieszka Katarzyna Magdalena Joanna Aleksandra Monika Natalia Karolina Paulina Weronika Zuzanna Julia "
           "Marta Dominika".split(),
           "Kowalczyk Wisniewska Zielinska Szymanska Wozniak Dabrowska Kaminska Jankowska Mazur Krawczyk Piotrowska "
           "Grabowska Pawlak Michalska Krol".split()),
    Nation("DominicanRepublic", "Dominican Republic", "DOM", (0, 45, 98), (206, 17, 38), "caribbean",
           "Yudelka Anyelina Rosaury Mileidy Yarisa Dahiana Keyla Nathaly Yuleisy Francheska Yaritza Leidy Marielis "
           "Oneida".split(),
           "Almonte Batista Santana Jimenez Polanco Tejada Mota Rosario Guzman Encarnacion Paulino Abreu Ventura "
           "Soriano Reyes".split()),
    Nation("Thailand", "Thailand", "THA", (0, 56, 147), (255, 255, 255), "south_east_asia",
           "Kanokwan Siriporn Pimchanok Nattaya Rattana Wanida Supaporn Jiraporn Orathai Kanyarat Chonticha Benjamas "
           "Sukanya Preeyanuch".split(),
           "Srisuk Boonmee Wongsawat Chaiyaporn Thongdee Saelim Phromma Inthanon Rattanakul Kaewmanee Somboon Jaidee "
           "Pholsri Suwannarat Meesuk".split()),
    Nation("Germany", "Germany", "GER", (20, 20, 20), (255, 255, 255), "central_europe",
           "Lena Anna Lisa Laura Hannah Lea Jana Katrin Sophie Miriam Franziska Nele Carolin Svenja".split(),
           "Hoffmann Schneider Neumann Krause Zimmermann Braun Hartmann Lange Vogel Keller Roth Frank Berger Winter "
           "Sommer".split()),
    Nation("Canada", "Canada", "CAN", (216, 6, 33), (255, 255, 255), "north_america",
           "Emma Olivia Chloe Megan Jessica Amanda Rachel Brittany Kaitlyn Natalie Mackenzie Justine Genevieve "
           "Claire".split(),
           "MacDonald Tremblay Gagnon Fraser Campbell Bouchard Leblanc Sinclair McKenzie Pelletier Morrison Cote "
           "Lavoie Boucher Hughes".split()),
    Nation("Belgium", "Belgium", "BEL", (237, 41, 57), (20, 20, 20), "north_europe",
           "Lore Charlotte Elke Lien Britt Ine Marie Hanne Axelle Eline Silke Amber Jana Louise".split(),
           ["Peeters", "Maes", "Jacobs", "Mertens", "Willems", "Claes", "Goossens", "Wouters", "De Smet", "Dubois",
            "Lambert", "Vermeulen", "Hermans", "Aerts", "Verstraete"]),
    Nation("RepublicOfKorea", "Republic of Korea", "KOR", (205, 46, 58), (0, 71, 160), "east_asia",
           "Seo-yeon Ji-woo Ha-eun Min-seo Su-bin Ye-jin Da-eun Yu-na Chae-won Soo-ah Eun-bi Ga-young Hye-rin "
           "Na-rae".split(),
           "Choi Jang Yoon Lim Shin Kwon Hong Song Jeon Ko Baek Seo Nam Yoo Cha".split()),
    Nation("Bulgaria", "Bulgaria", "BUL", (0, 150, 110), (255, 255, 255), "balkan",
           "Mariya Elitsa Gergana Desislava Nikoleta Radostina Simona Teodora Tsvetelina Vesela Yoana Zhana Kalina "
           "Boryana".split(),
           "Petrova Georgieva Ivanova Stoyanova Koleva Angelova Hristova Petkova Mihaylova Atanasova Kostova Pavlova "
           "Stefanova Zlateva Bozhilova".split()),
    Nation("Argentina", "Argentina", "ARG", (116, 172, 223), (20, 40, 90), "south_america",
           "Lucia Sofia Valentina Agustina Camila Florencia Milagros Micaela Rocio Julieta Carolina Antonella Candela "
           "Martina".split(),
           "Gimenez Ferreyra Romero Benitez Aguirre Medina Quiroga Ledesma Cabrera Ojeda Villalba Molina Correa Luna "
           "Acuna".split()),
    Nation("PuertoRico", "Puerto Rico", "PUR", (237, 0, 0), (0, 80, 240), "caribbean",
           "Ivelisse Maricarmen Yesenia Nayeli Keishla Glorimar Coralys Jaileen Natasha Zuleyka Mariangely Yanitza "
           "Adriana Solimar".split(),
           "Colon Figueroa Rosado Burgos Maldonado Quinones Vega Torres Serrano Cintron Negron Pagan Acevedo Crespo "
           "Nieves".split()),
    Nation("Kenya", "Kenya", "KEN", (0, 110, 50), (187, 0, 0), "east_africa",
           "Grace Faith Beatrice Winnie Joyce Diana Ruth Caroline Lilian Sylvia Naomi Purity Judith Agnes".split(),
           "Wanjiru Achieng Nafula Akinyi Wambui Nyambura Adhiambo Cherono Kemunto Moraa Atieno Njeri Mwende Mutua "
           "Wairimu".split()),
    Nation("Peru", "Peru", "PER", (255, 255, 255), (217, 16, 35), "andes",
           "Fiorella Ximena Luciana Mariela Claudia Andrea Katherine Gianella Alessandra Rocio Susana Maricielo Pamela "
           "Yadira".split(),
           "Quispe Mamani Huaman Flores Vasquez Chavez Ramos Salazar Paredes Mendoza Castaneda Valdivia Espinoza "
           "Cardenas Zevallos".split()),
]

MYTEAM = Nation("MyTeam", "MyTeam", "MYT", (0, 150, 136), (255, 255, 255), "north_america",
                "Ava Nora Mila Ivy Tessa Lyra Zoe Clara Elena Maya Jade Rhea Lina Skye".split(),
                "Morland Castell Ardent Quenby Halloran Vesper Marlowe Ashdown Kestrel Fairley Rowan Sterling Locke "
                "Danvers".split())

# Stars join the user's squad on every new game (Qualified_LV_MyTeam is at
# most the number of teams). They belong to no national roster.
STARS = [
    # given, surname, nation, role, number, looks
    ("Yadelis", "Montalvo", "Cuba", H, 7, "caribbean"),
    ("Nika", "Radmanovic", "Croatia", R, 11, "balkan"),
    ("Ziva", "Hrastnik", "Slovenia", M, 14, "central_europe"),
    ("Tereza", "Hruskova", "CzechRepublic", S, 3, "central_europe"),
    ("Itzel", "Caballero", "Mexico", L, 2, "south_america"),
    ("Mariana", "Restrepo", "Colombia", H, 9, "south_america"),
]

# ----------------------------------------------------------------------------
# Items

SLOT_KINDS = {  # slot: (name, map picture kind, primary power, secondary power)
    1: ("Spike Sleeve", "sleeve", "AttackPowerADD", "ServePowerADD"),
    2: ("Guard Sleeve", "sleeve", "BlockPowerADD", "TossPowerADD"),
    3: ("Knee Pads", "kneePads", "BumpPowerADD", "BlockPowerADD"),
    4: ("Serve Socks", "socks", "ServePowerADD", "BumpPowerADD"),
    5: ("Court Shoes", "shoes", "TossPowerADD", "AttackPowerADD"),
}
POWER_ADDS = ["ServePowerADD", "BumpPowerADD", "TossPowerADD", "AttackPowerADD", "BlockPowerADD"]

SUPER_ITEMS = [  # name, superType, roles, cost, stock
    ("Golden Touch", SUPER_TOSS, [S], 4000, 1),
    ("Thunder Spike", SUPER_ATTACK, [H, R, M], 5000, 1),
    ("Steel Platform", SUPER_BUMP, [L, H], 3500, 2),
    ("Great Wall", SUPER_BLOCK, [M, R, H], 4500, 1),
    ("Cannon Serve", SUPER_SERVE, [H, R, M, S], 3000, 2),
]

TIERS = [  # first level of the tier, name, icon colour
    (0, "Starter", (0.75, 0.75, 0.75)),
    (1, "Training", (0.55, 0.8, 0.45)),
    (4, "Club", (0.3, 0.6, 0.95)),
    (8, "Pro", (0.65, 0.4, 0.9)),
    (12, "Elite", (0.95, 0.55, 0.2)),
    (16, "Champion", (0.9, 0.2, 0.25)),
    (20, "Legend", (1.0, 0.84, 0.0)),
]
ROMAN = ["", " II", " III", " IV"]


def round10(x):
    return int(round(x / 10.0)) * 10


def tier_of(level):
    first, name, colour = [t for t in TIERS if t[0] <= level][-1]
    return first, name, colour


def colour_f(rgb, a=1.0):
    r, g, b = rgb
    return {"r": float(r), "g": float(g), "b": float(b), "a": float(a)}


def colour_32(rgb):
    r, g, b = rgb
    return {"r": r, "g": g, "b": b, "a": 255}


def make_items(stage_count):
    items = []
    for name, super_type, roles, cost, stock in SUPER_ITEMS:
        item_id = len(items)
        items.append(item_record(item_id, name=name, slot=0, level=0, cost=cost, qty=stock, super_type=super_type,
                                 roles=roles, colour=(1.0, 0.84, 0.0), adds={}))
    for level in range(0, stage_count + 1):
        first, tier, colour = tier_of(level)
        mark = ROMAN[level - first] if level - first < len(ROMAN) else ""
        # The shop shows level 0 as "S", the mark of a super-power item; the
        # starter items are offered from the start at level 1 instead (a new
        # player's next stage is 1), keeping their starter powers and price.
        shop_level = max(level, 1)
        for slot in range(1, 6):
            kind, picture, primary, secondary = SLOT_KINDS[slot]
            adds = {primary: 2 + level // 2, secondary: 1 + level // 3}
            items.append(item_record(len(items), name=f"{tier} {kind}{mark}", slot=slot, level=shop_level,
                                     cost=round10(100 + 70 * level + 3 * level * level), qty=2 + level // 3,
                                     super_type=0, roles=None, colour=colour, adds=adds, picture=picture))
    return items


def item_record(item_id, name, slot, level, cost, qty, super_type, roles, colour, adds, picture=None):
    record = {
        "Icon_Image": f"ItemIcons/Icon_{item_id}",
        "Map_Image": f"items/{picture}_{item_id}" if picture else "",  # slot 0 is not drawn on the body
        "IconColor": colour_f(colour),
        "ID": item_id,
        "Cost": cost,
        "Type": slot,
        "superType": super_type,
        "itemForRoles": roles,
        "Name": name,
        "Level": level,
        "QTY": qty,
        "UnlockLevel": level,
    }
    for power in POWER_ADDS:
        record[power] = adds.get(power, 0)
    return record


# Starter items every national player wears for the looks: knee pads and
# shoes always, socks and a spike sleeve on some.
def plain_item_id(level, slot):
    return len(SUPER_ITEMS) + level * 5 + (slot - 1)


# ----------------------------------------------------------------------------
# Players and teams


def clamp(v, lo, hi):
    return max(lo, min(hi, v))


def pick(rng, weights):
    return rng.choices(range(len(weights)), weights=weights, k=1)[0]


def make_player(rng, player_id, given, surname, nation_key, role, number, base, looks, qualified=99,
                starter=False, wears_items=True):
    skin_w, hair_w = LOOKS[looks]
    hair = HAIR_COLORS[pick(rng, hair_w)]
    offsets = ROLE_POWER[role]
    form = 3 if starter else -3  # starters a little ahead of the bench
    powers = [clamp(base + off + form + rng.randint(-4, 4), 15, 99) for off in offsets]
    items = [-1] * 6
    if wears_items:
        items[3] = plain_item_id(0, 3)
        items[5] = plain_item_id(0, 5)
        if rng.random() < 0.5:
            items[4] = plain_item_id(0, 4)
        if role in (H, R, M) and rng.random() < 0.3:
            items[1] = plain_item_id(0, 1)
    return {
        "Image": f"Snapshot/PhotoID_{player_id}",
        "ID": player_id,
        "Surname": surname,
        "Name": given,
        "Number": number,
        "Capital": False,
        "FlagImage": f"Flags/Flag_{NATIONAL[nation_key]}",
        "national": NATIONAL[nation_key],
        "hairStyle": rng.randrange(HAIR_STYLES),
        "hairColor": colour_f(hair),
        "SkinColorType": pick(rng, skin_w),
        "face": rng.randrange(FACES),
        "Role": role,
        "leftHand": rng.random() < 0.12,
        "health": 100,
        "reactionSpeed": 1.5,
        "servePower": powers[0],
        "bumpPower": powers[1],
        "tossPower": powers[2],
        "attackPower": powers[3],
        "blockPower": powers[4],
        "Qualified_LV_MyTeam": qualified,
        "DefaultItems": items,
    }


def make_squad(rng, nation, roles, base, first_id, numbers, wears_items):
    given = rng.sample(nation.given, len(roles))
    surnames = rng.sample(nation.surnames, len(roles))  # distinct: the shown name is the surname
    players = []
    for place, role in enumerate(roles):
        starter = place < 7  # the six on court and the first libero
        players.append(make_player(rng, first_id + place, given[place], surnames[place], nation.key, role,
                                   numbers[place], base, nation.looks, starter=starter, wears_items=wears_items))
    # The captain: the strongest of the starting six.
    captain = max(players[:6], key=lambda p: sum(p[k] for k in ("servePower", "bumpPower", "tossPower",
                                                                 "attackPower", "blockPower")))
    captain["Capital"] = True
    return players


def team_record(team_id, nation, ranking, roster):
    return {
        "Flag_Image": f"Flags/Flag_{NATIONAL[nation.key]}",
        "Jersey_Home": f"Jersey/Home_{team_id}",
        "Jersey_Away": f"Jersey/Away_{team_id}",
        "ID": team_id,
        "Ranking": ranking,
        "national": NATIONAL[nation.key],
        "TeamName": nation.name,
        "ShortCutName": nation.short,
        "Jersey_Home_Color": colour_32(nation.home),
        "Jersey_Away_Color": colour_32(nation.away),
        "TeamMates": roster,
    }


def shirt_numbers(rng, count, taken=()):
    pool = [n for n in range(1, 25) if n not in taken]
    return rng.sample(pool, count)


def world_ranking(team_id):
    # A world list has nations the game leaves out, so the numbers have gaps.
    return team_id + (team_id - 1) // 4


def make_world():
    rng = random.Random(SEED)
    teams, players = [], []

    star_numbers = [s[4] for s in STARS]
    my_numbers = shirt_numbers(rng, len(MYTEAM_ROLES), taken=star_numbers)
    squad = make_squad(rng, MYTEAM, MYTEAM_ROLES, MYTEAM_BASE, 0, my_numbers, wears_items=False)
    players += squad
    teams.append(team_record(0, MYTEAM, 0, [p["ID"] for p in squad]))

    stage_count = len(NATIONS)  # N teams give N-1 stages
    for k, nation in enumerate(NATIONS):
        team_id = k + 1
        base = round(STRONGEST_BASE - (STRONGEST_BASE - WEAKEST_BASE) * k / (len(NATIONS) - 1))
        squad = make_squad(rng, nation, NATION_ROLES, base, len(players), shirt_numbers(rng, len(NATION_ROLES)),
                           wears_items=True)
        players += squad
        teams.append(team_record(team_id, nation, world_ranking(team_id), [p["ID"] for p in squad]))

    for level, (given, surname, nation_key, role, number, looks) in enumerate(STARS, start=1):
        players.append(make_player(rng, len(players), given, surname, nation_key, role, number, STAR_BASE, looks,
                                   qualified=level, starter=True, wears_items=False))

    items = make_items(stage_count)
    return teams, players, items


def settings_record():
    """GameData/GameData_1: the defaults of a fresh settings record."""
    return {
        "SaveName": "GameData_1",
        "TotalGamePoints": 11,
        "TotalGameSets": 5,
        "current_Stage": 0,
        "tutorial_On": True,
        "Subs_rule": True,
        "P1_Defend_Assist_Mode": True,
        "P1_Block_Assist_Mode": True,
        "P1_SpikePanel_Mode": False,
        "language": 0,
        "gameMode": 0,
        "Difficulty": 1,
        "graphic_detail": 0,
        "Audio_MusicLevel": 0.0,
        "Audio_SFXLevel": 0.0,
        "MyTeam_Name": "MyTeam",
        "MyTeam_abbreviation": "MYT",
        "Is2playGame": False,
        "TwoplayScreenMode": 0,
        "P2_Defend_Assist_Mode": True,
        "P2_Block_Assist_Mode": True,
        "P2_SpikePanel_Mode": False,
        "GameSet": 1,
        "P1_TimeOut": 2,
        "P2_TimeOut": 2,
        "P1_LineUps": [-1] * 12,
        "P2_LineUps": [-1] * 12,
        "P1_Team": -1,
        "P2_Team": -1,
        "P1Control": True,
        "P2Control": False,
        "P1JerseyHome": True,
        "P2JerseyHome": False,
        "P1_subsTime": 6,
        "P2_subsTime": 6,
        "GameSet_Started": False,
        "LineUps_Reset": True,
        "P1_Tour_Team": -1,
        "P2_Tour_Team": -1,
        "Match_Team_A": 0,
        "Match_Team_B": 0,
        "Tour_F16_teams": None,
        "Tour_F8_teams": None,
        "Tour_F4_teams": None,
        "Tour_F2_teams": None,
        "Champion": None,
        "LastOpenTime": 0,
    }


# ----------------------------------------------------------------------------
# Output


def render(value, indent=0):
    """JSON with one member a line; lists and colours stay on one line."""
    if isinstance(value, dict) and any(isinstance(v, (dict, list)) for v in value.values()) or indent == 0:
        pad = "  " * (indent + 1)
        members = [f"{pad}{json.dumps(k)}: {render(v, indent + 1)}" for k, v in value.items()]
        text = "{\n" + ",\n".join(members) + "\n" + "  " * indent + "}"
        return text + "\n" if indent == 0 else text
    return json.dumps(value, ensure_ascii=True, separators=(", ", ": "))


def planned_files():
    teams, players, items = make_world()
    files = {}
    for t in teams:
        files[f"TeamData/Team_{t['ID']}.json"] = render(t)
    for p in players:
        files[f"PlayerData/Player_{p['ID']}.json"] = render(p)
    for i in items:
        files[f"ItemData/Item_{i['ID']}.json"] = render(i)
    files["GameData/GameData_1.json"] = render(settings_record())
    return files


FOLDERS = ["TeamData", "PlayerData", "ItemData", "GameData"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=Path(__file__).resolve().parents[2] / "content",
                        help="content folder (default: the repository's content/)")
    parser.add_argument("--check", action="store_true", help="compare with the folder instead of writing it")
    args = parser.parse_args()

    files = planned_files()
    present = {str(p.relative_to(args.out)) for folder in FOLDERS for p in (args.out / folder).glob("*")
               if p.is_file()} if args.out.exists() else set()
    # Those folders hold records only: a stray file would count as a record.
    stray = sorted(present - set(files))

    if args.check:
        differing = [name for name, text in files.items()
                     if not (args.out / name).is_file() or (args.out / name).read_text() != text]
        for name in differing:
            print(f"out of date: {args.out / name}", file=sys.stderr)
        for name in stray:
            print(f"not generated: {args.out / name}", file=sys.stderr)
        if differing or stray:
            print("content differs from tools/content/generate_records.py; rerun it", file=sys.stderr)
            return 1
        return 0

    for name in stray:
        (args.out / name).unlink()
    for name, text in files.items():
        path = args.out / name
        path.parent.mkdir(parents=True, exist_ok=True)
        if not path.is_file() or path.read_text() != text:
            path.write_text(text)
    teams = sum(1 for n in files if n.startswith("TeamData/"))
    players = sum(1 for n in files if n.startswith("PlayerData/"))
    items = sum(1 for n in files if n.startswith("ItemData/"))
    print(f"{teams} teams, {players} players, {items} items written to {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
