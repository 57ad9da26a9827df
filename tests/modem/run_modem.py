#!/usr/bin/env python3
"""Runs the SMS and USSD cases against a scripted modem on a pseudo-terminal.

For each case the runner opens a pseudo-terminal, names its terminal side
as serial port 3 in the kvt.ini of a private copy of zezo, and runs a page
as a web server would. A modem thread on the other side reads every byte
zezo sends and checks it against the case's script, step by step; after
each expected text it sends the step's answers (bytes, or a pause in
seconds). The case passes when the response is exactly as expected, every
step was reached, and nothing was sent beyond the script.

    run_modem.py ZEZO [--only NAME]
"""
import fcntl
import os
import select
import shutil
import subprocess
import sys
import tempfile
import threading
import time

TIMEOUT_SECONDS = 30
HEAD = b"Status: 200 OK\r\nContent-type: text/html\r\n\r\n"
TIME_OUT = b"<br><font size='3' color='#000000' face='Times New Roman'>Time Out!</font>\r\n"
OK = b"\r\nOK\r\n"


def page(text):
    """A page in the code page zezo reads (Windows-1250), CR LF lines; the
    cases use block regions, which add no line ends of their own."""
    return text.replace("\n", "\r\n").encode("cp1250")


def sms_bytes(number, body):
    return (b"AT\r" + b"AT+CMGF=1\r" + b'AT+CMGS= "' + number.encode("cp1250") + b'"\r\n' +
            body.encode("cp1250") + b"\x1a")


def ussd_start(code):
    """What USSD sends up to the command that waits for its line end, and
    the modem's answers to the three set-up commands."""
    return [
        (b"AT\r\n", [OK]),
        (b'AT+CSCS="GSM"\r\n', [OK]),
        (b"AT+CMGF=1\r\n", [OK]),
        (b'AT+CUSD=1,"*126*' + code + b'#",15', []),
    ]


CASES = [
    {
        "name": "a message to a number with +",
        "page": '<?qj\nSMS.ComPort 3\nSMS.SMSTo "+36301234567"\nSMS.Body "Rendelés kész"\nEcho SMS.Sending\n?>\n',
        "modem": [(sms_bytes("+36301234567", "Rendelés kész"), [])],
        "expect": HEAD + b"Success!\r\n",
    },
    {
        "name": "a number beginning with 0 is still sent",
        "page": '<?qj\nSMS.ComPort 3\nSMS.SMSTo "06301234567"\nSMS.Body "x"\nEcho SMS.Sending\n?>\n',
        "modem": [(sms_bytes("06301234567", "x"), [])],
        "expect": HEAD + b"Telephone number error!\r\n",
    },
    {
        "name": "number and body last the region; the port number lasts the request",
        "page": ('<?qj\nSMS.ComPort 3\nSMS.SMSTo "+1"\nSMS.Body "a"\nEcho SMS.Sending\nEcho SMS.Sending\n?>\n'
                 '<?qj\nEcho SMS.Sending\n?>\n'),
        "modem": [(sms_bytes("+1", "a"), []), (sms_bytes("+1", "a"), []), (sms_bytes("", ""), [])],
        "expect": HEAD + b"Success!\r\nSuccess!\r\nTelephone number error!\r\n",
    },
    {
        "name": "a port in use by another program",
        "lock_port": True,
        "page": '<?qj\nSMS.ComPort 3\nSMS.SMSTo "+1"\nSMS.Body "a"\nEcho SMS.Sending\n?>\n',
        "modem": [],
        "expect": HEAD + b"Port not open\r\n",
    },
    {
        "name": "a port number with no device",
        "page": '<?qj\nSMS.ComPort 4\nSMS.SMSTo "+1"\nSMS.Body "a"\nEcho SMS.Sending\n?>\n',
        "modem": [],
        "expect": HEAD + b"Port not open\r\n",
    },
    {
        "name": "USSD: the code trimmed, an answer in pieces",
        "page": '<?qj\nEcho SMS.USSD(" 100 ", 3)\n?>\n',
        "modem": ussd_start(b"100") + [
            (b" \r\n", [OK, 0.3, b"\r\n+CU", 0.3, b'SD: 0,"Egyenleg: 1000 Ft A|B\x7f",15\r', 0.3, b"\n"]),
        ],
        "expect": HEAD + "Egyenleg: 1000 Ft AöBá\r\n".encode("cp1250"),
    },
    {
        "name": "USSD: a failed request closes the port",
        "page": ('<?qj\nOn Error Resume Next\nx = SMS.USSD("5", 3)\nEcho Err.Number & " " & Err.Description\n'
                 'Err.Clear\nSMS.SMSTo "+1"\nSMS.Body "b"\nEcho SMS.Sending\n?>\n'),
        "modem": ussd_start(b"5") + [
            (b" \r\n", [OK, b"\r\n+cusd: 0,15\r\n"]),
            (sms_bytes("+1", "b"), []),
        ],
        "expect": HEAD + b"9 The modem's answer holds no text in double quotes\r\nSuccess!\r\n",
    },
    {
        "name": "USSD: a modem that never answers, with the timer stopped",
        "kvt": b"[kvt]\r\ntimeout = 1\r\n",
        "page": '<?qj\nTimeOutOFF\nEcho "asking"\nEcho SMS.USSD("1", 3)\n?>\n',
        "modem": [(b"AT\r\n", []), (b'AT+CSCS="GSM"\r\n', []), (b"AT+CMGF=1\r\n", []),
                  (b'AT+CUSD=1,"*126*1#",15', [])],
        "expect": HEAD + b"asking\r\n" + TIME_OUT,
    },
    {
        "name": "USSD: a network answer that never comes ends at the tick timeout",
        "kvt": b"[kvt]\r\ntimeout = 3\r\n",
        # The fourth tick (at 4 s) comes while the answer is awaited, before
        # the second region's time limit (2.2 s + 3 s).
        "page": '<?qj\nWait 2200\n?>\n<?qj\nEcho SMS.USSD("1", 3)\n?>\n',
        "modem": ussd_start(b"1") + [(b" \r\n", [OK])],
        "expect": HEAD + b"Time out...\r\n",
    },
    {
        "name": "USSD on a port number below 1",
        "page": '<?qj\nOn Error Resume Next\nx = SMS.USSD("1", 0)\nEcho Err.Number & " " & Err.Description\n?>\n',
        "modem": [],
        "expect": HEAD + b"5 Invalid port number\r\n",
    },
]


