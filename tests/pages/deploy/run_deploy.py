#!/usr/bin/env python3
"""Deployment test: lighttpd with mod_cgi runs zezo for real HTTP requests.

Starts lighttpd through scripts/services on a free port, serving the pages of
tests/pages/deploy/site with a private copy of zezo whose kvt.ini sets a short
timeout, sends GET (also to a page saved with LF line ends), POST, a failing
page and a runaway page, and compares the responses exactly.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import urllib.request

REPORT = (
    "<font size='5' color='#000000' face='Times New Roman'><b>An error occurred while running ZEZoviru2!</b></font>"
    "<font size='3' color='#000000' face='Times New Roman'><br>#11<br></font>\r\n"
    "<font size='3' color='#000000' face='Times New Roman'><b>Description: </b></font>"
    "<font size='3' color='#ff0000' face='Times New Roman'>Division by zero</font><br>\r\n"
    "<font size='3' color='#000000' face='Times New Roman'><b>Line: </b></font>"
    "<font size='3' color='#ff0000' face='Times New Roman'>3</font><br>\r\n"
    "<font size='3' color='#000000' face='Times New Roman'><b>Text: </b></font>"
    "<font size='3' color='#ff0000' face='Times New Roman'>x = 1 / 0</font><br>\r\n"
)


def fetch(port, path, data=None, content_type=None):
    req = urllib.request.Request("http://127.0.0.1:%d%s" % (port, path), data=data)
    if content_type:
        req.add_header("Content-Type", content_type)
    with urllib.request.urlopen(req, timeout=30) as resp:
        return resp.status, resp.headers.get("Content-Type", ""), resp.read()


def main():
    zezo = os.path.abspath(sys.argv[1])
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
    here = os.path.dirname(os.path.abspath(__file__))
    work = tempfile.mkdtemp(prefix="zezo-deploy-")
    kvt = os.path.join(work, "kvt.ini")
    with open(kvt, "wb") as f:
        f.write(b"[kvt]\r\ntimeout = 1\r\n")
    env = dict(os.environ, ZEZO_SERVICES_DIR=os.path.join(work, "state"), ZEZO_BIN=zezo,
               LIGHTTPD_DOCROOT=os.path.join(here, "site"), ZEZO_KVT_INI=kvt)
    env.pop("LIGHTTPD_PORT", None)
    services = os.path.join(root, "scripts", "services")
    subprocess.run([services, "start", "lighttpd"], env=env, check=True)
    failures = []
    try:
        with open(os.path.join(work, "state", "lighttpd.port")) as f:
            port = int(f.read())
        cases = [
            ("GET with a query string", ("/form.qjs?name=J%F3zsef&a=2&b=3",),
             "<html><body>\r\nHello, J\u00f3zsef!\r\n<p>sum: 5</p>\r\n</body></html>\r\n"),
            # form-lf.qjs is form.qjs saved with LF line ends, as Linux editors save it.
            ("the same page with LF line ends", ("/form-lf.qjs?name=J%F3zsef&a=2&b=3",),
             "<html><body>\r\nHello, J\u00f3zsef!\r\n<p>sum: 5</p>\r\n</body></html>\r\n"),
            ("POST with a form body", ("/form.qjs?b=10", b"name=Eva+K%E1lm%E1n&a=4", "application/x-www-form-urlencoded"),
             "<html><body>\r\nHello, Eva K\u00e1lm\u00e1n!\r\n<p>sum: 14</p>\r\n</body></html>\r\n"),
            ("script error", ("/error.qjs",), "<p>before</p>\r\nok\r\n" + REPORT),
            ("runaway script", ("/loop.qjs",),
             "looping\r\n<br><font size='3' color='#000000' face='Times New Roman'>Time Out!</font>\r\n"),
        ]
        for name, args, expected in cases:
            try:
                status, ctype, body = fetch(port, *args)
            except Exception as e:  # a failed request is a failed case
                failures.append("%s: %s" % (name, e))
                continue
            want = expected.encode("cp1250")
            if status != 200 or not ctype.startswith("text/html") or body != want:
                failures.append("%s: status %d, type %r\n  expected %r\n  actual   %r" % (name, status, ctype, want, body))
            else:
                print("ok   " + name)
    finally:
        subprocess.run([services, "stop", "lighttpd"], env=env)
        shutil.rmtree(work, ignore_errors=True)
    for f in failures:
        print("FAIL " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
