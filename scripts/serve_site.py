#!/usr/bin/python3
"""Serves a static site on 127.0.0.1 only: serve_site.py DIR [PORT] (0 picks a free port)."""

import functools
import http.server
import sys


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    """Each file with its type (text in UTF-8), and asked to be checked on every use: the names do
    not change from one build to the next, and the service worker keeps the copy for offline."""

    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".html": "text/html; charset=utf-8",
        ".css": "text/css; charset=utf-8",
        ".js": "text/javascript; charset=utf-8",
        ".json": "application/json; charset=utf-8",
        ".webmanifest": "application/manifest+json; charset=utf-8",
        ".wasm": "application/wasm",
        ".png": "image/png",
        ".ico": "image/vnd.microsoft.icon",
        ".txt": "text/plain; charset=utf-8",
        "": "application/octet-stream",
    }

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        super().end_headers()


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
