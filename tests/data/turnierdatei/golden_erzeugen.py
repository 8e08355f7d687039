#!/usr/bin/env python3
# Writes golden.qel, the expected bytes of the tournament file of the small
# fixture that test_turnierdatei.cpp builds in code ("golden_turnier"). It is
# written from the file layout tables by hand, independently of the program's
# writer, so that the test compares the writer against the format.
import os

zeilen = []

def marker(m):
    zeilen.append(m)

def kv(key, wert, level=2):
    if isinstance(wert, bool):
        wert = 'J' if wert else 'N'
    zeilen.append(' ' * (3 * level) + key + ' = ' + str(wert))

def arr(key, werte, level):
    for i, w in enumerate(werte):
        kv(key + str(i), w, level)

# ---- tournament keys
marker('>>Turnier>>')
kv('Version', 400)
kv('Turniername', 'Sommer Cup')
kv('AnzTeams', 4)
kv('AnzFelder', 2)
kv('AnzRunden', 2)
kv('Feldname', 'Feld')
kv('Akt.Runde', 1)
kv('Fenstermodus', 3)
kv('Verl\u00e4ngern', 0)
kv('Feldoffset', 0)
kv('Teams_pro_Team', 2)
kv('AnzSpKOTB', 0)
kv('MaxPauKOTB', 2)
kv('AnzSaeKOTB', 3)
kv('Doppelrundig', False)
kv('FeldwechselVermeiden', False)
kv('Wird ausgewertet', True)
kv('MitRL', True)
kv('OptDurchVert', False)
intpar = [0] * 300
intpar[7] = 4
intpar[8] = 1
intpar[9] = 100
intpar[10] = 100
intpar[13] = 1
intpar[17] = 1
intpar[19] = -1
intpar[20:29] = [1, 4, 5, 0, 2, 3, 6, 7, 8]
for i in range(29, 40):
    intpar[i] = -1
arr('IntPar', intpar, 5)

# ---- teams
teams = [
    ('Beach Boys', False, '', 1, 1),
    ('K\u00f6lner Haie', False, '', 2, 0),
    ('M\u00fcller / Schmidt', False, '1;120;80;M\u00fcller, Anna;Schmidt, Bea', 3, 3),
    ('', True, '', -1, 0),
]
for name, freilos, lang, seed, flags in teams:
    marker('>>Team>>')
    if name:
        kv('Name', name)
    kv('Freilos', freilos)
    if lang:
        kv('NameLang', lang)
    kv('NrSeed', seed)
    kv('Flags', flags)
    marker('<<Team<<')

# ---- rounds
def gruppe(anz, level, teamindex, rindex, plaz):
    marker('>>Gruppe>>')
    kv('Anzahl Teams in Gruppe', anz)
    kv('Level', level)
    arr('Teamindex', teamindex, 2)
    arr('R-Index letzte Runde', rindex, 2)
    arr('Plazierung letzte Runde', plaz, 2)
    marker('<<Gruppe<<')

def zelle(rti=(), sr=-1, h=(), v=(), feld=-1, sptg=-1, leer=False, param=0, param2=0):
    marker('>>RuEint>>')
    arr('RTI', list(rti) + [-1] * (6 - len(rti)), 4)
    arr('SatzH', list(h) + [-1] * (5 - len(h)), 4)
    arr('SatzV', list(v) + [-1] * (5 - len(v)), 4)
    kv('R-I_SR', sr)
    kv('Param', param)
    kv('Param2', param2)
    kv('IndFeld', feld)
    kv('IndSptg', sptg)
    kv('Leer', leer)
    marker('<<RuEint<<')

def runde(gruppen, termine, fertig, spielbeginn, zellen):
    marker('>>Runde>>')
    kv('Anzahl Gruppen', len(gruppen))
    kv('Zeitlich unterschiedliche Spiele pro Runde', termine)
    kv('AnzTeamsHalle1', 0)
    kv('TagSpielbeginn', 0)
    kv('Fertig ausgewertet', fertig)
    kv('KOTB_Vorrunde', False)
    kv('KOTB_Zwischenrunde', False)
    arr('Spielbeginn', spielbeginn + [-1] * (200 - len(spielbeginn)), 2)
    for g in gruppen:
        gruppe(*g)
    for z in zellen:
        zelle(**z)
    marker('<<Runde<<')

