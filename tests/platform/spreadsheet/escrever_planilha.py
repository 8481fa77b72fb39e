#!/usr/bin/python3
"""Writes a test sheet with openpyxl: argument 1 the .xlsx to write; standard input a JSON
list of rows, each a list of cells: a string, a number, null (empty), or {"data":
"YYYY-MM-DD"} for a date cell shown as dd/mm/yyyy."""
import datetime
import json
import sys

from openpyxl import Workbook

linhas = json.load(sys.stdin)
wb = Workbook()
ws = wb.active
ws.title = "Planilha1"
for i, linha in enumerate(linhas, start=1):
    for j, valor in enumerate(linha, start=1):
        if valor is None:
            continue
        celula = ws.cell(row=i, column=j)
        if isinstance(valor, dict):
            celula.value = datetime.date.fromisoformat(valor["data"])
            celula.number_format = "dd/mm/yyyy"
        else:
            celula.value = valor
wb.create_sheet("Outra").cell(row=1, column=1).value = "ignorada"
wb.save(sys.argv[1])
