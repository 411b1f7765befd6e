#!/usr/bin/env python3
"""Reads the animals of a saved data file without the program's code.

    read_datafile.py FILE

The file is one zlib stream: a header, the document version, the register (its
record-number bit set, then each record: its number, its field values, its animal
part) and the settings sections. One line per animal is printed:

    record number TAB sex TAB sire record number TAB dam record number TAB name

Anything this reader does not understand ends it with a message and exit code 1,
so that a test never passes on a file it could not read.
"""
import struct
import sys
import zlib


class Reader:
    def __init__(self, data):
        self.data = data
        self.pos = 0

    def take(self, n):
        if n < 0 or self.pos + n > len(self.data):
            raise ValueError("truncated at byte %d" % self.pos)
        chunk = self.data[self.pos:self.pos + n]
        self.pos += n
        return chunk

    def i8(self):
        return struct.unpack(">b", self.take(1))[0]

    def u8(self):
        return self.take(1)[0]

    def i32(self):
        return struct.unpack(">i", self.take(4))[0]

    def u32(self):
        return struct.unpack(">I", self.take(4))[0]

    def i64(self):
        return struct.unpack(">q", self.take(8))[0]

    def string(self):
        length = self.u32()
        if length == 0xFFFFFFFF:
            return None
        if length % 2:
            raise ValueError("odd string length at byte %d" % self.pos)
        return self.take(length).decode("utf-16-be")

    def byte_array(self):
        length = self.u32()
        return b"" if length == 0xFFFFFFFF else self.take(length)

    def tag(self, expected_tag, versions):
        tag, version = self.u8(), self.u8()
        if tag != expected_tag or version not in versions:
            raise ValueError("record %d version %d found at byte %d, %d expected"
                             % (tag, version, self.pos - 2, expected_tag))
        return version


def skip_date(r):
    kind = r.u8()
    if kind == 0:
        r.take(8)  # a range of days
    elif kind == 2:
        r.take(4)  # one day
    elif kind != 3:  # 3: no date
        raise ValueError("date of kind %d" % kind)


def skip_variant(r):
    type_id = r.u32()
    r.u8()  # null flag
    if type_id == 10:  # text
        r.string()
    elif type_id in (1, 2, 3):  # bool is one byte, int and uint four
        r.take(1 if type_id == 1 else 4)
    elif type_id == 6:  # double
        r.take(8)
    elif type_id == 127:  # a type of the program's own, named
        name = r.take(r.u32())
        if name != b"CCmnDate\0":
            raise ValueError("value of type %r" % name)
        skip_date(r)
    else:
        raise ValueError("value of variant type %d" % type_id)


def skip_picture(r):
    version = r.tag(10, (0, 1))
    flags = r.u8()
    if flags & 1:
        r.string()
    if flags & 2:
        r.byte_array()
    for bit in (4, 8, 16):
        if flags & bit:
            r.i32()
    if version == 1:
        r.take(3)


def read(path):
    with open(path, "rb") as f:
        r = Reader(zlib.decompress(f.read()))
    if r.u32() != 0x76720398:
        raise ValueError("not a data file")
    if r.i32() != 1:
        raise ValueError("document version")
    r.tag(99, (0,))
    r.tag(9, (0,))
    r.tag(7, (0,))
    r.i32()  # hint for the next record number
    r.tag(4, (0,))
    in_use = r.i64()
    words = r.i32()
    if not 0 <= words <= 1 << 20:
        raise ValueError("word count %d" % words)
    r.take(4 * words)
    animals = []
    while True:
        number = r.i32()
        if number == 0:
            break
        r.tag(8, (0,))
        for _ in range(r.i32()):
            r.i32()  # field id
            r.u8()  # item version
            r.u8()  # data type
            skip_variant(r)
        r.tag(98, (0,))
        sire, dam, sex = r.i32(), r.i32(), r.i8()
        if r.i8():
            skip_picture(r)
        name = r.string() or ""
        animals.append((number, sex, sire, dam, name))
    if len(animals) != in_use:
        raise ValueError("%d records, %d numbers in use" % (len(animals), in_use))
    return animals


def main():
    try:
        animals = read(sys.argv[1])
    except (ValueError, OSError, zlib.error, UnicodeDecodeError) as error:
        print("read_datafile: %s" % error, file=sys.stderr)
        return 1
    out = sys.stdout
    for number, sex, sire, dam, name in animals:
        out.write("%d\t%d\t%d\t%d\t%s\n" % (number, sex, sire, dam, name))
    return 0


if __name__ == "__main__":
    sys.exit(main())