runde([(4, 0, [0, 1, 2, 3], [-1] * 4, [-1] * 4)], 3, True, [600, 630, 660], [
    dict(rti=(0, 1), sr=2, h=(25, 23, 15), v=(20, 25, 13)),
    dict(rti=(2, 3), sr=0, h=(25, 25), v=(10, 12)),
    dict(rti=(0, 2), sr=1, h=(18, 25, 15), v=(25, 21, 11)),
    dict(rti=(1, 3), sr=2, h=(25, 25), v=(23, 22)),
    dict(rti=(0, 3), sr=1, h=(25, 25), v=(5, 7)),
    dict(rti=(1, 2), sr=3, h=(21, 25, 16), v=(25, 19, 14), param2=1),
])
runde([(2, 0, [0, 2], [0, 1], [-1, -1]), (2, 1, [-1, -1], [2, 3], [-1, -1])], 2, False, [720, 750], [
    dict(rti=(0, 1), sr=2),
    dict(rti=(2, 3), sr=0),
    dict(leer=True),
    dict(),
])

# ---- courts
for _ in range(2):
    marker('>>Feld>>')
    marker('<<Feld<<')

# ---- time plan
marker('>>Zeit>>')
arr('SpDauerArray', [30] * 12, 5)
arr('SpEchteArray', [25] * 12, 5)
kv('Startzeit', 600)
kv('Verzoegerung', 0)
pausen = [(690, 720)] + [(-1, -1)] * 7
for i, (von, bis) in enumerate(pausen):
    kv('Pause %d von' % i, von)
    kv('Pause %d bis' % i, bis)
marker('<<Zeit<<')

# ---- tournament system
marker('>>Turniersystem>>')
kv('Formal', '[(4)][(2)(2)]')
kv('Beschreibung', 'Jeder gegen jeden, dann Platzierungsspiele')
kv('Modus', 1)
kv('AnzSpieleBerechnet', 8)
marker('<<Turniersystem<<')

# ---- print parameters (one option changed: no referees shown)
marker('>>>Druckparameter>>>')
jn = [('DP_Small_Font', 0), ('DP_Zeit_anzeigen', 1), ('DP_SR_anzeigen', 0), ('DP_Pfeile', 1),
      ('DP_Teamnamen_in_Plan', 1), ('DP_Gestrichelt', 1), ('DP_Tab_Header', 1), ('DP_Tab_Tore', 1),
      ('DP_Tab_AllePunkte', 1), ('DP_Tab_TorDiff', 1), ('DP_Tab_Pluspunkte', 0), ('DP_Tab_Saetze', 0),
      ('DP_Tab_Immer2SP', 0), ('DP_FoKlPu', 0), ('DP_FoUnt', 0), ('DP_FoZuKP', 0)]
for k, w in jn:
    kv(k, bool(w))
kv('DP_BrMod', -1)
kv('DP_HoMod', -1)
kv('DP_FormTyp', 0)
kv('DP_GrZeitplan', 41892)
arr('LP_IntPar', [1, 4, 1] + [-1] * 47, 2)
kv('Turnierort', '')
kv('Startgeld', '')
kv('Kaution', '')
kv('LP_Flags', 0)
marker('>>>print_params>>>')
kv('Flags', 4 + 128, 3)
kv('DP_IndTeamPlan_KOTB', -1, 3)
kv('IndTeamQuittungStartgeld', -1, 3)
kv('IndTeamQuittungKautionrueckgabe', -1, 3)
for r in range(12):
    marker('>>>print_params_runde>>>')
    kv('DP_IndTeamPlan', -1, 4)
    kv('Flags', 2 + 16 + 64 if r == 0 else 0, 4)
    marker('<<<print_params_runde<<<')
marker('<<<print_params<<<')
kv('DP_Spielplan_Gross', 50)
kv('DP_Formulare_Gross', 50)
marker('<<<Druckparameter<<<')

# ---- scoring parameters: round 0 two winning sets, the rest default
for r in range(12):
    marker('>>Spielparameter>>')
    kv('SPP_PARAM', 4 if r == 0 else 2)
    kv('SPP_PPS', 2)
    kv('SPP_PPR', 1)
    kv('SPP_FLAGS', 0)
    marker('<<Spielparameter<<')

kv('AnzSpielInfos', 0)
marker('<<Turnier<<')

daten = bytes(8) + ''.join(z + '\r\n' for z in zeilen).encode('cp1252')
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'golden.qel'), 'wb') as f:
    f.write(daten)
