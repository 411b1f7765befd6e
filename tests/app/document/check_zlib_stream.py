#!/usr/bin/env python3
"""Inflates compressed files with Python's zlib, without the program's code.

    check_zlib_stream.py WBITS FILE...

WBITS is 15 for the zlib format, 31 for gzip, -15 for raw deflate. For each file one
line is printed:

    ok LENGTH SHA256 ONE_SHOT_SIZE

with the length and SHA-256 of the inflated content and the size zlib.compress gives
the same content at level 6 in one go (the zlib format; 0 for the others). A file
that is not exactly one whole stream (damaged, cut short, or with bytes after its
end) ends the script with a message and exit code 1.
"""
import hashlib
import sys
import zlib


def main():
    wbits = int(sys.argv[1])
    for path in sys.argv[2:]:
        with open(path, "rb") as f:
            data = f.read()
        inflater = zlib.decompressobj(wbits)
        try:
            content = inflater.decompress(data) + inflater.flush()
        except zlib.error as e:
            sys.exit("%s: %s" % (path, e))
        if not inflater.eof:
            sys.exit("%s: the stream does not end" % path)
        if inflater.unused_data:
            sys.exit("%s: %d bytes after the stream" % (path, len(inflater.unused_data)))
        one_shot = len(zlib.compress(content, 6)) if wbits == 15 else 0
        print("ok %d %s %d" % (len(content), hashlib.sha256(content).hexdigest(), one_shot))


if __name__ == "__main__":
    main()
