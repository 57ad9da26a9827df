#!/usr/bin/env python3
"""Page cases against a real MariaDB server.

    run_mysql.py ZEZO STATE_DIR CASEFILE... [--only NAME]

STATE_DIR is the folder of the mariadb fixture (mariadb_fixture.py), whose
file mariadb-in-use names the server's mariadb.env. The case files use the
sections of tests/pages/run_pages.py and two more:

    --- sql          statements run as root in the case's own database before
                     the page (tables and rows the case needs)
    --- statements   every statement the page sent to the server, one a line,
                     in order (read back from the server's general log)

Like the page cases, a case also runs as its LF twin; every run has a
database of its own. In every section {host} stands for 127.0.0.1:PORT, {user} and {password} for
an account made for this run, {db} for the run's database (created empty
for each run) and {run} for a prefix that is free for the run's own names.
All databases and the account are dropped at the end.
"""
import copy
import os
import re
import secrets
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "pages"))
import run_pages  # noqa: E402


class Server:
    def __init__(self, env_path):
        self.env = {}
        with open(env_path) as f:
            for line in f:
                key, sep, value = line.strip().partition("=")
                if sep:
                    self.env[key] = value
        self.host = "%s:%s" % (self.env["MARIADB_HOST"], self.env["MARIADB_PORT"])

    def sql(self, statements, database=None):
        args = ["mariadb", "--no-defaults", "--socket=" + self.env["MARIADB_SOCKET"], "-u", "root",
                "--batch", "--skip-column-names", "--default-character-set=utf8mb4"]
        if database:
            args.append(database)
        done = subprocess.run(args, input=statements.encode("utf-8"), capture_output=True, timeout=60)
        if done.returncode != 0:
            raise RuntimeError("SQL failed: %s\n%s" % (statements, done.stderr.decode("utf-8", "replace")))
        return done.stdout.decode("utf-8")


LOG_LINE = re.compile(r"^(?:\d{6}\s+\d{1,2}:\d{2}:\d{2})?\t+\s*(\d+) ([A-Za-z ]+)\t(.*)$")


class GeneralLog:
    """The statements the run's account sent, read from the general log."""

    def __init__(self, server, user):
        self.path = server.sql("SELECT @@general_log_file").strip()
        if not os.path.isabs(self.path):
            self.path = os.path.join(server.sql("SELECT @@datadir").strip(), self.path)
        server.sql("SET GLOBAL general_log = 1")
        self.user = user
        self.offset = os.path.getsize(self.path)
        self.threads = set()

    def mark(self):
        self.offset = os.path.getsize(self.path)

    def statements(self):
        with open(self.path, "rb") as f:
            f.seek(self.offset)
            text = f.read().decode("cp1250", "replace")
        self.offset += len(text.encode("cp1250", "replace"))
        sent = []
        current = None  # (thread, statement lines) of the entry being read
        entries = []
        for line in text.split("\n"):
            m = LOG_LINE.match(line)
            if m:
                current = [int(m.group(1)), m.group(2), [m.group(3)]]
                entries.append(current)
            elif current is not None and line:
                current[2].append(line)  # a statement over several lines
        for thread, command, lines in entries:
            if command == "Connect" and lines[0].startswith(self.user + "@"):
                self.threads.add(thread)
            elif command == "Query" and thread in self.threads:
                sent.append("\n".join(lines))
        return sent


def substitute(case, values):
    for section in case["sections"]:
        lines = []
        for line in section["lines"]:
            for key, value in values.items():
                line = line.replace("{%s}" % key, value)
            lines.append(line)
        section["lines"] = lines


def run_case(zezo, server, log, case, line_end, values):
    """Runs one case in a database of its own; the problem found, or None."""
    substitute(case, values)
    setup = [s for s in case["sections"] if s["kind"] == "sql"]
    want = [s for s in case["sections"] if s["kind"] == "statements"]
    case["sections"] = [s for s in case["sections"] if s["kind"] not in ("sql", "statements")]
    server.sql("CREATE DATABASE `%s` CHARACTER SET utf8mb4" % values["db"])
    for s in setup:
        server.sql("\n".join(s["lines"]), values["db"])
    log.mark()
    workdir = tempfile.mkdtemp(prefix="zezo-mysql-")
    try:
        problem = run_pages.run_case(zezo, case, workdir, line_end)
    finally:
        shutil.rmtree(workdir, ignore_errors=True)
    if want:
        expected = [run_pages.unescape(l).decode("cp1250") for l in want[0]["lines"]]
        sent = log.statements()
        if sent != expected:
            detail = "statements differ\n  expected: %r\n  sent:     %r" % (expected, sent)
            problem = (problem + "\n" if problem else "") + detail
    return problem


def run(zezo, server, path, only):
    run_tag = "zt_" + secrets.token_hex(4)
    user, password = run_tag, "pw-" + secrets.token_hex(8)
    server.sql("CREATE USER '%s'@'127.0.0.1' IDENTIFIED BY '%s';"
               "GRANT ALL PRIVILEGES ON *.* TO '%s'@'127.0.0.1';" % (user, password, user))
    log = GeneralLog(server, user)
    failures = ran = 0
    try:
        number = 0
        for case in run_pages.parse_cases(path):
            if only and case["name"] != only:
                continue
            forms = [("", run_pages.CRLF)]
            if run_pages.has_lf_twin(case):
                forms.append((" [LF twin]", run_pages.LF))
            for suffix, line_end in forms:
                problem = run_case(zezo, server, log, copy.deepcopy(case), line_end,
                                   {"host": server.host, "user": user, "password": password,
                                    "db": "%s_%d" % (run_tag, number), "run": run_tag})
                number += 1
                ran += 1
                label = "%s: %s%s" % (os.path.basename(path), case["name"], suffix)
                if problem:
                    failures += 1
                    print("FAIL " + label + "\n  " + problem.replace("\n", "\n  "))
                else:
                    print("ok   " + label)
    finally:
        for name in server.sql("SHOW DATABASES LIKE '%s%%'" % run_tag).split():
            server.sql("DROP DATABASE `%s`" % name.replace("`", "``"))
        server.sql("DROP USER '%s'@'127.0.0.1'" % user)
    return failures, ran


def main():
    args = sys.argv[1:]
    only = None
    if "--only" in args:
        i = args.index("--only")
        only = args[i + 1]
        args = args[:i] + args[i + 2:]
    if len(args) < 3:
        print(__doc__)
        return 2
    zezo, state, files = os.path.abspath(args[0]), args[1], args[2:]
    with open(os.path.join(state, "mariadb-in-use")) as f:
        server = Server(f.read().strip())
    failures = ran = 0
    for path in files:
        f, r = run(zezo, server, path, only)
        failures += f
        ran += r
    if ran == 0:
        print("no cases ran")
        return 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
