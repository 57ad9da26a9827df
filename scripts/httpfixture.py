#!/usr/bin/env python3
"""A small HTTP server for the web retrieval tests, on 127.0.0.1 only.

    httpfixture.py PORT [TLSPORT PEMFILE]

With TLSPORT the same paths are also served over TLS with the certificate
and key of PEMFILE (a self-signed one: clients that verify must refuse it).

Paths:
  /text/WORD          the word itself (Content-Length set)
  /bytes/N            N bytes: byte i is i % 256 (Content-Length set)
  /letters/N          N bytes of "abc...z" repeated (Content-Length set)
  /nolength/N         like /letters/N, sent chunked without a Content-Length
  /slow/N             like /letters/N with Content-Length N, one byte every 0.5 s
  /redirect/K/REST    K redirects (302), then /REST
  /status/CODE        that status with the body "status CODE"
  /range              the Range header the request carried (or "none")
  /page/NAME          the HTML page NAME below
"""
import http.server
import socketserver
import ssl
import sys
import threading
import time

PAGES = {
    # A body that only a script builds: without running it, the body is
    # just the script.
    "scripted": b"<!DOCTYPE html><html><head><title>t</title></head><body>"
                b"<script>document.body.innerHTML = '<p id=\"x\">' + ['built', 'by', 'script'].join(' ') + '</p>';"
                b"</script></body></html>",
    # Markup a parser has to mend: an unclosed paragraph and list, entities,
    # an attribute without quotes, a comment, text after the body.
    "static": b"<html><head><title>t</title></head><body class=main>"
              b"<p>caf\xc3\xa9 &amp; tea &lt;3<p>second<ul><li>one<li>two</ul>"
              b"<!-- note --><img src=a.png alt='a \"b\"'><br></body></html>tail",
    # A page in Windows-1250, not UTF-8.
    "latin2": b"<html><body><p>\xe1rv\xedzt\xfbr\xf5</p></body></html>",
    # A body that never finishes loading (the script waits for a slow image).
    "hanging": b"<html><body><p>waiting</p><img src=\"/slow/1000\"></body></html>",
}

LETTERS = b"abcdefghijklmnopqrstuvwxyz"


def letters(n):
    return (LETTERS * (n // 26 + 1))[:n]


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def send_body(self, body, code=200, content_type="text/plain", length=True):
        self.send_response(code)
        self.send_header("Content-Type", content_type)
        if length:
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            return
        self.send_header("Transfer-Encoding", "chunked")
        self.end_headers()
        for at in range(0, len(body), 700):
            piece = body[at:at + 700]
            self.wfile.write(b"%x\r\n%s\r\n" % (len(piece), piece))
        self.wfile.write(b"0\r\n\r\n")

    def do_GET(self):
        parts = self.path.split("/", 2)[1:]
        kind = parts[0] if parts else ""
        arg = parts[1] if len(parts) > 1 else ""
        try:
            if kind == "text":
                self.send_body(arg.encode())
            elif kind == "bytes":
                self.send_body(bytes(i % 256 for i in range(int(arg))), content_type="application/octet-stream")
            elif kind == "letters":
                self.send_body(letters(int(arg)))
            elif kind == "nolength":
                self.send_body(letters(int(arg)), length=False)
            elif kind == "slow":
                n = int(arg)
                self.send_response(200)
                self.send_header("Content-Length", str(n))
                self.end_headers()
                for b in letters(n):
                    self.wfile.write(bytes([b]))
                    self.wfile.flush()
                    time.sleep(0.5)
            elif kind == "redirect":
                count, _, rest = arg.partition("/")
                count = int(count)
                target = "/redirect/%d/%s" % (count - 1, rest) if count > 1 else "/" + rest
                self.send_response(302)
                self.send_header("Location", target)
                self.send_header("Content-Length", "0")
                self.end_headers()
            elif kind == "status":
                self.send_body(b"status " + arg.encode(), code=int(arg))
            elif kind == "range":
                self.send_body((self.headers.get("Range") or "none").encode())
            elif kind == "page" and arg in PAGES:
                self.send_body(PAGES[arg], content_type="text/html")
            else:
                self.send_body(b"no such fixture", code=404)
        except (BrokenPipeError, ConnectionResetError):
            pass


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    port = int(sys.argv[1])
    if len(sys.argv) > 3:
        tls = Server(("127.0.0.1", int(sys.argv[2])), Handler)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(sys.argv[3])
        tls.socket = context.wrap_socket(tls.socket, server_side=True)
        threading.Thread(target=tls.serve_forever, daemon=True).start()
    Server(("127.0.0.1", port), Handler).serve_forever()


if __name__ == "__main__":
    main()
