#!/usr/bin/env python3
"""Serves the browser game's site on loopback with the headers it needs.

The game runs its search on a worker thread, which needs shared memory, which a browser gives
only to a cross-origin isolated page: every answer carries Cross-Origin-Opener-Policy
same-origin and Cross-Origin-Embedder-Policy require-corp (and Cross-Origin-Resource-Policy
same-origin for its own files). WebAssembly is served as application/wasm.

Usage: scripts/web-serve.py [--dir build-web/site] [--host 127.0.0.1] [--port 8080]
  --port 0 takes any free port. The first line printed is "Serving DIR at http://HOST:PORT/".
"""

import argparse
import functools
import http.server
import sys
from pathlib import Path


class IsolatedHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
        ".data": "application/octet-stream",
    }

    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cross-Origin-Resource-Policy", "same-origin")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        if self.server.quiet:
            return
        super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dir", default="build-web/site")
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--quiet", action="store_true", help="log no requests")
    options = parser.parse_args()
    site = Path(options.dir)
    if not (site / "index.html").is_file():
        sys.exit(f"web-serve: {site} holds no index.html (build it with: bash scripts/web.sh)")
    handler = functools.partial(IsolatedHandler, directory=str(site))
    server = http.server.ThreadingHTTPServer((options.host, options.port), handler)
    server.quiet = options.quiet
    host, port = server.server_address[:2]
    print(f"Serving {site} at http://{host}:{port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
