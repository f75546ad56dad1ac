#!/usr/bin/python3
# Makes the foreign files the exchange tests import, with Debian's python3-dbf (the writer) and
# python3-dbfread (an independent reader), and writes expected.json: every file's columns and
# rows as dbfread or Python's csv module read them. Run it in this folder; the files are kept.
import csv, datetime, decimal, json, os, shutil, subprocess
import dbf, dbfread

here = os.path.dirname(os.path.abspath(__file__))
os.chdir(here)
expected = {}

def dbf_table(name, fields, kind, codepage, rows):
    for ext in ('.dbf', '.dbt', '.fpt'):
        if os.path.exists(name + ext):
            os.remove(name + ext)
    t = dbf.Table(name, fields, dbf_type=kind, codepage=codepage)
    t.open(dbf.READ_WRITE)
    for r in rows:
        t.append(r)
    t.close()

def read_back(name, limit=None):
    table = dbfread.DBF(name + '.dbf', char_decode_errors='strict')
    rows = []
    for rec in table:
        rows.append([None if v is None else str(v) for v in rec.values()])
        if limit is not None and len(rows) == limit:
            break
    return {'columns': table.field_names, 'rows': rows}

long_memo = 'Ein langer Eintrag, der über mehrere Blöcke geht. ' * 24
dbf_table('dbase3memo', 'WORT C(30); BEDEUTUNG C(40); AUTOR M; NR N(5,0)', 'db3', 'cp1252', [
    ('Buch', 'book', 'Artymiak, Jacek', 1),
    ('Haus', 'house', long_memo, 2),
    ('Baum', 'tree', '', 3),
    ('Zeile', 'line', 'erste Zeile\r\nzweite Zeile', 4),
])
expected['dbase3memo.dbf'] = read_back('dbase3memo')

dbf_table('foxmemo', 'WORT C(30); BEDEUTUNG C(40); NOTIZ M', 'fp', 'cp850', [
    ('Äpfel', 'apples', 'Eine Notiz über Äpfel'),
    ('Straße', 'street', 'ß' * 300),
    ('Öl', 'oil', ''),
])
expected['foxmemo.dbf'] = read_back('foxmemo')

# Visual FoxPro (FoxPro 3.0 and later): binary integer, double, date-time and currency fields,
# a memo in the .fpt, and a nullable text whose null is kept in the hidden _NullFlags field.
dbf_table('vfp', 'WORT C(20); ZAHL I; ANTEIL B; STAND T; PREIS Y; NOTIZ M; TAG D; MENGE N(8,2); '
          'KURZ C(10) null', 'vfp', 'cp1252', [
    ('Grüße', 42, 2.5, datetime.datetime(2024, 3, 5, 13, 45, 30), decimal.Decimal('12.3456'),
     'Eine Notiz über Bäume', datetime.date(1999, 12, 31), 123.45, 'kurz'),
    ('Öl', -7, -0.125, None, decimal.Decimal('-1.5'), '', None, None, None),
])
vfp = read_back('vfp')
# The hidden system field is no column of the table.
hidden = vfp['columns'].index('_NULLFLAGS')
vfp['columns'].pop(hidden)
for r in vfp['rows']:
    r.pop(hidden)
expected['vfp.dbf'] = vfp

words = [('Äpfel', 'apples'), ('Straße', 'street'), ('Öl', 'oil'), ('Müll', 'rubbish'),
         ('Ärger', 'trouble'), ('Größe', 'size'), ('café', 'coffee house')]
for page in ('cp437', 'cp850'):
    dbf_table('page' + page[2:], 'WORT C(20); BEDEUTUNG C(20)', 'db3', page, words)
    expected['page%s.dbf' % page[2:]] = read_back('page' + page[2:])

# A copy of a longer table cut in the middle of its fourth record.
dbf_table('full', 'WORT C(20); BEDEUTUNG C(20)', 'db3', 'cp1252',
          [('Wort%d' % i, 'word%d' % i) for i in range(1, 11)])
with open('full.dbf', 'rb') as f:
    data = f.read()
header = int.from_bytes(data[8:10], 'little')
record = int.from_bytes(data[10:12], 'little')
with open('truncated.dbf', 'wb') as f:
    f.write(data[:header + 3 * record + record // 2])
expected['truncated.dbf'] = read_back('full', limit=3)
expected['truncated.dbf']['records_in_header'] = 10
os.remove('full.dbf')

def text_file(name, utf8_text, encoding, schema):
    with open('utf8.tmp', 'w', encoding='utf-8', newline='') as f:
        f.write(utf8_text)
    with open(name, 'wb') as out:
        subprocess.run(['iconv', '-f', 'UTF-8', '-t', encoding, 'utf8.tmp'], stdout=out, check=True)
    os.remove('utf8.tmp')
    with open(name, encoding=encoding.lower().replace('latin1', 'latin-1'), newline='') as f:
        rows = list(csv.reader(f, delimiter=';'))
    expected[name] = {'columns': rows[0], 'rows': rows[1:], 'encoding': encoding}
    return schema

latin = 'Wort;Bedeutung\r\nÄpfel;apples\r\nStraße;street\r\nGrüße;greetings\r\n'
blank = 'Wort;Bedeutung\r\nHaus;house\r\n   ;nothing\r\n"";empty\r\nBaum;tree\r\n'
os.makedirs('latin1', exist_ok=True)
os.makedirs('blank', exist_ok=True)
text_file('latin1/latin1.txt', latin, 'LATIN1', None)
text_file('blank/blank.txt', blank, 'UTF-8', None)
schema = '[%s]\r\nColNameHeader = True\r\nFormat=Delimited(;)\r\nMaxScanRows = 0\r\nCharacterSet = 65001\r\nDecimalSymbol=.\r\n'
for folder, name in (('latin1', 'latin1.txt'), ('blank', 'blank.txt')):
    with open(os.path.join(folder, 'schema.ini'), 'w', newline='') as f:
        f.write(schema % name)

with open('expected.json', 'w', encoding='utf-8') as f:
    json.dump(expected, f, ensure_ascii=False, indent=1, sort_keys=True)
