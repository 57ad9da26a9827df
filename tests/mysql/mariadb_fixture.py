#!/usr/bin/env python3
"""Makes sure a MariaDB server runs for the tests of one ctest run.

    mariadb_fixture.py up STATE_DIR     (ctest fixture set-up)
    mariadb_fixture.py down STATE_DIR   (ctest fixture clean-up)

up uses the server that scripts/services started for the whole test run
($ZEZO_SERVICES_DIR, default /tmp/zezo-services) when it answers; otherwise it
starts a private one with STATE_DIR as the services' state folder, which down
stops again. Either way STATE_DIR/mariadb-in-use names the mariadb.env file of
the server the tests are to use.
"""
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SERVICES = os.path.join(ROOT, "scripts", "services")


def read_env(path):
    values = {}
    with open(path) as f:
        for line in f:
            key, sep, value = line.strip().partition("=")
            if sep:
                values[key] = value
    return values


def answers(env_path):
    if not os.path.exists(env_path):
        return False
    env = read_env(env_path)
    probe = subprocess.run(["mariadb", "--no-defaults", "--socket=" + env["MARIADB_SOCKET"], "-u", "root",
                            "-e", "SELECT 1"], capture_output=True, timeout=30)
    return probe.returncode == 0


def main():
    action, state = sys.argv[1], os.path.abspath(sys.argv[2])
    os.makedirs(state, exist_ok=True)
    in_use = os.path.join(state, "mariadb-in-use")
    started = os.path.join(state, "mariadb-started-here")
    if action == "up":
        shared = os.path.join(os.environ.get("ZEZO_SERVICES_DIR", "/tmp/zezo-services"), "mariadb.env")
        own = os.path.join(state, "mariadb.env")
        if answers(shared):
            chosen = shared
        else:
            subprocess.run([SERVICES, "start", "mariadb"], env=dict(os.environ, ZEZO_SERVICES_DIR=state), check=True)
            open(started, "w").close()
            chosen = own
        with open(in_use, "w") as f:
            f.write(chosen)
        print("MariaDB for the tests: %s" % chosen)
        return 0
    if action == "down":
        if os.path.exists(started):
            subprocess.run([SERVICES, "stop", "mariadb"], env=dict(os.environ, ZEZO_SERVICES_DIR=state))
            os.remove(started)
        if os.path.exists(in_use):
            os.remove(in_use)
        return 0
    print("usage: mariadb_fixture.py up|down STATE_DIR")
    return 2


if __name__ == "__main__":
    sys.exit(main())
