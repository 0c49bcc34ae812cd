#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The QLumoControl Authors
# SPDX-License-Identifier: BSD-3-Clause

"""Writes debian/copyright in the machine-readable format from the REUSE data.

    scripts/debian-copyright.py [--check]

The copyright lines and licences of every file come from `reuse spdx` (the SPDX headers and
.reuse/dep5); the licence texts from LICENSES/. Files that share their copyright lines and
licences form one paragraph; the largest group becomes "Files: *". With --check nothing is
written: the exit status says whether debian/copyright is what the REUSE data gives.
"""

import collections
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
TARGET = ROOT / "debian" / "copyright"


def reuse_files():
    """Yields (path, copyright lines, licences) for every file REUSE covers."""
    report = subprocess.run(["reuse", "--root", str(ROOT), "spdx"], check=True,
                            capture_output=True, text=True).stdout
    for block in report.split("\n\n"):
        name = re.search(r"^FileName: \./(.+)$", block, re.M)
        if not name:
            continue
        licences = sorted(set(re.findall(r"^LicenseInfoInFile: (.+)$", block, re.M)))
        texts = re.search(r"^FileCopyrightText: <text>(.*?)</text>", block, re.M | re.S)
        lines = []
        for line in (texts.group(1) if texts else "").splitlines():
            line = re.sub(r"^(SPDX-FileCopyrightText:|Copyright(\s*\([cC]\))?)\s*", "", line.strip())
            if line:
                lines.append(line)
        yield name.group(1), tuple(sorted(set(lines))), tuple(licences)


def licence_text(identifier):
    """The licence's text as a debian/copyright body: indented, blank lines as " .". The
    template's own notice line is left out; the paragraphs above carry the real ones."""
    lines = (ROOT / "LICENSES" / f"{identifier}.txt").read_text().strip().splitlines()
    if lines and lines[0].startswith("Copyright"):
        lines = lines[1:]
    while lines and not lines[0].strip():
        lines = lines[1:]
    return "\n".join(f" {line}" if line.strip() else " ." for line in lines)


def field(name, values):
    return f"{name}: " + "\n ".join(values)


def render():
    groups = collections.defaultdict(list)
    for path, copyrights, licences in reuse_files():
        groups[(copyrights, licences)].append(path)
    if not groups:
        sys.exit("reuse spdx lists no files")
    # The largest group is "everything else"; the others name their files.
    ordered = sorted(groups.items(), key=lambda item: (-len(item[1]), item[0]))
    paragraphs = [
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
        "Upstream-Name: QLumoControl\n"
        "Comment: Generated from the REUSE data (SPDX headers, .reuse/dep5, LICENSES/) by\n"
        " scripts/debian-copyright.py; edit those, not this file."
    ]
    used = set()
    for index, ((copyrights, licences), paths) in enumerate(ordered):
        files = ["*"] if index == 0 else sorted(paths)
        if not copyrights or not licences:
            sys.exit(f"{', '.join(sorted(paths))}: no copyright or licence in the REUSE data")
        used.update(licences)
        paragraphs.append("\n".join([field("Files", files), field("Copyright", copyrights),
                                     f"License: {' and '.join(licences)}"]))
    for identifier in sorted(used):
        paragraphs.append(f"License: {identifier}\n{licence_text(identifier)}")
    return "\n\n".join(paragraphs) + "\n"


def main():
    text = render()
    if sys.argv[1:] == ["--check"]:
        if TARGET.exists() and TARGET.read_text() == text:
            return 0
        print("debian/copyright differs from the REUSE data: run scripts/debian-copyright.py",
              file=sys.stderr)
        return 1
    if sys.argv[1:]:
        sys.exit(__doc__)
    TARGET.write_text(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
