#!/usr/bin/env python3
"""Runs the examples of the reference pages and of the README, so what they
show is what zezo does.

In a page, a fenced block marked `vb` (script code, run as one block region)
or `page` (a whole page) whose next fenced block is marked `output` is an
example: zezo runs it as a web server would and its response body must
be the output block (line ends compared as lines; {dir} stands for the
folder of the page). Each example runs twice, its page saved with CR LF and
with LF line ends. A page block marked `page examples/NAME` must also be,
line for line, the file NAME of the examples folder, its runnable twin.
Every example runs with the same request:

    page      {dir}/list.qjs, asked for as /shop/list.qjs?name=Ann&n=3
    client    192.0.2.7, Mozilla/5.0 (X11; Linux x86_64; rv:128.0) Gecko/20100101 Firefox/128.0
    server    www.example.com; TZ is UTC; the working folder is {dir}

usage: run_examples.py ZEZO EXAMPLES_FOLDER FILE.md...
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

HEADER = b"Status: 200 OK\r\nContent-type: text/html\r\n\r\n"
FENCE = re.compile(r"^```(\w*)(?: +examples/(\S+))?\s*$")


def examples(path):
    """(line, kind, code, output, twin) for every example of a markdown file."""
    blocks = []  # (line, info, text, twin)
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    i = 0
    while i < len(lines):
        m = FENCE.match(lines[i])
        if not m:
            i += 1
            continue
        start = i
        i += 1
        body = []
        while i < len(lines) and not lines[i].startswith("```"):
            body.append(lines[i])
            i += 1
        blocks.append((start + 1, m.group(1), "\n".join(body), m.group(2)))
        i += 1
    found = []
    for k, (line, info, text, twin) in enumerate(blocks):
        if info not in ("vb", "page") or k + 1 >= len(blocks):
            continue
        _, ninfo, ntext, _ = blocks[k + 1]
        if ninfo == "output":
            found.append((line, info, text, ntext, twin))
    return found


def run(zezo, kind, code, line_end):
    root = tempfile.mkdtemp(prefix="zezo-example-")
    try:
        folder = os.path.join(root, "shop")
        os.makedirs(os.path.join(root, "tmp"))
        os.makedirs(folder)
        page = os.path.join(folder, "list.qjs")
        text = code if kind == "page" else "<?qj\n" + code + "\n?>"
        with open(page, "wb") as f:
            f.write(text.replace("\n", line_end).encode("cp1250"))
        env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "GATEWAY_INTERFACE": "CGI/1.1",
            "REQUEST_METHOD": "GET",
            "QUERY_STRING": "name=Ann&n=3",
            "REQUEST_URI": "/shop/list.qjs?name=Ann&n=3",
            "SCRIPT_NAME": "/shop/list.qjs",
            "PATH_INFO": "/shop/list.qjs",
            "PATH_TRANSLATED": page,
            "SERVER_NAME": "www.example.com",
            "SERVER_PORT": "80",
            "SERVER_PROTOCOL": "HTTP/1.1",
            "REMOTE_ADDR": "192.0.2.7",
            "HTTP_USER_AGENT": "Mozilla/5.0 (X11; Linux x86_64; rv:128.0) Gecko/20100101 Firefox/128.0",
            "TMPDIR": os.path.join(root, "tmp"),
            "TZ": "UTC",
        }
        for key in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if key in os.environ:
                env[key] = os.environ[key]
        proc = subprocess.run([zezo], env=env, cwd=folder, capture_output=True, timeout=30)
        out = proc.stdout
        if out.startswith(HEADER):
            out = out[len(HEADER):]
        body = out.decode("cp1250").replace("\r\n", "\n").replace(folder, "{dir}")
        return body, proc.stderr
    finally:
        shutil.rmtree(root, ignore_errors=True)


def main():
    if len(sys.argv) < 4:
        print(__doc__)
        return 2
    zezo = os.path.abspath(sys.argv[1])
    examples_folder = sys.argv[2]
    failures = ran = 0
    for path in sys.argv[3:]:
        for line, kind, code, output, twin in examples(path):
            ran += 1
            label = "%s:%d" % (os.path.basename(path), line)
            if twin:
                with open(os.path.join(examples_folder, twin), "rb") as f:
                    twin_text = f.read().decode("cp1250").replace("\r\n", "\n")
                if twin_text.rstrip("\n") != code.rstrip("\n"):
                    failures += 1
                    print("FAIL %s: examples/%s is not the page shown" % (label, twin))
                    continue
            problems = []
            for name, line_end in (("CR LF", "\r\n"), ("LF", "\n")):
                body, err = run(zezo, kind, code, line_end)
                if body.rstrip("\n") != output.rstrip("\n") or err:
                    problems.append("%s page\n  expected: %r\n  actual:   %r%s" % (
                        name, output, body, "\n  standard error: %r" % err[:500] if err else ""))
            if problems:
                failures += 1
                print("FAIL %s, %s" % (label, "\n".join(problems)))
            else:
                print("ok   " + label)
    if ran == 0:
        print("no examples found")
        return 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
