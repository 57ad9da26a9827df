#!/usr/bin/python3
"""The SMTP server of the mail tests: stores every message it accepts.

    smtpfixture.py SPOOL PORT NOAUTH_PORT USER PASSWORD [TLS_PORT CERT KEY]

On PORT it offers AUTH (PLAIN and LOGIN, over the plain connection) for the
one account USER/PASSWORD; on NOAUTH_PORT it offers no AUTH at all; on
TLS_PORT it offers STARTTLS with the certificate CERT (key KEY) and takes
mail only after it. Both
refuse the sender refused@... (553) and the recipient nobody@... (550).
Each accepted message is written to SPOOL as N.eml (the bytes as received,
dot-stuffing removed) with N.json beside it (mail_from, rcpt_tos, login).
"""
import json
import os
import ssl
import sys
import threading

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult

spool, port, noauth_port, user, password = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4], sys.argv[5]
os.makedirs(spool, exist_ok=True)
lock = threading.Lock()


class Store:
    async def handle_MAIL(self, server, session, envelope, address, mail_options):
        if address.startswith("refused@"):
            return "553 5.7.1 Sender address not allowed"
        envelope.mail_from = address
        envelope.mail_options.extend(mail_options)
        return "250 OK"

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.startswith("nobody@"):
            return "550 5.1.1 No such mailbox"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        with lock:
            n = len([f for f in os.listdir(spool) if f.endswith(".eml")]) + 1
            with open(os.path.join(spool, f"{n}.eml.part"), "wb") as f:
                f.write(envelope.original_content)
            with open(os.path.join(spool, f"{n}.json"), "w") as f:
                json.dump({"mail_from": envelope.mail_from, "rcpt_tos": envelope.rcpt_tos,
                           "login": session.auth_data.decode() if isinstance(session.auth_data, bytes) else None}, f)
            os.rename(os.path.join(spool, f"{n}.eml.part"), os.path.join(spool, f"{n}.eml"))
        return "250 Message accepted"


def check_login(server, session, envelope, mechanism, auth_data):
    ok = auth_data.login == user.encode() and auth_data.password == password.encode()
    return AuthResult(success=ok, handled=False, auth_data=auth_data.login if ok else None)


with_auth = Controller(Store(), hostname="127.0.0.1", port=port, authenticator=check_login,
                       auth_require_tls=False)
without_auth = Controller(Store(), hostname="127.0.0.1", port=noauth_port)
with_auth.start()
without_auth.start()
if len(sys.argv) > 8:
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(sys.argv[7], sys.argv[8])
    with_tls = Controller(Store(), hostname="127.0.0.1", port=int(sys.argv[6]), tls_context=context,
                          require_starttls=True)
    with_tls.start()
threading.Event().wait()
