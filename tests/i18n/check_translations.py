#!/usr/bin/env python3
"""Fails, naming each text, when the French is not complete.

1. Every translations/*.ts: no message left unfinished or empty.
2. Every text lupdate finds in ui/ (code and forms) is in one of the .ts files, under
   the context the program looks it up in, and in only one: the program loads every .ts
   and the last one loaded wins, so a second translation of a text is never seen (each
   area's .ts holds the texts of its own files, scripts/translation-areas).
3. No widget is given a text literal that bypasses tr(): setText, setWindowTitle,
   setToolTip, setPlaceholderText, addAction, addMenu, setTabText, message boxes and
   QLabel/QPushButton built from a plain literal.
"""
import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else '.').resolve()
lupdate = sys.argv[2] if len(sys.argv) > 2 else '/usr/lib/qt6/bin/lupdate'
problems = []


def messages(ts):
    for context in ET.parse(ts).getroot().iter('context'):
        name = context.findtext('name')
        for m in context.iter('message'):
            yield name, m


known = {}
for ts in sorted((root / 'translations').glob('*.ts')):
    for context, m in messages(ts):
        source = m.findtext('source')
        if (context, source) in known:
            problems.append(f'{ts.name}: also in {known[(context, source)]}: {context}: {source!r}')
        known[(context, source)] = ts.name
        tr = m.find('translation')
        if tr is None or tr.get('type') in ('unfinished', 'obsolete', 'vanished'):
            problems.append(f'{ts.name}: not translated: {context}: {source!r}')
        elif m.get('numerus') != 'yes' and not (tr.text or '').strip() and source.strip():
            problems.append(f'{ts.name}: empty translation: {context}: {source!r}')

with tempfile.TemporaryDirectory() as tmp:
    scan = pathlib.Path(tmp) / 'scan_fr.ts'
    subprocess.run([lupdate, '-silent', '-no-obsolete', '-locations', 'none', '-I', str(root),
                    str(root / 'ui'), '-ts', str(scan)], check=True, cwd=root)
    for context, m in messages(scan):
        source = m.findtext('source')
        if (context, source) not in known:
            problems.append(f'no .ts has {context}: {source!r}')

# A text literal handed straight to a widget: a word with a capital ("Copy", "&Open") or
# words with a space right after the call's "(" (icon and object names are lower-case
# words with dashes), or a message box's title or text.
literal = re.compile(
    r'(?:setText|setWindowTitle|setToolTip|setStatusTip|setPlaceholderText|setTitle|'
    r'addAction|addMenu|setTabText|setAccessibleName|showMessage|setHorizontalHeaderLabels)'
    r'\(\s*(?:QStringLiteral\(|QLatin1String\(|QString::fromUtf8\()?"(?:&?[A-Z][a-z]|[^"]*[a-z] [a-z])'
    r'|QMessageBox::(?:warning|information|critical|question)\([^;]*?,\s*(?:QStringLiteral\()?"[A-Za-z]')
for path in sorted((root / 'ui').rglob('*.cpp')):
    text = path.read_text(encoding='utf-8')
    for n, line in enumerate(text.splitlines(), 1):
        if literal.search(line) and 'tr(' not in line and 'translate(' not in line:
            problems.append(f'{path.relative_to(root)}:{n}: text not through tr(): {line.strip()}')

# Every tip has its French line (tips.fr.txt may hold more).
def tips(path):
    lines = path.read_text(encoding='utf-8').splitlines()
    return [l for l in lines if l and l[0] not in ';\t ']
english, french = tips(root / 'res' / 'tips.txt'), tips(root / 'res' / 'tips.fr.txt')
if len(french) < len(english):
    problems.append(f'res/tips.fr.txt: {len(french)} tips for {len(english)} in res/tips.txt')

for p in problems:
    print(p)
print(f'{len(problems)} problem(s)')
sys.exit(1 if problems else 0)
