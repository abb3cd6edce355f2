#!/usr/bin/env python3
"""Prints a workbook's cells as JSON, with each value's type and number format, for the
export test: {"sheets": [{"name": ..., "rows": [[[type, value, format], ...], ...]}]}."""
import json
import sys

import openpyxl

book = openpyxl.load_workbook(sys.argv[1])
out = {"sheets": []}
for ws in book.worksheets:
    rows = []
    for row in ws.iter_rows():
        rows.append([[type(c.value).__name__, c.value, c.number_format] for c in row])
    out["sheets"].append({"name": ws.title, "rows": rows})
print(json.dumps(out))
