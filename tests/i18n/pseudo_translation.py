#!/usr/bin/env python3
"""Writes a pseudo-translation of every .ts: each text 40 % longer than the English, its
access key, %1 markers and line breaks kept, so a layout test sees where a longer
language would be cut off.   pseudo_translation.py SOURCE-DIR OUT-DIR LANGUAGE"""
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

src, out, language = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), sys.argv[3]
out.mkdir(parents=True, exist_ok=True)


def longer(text):
    words = re.sub(r'&(?=[^&])', '', text)
    letters = len(re.sub(r'%\d|\s', '', words))
    if letters == 0 or re.fullmatch(r'[\d\s%$.,/:()*-]*', text):
        return text
    return text + '\u00E9' * max(1, (4 * letters + 9) // 10)


for ts in sorted((src / 'translations').glob('*.ts')):
    tree = ET.parse(ts)
    root = tree.getroot()
    root.set('language', language)
    for m in root.iter('message'):
        t = m.find('translation')
        if t is None:
            t = ET.SubElement(m, 'translation')
        t.attrib.clear()
        if m.get('numerus') == 'yes':
            for form in t.findall('numerusform'):
                form.text = longer(m.findtext('source'))
        else:
            t.text = longer(m.findtext('source'))
    name = ts.name.rsplit('_', 1)[0] + '_' + language + '.ts'
    tree.write(out / name, encoding='utf-8', xml_declaration=True)
