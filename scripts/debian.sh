#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QLumoControl Authors
# SPDX-License-Identifier: BSD-3-Clause

# Builds the Debian packages (Qt 5 and Qt 6 flavour from the one source package in debian/)
# and checks them, all below one work folder, so that the source tree stays as it is:
#
#   scripts/debian.sh <work dir>
#
# 1. debian/copyright is what the REUSE data gives; the changelog's upstream version is the
#    project's.
# 2. A copy of the sources (tracked and not ignored files, as they are in the worktree) in
#    <work>/src/qlumocontrol-<version>; dpkg-buildpackage -b -us -uc writes the packages beside
#    it. dh_makeshlibs fails the build when a symbols file and its library differ; on such a
#    failure the symbols the library has are left in <work>/symbols/ to compare and copy.
# 3. lintian: no error and no warning other than those of an initial upload.
# 4. Every package unpacked with dpkg -x into <work>/root, a scratch root for the package
#    consumer; the Qt 5 reference links to Qt's, and each Qt Help file is registered with that
#    Qt's Assistant in a scratch collection, under its versioned namespace.
set -euo pipefail
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

[ $# -eq 1 ] || { echo "usage: $0 <work dir>" >&2; exit 2; }
work=$1
root=$lumo_root

"$root/scripts/debian-copyright.py" --check

version=$(sed -n 's/^project(QLumoControl VERSION \([0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")
deb_version=$(dpkg-parsechangelog -l "$root/debian/changelog" -SVersion)
if [ "${deb_version%-*}" != "$version" ]; then
    echo "debian/changelog is at $deb_version; the project is at $version" >&2
    exit 1
fi

rm -rf "$work"
src="$work/src/qlumocontrol-$version"
mkdir -p "$src"
(cd "$root" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
    tar --null -cf - -T -) | tar -xf - -C "$src"

echo "dpkg-buildpackage in $src (log: $work/build.log)"
if ! (cd "$src" && DEB_BUILD_OPTIONS="parallel=$lumo_jobs" dpkg-buildpackage -b -us -uc) \
        >"$work/build.log" 2>&1; then
    tail -n 40 "$work/build.log"
    mkdir -p "$work/symbols"
    for package in libqlumocontrol0 libqlumocontrol6-0; do
        [ -d "$src/debian/$package" ] || continue
        # From the committed file as the template, so that its header lines stay.
        (cd "$src" && dpkg-gensymbols -p"$package" -P"debian/$package" -v"$version" -q -c0 \
            -O"$work/symbols/$package.symbols")
    done
    echo "the libraries' symbols are in $work/symbols/: compare them with debian/*.symbols and" \
        "copy them there when the change of the ABI is meant" >&2
    exit 1
fi
grep -E '^dpkg-gensymbols' "$work/build.log" || true

changes=("$work/src"/qlumocontrol_*.changes)
lintian --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs "${changes[@]}"

mkdir -p "$work/root"
for deb in "$work/src"/*.deb; do
    dpkg -x "$deb" "$work/root"
done

# Qt 5's tag files (qtbase5-doc-dev) link Qt's classes to Qt's reference, relative to the HTML,
# so that the links hold wherever Qt's own HTML (qtbase5-doc-html) is installed beside it.
qt_link='href="../../../qt5/doc/qtwidgets/qwidget.html"'
if ! grep -q "$qt_link" "$work/root/usr/share/doc/QLumoControl/html/classQMonitorView.html"; then
    echo "the Qt 5 reference does not link QWidget to Qt's reference ($qt_link)" >&2
    exit 1
fi

# register_help <Qt major> <qmake>: Assistant of that Qt registers the Qt Help file found in
# Qt's doc directory of the scratch root, with the namespace of this version.
register_help() {
    local major=$1 qmake=$2 package docs tools bins collection namespace
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    package=QLumoControl; [ "$major" = 5 ] || package=QLumoControl$major
    docs=$("$qmake" -query QT_INSTALL_DOCS)
    tools=$("$qmake" -query QT_INSTALL_LIBEXECS)
    bins=$("$qmake" -query QT_INSTALL_BINS)
    collection="$work/help-qt$major.qhc"
    printf '%s\n' '<?xml version="1.0" encoding="utf-8" ?>' \
        '<QHelpCollectionProject version="1.0"><docFiles><register/></docFiles></QHelpCollectionProject>' \
        >"$work/help-qt$major.qhcp"
    local qhelpgenerator="$tools/qhelpgenerator"
    [ -x "$qhelpgenerator" ] || qhelpgenerator="$bins/qhelpgenerator"
    "$qhelpgenerator" "$work/help-qt$major.qhcp" -o "$collection" >/dev/null
    QT_QPA_PLATFORM=offscreen "$bins/assistant" \
        -collectionFile "$collection" -register "$work/root$docs/$package.qch"
    namespace="org.qlumocontrol.$(echo "$package" | tr '[:upper:]' '[:lower:]').${version//./}"
    python3 - "$collection" "$namespace" <<'PY'
import sqlite3, sys
found = [row[0] for row in sqlite3.connect(sys.argv[1]).execute("SELECT Name FROM NamespaceTable")]
if found != [sys.argv[2]]:
    sys.exit(f"Assistant registered {found}, not {sys.argv[2]}")
print(f"Assistant registered {sys.argv[2]}")
PY
}
register_help 5 /usr/lib/qt5/bin/qmake
register_help 6 /usr/lib/qt6/bin/qmake
