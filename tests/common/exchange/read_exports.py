#!/usr/bin/env python3
"""Reads an exported table the way other programs do and prints its rows, one line
per row, cells separated by ' | '. Usage: read_exports.py FORMAT PATH, FORMAT one
of csv, tsv, xml, odt, html, pdf. For xml each cell is written TYPE:TEXT (an empty
cell as -). Exits non-zero when the file cannot be read."""
import csv
import html.parser
import subprocess
import sys
import xml.etree.ElementTree as ET
import zipfile


def rows_csv(path, dialect):
    with open(path, encoding="utf-8-sig", newline="") as f:
        return [row for row in csv.reader(f, dialect=dialect)]


def rows_xml(path):
    ss = "urn:schemas-microsoft-com:office:spreadsheet"
    root = ET.parse(path).getroot()
    rows = []
    for row in root.iter("{%s}Row" % ss):
        cells = []
        for cell in row.findall("{%s}Cell" % ss):
            data = cell.find("{%s}Data" % ss)
            if data is None:
                cells.append("-")
            else:
                cells.append(data.get("{%s}Type" % ss) + ":" + (data.text or ""))
        rows.append(cells)
    return rows


def rows_odt(path):
    ns = {"table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
          "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0"}
    with zipfile.ZipFile(path) as z:
        if z.read("mimetype") != b"application/vnd.oasis.opendocument.text":
            raise ValueError("not an ODF text document")
        root = ET.fromstring(z.read("content.xml"))
    rows = []
    for row in root.iter("{%s}table-row" % ns["table"]):
        cells = []
        for cell in row.findall("table:table-cell", ns):
            cells.append("".join("".join(p.itertext()) for p in cell.findall("text:p", ns)))
        rows.append(cells)
    return rows


class TableParser(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.rows, self.cell = [], None

    def handle_starttag(self, tag, attrs):
        if tag == "tr":
            self.rows.append([])
        elif tag in ("td", "th"):
            self.cell = ""

    def handle_endtag(self, tag):
        if tag in ("td", "th"):
            self.rows[-1].append(self.cell.replace("\xa0", ""))
            self.cell = None

    def handle_data(self, data):
        if self.cell is not None:
            self.cell += data


def rows_html(path):
    parser = TableParser()
    with open(path, encoding="utf-8-sig") as f:
        parser.feed(f.read())
    if "<title>" not in open(path, encoding="utf-8-sig").read():
        raise ValueError("no title")
    return parser.rows


def rows_pdf(path):
    text = subprocess.run(["pdftotext", "-layout", path, "-"], check=True, capture_output=True, text=True).stdout
    return [[line.strip()] for line in text.splitlines() if line.strip()]


def main():
    kind, path = sys.argv[1], sys.argv[2]
    readers = {"csv": lambda p: rows_csv(p, "excel"), "tsv": lambda p: rows_csv(p, "excel-tab"), "xml": rows_xml,
               "odt": rows_odt, "html": rows_html, "pdf": rows_pdf}
    for row in readers[kind](path):
        print(" | ".join(row))


if __name__ == "__main__":
    main()
