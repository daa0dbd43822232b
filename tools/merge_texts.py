"""Merges assets/texts/*.json into the language table, jsonmeta/language_config.json.

Fails on a row that lacks a language, and on a key that has two different translations.
"""
import json
import re
import sys
from pathlib import Path

KEY = "textKey"
LANGUAGE_NAMES = "languageName"
SEPARATOR = re.compile(r"(?<!=)#")  # between keys; after "=" it begins a colour
FONTS = "textFont"  # the one row that may leave languages out


def read_rows(folder):
    for path in sorted(folder.glob("*.json")):
        try:
            rows = json.loads(path.read_text(encoding="utf-8"))
        except ValueError as failure:
            sys.exit(f"{path}: {failure}")
        for row in rows:
            yield path, row


def merge(sources):
    """Gives the table and what is wrong with it. A key that several features share is kept once."""
    languages = [code for _, row in sources if row.get(KEY) == LANGUAGE_NAMES for code in row if code != KEY]
    table, problems, seen = [], [], {}
    if not languages:
        problems.append(f'no file has the row "{LANGUAGE_NAMES}"')
    for path, row in sources:
        if not row.get(KEY):
            problems.append(f"{path}: a row has no {KEY}: {row}")
            continue
        texts = {code: text for code, text in row.items() if code != KEY}
        missing = [code for code in languages if not texts.get(code)]
        if missing and row[KEY] != FONTS:
            problems.append(f'{path}: "{row[KEY]}" lacks {", ".join(missing)}')
        new_keys = []
        for key in SEPARATOR.split(row[KEY]):
            if key not in seen:
                seen[key] = (path, texts)
                new_keys.append(key)
            elif seen[key][1] != texts:
                problems.append(f'{path}: "{key}" is translated differently in {seen[key][0].name}: {seen[key][1]}')
        if new_keys:
            table.append({KEY: "#".join(new_keys), **texts})
    return table, problems


def main(assets, generated):
    table, problems = merge(list(read_rows(assets / "texts")))
    if problems:
        sys.exit("\n".join(problems))
    target = generated / "jsonmeta" / "language_config.json"
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(json.dumps(table, ensure_ascii=False), encoding="utf-8")


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]))