class Modem(threading.Thread):
    def __init__(self, master, script):
        super().__init__(daemon=True)
        self.master = master
        self.script = script
        self.problems = []
        self.steps_done = 0
        self.extra = b""
        self.stopping = threading.Event()

    def read_some(self):
        ready, _, _ = select.select([self.master], [], [], 0.05)
        if not ready:
            return b""
        try:
            return os.read(self.master, 4096)
        except OSError:
            return b""

    def run(self):
        pending = b""
        for expected, answers in self.script:
            while len(pending) < len(expected) and not self.stopping.is_set():
                pending += self.read_some()
            got, pending = pending[:len(expected)], pending[len(expected):]
            if got != expected:
                self.problems.append("step %d: modem received %r, expected %r" % (self.steps_done + 1, got, expected))
                break
            self.steps_done += 1
            for answer in answers:
                if isinstance(answer, float):
                    time.sleep(answer)
                else:
                    os.write(self.master, answer)
        self.extra = pending
        while not self.stopping.is_set():
            self.extra += self.read_some()
        self.extra += self.read_some()


def run_case(zezo, case):
    workdir = tempfile.mkdtemp(prefix="zezo-modem-")
    master, slave = os.openpty()
    try:
        tty = os.ttyname(slave)
        if case.get("lock_port"):
            fcntl.flock(slave, fcntl.LOCK_EX | fcntl.LOCK_NB)
        os.makedirs(os.path.join(workdir, "bin"))
        program = os.path.join(workdir, "bin", "zezo")
        shutil.copy2(zezo, program)
        config = case.get("kvt", b"[kvt]\r\ntimeout = 10\r\n")
        config += b"com3 = " + tty.encode() + b"\r\ncom4 = " + workdir.encode() + b"/no-such-device\r\n"
        with open(os.path.join(workdir, "bin", "kvt.ini"), "wb") as f:
            f.write(config)
        page_path = os.path.join(workdir, "page.qjs")
        with open(page_path, "wb") as f:
            f.write(page(case["page"]))
        env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "GATEWAY_INTERFACE": "CGI/1.1",
            "REQUEST_METHOD": "GET",
            "QUERY_STRING": "",
            "PATH_TRANSLATED": page_path,
            "SCRIPT_NAME": "/page.qjs",
            "REMOTE_ADDR": "127.0.0.1",
            "TMPDIR": workdir,
        }
        for key in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if key in os.environ:
                env[key] = os.environ[key]
        modem = Modem(master, case["modem"])
        modem.start()
        try:
            proc = subprocess.run([program], input=b"", env=env, cwd=workdir, capture_output=True,
                                  timeout=TIMEOUT_SECONDS)
        except subprocess.TimeoutExpired:
            return "zezo did not end within %d s" % TIMEOUT_SECONDS
        finally:
            time.sleep(0.1)  # what zezo wrote last reaches the modem
            modem.stopping.set()
            modem.join(5)
        problems = list(modem.problems)
        if not problems and modem.steps_done != len(case["modem"]):
            problems.append("the modem reached step %d of %d" % (modem.steps_done, len(case["modem"])))
        if modem.extra:
            problems.append("sent beyond the script: %r" % modem.extra)
        if proc.stdout != case["expect"]:
            problems.append("response differs\n  expected: %r\n  actual:   %r" % (case["expect"], proc.stdout))
        if proc.returncode != 0:
            problems.append("exit status %d" % proc.returncode)
        if proc.stderr:
            problems.append("standard error: %r" % proc.stderr[:2000])
        return "\n".join(problems) or None
    finally:
        os.close(master)
        os.close(slave)
        shutil.rmtree(workdir, ignore_errors=True)


def main():
    if len(sys.argv) < 2:
        print("usage: run_modem.py ZEZO [--only NAME]")
        return 2
    zezo = os.path.abspath(sys.argv[1])
    only = sys.argv[sys.argv.index("--only") + 1] if "--only" in sys.argv else None
    failures = ran = 0
    for case in CASES:
        if only and case["name"] != only:
            continue
        ran += 1
        problem = run_case(zezo, case)
        if problem:
            failures += 1
            print("FAIL " + case["name"] + "\n  " + problem.replace("\n", "\n  "))
        else:
            print("ok   " + case["name"])
    if ran == 0:
        print("no cases ran")
        return 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
