#!/usr/bin/env python3
"""Runs the page cases: each case is a fixture page, a request and the exact
response bytes. zezo is started as a web server starts it (CGI environment,
body on standard input) and its standard output is compared byte for byte.

A case file holds one or more cases:

    === case NAME
    --- page [FILE]        the page (default file name page.qjs)
    --- file FILE          another file in the case folder
    --- kvt.ini            configuration beside a private copy of zezo
    --- request            one setting a line:
          method POST        query a=1        content-type TYPE
          env NAME=VALUE     unset NAME       args WORD...   (command line; no CGI)
          exit N             (expected exit status, default 0)
    --- body               the request body
    --- expect             the exact response (standard output); {dir} stands
                           for the case folder

{web} in any section stands for the base URL of the test HTTP server
(scripts/httpfixture.py, started by scripts/services as httpfixture), {webtls}
for the same server over TLS with an untrusted certificate; {pop3} for
host:port of the test POP3 server (dovecot), {pop3password} for its mailbox
password and {mailca} for the certificate authority file it is signed by. A
case that uses them fails when that server is not running.

Section text: lines are joined with CR LF and the last line ends with CR LF
too, unless a line ends in \\c (no line end after it). Escapes: \\r \\n \\t
\\xHH \\\\. In args and env values {dir} is the case folder and {page} the page.

Every case runs twice: as written, and as its LF twin, in which the line ends
the runner puts between the lines of the page, file and kvt.ini sections are
a lone LF (escapes inside a line stay as they are). zezo reads both forms
alike and answers with CR LF lines, so both runs must give the same expected
response. A section whose bytes matter as such (a file whose size or bytes a
case shows) is written "--- file NAME bytes" and is the same in both runs; a
case in which no section changes runs once.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

TIMEOUT_SECONDS = 30


def unescape(text):
    out = bytearray()
    i = 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            n = text[i + 1]
            if n == "r":
                out += b"\r"
            elif n == "n":
                out += b"\n"
            elif n == "t":
                out += b"\t"
            elif n == "\\":
                out += b"\\"
            elif n == "x":
                out.append(int(text[i + 2:i + 4], 16))
                i += 2
            else:
                out += ("\\" + n).encode("cp1250")
            i += 2
            continue
        out += c.encode("cp1250")
        i += 1
    return bytes(out)


CRLF = b"\r\n"
LF = b"\n"
# Sections that zezo reads as text lines; the LF twin writes them with LF.
TEXT_SECTIONS = ("page", "file", "kvt.ini")


def section_bytes(lines, line_end=CRLF):
    out = b""
    for line in lines:
        if line.endswith("\\c") and not line.endswith("\\\\c"):
            out += unescape(line[:-2])
        else:
            out += unescape(line) + line_end
    return out


def text_line_end(section, line_end):
    """The line end the runner writes between the lines of a section."""
    if section["kind"] in TEXT_SECTIONS and "bytes" not in section["options"]:
        return line_end
    return CRLF


def has_lf_twin(case):
    return any(section_bytes(s["lines"]) != section_bytes(s["lines"], text_line_end(s, LF))
               for s in case["sections"])


def parse_cases(path):
    cases = []
    current = None
    section = None
    with open(path, encoding="utf-8") as f:
        for raw in f.read().split("\n"):
            if raw.startswith("=== case "):
                current = {"name": raw[9:].strip(), "sections": []}
                cases.append(current)
                section = None
                continue
            if current is None:
                continue
            if raw.startswith("--- "):
                words = raw[4:].split()
                options = [w for w in words[1:] if w == "bytes"]
                args = [w for w in words[1:] if w != "bytes"]
                section = {"kind": words[0], "arg": args[0] if args else None, "options": options, "lines": []}
                current["sections"].append(section)
                continue
            if section is not None:
                section["lines"].append(raw)
    for case in cases:
        for s in case["sections"]:
            # Trailing blank lines separate cases; they are not content.
            while s["lines"] and s["lines"][-1] == "":
                s["lines"].pop()
    return cases


# Mark: (state file, NAME of a NAME=value line in it or None for the whole
# file, text put before the value).
FIXTURES = {
    "{web}": ("httpfixture.url", None, ""),
    "{webtls}": ("httpfixture-tls.url", None, ""),
    "{pop3}": ("dovecot.env", "POP3_PORT", "127.0.0.1:"),
    "{pop3password}": ("dovecot.env", "POP3_PASSWORD", ""),
    "{mailca}": ("dovecot.env", "MAIL_CA_FILE", ""),
}


def fixture_value(state_file, name):
    """A value a test server wrote into its state file, or None when it is
    not running."""
    state = os.environ.get("ZEZO_SERVICES_DIR", "/tmp/zezo-services")
    try:
        with open(os.path.join(state, state_file)) as f:
            text = f.read()
    except OSError:
        return None
    if name is None:
        return text.strip() or None
    for line in text.splitlines():
        if line.startswith(name + "="):
            return line[len(name) + 1:] or None
    return None


def with_fixture(case):
    """Puts the test servers' addresses in place of their marks; an error
    text when the case needs a server that is not running."""
    for mark, (state_file, name, prefix) in FIXTURES.items():
        if not any(mark in line for s in case["sections"] for line in s["lines"]):
            continue
        value = fixture_value(state_file, name)
        if not value:
            return f"the test server of {mark} is not running (scripts/services start; see {state_file})"
        for s in case["sections"]:
            s["lines"] = [line.replace(mark, prefix + value) for line in s["lines"]]
    return None


def run_case(zezo, case, workdir, line_end):
    problem = with_fixture(case)
    if problem:
        return problem
    page_name = "page.qjs"
    expect = None
    request = []
    body = None
    config = None
    for s in case["sections"]:
        kind = s["kind"]
        if kind == "page":
            page_name = s["arg"] or page_name
            with open(os.path.join(workdir, page_name), "wb") as f:
                f.write(section_bytes(s["lines"], text_line_end(s, line_end)))
        elif kind == "file":
            target = os.path.join(workdir, s["arg"])
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, "wb") as f:
                f.write(section_bytes(s["lines"], text_line_end(s, line_end)))
        elif kind == "kvt.ini":
            config = section_bytes(s["lines"], text_line_end(s, line_end))
        elif kind == "request":
            request = [l for l in s["lines"] if l.strip()]
        elif kind == "body":
            body = section_bytes(s["lines"])
        elif kind == "expect":
            expect = section_bytes(s["lines"])
        else:
            return "unknown section " + kind
    if expect is None:
        return "no expect section"

    program = zezo
    if config is not None:
        program = os.path.join(workdir, "bin", "zezo")
        os.makedirs(os.path.dirname(program), exist_ok=True)
        shutil.copy2(zezo, program)
        with open(os.path.join(workdir, "bin", "kvt.ini"), "wb") as f:
            f.write(config)

    page_path = os.path.join(workdir, page_name)
    subst = lambda v: v.replace("{dir}", workdir).replace("{page}", page_path)
    env = {
        "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
        "GATEWAY_INTERFACE": "CGI/1.1",
        "REQUEST_METHOD": "GET",
        "QUERY_STRING": "",
        "PATH_TRANSLATED": page_path,
        "SCRIPT_NAME": "/" + page_name,
        "REMOTE_ADDR": "127.0.0.1",
        "SERVER_PROTOCOL": "HTTP/1.1",
        "TMPDIR": workdir,
    }
    for key in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
        if key in os.environ:
            env[key] = os.environ[key]
    if body is not None:
        env["CONTENT_LENGTH"] = str(len(body))
    args = []
    want_exit = 0
    for line in request:
        key, _, value = line.strip().partition(" ")
        value = value.strip()
        if key == "method":
            env["REQUEST_METHOD"] = value
        elif key == "query":
            env["QUERY_STRING"] = value
        elif key == "content-type":
            env["CONTENT_TYPE"] = value
        elif key == "env":
            name, _, v = value.partition("=")
            env[name] = subst(v)
        elif key == "unset":
            env.pop(value, None)
        elif key == "args":
            args = [subst(w) for w in value.split()]
            env.pop("GATEWAY_INTERFACE", None)
        elif key == "exit":
            want_exit = int(value)
        else:
            return "unknown request line " + line
    try:
        proc = subprocess.run([program] + args, input=body or b"", env=env, cwd=workdir,
                              capture_output=True, timeout=TIMEOUT_SECONDS)
    except subprocess.TimeoutExpired:
        return "zezo did not end within %d s" % TIMEOUT_SECONDS
    problems = []
    expect = expect.replace(b"{dir}", workdir.encode())
    if proc.stdout != expect:
        problems.append("response differs\n  expected: %r\n  actual:   %r" % (expect, proc.stdout))
    if proc.returncode != want_exit:
        problems.append("exit status %d, expected %d" % (proc.returncode, want_exit))
    if proc.stderr and (want_exit == 0 or b"Sanitizer" in proc.stderr):
        problems.append("standard error: %r" % proc.stderr[:2000])
    return "\n".join(problems) or None


def main():
    if len(sys.argv) < 3:
        print("usage: run_pages.py ZEZO CASEFILE... [--only NAME]")
        return 2
    zezo = os.path.abspath(sys.argv[1])
    files = sys.argv[2:]
    only = None
    if "--only" in files:
        i = files.index("--only")
        only = files[i + 1]
        files = files[:i] + files[i + 2:]
    failures = 0
    ran = 0
    for path in files:
        for case in parse_cases(path):
            if only and case["name"] != only:
                continue
            forms = [("", CRLF)]
            if has_lf_twin(case):
                forms.append((" [LF twin]", LF))
            for suffix, line_end in forms:
                workdir = tempfile.mkdtemp(prefix="zezo-page-")
                try:
                    problem = run_case(zezo, case, workdir, line_end)
                finally:
                    shutil.rmtree(workdir, ignore_errors=True)
                ran += 1
                label = "%s: %s%s" % (os.path.basename(path), case["name"], suffix)
                if problem:
                    failures += 1
                    print("FAIL " + label + "\n  " + problem.replace("\n", "\n  "))
                else:
                    print("ok   " + label)
    if ran == 0:
        print("no cases ran")
        return 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
