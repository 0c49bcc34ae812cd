# SPDX-FileCopyrightText: 2026 The QLumoControl Authors
# SPDX-License-Identifier: BSD-3-Clause

"""The module keeps up with the C++ API: every public or protected member of the public headers,
as Doxygen reads them, is bound, or listed in python/unbound.txt with its reason."""

import os
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

from lumotest import lumo

SOURCE_DIR = os.environ["QLUMOCONTROL_SOURCE_DIR"]
DOXYGEN = os.environ.get("QLUMOCONTROL_DOXYGEN", "doxygen")

DOXYFILE = """
INPUT = {include}
FILE_PATTERNS = *.h
OUTPUT_DIRECTORY = {output}
GENERATE_XML = YES
GENERATE_HTML = NO
GENERATE_LATEX = NO
EXTRACT_ALL = YES
QUIET = YES
WARNINGS = NO
ENABLE_PREPROCESSING = YES
MACRO_EXPANSION = YES
PREDEFINED = QLUMOCONTROL_EXPORT= Q_OBJECT= Q_SIGNALS=signals Q_SLOTS=slots Q_INVOKABLE= \\
             "QT_VERSION=0x050F00" "QT_VERSION_CHECK(a,b,c)=((a<<16)|(b<<8)|c)"
"""

CHECKED_SECTIONS = ("public", "protected", "signal")


def header_members(xml_dir):
    """{class: {member names}} of the public and protected members, enumerators included."""
    classes = {}
    for name in os.listdir(xml_dir):
        if not name.startswith("class"):
            continue
        compound = ElementTree.parse(os.path.join(xml_dir, name)).getroot().find("compounddef")
        header = os.path.basename(compound.find("location").get("file"))
        # The optional Video component's classes are bound when the build has it.
        if header.startswith("qlumovideo") and os.environ.get("QLUMOCONTROL_VIDEO") != "1":
            continue
        members = classes.setdefault(compound.findtext("compoundname"), set())
        for section in compound.findall("sectiondef"):
            if not section.get("kind").startswith(CHECKED_SECTIONS):
                continue
            for member in section.findall("memberdef"):
                kind, member_name = member.get("kind"), member.findtext("name")
                # Constructors are bound with their class, destructors are not Python's.
                if kind in ("friend", "typedef") or member_name.lstrip("~") == compound.findtext("compoundname"):
                    continue
                members.add(member_name)
                if kind == "enum":
                    members.update("%s.%s" % (member_name, value.findtext("name"))
                                   for value in member.findall("enumvalue"))
    return classes


def unbound_list():
    path = os.path.join(SOURCE_DIR, "python", "unbound.txt")
    entries = {}
    with open(path, encoding="utf-8") as listing:
        for line in listing:
            line = line.strip()
            if line and not line.startswith("#"):
                member, reason = line.split(None, 1)
                entries[member] = reason
    return entries


def is_bound(cls, member):
    if "." in member:
        scope, value = member.split(".")
        return hasattr(getattr(cls, scope, None), value)
    if hasattr(cls, member):
        return True
    # A Qt property is reached through its getter, setter and QObject.property().
    meta = getattr(cls, "staticMetaObject", None)
    return meta is not None and meta.indexOfProperty(member) >= 0


class ApiCoverageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.output = tempfile.TemporaryDirectory()
        config = DOXYFILE.format(include=os.path.join(SOURCE_DIR, "include"), output=cls.output.name)
        subprocess.run([DOXYGEN, "-"], input=config.encode(), check=True)
        cls.classes = header_members(os.path.join(cls.output.name, "xml"))

    @classmethod
    def tearDownClass(cls):
        cls.output.cleanup()

    maxDiff = None

    def test_every_class_and_member_is_bound(self):
        self.assertIn("QMonitorView", self.classes)
        unbound = unbound_list()
        missing = []
        for class_name, members in sorted(self.classes.items()):
            cls = getattr(lumo, class_name, None)
            if cls is None:
                missing.append(class_name)
                continue
            missing.extend("%s::%s" % (class_name, member) for member in sorted(members)
                           if "%s::%s" % (class_name, member) not in unbound
                           and not is_bound(cls, member))
        self.assertEqual(missing, [], "bind these or list them with a reason in python/unbound.txt")

    def test_unbound_list_names_only_existing_members(self):
        stale = [entry for entry in unbound_list()
                 if entry.split("::")[1] not in self.classes.get(entry.split("::")[0], ())]
        self.assertEqual(stale, [])

    def test_type_stubs_name_every_class(self):
        stub = os.path.join(os.path.dirname(lumo.__file__), lumo.__name__.split(".")[-1] + ".pyi")
        with open(stub, encoding="utf-8") as text:
            content = text.read()
        self.assertEqual([name for name in self.classes if "class %s(" % name not in content], [])


if __name__ == "__main__":
    unittest.main()
