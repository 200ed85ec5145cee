#!/usr/bin/python3
"""Serves a static site on 127.0.0.1 only: serve_site.py DIR [PORT] (0 picks a free port), its
text, scripts and program gzip-compressed where the browser asks."""

import email.utils
import functools
import gzip
import http.server
import io
import os
import sys
import threading
import time
import urllib.parse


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

    # Text, scripts and the program are sent gzip-compressed to a browser that asks for it
    # (Accept-Encoding), each compressed once per version of the file.
    compressed_types = (".html", ".css", ".js", ".json", ".webmanifest", ".wasm", ".txt", ".ico")
    compressed_cache = {}
    compressed_lock = threading.Lock()

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        self.send_header("Vary", "Accept-Encoding")
        super().end_headers()

    def asks_for_gzip(self):
        accepted = self.headers.get("Accept-Encoding", "")
        for coding in accepted.split(","):
            name, _, quality = coding.strip().partition(";")
            if name.strip().lower() == "gzip":
                return quality.strip().replace(" ", "") not in ("q=0", "q=0.0", "q=0.00")
        return False

    def file_asked(self):
        """The file the request names, when it is one to send compressed, else None."""
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not urllib.parse.urlsplit(self.path).path.endswith("/"):
                return None
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path) or os.path.splitext(path)[1] not in self.compressed_types:
            return None
        return path

    def compressed(self, path, status):
        key = (path, status.st_mtime_ns, status.st_size)
        with self.compressed_lock:
            data = self.compressed_cache.get(key)
        if data is None:
            with open(path, "rb") as f:
                data = gzip.compress(f.read(), 6, mtime=0)
            with self.compressed_lock:
                self.compressed_cache[key] = data
        return data

    def not_modified_since(self, status):
        since = self.headers.get("If-Modified-Since")
        if not since or self.headers.get("If-None-Match"):
            return False
        try:
            when = email.utils.parsedate_to_datetime(since)
        except (TypeError, ValueError, IndexError, OverflowError):
            return False
        return when is not None and when.timestamp() >= int(status.st_mtime)

    # Called with each request's path, the body's length sent (0 for none) and the time, by a
    # server that watches what the browser asks for (tests, benchmarks).
    on_request = None

    def send_head(self):
        body = self.send_head_compressed()
        if self.on_request:
            sent = 0
            if body is not None:
                sent = len(body.getvalue()) if isinstance(body, io.BytesIO) else \
                    os.fstat(body.fileno()).st_size
            self.on_request(urllib.parse.urlsplit(self.path).path, sent, time.time())
        return body

    def send_head_compressed(self):
        path = self.asks_for_gzip() and self.file_asked()
        if not path:
            return super().send_head()
        status = os.stat(path)
        if self.not_modified_since(status):
            self.send_response(http.HTTPStatus.NOT_MODIFIED)
            self.end_headers()
            return None
        data = self.compressed(path, status)
        self.send_response(http.HTTPStatus.OK)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(data)))
        self.send_header("Last-Modified", self.date_time_string(status.st_mtime))
        self.end_headers()
        return io.BytesIO(data)


class QuietSiteHandler(SiteHandler):
    def log_message(self, format, *args):
        pass


def make_server(directory, port=0, quiet=False, on_request=None):
    base = QuietSiteHandler if quiet else SiteHandler
    if on_request:
        base = type("WatchedSiteHandler", (base,), {"on_request": staticmethod(on_request)})
    handler = functools.partial(base, directory=directory)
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
