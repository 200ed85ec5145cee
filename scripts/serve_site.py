#!/usr/bin/python3
"""Serves a static site on 127.0.0.1 only: serve_site.py DIR [PORT] (0 picks a free port)."""

import functools
import http.server
import sys


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
    }


class QuietSiteHandler(SiteHandler):
    def log_message(self, format, *args):
        pass


def make_server(directory, port=0, quiet=False):
    handler = functools.partial(QuietSiteHandler if quiet else SiteHandler, directory=directory)
    return http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: serve_site.py DIR [PORT]")
    server = make_server(sys.argv[1], int(sys.argv[2]) if len(sys.argv) == 3 else 8080)
    print("J&K Calendar on http://127.0.0.1:%d/ (Ctrl+C stops)" % server.server_address[1],
          flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
