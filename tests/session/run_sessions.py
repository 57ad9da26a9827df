#!/usr/bin/env python3
"""The session store across requests: each request is its own zezo process,
started the way a web server starts it. Checks the round trip of awkward
values, the id and its file read back whatever ends its lines, a change of date (by running the second request
in a time zone where the local date differs; no clock is faked), refused
names, private folders and files, planted symbolic links, long user agents,
and 20 processes appending at once.

usage: run_sessions.py ZEZO
"""
import base64
import datetime
import os
import shutil
import stat
import subprocess
import sys
import tempfile

ZEZO = None
FAILURES = []


def check(condition, what):
    if not condition:
        FAILURES.append(what)
        print("FAIL " + what)
    else:
        print("ok   " + what)


def time_zone(hours_east):
    """A POSIX TZ value for a fixed offset east of UTC (its sign is inverted)."""
    return "ZZZ%+d" % (-hours_east)


# Offsets that put local time near noon, and 13 hours earlier (the day before),
# so that no request runs close to a local midnight.
UTC_HOUR = datetime.datetime.now(datetime.timezone.utc).hour
NOON = 12 - UTC_HOUR
DAY_BEFORE = NOON - 13


def local_short_date(hours_east):
    now = datetime.datetime.now(datetime.timezone.utc) + datetime.timedelta(hours=hours_east)
    return "%d/%d/%d" % (now.month, now.day, now.year)


def expected_id(addr, agent, hours_east):
    s = addr + local_short_date(hours_east) + agent
    s = "".join(c for c in s if c not in " .,:;)(/\\")
    data = s.encode("cp1250")
    data += b" " * (-len(data) % 3)
    return base64.b64encode(data).decode("ascii")


class Site:
    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="zezo-session-")
        self.tmp = os.path.join(self.root, "tmp")
        os.mkdir(self.tmp)

    def page(self, name, text):
        path = os.path.join(self.root, name)
        with open(path, "wb") as f:
            f.write(text.replace("\n", "\r\n").encode("cp1250"))
        return path

    def request(self, page, addr="10.0.0.7", agent="Mozilla/5.0 (X11; Linux) Test/1.0", hours_east=None,
                extra_env=None):
        env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "GATEWAY_INTERFACE": "CGI/1.1",
            "REQUEST_METHOD": "GET",
            "QUERY_STRING": "",
            "PATH_TRANSLATED": os.path.join(self.root, page),
            "REMOTE_ADDR": addr,
            "HTTP_USER_AGENT": agent,
            "TMPDIR": self.tmp,
            "TZ": time_zone(NOON if hours_east is None else hours_east),
        }
        for key in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if key in os.environ:
                env[key] = os.environ[key]
        env.update(extra_env or {})
        proc = subprocess.run([ZEZO], env=env, capture_output=True, timeout=60)
        if proc.stderr:
            FAILURES.append("standard error: %r" % proc.stderr[:500])
        body = proc.stdout.decode("cp1250")
        header = "Status: 200 OK\r\nContent-type: text/html\r\n\r\n"
        return body[len(header):] if body.startswith(header) else body

    def session_folder(self, name):
        return os.path.join(self.tmp, "qj-system", "session", name)

    def close(self):
        shutil.rmtree(self.root, ignore_errors=True)


# The awkward value: quotes, every kind of line break, region tags, and text
# that would run as code if it were written without escaping.
AWKWARD = ('Chr(34) & "q" & Chr(34) & " : Echo " & Chr(34) & "injected" & Chr(34) & vbCrLf & '
           '"two" & vbCr & "three" & vbLf & "four" & vbLf & vbCr & "?" & ">" & "<" & "?qj" & "<" & "?qjs" & '
           '"qj?" & ">" & "<" & "qjscript>" & "<" & "/qjscript>" & "<" & "% x %>" & " end"')


