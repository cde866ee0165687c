#!/usr/bin/env python3
"""The publisher's servers as tests see them: a loopback HTTPS server.

    loopback-https-server.py DIR

DIR holds server.pem and server.key (make-test-ca.sh). The server listens on
127.0.0.1 at a free port, writes the port to DIR/port once it accepts, and
appends the path and query of every request, one a line, to DIR/requests.log.

  /nos-apps/LANG/            a small other-apps page with a store link
  /probe                     200 "ok" (a reachable host)
  /newsletter/MODE/...       the newsletter service, answering by MODE:
      success   {"success": true}
      failure   {"success": false}
      nonjson   a page that is not JSON
      error     HTTP 500
      silent    nothing: the connection stays open until the client gives up
  anything else              404

It runs until it is killed (the test that started it ends it).
"""
import http.server
import os
import ssl
import sys
import threading

OTHER_APPS_PAGE = b"""<!DOCTYPE html>
<html lang="fr"><head><meta charset="utf-8"><title>Nos apps</title>
<style>body{font-family:sans-serif;margin:0;background:#fff}
a.store{display:block;margin:40px auto;width:300px;padding:30px;background:#ff0055;color:#fff;
text-align:center;font-size:28px;text-decoration:none;border-radius:12px}</style></head>
<body><h1 style="text-align:center">Nos autres apps</h1>
<a class="store" id="store" href="itms-appss://apps.apple.com/fr/app/id000000001">Zirvelk au pays des contes</a>
</body></html>
"""


class Handler(http.server.BaseHTTPRequestHandler):
    server_version = "loopback"
    log_lock = threading.Lock()

    def log_message(self, fmt, *args):  # quiet: the test reads requests.log
        pass

    def record(self):
        with Handler.log_lock, open(os.path.join(self.server.dir, "requests.log"), "a") as log:
            log.write(self.path + "\n")

    def answer(self, status, body, kind="application/json"):
        self.send_response(status)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        self.record()
        parts = self.path.split("?", 1)[0].strip("/").split("/")
        if parts[0] == "probe":
            return self.answer(200, b"ok", "text/plain")
        if parts[0] == "nos-apps":
            return self.answer(200, OTHER_APPS_PAGE, "text/html; charset=utf-8")
        if parts[0] == "newsletter" and len(parts) > 1:
            mode = parts[1]
            if mode == "success":
                return self.answer(200, b'{"success": true}')
            if mode == "failure":
                return self.answer(200, b'{"success": false}')
            if mode == "nonjson":
                return self.answer(200, b"<html>maintenance</html>", "text/html")
            if mode == "error":
                return self.answer(500, b'{"success": true}')
            if mode == "silent":
                self.server.stopping.wait(120)
                return
        return self.answer(404, b"not found", "text/plain")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: loopback-https-server.py DIR")
    directory = sys.argv[1]
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    server.dir = directory
    server.stopping = threading.Event()
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(os.path.join(directory, "server.pem"), os.path.join(directory, "server.key"))
    server.socket = context.wrap_socket(server.socket, server_side=True)
    port_file = os.path.join(directory, "port")
    with open(port_file + ".new", "w") as f:
        f.write(str(server.server_address[1]))
    os.rename(port_file + ".new", port_file)
    try:
        server.serve_forever()
    finally:
        server.stopping.set()


if __name__ == "__main__":
    main()
