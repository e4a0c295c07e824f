"""The suite's own time server on the loopback, for the app built against it.

Usage: time_server.py PORT MODE_FILE LOG_FILE

Each request for /cgi-bin/cgi_svrtime is answered as MODE_FILE says at that
moment, and logged as one line "MODE PATH" in LOG_FILE:
  hang        accepts and reads the request, never answers, keeps the connection
  now         200, the current local time to the second
  hour-ahead  200, the local time an hour ahead
  garbage     200, a page that holds no date
  status-500  500, the current local time as the body
"""

import http.server
import sys
import threading
import time

# Wine takes a new clock only within half a second of its own. The reply is
# sent 0.55 s into a second and names the next one, so that it is right for
# any delay below 0.95 s before the app sets the clock.
SEND_AT_FRACTION = 0.55


def time_text(seconds):
    return time.strftime("%Y-%m-%d %H:%M:%S", time.localtime(seconds)).encode()


def next_second_text():
    now = time.time()
    time.sleep((SEND_AT_FRACTION - now % 1) % 1)
    return time_text(round(time.time() + 1 - SEND_AT_FRACTION))


class TimeServer(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"

    def do_GET(self):
        with open(self.server.mode_file) as f:
            mode = f.read().strip()
        with open(self.server.log_file, "a") as log:
            log.write(f"{mode} {self.path}\n")
        if mode == "hang":
            threading.Event().wait()
        elif mode == "now":
            self.answer(200, next_second_text())
        elif mode == "hour-ahead":
            self.answer(200, time_text(time.time() + 3600))
        elif mode == "garbage":
            self.answer(200, b"<html><body>Service Unavailable</body></html>")
        elif mode == "status-500":
            self.answer(500, time_text(time.time()))
        else:
            raise ValueError(f"unknown mode {mode!r}")

    def answer(self, status, body):
        self.send_response(status)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


def main():
    port, mode_file, log_file = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), TimeServer)
    server.daemon_threads = True
    server.mode_file, server.log_file = mode_file, log_file
    print("listening", flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