def test_round_trip():
    site = Site()
    try:
        site.page("add.qjs", """<?qj
Echo Session.Name("shop/cart")
Session.Add "item", "book"
Session.Add "item", "pen"
Session.Add "note", %s
Session.Add "blank", ""
Session.Add "accented", "árvíztűrő"
Echo Session.Id
?>""" % AWKWARD)
        site.page("get.qjs", """<?qj
Echo "[" & Session.Name("") & "]"
Session.Name "shopcart"
Session.GetData
expected = %s
Echo item & " " & (note = expected) & " " & Len(note) & " [" & blank & "] " & accented
?>""" % AWKWARD)
        out = site.request("add.qjs").split("\r\n")
        check(out[0] == "shopcart", "Name removes / \\ : ; and returns the name: %r" % out[0])
        sid = expected_id("10.0.0.7", "Mozilla/5.0 (X11; Linux) Test/1.0", NOON)
        check(out[1] == sid, "Id is the encoding of address, short date and user agent: %r, expected %r" % (out[1], sid))
        out = site.request("get.qjs")
        check(out == "[]\r\npen True 86 [] árvíztűrő\r\n",
              "second request reads the last value of each name back unchanged: %r" % out)
        check("injected" not in out, "a stored value never runs as code")

        folder = site.session_folder("shopcart")
        data = os.path.join(folder, sid.replace("/", "_") + ".tmp")
        check(os.path.isfile(data), "data file named by the id under temp/qj-system/session/NAME")
        for path in (os.path.join(site.tmp, "qj-system"), os.path.dirname(folder), folder):
            check(stat.S_IMODE(os.stat(path).st_mode) == 0o700, "folder %s is private (0700)" % os.path.relpath(path, site.tmp))
        check(stat.S_IMODE(os.stat(data).st_mode) == 0o600, "data file is private (0600)")
        with open(data, "rb") as f:
            lines = f.read().split(b"\r\n")
        check(lines[0] == b'item="book"' and lines[1] == b'item="pen"', "records are name=\"value\" lines: %r" % lines[:2])
        check(len(lines) == 6 and lines[-1] == b"", "one line per record, each ended by CR LF")

        # Another day: the id differs and the data is not found.
        site.page("day.qjs", """<?qj
Session.Name "shopcart"
Echo Session.Id
On Error Resume Next
Session.GetData
Echo Err.Number & " [" & item & "]"
?>""")
        out = site.request("day.qjs", hours_east=DAY_BEFORE).split("\r\n")
        check(out[0] == expected_id("10.0.0.7", "Mozilla/5.0 (X11; Linux) Test/1.0", DAY_BEFORE) and out[0] != sid,
              "on another date the id differs: %r" % out[0])
        check(out[1] == "53 []", "on another date the data is not found: %r" % out[1])

        # Another browser at the same address has a session of its own.
        out = site.request("day.qjs", agent="Other/2.0").split("\r\n")
        check(out[1] == "53 []", "another user agent does not see the data: %r" % out[1])

        # Delete, then GetData fails; Delete without a file does nothing.
        site.page("delete.qjs", """<?qj
Session.Name "shopcart"
Session.Delete
Session.Delete
On Error Resume Next
Session.GetData
Echo Err.Number
?>""")
        check(site.request("delete.qjs") == "53\r\n", "after Delete the data is gone; a second Delete is quiet")
        check(not os.path.exists(data), "Delete removes the data file")
    finally:
        site.close()


def test_data_file_line_ends():
    """A data file whose lines end in LF or a lone CR (copied or edited on
    another system) reads back like the CR LF file zezo writes."""
    site = Site()
    try:
        site.page("add.qjs", """<?qj
Session.Name "ends"
Session.Add "a", "one"
Session.Add "b", "two" & vbLf & "lines"
Session.Add "a", "three"
Echo Session.Id
?>""")
        site.page("get.qjs", """<?qj
Session.Name "ends"
Session.GetData
Echo a & "|" & Replace(b, vbLf, "/") & "|" & Len(b)
?>""")
        sid = site.request("add.qjs").split("\r\n")[0]
        data = os.path.join(site.session_folder("ends"), sid.replace("/", "_") + ".tmp")
        with open(data, "rb") as f:
            written = f.read()
        check(written.count(b"\r\n") == 3 and b"\n" not in written.replace(b"\r\n", b""),
              "zezo writes CR LF records and no raw line break inside one: %r" % written)
        for name, ends in (("CR LF", b"\r\n"), ("LF", b"\n"), ("lone CR", b"\r"), ("mixed", None)):
            if ends is None:
                lines = written.split(b"\r\n")
                body = lines[0] + b"\n" + lines[1] + b"\r" + lines[2] + b"\r\n"
            else:
                body = written.replace(b"\r\n", ends)
            with open(data, "wb") as f:
                f.write(body)
            out = site.request("get.qjs")
            check(out == "three|two/lines|9\r\n", "a data file with %s line ends reads back the same: %r" % (name, out))
    finally:
        site.close()


