#!/usr/bin/env python3
"""App.SetMeta and App.javaSetMeta in a real browser: zezo renders a page, a
headless Chromium loads the response and runs its scripts, and the DOM it
dumps must hold the title and the four meta elements with the values the page
passed (accented letters included, keywords lower-cased, an existing meta
element updated rather than duplicated).

Usage: setmeta_chromium.py ZEZO
Exits 77 (skipped) only when no Chromium can be found.
"""
import html.parser
import os
import shutil
import subprocess
import sys
import tempfile

SKIP = 77

PAGES = {
    "setmeta.qjs": (
        "<html><head><title>old title</title>\r\n"
        "<meta name=\"description\" content=\"old\"></head><body>\r\n"
        "<?qj\r\n"
        "App.SetMeta \"Árvíztűrő tükörfúrógép\", \"Kulcs, SZAVAK\", \"Első sor\" & vbCrLf & \"második\", "
        "\"Kovács Ödön\", \"\"\r\n"
        "?>\r\n"
        "<p>body</p></body></html>\r\n"),
    "javasetmeta.qjs": (
        "<html><head></head><body>\r\n"
        "<script>\r\n"
        "<?qj\r\n"
        "App.javaSetMeta \"Cím | egy\", \"a\", \"b\", \"c\", \"zezo\"\r\n"
        "?>\r\n"
        "</script>\r\n"
        "</body></html>\r\n"),
}

EXPECTED = {
    "setmeta.qjs": {
        "title": "Árvíztűrő tükörfúrógép",
        "keywords": "kulcs, szavak",
        "description": "Első sor második",
        "author": "Kovács Ödön",
        "generator": "",
    },
    "javasetmeta.qjs": {
        "title": "Cím | egy",
        "keywords": "a",
        "description": "b",
        "author": "c",
        "generator": "zezo",
    },
}


def find_chromium():
    for name in ("chromium", "chromium-browser", "google-chrome", "chrome"):
        path = shutil.which(name)
        if path:
            return path
    return None


class HeadReader(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.titles = []
        self.meta = {}
        self.meta_count = {}
        self._in_title = False

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "title":
            self._in_title = True
            self.titles.append("")
        elif tag == "meta" and "name" in attrs:
            self.meta[attrs["name"]] = attrs.get("content", "")
            self.meta_count[attrs["name"]] = self.meta_count.get(attrs["name"], 0) + 1

    def handle_endtag(self, tag):
        if tag == "title":
            self._in_title = False

    def handle_data(self, data):
        if self._in_title:
            self.titles[-1] += data


def render(zezo, workdir, page):
    page_path = os.path.join(workdir, page)
    with open(page_path, "wb") as f:
        f.write(PAGES[page].encode("cp1250"))
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "GATEWAY_INTERFACE": "CGI/1.1",
           "REQUEST_METHOD": "GET", "PATH_TRANSLATED": page_path, "TMPDIR": workdir}
    out = subprocess.run([zezo], env=env, capture_output=True, timeout=30).stdout
    header, sep, body = out.partition(b"\r\n\r\n")
    if not sep or not header.startswith(b"Status: 200 OK"):
        raise RuntimeError("zezo gave no page: %r" % out[:300])
    html_path = os.path.join(workdir, page + ".html")
    with open(html_path, "wb") as f:
        f.write(body)
    return html_path


def dump_dom(chromium, workdir, html_path):
    profile = tempfile.mkdtemp(prefix="profile-", dir=workdir)
    cmd = [chromium, "--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
           "--disable-component-update", "--disable-sync", "--no-first-run", "--user-data-dir=" + profile,
           "--dump-dom", "file://" + html_path]
    proc = subprocess.run(cmd, capture_output=True, timeout=120)
    if proc.returncode != 0 or not proc.stdout:
        raise RuntimeError("chromium failed (%d): %s" % (proc.returncode, proc.stderr.decode(errors="replace")[-800:]))
    return proc.stdout.decode("utf-8")


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    zezo = os.path.abspath(sys.argv[1])
    chromium = find_chromium()
    if not chromium:
        print("SKIP: no Chromium found (install the Debian package chromium to run this test)")
        return SKIP
    failures = 0
    with tempfile.TemporaryDirectory(prefix="zezo-setmeta-") as workdir:
        for page, expected in EXPECTED.items():
            dom = dump_dom(chromium, workdir, render(zezo, workdir, page))
            reader = HeadReader()
            reader.feed(dom)
            seen = {"title": reader.titles[0] if len(reader.titles) == 1 else reader.titles}
            for name in ("keywords", "description", "author", "generator"):
                seen[name] = reader.meta.get(name)
                if reader.meta_count.get(name, 0) != 1:
                    seen[name] = ("%d elements" % reader.meta_count.get(name, 0), seen[name])
            for key, want in expected.items():
                ok = seen[key] == want
                failures += not ok
                print("%s %s %s: %r%s" % ("ok  " if ok else "FAIL", page, key, seen[key],
                                          "" if ok else " (expected %r)" % want))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
