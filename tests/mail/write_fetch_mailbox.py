#!/usr/bin/env python3
"""Writes the messages of the "fetch" test mailbox (tests/mail/fetch/*.eml).

The unit tests rebuild the attachment bytes the same way (byteRun in
media_email_test.cpp): byte i of a run is (i * step + start) % 256.
Run it again after changing a message here; the files are kept in git.
"""
import base64
import os

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fetch")


def byte_run(count, step, start):
    return bytes((i * step + start) % 256 for i in range(count))


def b64(data):
    text = base64.b64encode(data).decode()
    return "\n".join(text[i:i + 76] for i in range(0, len(text), 76))


def write(name, text):
    # Messages travel with CR LF line ends.
    with open(os.path.join(here, name), "wb") as f:
        f.write(text.replace("\r\n", "\n").replace("\n", "\r\n").encode("latin-1"))


write("1-plain.eml", """\
From: =?UTF-8?B?w4FybWluIEtvdsOhY3M=?= <armin@example.com>
To: desk@example.com, =?ISO-8859-2?Q?=D5r=F6k?= <orok@example.com>
Subject: =?ISO-8859-2?Q?=C1rv=EDzt=FBr=F5?= =?UTF-8?B?IHTDvGvDtnI=?=
Date: Sat, 12 Dec 2026 10:30:15 +0200
Message-ID: <plain-1@example.com>
MIME-Version: 1.0
Content-Type: text/plain; charset=ISO-8859-2
Content-Transfer-Encoding: quoted-printable

a<b> & "c"
line two with a soft=
 break =F5
""")

write("2-html.eml", f"""\
From: Bob <bob@example.com>
To: desk@example.com
Subject: Report
Date: Sat, 12 Dec 2026 11:00:00 +0000
Message-ID: <html-2@example.com>
MIME-Version: 1.0
Content-Type: multipart/mixed; boundary="outer"

This is a message in several parts.
--outer
Content-Type: multipart/alternative; boundary="alt"

--alt
Content-Type: text/plain; charset=UTF-8

Plain version
--alt
Content-Type: multipart/related; boundary="rel"; type="text/html"

--rel
Content-Type: text/html; charset=UTF-8
Content-Transfer-Encoding: quoted-printable

<p>Logo: <img src=3D"cid:logo@x"> <img src=3D"cid:missing@x"></p>
--rel
Content-Type: image/png; name="logo.png"
Content-Transfer-Encoding: base64
Content-ID: <logo@x>
Content-Disposition: inline; filename="logo.png"

{b64(byte_run(300, 13, 5))}
--rel--
--alt--
--outer
Content-Type: application/octet-stream; name="report 1.bin"
Content-Transfer-Encoding: base64
Content-Disposition: attachment; filename="report 1.bin"

{b64(byte_run(1000, 7, 0))}
--outer
Content-Type: text/plain; charset=UTF-8
Content-Transfer-Encoding: base64
Content-Disposition: attachment; filename*=UTF-8''%C3%A1rv%C3%ADz.txt

{b64("árvíz".encode())}
--outer--
""")

hostile = [
    'filename="../../etc/passwd"',
    'filename="..\\\\..\\\\x.bat"',
    'filename=..\\..\\y.bat',
    'filename=".htaccess"',
    'filename="run.qjs"',
    'filename="=?UTF-8?B?' + base64.b64encode(b"a\x01b\x00c\x7f.txt").decode() + '?="',
    'filename=""',
    'filename=".."',
    "filename*0*=UTF-8''" + "x" * 150 + "; filename*1=" + "x" * 150 + ".pdf",
    'filename="/tmp/passwd"',
]
parts = "".join(f"""\
--h
Content-Type: application/octet-stream
Content-Disposition: attachment; {name}
Content-Transfer-Encoding: base64

{b64(f"content {i + 1}".encode())}
""" for i, name in enumerate(hostile))
write("3-hostile-names.eml", f"""\
From: mallory@example.com
To: desk@example.com
Subject: Hostile names
Date: Sat, 12 Dec 2026 12:00:00 +0000
Message-ID: <hostile-3@example.com>
MIME-Version: 1.0
Content-Type: multipart/mixed; boundary=h

--h
Content-Type: text/html; charset=UTF-8

<p>Files</p>
{parts}--h--
""")

write("4-malformed.eml", """\
From: =?UTF-8?B?broken
Subject: =?X-UNKNOWN-SET?Q?caf=E9?= and =?UTF-8?Q?bad=ZZ?=
Date: not a date
Content-Type: multipart/mixed; boundary="never"
Content-Transfer-Encoding: base64
no colon on this header line

no boundary lines at all
""")