def test_refused_names_and_missing_folder():
    site = Site()
    try:
        site.page("names.qjs", """<?qj
Sub Try(name)
  On Error Resume Next
  Session.Add name, "v"
  Echo "[" & name & "] " & Err.Number
End Sub
Session.Name "s"
Try "1x"
Try "If"
Try "rem"
Try "a b"
Try "x=1:Echo 2:y"
Try ""
Try "[x]"
Try "ok_name1"
?>""")
        out = site.request("names.qjs")
        check(out == "[1x] 5\r\n[If] 5\r\n[rem] 5\r\n[a b] 5\r\n[x=1:Echo 2:y] 5\r\n[] 5\r\n[[x]] 5\r\n[ok_name1] 0\r\n",
              "names that are not plain script names are refused with error 5: %r" % out)
        files = os.listdir(site.session_folder("s"))
        with open(os.path.join(site.session_folder("s"), files[0]), "rb") as f:
            check(f.read() == b'ok_name1="v"\r\n', "a refused name writes nothing")

        fresh = Site()
        try:
            fresh.page("add.qjs", """<?qj
On Error Resume Next
Session.Add "x", "1"
Echo Err.Number
Session.Name "n"
Err.Clear
Session.Add "x", "1"
Echo Err.Number
?>""")
            check(fresh.request("add.qjs") == "76\r\n0\r\n", "Add before any Name on this machine fails with 76")
            fresh.page("rename.qjs", """<?qj
Session.Name "first"
Session.Name "second"
Session.Add "z", "3"
?>""")
            fresh.request("rename.qjs")
            check(os.listdir(fresh.session_folder("first")) == [] and len(os.listdir(fresh.session_folder("second"))) == 1,
                  "a second Name makes its folder beside the first and Add writes there")
            fresh.page("noname.qjs", """<?qj
Session.Add "y", "2"
Session.GetData
Echo y & " " & Session.Name("")
?>""")
            check(fresh.request("noname.qjs") == "2 \r\n", "with no name set the file lies in the session folder")
            check(len([f for f in os.listdir(os.path.join(fresh.tmp, "qj-system", "session")) if f.endswith(".tmp")]) == 1,
                  "the nameless data file is directly in session/")
        finally:
            fresh.close()
    finally:
        site.close()


def test_planted_links():
    site = Site()
    elsewhere = os.path.join(site.root, "elsewhere")
    os.mkdir(elsewhere, 0o777)
    try:
        site.page("add.qjs", """<?qj
Session.Name "s"
On Error Resume Next
Session.Add "x", "1"
Echo Err.Number
?>""")
        # The whole tree planted as a link to a folder of someone else's choosing.
        os.symlink(elsewhere, os.path.join(site.tmp, "qj-system"))
        out = site.request("add.qjs")
        check(out != "0\r\n" and os.listdir(elsewhere) == [],
              "a symbolic link in place of qj-system is not followed: %r %r" % (out, os.listdir(elsewhere)))
        os.unlink(os.path.join(site.tmp, "qj-system"))

        # The data file planted as a link.
        check(site.request("add.qjs") == "0\r\n", "Add works once the link is gone")
        folder = site.session_folder("s")
        name = os.listdir(folder)[0]
        os.unlink(os.path.join(folder, name))
        target = os.path.join(elsewhere, "target")
        with open(target, "wb") as f:
            f.write(b"keep")
        os.symlink(target, os.path.join(folder, name))
        out = site.request("add.qjs")
        with open(target, "rb") as f:
            check(out == "70\r\n" and f.read() == b"keep", "a linked data file is refused (70) and its target untouched: %r" % out)

        # A folder left with loose permissions is tightened.
        os.chmod(folder, 0o777)
        os.unlink(os.path.join(folder, name))
        site.request("add.qjs")
        check(stat.S_IMODE(os.stat(folder).st_mode) == 0o700, "a loose session folder is made private again")

        # A folder owned by someone else is not used.
        if os.geteuid() == 0:
            other = Site()
            try:
                os.mkdir(os.path.join(other.tmp, "qj-system"), 0o777)
                os.chown(os.path.join(other.tmp, "qj-system"), 65534, 65534)
                other.page("add.qjs", site_text(site, "add.qjs"))
                out = other.request("add.qjs")
                check(out == "76\r\n" and os.listdir(os.path.join(other.tmp, "qj-system")) == [],
                      "a qj-system folder owned by another user is not used: %r" % out)
            finally:
                other.close()
    finally:
        site.close()


