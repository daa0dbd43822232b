"""Derives the testers' documents from assets/jsonmeta/game_core_config.json.

They are the A/B content of the editor's bridge, and the versions that the redeem test panel switches between.
"""
import base64
import copy
import json
import sys
from pathlib import Path

EDITOR_SWITCHES = {
    "game_gold_switch": 1,
    "fun_rate_switch": 1,
    "lucky_blocks": 4,
    "daily_spin": 1,
    "show_video": 1,
    "pk_switch": 1,
    "change_pages_version": 3,
    "show_add_redeem": 1,
    "choose_games": "1,2,3,4,5,6,7,8,9",
    "choose_games_v3": "2,3,6",
}
WHEEL_SETTINGS = ("spinpercent", "spin_task", "spin_max")
# Version to the factor on its rewards, so that a tester can tell which one is in force.
GENEROSITY = {101: 0.6, 102: 0.7, 103: 0.8, 104: 0.9, 105: 1}
SCALED_REWARDS = ("first_level", "normal_diamind", "box_diamind", "box_gold", "add_gold")


def to_text(document):
    return json.dumps(document, ensure_ascii=False, separators=(",", ":"))


def without_wheel(config):
    rest = {name: copy.deepcopy(member) for name, member in config.items() if not name.startswith("spin")}
    for name in WHEEL_SETTINGS:
        del rest["miscelConfig"][name]
    return rest


def as_version(config, version, generosity):
    variant = copy.deepcopy(config)
    variant["version"] = version
    for name in SCALED_REWARDS:
        variant["miscelConfig"][name] = round(config["miscelConfig"][name] * generosity)
    return variant


def main(assets, generated):
    config = json.loads((assets / "jsonmeta" / "game_core_config.json").read_text(encoding="utf-8"))
    delivery = base64.b64encode(to_text(without_wheel(config)).encode()).decode()
    documents = {"editor_ab_content.json": {**EDITOR_SWITCHES, "numerical_version": delivery}}
    for version, generosity in GENEROSITY.items():
        documents[f"jsonmeta/game_core_config_{version}.json"] = as_version(config, version, generosity)

    (generated / "jsonmeta").mkdir(parents=True, exist_ok=True)
    for name, document in documents.items():
        (generated / name).write_text(to_text(document), encoding="utf-8")


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]))
