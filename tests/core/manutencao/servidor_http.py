#!/usr/bin/python3
"""Loopback HTTP server of the update tests: serves a folder (GET and HEAD, with
Last-Modified from each file's time). Argument: the folder. Prints the port."""
import functools
import http.server
import sys


class Silencioso(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


servidor = http.server.ThreadingHTTPServer(
    ("127.0.0.1", 0), functools.partial(Silencioso, directory=sys.argv[1]))
print(servidor.server_address[1], flush=True)
servidor.serve_forever()