def site_text(site, name):
    with open(os.path.join(site.root, name), "rb") as f:
        return f.read().decode("cp1250").replace("\r\n", "\n")


def test_ids_with_slash_and_long_agents():
    site = Site()
    try:
        site.page("rt.qjs", """<?qj
Session.Name "s"
If Request("step") = "1" Then
  Session.Add "v", "stored"
Else
  Session.GetData
  Echo v & " " & Session.Id
End If
?>""")
        # Find a user agent whose id holds "/" (the 63rd letter of the alphabet).
        agent = next(a for a in ("Agent" + "?" * n + "~" * m for n in range(6) for m in range(6))
                     if "/" in expected_id("10.0.0.7", a, NOON))
        sid = expected_id("10.0.0.7", agent, NOON)
        site.request("rt.qjs", agent=agent, extra_env={"QUERY_STRING": "step=1"})
        out = site.request("rt.qjs", agent=agent)
        check(out == "stored " + sid + "\r\n", "an id holding / keeps working and Id returns it unchanged: %r" % out)
        check(os.path.isfile(os.path.join(site.session_folder("s"), sid.replace("/", "_") + ".tmp")),
              "the / of the id becomes _ in the file name")

        long_agent = "Mozilla/5.0 (Linux; Android 14) " + "Token/%d " * 60 % tuple(range(60))
        site.request("rt.qjs", agent=long_agent, extra_env={"QUERY_STRING": "step=1"})
        out = site.request("rt.qjs", agent=long_agent)
        check(out == "stored " + expected_id("10.0.0.7", long_agent, NOON) + "\r\n",
              "a user agent too long for one file name still has a session")
    finally:
        site.close()


def test_concurrent_appends():
    site = Site()
    try:
        writers, records = 20, 300  # enough overlap that a record written in two pieces shows
        site.page("add.qjs", """<?qj
Session.Name "c"
w = Request("w")
For i = 1 To %d
  Session.Add "r", w & "-" & i & "-" & String(2000, "x") & "-end"
Next
?>""" % records)
        site.request("add.qjs", agent="Same/1.0", extra_env={"QUERY_STRING": "w=0"})  # folders exist before the rush
        procs = []
        for w in range(1, writers + 1):
            env = {
                "PATH": os.environ.get("PATH", "/usr/bin:/bin"), "GATEWAY_INTERFACE": "CGI/1.1",
                "REQUEST_METHOD": "GET", "QUERY_STRING": "w=%d" % w,
                "PATH_TRANSLATED": os.path.join(site.root, "add.qjs"), "REMOTE_ADDR": "10.0.0.7",
                "HTTP_USER_AGENT": "Same/1.0", "TMPDIR": site.tmp, "TZ": time_zone(NOON),
            }
            procs.append(subprocess.Popen([ZEZO], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        for p in procs:
            p.wait(timeout=120)
        folder = site.session_folder("c")
        files = os.listdir(folder)
        check(len(files) == 1, "one client, one data file")
        with open(os.path.join(folder, files[0]), "rb") as f:
            lines = f.read().split(b"\r\n")
        check(lines[-1] == b"", "the file ends with a whole line")
        lines = lines[:-1]
        expected = {b'r="%d-%d-%s-end"' % (w, i, b"x" * 2000) for w in range(0, writers + 1) for i in range(1, records + 1)}
        check(len(lines) == len(expected) and set(lines) == expected,
              "%d processes appending at once: no line lost or torn (%d lines, %d whole)"
              % (writers, len(lines), len(set(lines) & expected)))
    finally:
        site.close()


def main():
    global ZEZO
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    ZEZO = os.path.abspath(sys.argv[1])
    test_round_trip()
    test_data_file_line_ends()
    test_refused_names_and_missing_folder()
    test_planted_links()
    test_ids_with_slash_and_long_agents()
    test_concurrent_appends()
    if FAILURES:
        print("%d check(s) failed" % len(FAILURES))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
