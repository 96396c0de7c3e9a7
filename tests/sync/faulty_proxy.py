#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# A proxy on a loopback port in front of a real CalDAV server, for the
# answers a real server will not give. It prints its port, then forwards
# every request to the server given, unless told otherwise by a GET of
# /__mode/NAME: "pass" (forward), "503" (every request refused, busy),
# "huge" (listings answered with 40 MB), "html" (listings answered with a
# sign-in page instead of XML). Paths under /portal/ are a web portal that
# knows nothing of CalDAV (404), as a university's front page is.
import http.client
import http.server
import socketserver
import sys
import urllib.parse

target = urllib.parse.urlsplit(sys.argv[1])
mode = "pass"


class Proxy(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def answer(self, status, body, kind="text/plain"):
        self.send_response(status)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def handle_any(self):
        global mode
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else b""
        if self.path.startswith("/__mode/"):
            mode = self.path[len("/__mode/"):]
            return self.answer(200, b"ok")
        listing = self.command in ("PROPFIND", "REPORT")
        if self.path.startswith("/portal/"):
            return self.answer(404, b"<html>Welcome</html>", "text/html")
        if mode == "503":
            return self.answer(503, b"busy")
        if mode == "huge" and listing:
            return self.answer(207, b"<" * (40 * 1024 * 1024), "application/xml")
        if mode == "html" and listing:
            return self.answer(200, b"<html><body>Please sign in</body></html>", "text/html")
        connection = http.client.HTTPConnection(target.hostname, target.port, timeout=30)
        # The Host header as the client sent it: the server's redirects then
        # point back through the proxy.
        headers = {k: v for k, v in self.headers.items() if k.lower() != "connection"}
        connection.putrequest(self.command, self.path, skip_host=True, skip_accept_encoding=True)
        for key, value in headers.items():
            connection.putheader(key, value)
        connection.endheaders(body)
        reply = connection.getresponse()
        data = reply.read()
        self.send_response(reply.status, reply.reason)
        for key, value in reply.getheaders():
            if key.lower() not in ("transfer-encoding", "connection", "content-length"):
                self.send_header(key, value)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def __getattr__(self, name):
        if name.startswith("do_"):
            return self.handle_any
        raise AttributeError(name)


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True


server = Server(("127.0.0.1", 0), Proxy)
print("port %d" % server.server_address[1], flush=True)
server.serve_forever()
