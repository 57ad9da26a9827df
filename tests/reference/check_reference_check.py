#!/usr/bin/env python3
"""The reference check must fail, naming member and page, whenever the
reference and the registered members disagree. Each case copies the real
docs/reference, changes one thing and runs reference_check on the copy.

usage: check_reference_check.py REFERENCE_CHECK DOCS_FOLDER
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile


def drop_heading(name):
    def change(folder, page):
        path = os.path.join(folder, page)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        text, n = re.subn(r"^### `%s\b[^\n]*\n" % re.escape(name), "", text, flags=re.M)
        assert n == 1, "no heading %s in %s" % (name, page)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    return change


def append(page, text):
    def change(folder, _):
        with open(os.path.join(folder, page), "a", encoding="utf-8") as f:
            f.write(text)
    return change


def move_heading(name, source, target):
    """Moves the heading line of a member from one page to another."""
    def change(folder, _):
        path = os.path.join(folder, source)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        m = re.search(r"^### `%s\b[^\n]*\n" % re.escape(name), text, flags=re.M)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text[:m.start()] + text[m.end():])
        with open(os.path.join(folder, target), "a", encoding="utf-8") as f:
            f.write("\n" + m.group(0))
    return change


def remove_page(page):
    return lambda folder, _: os.remove(os.path.join(folder, page))


# (what, page, change, exit status, lines the output must hold)
CASES = [
    ("the real reference passes", None, lambda folder, page: None, 0,
     ["the reference has a heading for each of the"]),
    ("a File member without a heading", "file.md", drop_heading("fOpen"), 1,
     ["docs/reference/file.md (or docs/reference/file-*.md): File member `fOpen` has no heading; "
      "add one beginning \"### `fOpen\""]),
    ("a Me member without a heading names the page object's pages", "page-tools.md", drop_heading("Alert"), 1,
     ["docs/reference/page.md (or docs/reference/page-*.md): Me member `Alert` has no heading"]),
    ("a missing page lists every member of its object", None, remove_page("session.md"), 1,
     ["Session member `%s` has no heading" % n
      for n in ("Name", "Id", "Add", "GetData", "Delete", "GetTmpPath", "GetTempDir", "EncodeID")]),
    ("a heading naming no member", None, append("base64.md", "\n### `Encrypt(text)`\nNo such member.\n"), 1,
     ["docs/reference/base64.md:", "heading `Encrypt` names no member of Base64"]),
    ("a member documented on another object's page is missing from its own", None,
     move_heading("Echo", "page.md", "file.md"), 1,
     ["Me member `Echo` has no heading", "heading `Echo` names no member of File"]),
    ("a member's heading may sit on a further page of its object", None,
     move_heading("fSea", "file.md", "file-search.md"), 0, ["the reference has a heading"]),
    ("Me members may sit on any page-*.md", None, move_heading("Echo", "page.md", "page-output.md"), 0,
     ["the reference has a heading"]),
    ("letter case of the name does not matter", None,
     lambda folder, _: replace_in(folder, "file.md", "### `fOpen(", "### `FOPEN("), 0, ["the reference has a heading"]),
    ("a level-2 heading or a name without backticks does not count", None,
     lambda folder, _: replace_in(folder, "user.md", "### `Ip`", "## `Ip`\n### Ip"), 1,
     ["User member `Ip` has no heading"]),
    ("a heading on a page of no object is not checked", None,
     append("vbscript.md", "\n### `Anything(x)`\n"), 0, ["the reference has a heading"]),
]


def replace_in(folder, page, old, new):
    path = os.path.join(folder, page)
    with open(path, encoding="utf-8") as f:
        text = f.read()
    assert old in text, "%s not in %s" % (old, page)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text.replace(old, new, 1))


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    checker, docs = sys.argv[1], sys.argv[2]
    failures = 0
    for what, page, change, status, wanted in CASES:
        folder = tempfile.mkdtemp(prefix="zezo-reference-")
        try:
            shutil.rmtree(folder)
            shutil.copytree(docs, folder)
            change(folder, page)
            proc = subprocess.run([checker, folder], capture_output=True, text=True, timeout=60)
        finally:
            shutil.rmtree(folder, ignore_errors=True)
        problems = []
        if proc.returncode != status:
            problems.append("exit status %d, expected %d" % (proc.returncode, status))
        for line in wanted:
            if line not in proc.stdout:
                problems.append("output lacks %r" % line)
        if problems:
            failures += 1
            print("FAIL %s\n  %s\n  output:\n    %s" % (what, "\n  ".join(problems),
                                                     proc.stdout.strip().replace("\n", "\n    ")))
        else:
            print("ok   " + what)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
