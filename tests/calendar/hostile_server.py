#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A web server on 127.0.0.1 that serves calendars at their worst, by path:

  /drip-chunks     chunked, one byte a chunk, without end
  /endless-header  a header line that never ends
  /endless-body    a body without a length that never ends, in large writes
  /huge-length     says 100 MB are coming, and sends them
  /cut-body        says 1,000 bytes are coming, sends 100 and hangs up
  /to-file         a redirect to a file: address
  /redirect-loop   a redirect to itself
  /ok              a small calendar

It prints "port N" once it listens, and "closed PATH" each time a client
goes away in the middle of an answer, so that a test sees the connection
closed.
"""
import socket
import sys
import threading

CALENDAR = (b"BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//T//EN\r\nBEGIN:VEVENT\r\n"
            b"UID:ok-1\r\nSUMMARY:Fine\r\nDTSTART;VALUE=DATE:20990101\r\nEND:VEVENT\r\n"
            b"END:VCALENDAR\r\n")


def say(text):
    print(text, flush=True)


def serve(connection):
    path = "?"
    try:
        request = b""
        while b"\r\n\r\n" not in request:
            data = connection.recv(4096)
            if not data:
                return
            request += data
        path = request.split(b" ")[1].decode().split("?")[0]
        if path == "/drip-chunks":
            connection.sendall(b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n")
            while True:
                connection.sendall(b"1\r\nx\r\n" * 512)
        elif path == "/endless-header":
            connection.sendall(b"HTTP/1.1 200 OK\r\nX-Endless: ")
            while True:
                connection.sendall(b"a" * 65536)
        elif path == "/endless-body":
            connection.sendall(b"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + CALENDAR[:-15])
            while True:
                connection.sendall(b"X" * 65536)
        elif path == "/huge-length":
            connection.sendall(b"HTTP/1.1 200 OK\r\nContent-Length: 104857600\r\n\r\n")
            while True:
                connection.sendall(b"X" * 65536)
        elif path == "/cut-body":
            connection.sendall(b"HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + CALENDAR[:100])
            connection.close()
            return
        elif path == "/to-file":
            connection.sendall(b"HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\n"
                               b"Connection: close\r\nContent-Length: 0\r\n\r\n")
        elif path == "/redirect-loop":
            connection.sendall(b"HTTP/1.1 302 Found\r\nLocation: /redirect-loop\r\n"
                               b"Connection: close\r\nContent-Length: 0\r\n\r\n")
        else:
            connection.sendall(b"HTTP/1.1 200 OK\r\nContent-Type: text/calendar\r\n"
                               b"Connection: close\r\nContent-Length: "
                               + str(len(CALENDAR)).encode() + b"\r\n\r\n" + CALENDAR)
    except OSError:
        say("closed " + path)
    finally:
        connection.close()


def main():
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    say("port %d" % listener.getsockname()[1])
    while True:
        connection, _ = listener.accept()
        threading.Thread(target=serve, args=(connection,), daemon=True).start()


if __name__ == "__main__":
    sys.exit(main())
