#!/usr/bin/env python3
"""Writes the package files that the game reads into assets/.

The package holds what the code names and nothing it does not: the machines' descriptions
("settings.plist"), the named frame animations ("Animations.plist"), the sprite-sheet descriptions (frame
names and sizes; the pictures themselves are not drawn by the headless engine), the bitmap-font metrics,
silent sound placeholders and the few image files that must exist as files (tiny transparent PNGs whose
header carries the size). Machines whose files are downloaded keep them under downloads/<download key>/,
flat, as the Java side leaves them in the writable directory; the package lookups never look there.

Run from anywhere: python3 tools/make_assets.py [--out DIR]; it replaces DIR (default: assets/) whole.
The output is deterministic: --check compares the folder with what would be written.
"""

import argparse
import filecmp
import os
import shutil
import struct
import sys
import tempfile
import zlib
from xml.sax.saxutils import escape

# ---------------------------------------------------------------------------------------------------------
# The machines

# Download key, animation group and the name Java asks for, by machine number.
DOWNLOAD_KEYS = [
    "davar_irezov", "dedivi_dave", "Vodara", "Razodive_dazide", "Dudu_Ze_Di", "Vorozava", "Duzevo_rivov",
    "varov_uriv", "Vozu_divo", "daza_vezad", "Vareze", "Zir_Izuva_dedu", "dozodidora", "zovureder", "Zozi",
    "Vodozize", "Radir", "Zavod_Uvod", "Vevod", "Rudev", "Zuravo", "more", "Ruzavo", "rizad", "Zeru", "Rozereza",
    "nile", "Zududo", "Ravarezo", "vazorarav",
]


def frame_prefix(number):
    """The machine's "name": the prefix of its frames and sounds. Machine 23 is found by "zezaza"."""
    return "zezaza" if number == 23 else DOWNLOAD_KEYS[number - 1]


# Machines whose files come with the package; the others are downloaded on demand.
SHIPPED = set(range(1, 9))
MACHINES = range(1, 31)
REELS = 5
LINES = 25
REGULAR_SYMBOLS = 9
# Wild, gold, gem, scatter and bonus codes with the word their frames use.
SPECIAL_SYMBOLS = {33: "wild", 44: "gold", 55: "gem", 66: "scatter", 77: "bonus"}
# Machines with the second sound set and the looping win animation; their reels have covers above and below.
SECOND_SET = {2, 3, 5, 7, 9, 12}

# The reels' offsets from the middle of the window, in widths of 1024.
REEL_X = [-0.36, -0.18, 0.0, 0.18, 0.36]
# The paylines as rows per reel (row 0 at the bottom), the first 25 of the factory line table.
PAYLINES = [
    "1,1,1,1,1", "2,2,2,2,2", "0,0,0,0,0", "2,1,0,1,2", "0,1,2,1,0", "1,2,2,2,1", "1,0,0,0,1", "2,2,1,0,0",
    "0,0,1,2,2", "1,0,1,2,1", "1,2,1,0,1", "2,1,1,1,2", "0,1,1,1,0", "2,1,2,1,2", "0,1,0,1,0", "1,1,2,1,1",
    "1,1,0,1,1", "2,2,0,2,2", "0,0,2,0,0", "2,0,0,0,2", "0,2,2,2,0", "1,0,2,0,1", "1,2,0,2,1", "2,0,2,0,2",
    "0,2,0,2,0",
]

# The symbol frames that the reels' highlights show (the outline blinks); the other codes use
# "<name>_symbol_<code>.png" and "<name>_symbol_<word>.png".
SYMBOL_FRAMES = {
    2: {1: "dedivi_dave_J.png", 2: "dedivi_dave_Q.png", 3: "dedivi_dave_K.png", 4: "dedivi_dave_A.png"},
    3: {1: "Zivarizo_9.png", 2: "Zivarizo_10.png", 3: "Zivarizo_J.png", 4: "Zivarizo_Q.png", 5: "Zivarizo_R.png",
        6: "Zivarizo_A.png", 66: "Vodara_korabl_2.png"},
    7: {1: "Duzevo_rivov_10.png", 2: "Duzevo_rivov_J.png", 3: "Duzevo_rivov_Q.png", 4: "Duzevo_rivov_K.png",
        5: "Duzevo_rivov_A.png"},
    9: {1: "Zorod_Ovor_10.png", 2: "Zorod_Ovor_J.png", 3: "Zorod_Ovor_Q.png", 4: "Zorod_Ovor_K.png",
        5: "Zorod_Ovor_A.png"},
}

# The bonus game of each machine: its title and what the player picks.
BONUS_GAMES = {
    1: ("Monkey Bonus", "the five ropes"), 2: ("Basket Bonus", "the four baskets"),
    3: ("Casket Bonus", "the four caskets"), 4: ("Dice Bonus", "the four dice"),
    5: ("Book Bonus", "the four books"), 6: ("Safe Bonus", "the four safes"),
    7: ("Shell Bonus", "the four shells"), 8: ("Fever Bonus", None),
    9: ("Jewel Box Bonus", "the four jewel boxes"), 10: ("Covered Plate Bonus", "the four covered plates"),
    11: ("Tool Box Bonus", "the four tool boxes"), 12: ("Case Bonus", "the four cases"),
    13: ("Glass Bonus", "the four glasses"), 14: ("Frog Bonus", "a lily in each row"),
    15: ("Oven Bonus", "the five oven doors"), 16: ("Fin Bonus", "the four fins"),
    17: ("Mine Cart Bonus", "the four carts"), 18: ("Hive Bonus", "the four hives"),
    19: ("Card Bonus", "the four cards"), 20: ("Envelope Bonus", "the four envelopes"),
    21: ("Balloon Bonus", "the four balloons"), 22: ("Sea Bonus", "the turtles and the fish"),
    23: ("Scroll Bonus", "the four scrolls"), 24: ("Farm Bonus", "the four farm objects"),
    25: ("Cup Bonus", "the four cups"), 26: ("Pie Bonus", "the four pies"),
    27: ("Lotus Bonus", "the four lotus tiles"), 28: ("Fruit Fever", None),
    29: ("Chip Bonus", "the four chips"), 30: ("Butterfly Bonus", "the four butterflies"),
}

# A machine's own pictures besides its symbols, background, pay-table pictures, line markers and paylines:
# the special-symbol highlights and the bonus game's objects.
MACHINE_FRAMES = {
    1: [
        'Monkey_bonus_banani.png', 'Monkey_bonus_diim_1.png', 'Monkey_bonus_diim_3.png', 'Monkey_bonus_fon.png',
        'Monkey_bonus_kist_1.png', 'Monkey_bonus_kist_hvat.png', 'Monkey_bonus_lev_ikra1_1.png',
        'Monkey_bonus_lev_ikra1_2.png', 'Monkey_bonus_lev_predplecie.png', 'Monkey_bonus_lev_ruka.png',
        'Monkey_bonus_levaya_stupnia.png', 'Monkey_bonus_lico_face.png', 'Monkey_bonus_lico_face_1.png',
        'Monkey_bonus_lico_face_2.png', 'Monkey_bonus_lico_face_3.png', 'Monkey_bonus_lico_face_3_3_1.png',
        'Monkey_bonus_lico_face_3_3_2.png', 'Monkey_bonus_lico_face_5.png', 'Monkey_bonus_nakovalnya.png',
        'Monkey_bonus_pravaya_ikra_1_1.png', 'Monkey_bonus_pravaya_ikra_1_2.png',
        'Monkey_bonus_pravaya_predplecie.png', 'Monkey_bonus_pravaya_ruka.png', 'Monkey_bonus_pravaya_stupnia.png',
        'Monkey_bonus_tuloviche.png', 'Monkey_bonus_verevka_1.png', 'Monkey_bonus_vopros.png',
        'Monkey_bonus_yashik.png', 'Monkey_bonus_zrachki.png', 'Monkey_bonus_zvezdi_nakovalni_1.png',
        'Monkey_bonus_zvezdi_nakovalni_4.png', 'davar_irezov_Scatter_Zvezdochki.png',
        'davar_irezov_Scatter_text.png', 'davar_irezov_bonus_text.png', 'davar_irezov_bonus_zvezdochki.png',
        'davar_irezov_wild_glaza.PNG', 'davar_irezov_wild_stars.png', 'davar_irezov_wild_text.PNG',
    ],
    2: [
        'Dedivi_dave_wild_kapli.PNG', 'Dedivi_dave_wild_text.PNG', 'Veruzo_ze_Diruro_bonus_banani.png',
        'Veruzo_ze_Diruro_bonus_bokal_01.png', 'Veruzo_ze_Diruro_bonus_bokal_02.png',
        'Veruzo_ze_Diruro_bonus_bokal_04.png', 'Veruzo_ze_Diruro_bonus_bokal_05.png',
        'Veruzo_ze_Diruro_bonus_bokal_pust.png', 'Veruzo_ze_Diruro_bonus_ctruya_st_1.png',
        'Veruzo_ze_Diruro_bonus_ctruya_st_2.png', 'Veruzo_ze_Diruro_bonus_ctruya_st_3.png',
        'Veruzo_ze_Diruro_bonus_fon.png', 'Veruzo_ze_Diruro_bonus_gavaiskie_cveti.png',
        'Veruzo_ze_Diruro_bonus_grusha.png', 'Veruzo_ze_Diruro_bonus_kaplya.png',
        'Veruzo_ze_Diruro_bonus_korzina_dno.png', 'Veruzo_ze_Diruro_bonus_korzina_krishka.png',
        'Veruzo_ze_Diruro_bonus_persiki.png', 'Veruzo_ze_Diruro_bonus_sheiker.png',
        'Veruzo_ze_Diruro_bonus_sheiker_1.png', 'Veruzo_ze_Diruro_bonus_sheiker_st_1.png',
        'Veruzo_ze_Diruro_bonus_sheiker_st_2.png', 'Veruzo_ze_Diruro_bonus_sheiker_st_3.png',
        'Veruzo_ze_Diruro_bonus_vinograd.png', 'dedivi_dave_A.png', 'dedivi_dave_A_kontur.png',
        'dedivi_dave_J.png', 'dedivi_dave_J_kontur.png', 'dedivi_dave_K.png', 'dedivi_dave_K_kontur.png',
        'dedivi_dave_Q.png', 'dedivi_dave_Q_kontur.png', 'dedivi_dave_bonus_back.png',
        'dedivi_dave_bonus_banan.png', 'dedivi_dave_bonus_hand1.png', 'dedivi_dave_bonus_hand2.png',
        'dedivi_dave_bonus_text.PNG', 'dedivi_dave_scatter_text.PNG', 'dedivi_dave_welcom_back.png',
        'dedivi_dave_welcom_shine.png', 'dedivi_dave_welcom_text.png',
    ],
    3: [
        'Vodara_bonus.png', 'Vodara_bonus_anim_ogonek_1.png', 'Vodara_bonus_anim_ogonek_2.png',
        'Vodara_bonus_anim_ogonek_3.png', 'Vodara_bonus_braslet.png', 'Vodara_bonus_braslet_cvecenie.png',
        'Vodara_bonus_cepocka.png', 'Vodara_bonus_cepocka_cvet.png', 'Vodara_bonus_cvet_sveci.png',
        'Vodara_bonus_fon.png', 'Vodara_bonus_kolco.png', 'Vodara_bonus_kolco_blesk.png',
        'Vodara_bonus_ojerelie.png', 'Vodara_bonus_ojerelie_ciyanie.png', 'Vodara_bonus_shkatulka_dno_1.png',
        'Vodara_bonus_shkatulka_dno_2.png', 'Vodara_bonus_shkatulka_dno_3.png', 'Vodara_bonus_shkatulka_dno_4.png',
        'Vodara_bonus_shkatulka_krishka_raspahnuta_1_3.png', 'Vodara_bonus_shkatulka_krishka_raspahnuta_2_3.png',
        'Vodara_bonus_shkatulka_krishka_raspahnuta_3_3.png', 'Vodara_bonus_shkatulka_krishka_raspahnuta_4_3.png',
        'Vodara_bonus_shkatulka_krishka_zakrita_1_1.png', 'Vodara_bonus_shkatulka_krishka_zakrita_2_1.png',
        'Vodara_bonus_shkatulka_krishka_zakrita_3_1.png', 'Vodara_bonus_shkatulka_krishka_zakrita_4_1.png',
        'Vodara_bonus_svitok.png', 'Vodara_bonus_svitok_2.png', 'Vodara_bonus_svitok_3.png',
        'Vodara_bonus_svitok_luci.png', 'Vodara_bonus_svitok_new_world.png', 'Vodara_korabl_1.png',
        'Vodara_korabl_3.png', 'Vodara_scatter.png', 'Vodara_wild.png', 'Zivarizo_10.png',
        'Zivarizo_10_kontur.png', 'Zivarizo_9.png', 'Zivarizo_9_kontur.png', 'Zivarizo_A.png',
        'Zivarizo_A_kontur.png', 'Zivarizo_J.png', 'Zivarizo_J_kontur.png', 'Zivarizo_Q.png',
        'Zivarizo_Q_kontur.png', 'Zivarizo_R.png', 'Zivarizo_R_kontur.png', 'Zivarizo_globus_krestik.png',
    ],
    4: [
        'Razodive_dazide_bonus.png', 'Razodive_dazide_bonus_2_kubik_1.png', 'Razodive_dazide_bonus_2_kubik_6.png',
        'Razodive_dazide_bonus_fon.png', 'Razodive_dazide_bonus_tarelka.png', 'Razodive_dazide_scatter.png',
        'Razodive_dazide_symbol_12.png', 'Razodive_dazide_symbol_2.png', 'Razodive_dazide_symbol_9.png',
        'Razodive_dazide_wild.png',
    ],
    5: [
        'Devo_zu_Ru_2_book_raskrivaetsya_1.png', 'Devo_zu_Ru_2_book_zakrita__3.png', 'Devo_zu_Ru_2_symbol_1.png',
        'Devo_zu_Ru_bonus_2_book_otkrita_1.png', 'Devo_zu_Ru_bonus_2_book_otkrita_2.png',
        'Devo_zu_Ru_bonus_2_book_raskritaya_3.png', 'Devo_zu_Ru_bonus_2_book_raskrivaetsya_3.png',
        'Devo_zu_Ru_bonus_2_book_zakrita_2.png', 'Devo_zu_Ru_bonus_2_fon.png', 'Devo_zu_Ru_bonus_2_symbol_2.png',
        'Devo_zu_Ru_bonus_2_symbol_3.png', 'Devo_zu_Ru_bonus_2_symbol_4.png',
        'Devo_zu_Ru_bonus_book_zakrita_1.png', 'Devo_zu_Ru_bonus_l1_fon.png', 'Devo_zu_Ru_bonus_l1_luk.png',
        'Devo_zu_Ru_bonus_l1_sfinks.png', 'Dudu_Ze_Di_bonus.png', 'Dudu_Ze_Di_scatter.png', 'Dudu_Ze_Di_wild.png',
    ],
    6: [
        'Vorozava_anim_scatter.png', 'Vorozava_anim_wild.png', 'Vorozava_bonus.png',
        'Vorozava_bonus_anim_dveri_st_4.png', 'Vorozava_bonus_bomba_st_1.png', 'Vorozava_bonus_bomba_st_4.png',
        'Vorozava_bonus_bomba_st_6.png', 'Vorozava_bonus_bomba_vzriv_st_2.png',
        'Vorozava_bonus_bomba_vzriv_st_3.png', 'Vorozava_bonus_bomba_vzriv_st_5.png',
        'Vorozava_bonus_bomba_vzriv_st_7.png', 'Vorozava_bonus_bomba_vzriv_st_9.png',
        'Vorozava_bonus_cvetilnik.png', 'Vorozava_bonus_cvetilniki_ahtung.png', 'Vorozava_bonus_d_1.png',
        'Vorozava_bonus_fon.png', 'Vorozava_bonus_gromilla.png', 'Vorozava_bonus_gromilla_anim_ruki_1_1.png',
        'Vorozava_bonus_gromilla_anim_ruki_4.png', 'Vorozava_bonus_koniyak_bokal.png',
        'Vorozava_bonus_lampa_1.png', 'Vorozava_bonus_lampa_2.png', 'Vorozava_bonus_postament.png',
        'Vorozava_bonus_pult_1.png', 'Vorozava_bonus_pult_2.png', 'Vorozava_bonus_radistka.png',
        'Vorozava_bonus_radistka_anim_grudi_1.png', 'Vorozava_bonus_radistka_anim_grudi_2.png',
        'Vorozava_bonus_radistka_anim_grudi_3.png', 'Vorozava_bonus_radistka_anim_serdecki_1.png',
        'Vorozava_bonus_seif.png', 'Vorozava_bonus_seif_dver_otkrita.png', 'Vorozava_bonus_seif_dver_zakrita.png',
        'Vorozava_bonus_seif_krutilka_st_1.png', 'Vorozava_bonus_seif_krutilka_st_6.png',
        'Vorozava_bonus_sekretnaya_papka.png', 'Vorozava_bonus_vorozava_1.png',
        'Vorozava_bonus_vorozava_1_fase_st_3_no.png', 'Vorozava_bonus_vorozava_1_fase_st_4_yes.png',
        'Vorozava_bonus_vorozava_1_fase_st_5.png', 'Vorozava_bonus_vorozava_1_fase_st_7.png',
        'Vorozava_bonus_vorozava_1_fase_st_9.png', 'Vorozava_bonus_vorozava_1_no.png',
        'Vorozava_bonus_vorozava_1_yes.png', 'Vorozava_bonus_vorozava_2.png',
        'Vorozava_bonus_vorozava_2_mundir_v_saje.png', 'Vorozava_bonus_vorozava_2_predplecie.png',
        'Vorozava_bonus_vorozava_2_ruka.png', 'Vorozava_bonus_zoloto.png',
    ],
    7: [
        'Duzevo_rivov_10.png', 'Duzevo_rivov_10_kontur.png', 'Duzevo_rivov_A.png', 'Duzevo_rivov_A_kontur.png',
        'Duzevo_rivov_Bonus_blesk.png', 'Duzevo_rivov_Bonus_fon.png', 'Duzevo_rivov_Bonus_puziri.png',
        'Duzevo_rivov_Bonus_rakushka_1_1.png', 'Duzevo_rivov_Bonus_rakushka_1_2.png',
        'Duzevo_rivov_Bonus_rakushka_2_1.png', 'Duzevo_rivov_Bonus_rakushka_2_2.png',
        'Duzevo_rivov_Bonus_rakushka_3_1.png', 'Duzevo_rivov_Bonus_rakushka_3_2.png',
        'Duzevo_rivov_Bonus_rakushka_4_1.png', 'Duzevo_rivov_Bonus_rakushka_4_2.png',
        'Duzevo_rivov_Bonus_schemcushina.png', 'Duzevo_rivov_Bonus_schemcushina_luci.png',
        'Duzevo_rivov_Bonus_sunduk_1_1.png', 'Duzevo_rivov_Bonus_sunduk_1_2.png',
        'Duzevo_rivov_Bonus_sunduk_1_3.png', 'Duzevo_rivov_Bonus_sunduk_2_1.png',
        'Duzevo_rivov_Bonus_sunduk_2_2.png', 'Duzevo_rivov_Bonus_sunduk_2_3.png', 'Duzevo_rivov_J.png',
        'Duzevo_rivov_J_kontur.png', 'Duzevo_rivov_K.png', 'Duzevo_rivov_K_kontur.png', 'Duzevo_rivov_Q.png',
        'Duzevo_rivov_Q_kontur.png', 'Duzevo_rivov_anim_bonus.png', 'Duzevo_rivov_anim_scatter.png',
        'Duzevo_rivov_anim_wild.png', 'Duzevo_rivov_konek.png', 'Duzevo_rivov_krilatka.png',
        'Duzevo_rivov_puziri_1.png', 'Duzevo_rivov_puziri_2.png', 'Duzevo_rivov_puziri_3.png',
        'Duzevo_rivov_puziri_4.png',
    ],
    8: [
        'Fruit_cocktail_bonus_1.png', 'Fruit_cocktail_bonus_2.png', 'Fruit_cocktail_bonus_3.png',
        'Fruit_coctail_symbol_07.png', 'Fruit_coctail_symbol_klubnika_glaza.png',
        'Fruit_coctail_symbol_klubnika_ruka_1.png', 'fruit_coctail_bonus_2.png', 'fruit_coctail_bonus_3.png',
        'fruit_coctail_bonus_EXIT.png', 'fruit_coctail_bonus_JUICE_FRUITS.png', 'fruit_coctail_bonus_cifra_1.png',
        'fruit_coctail_bonus_exit.png', 'fruit_coctail_bonus_fon.png', 'fruit_coctail_bonus_fruit_bonus.png',
        'fruit_coctail_bonus_kvadratik.png', 'fruit_coctail_bonus_kvadratik_2.png',
        'fruit_coctail_bonus_okoshko_blue.png', 'fruit_coctail_bonus_okoshko_yellow.png',
        'fruit_coctail_bonus_tablo_1.png', 'fruit_coctail_bonus_tablo_kvadrat.png', 'fruit_coctail_bonus_x_10.png',
        'fruit_coctail_bonus_x_100.png', 'fruit_coctail_bonus_x_2.png', 'fruit_coctail_bonus_x_20.png',
        'fruit_coctail_bonus_x_5.png', 'fruit_coctail_bonus_x_50.png', 'fruit_coctail_bonus_x_70.png',
        'varov_uriv_bonus_klubnika.png', 'varov_uriv_scatter_assorti.png', 'varov_uriv_symbol_02.png',
        'varov_uriv_symbol_04.png', 'varov_uriv_symbol_05.png', 'varov_uriv_symbol_09.png',
        'varov_uriv_symbol_10.png', 'varov_uriv_symbol_12.png', 'varov_uriv_wild_dolka_apelsina.png',
    ],
    9: [
        'Vozu_divo_bonus_b.png', 'Vozu_divo_bonus_n.png', 'Vozu_divo_bonus_o.png', 'Vozu_divo_bonus_s.png',
        'Vozu_divo_bonus_u.png', 'Vozu_divo_scatter.png', 'Vozu_divo_wild.png', 'Zore_varev_bonus_blesk.png',
        'Zore_varev_bonus_boshya_korovka.png', 'Zore_varev_bonus_brosh.png', 'Zore_varev_bonus_dno_shkatulki.png',
        'Zore_varev_bonus_fon.png', 'Zore_varev_bonus_klever.png', 'Zore_varev_bonus_krishka.png',
        'Zore_varev_bonus_krishka_otkrita.png', 'Zore_varev_bonus_krishka_zakrita.png',
        'Zore_varev_bonus_lapka.png', 'Zore_varev_bonus_podkova.png', 'Zore_varev_bonus_shkatulkaaa_dno.png',
        'Zore_varev_bonus_zvezdi_cvecenie.png', 'Zorod_Ovor_10.png', 'Zorod_Ovor_10_kontur.png',
        'Zorod_Ovor_A.png', 'Zorod_Ovor_A_kontur.png', 'Zorod_Ovor_J.png', 'Zorod_Ovor_J_kontur.png',
        'Zorod_Ovor_K.png', 'Zorod_Ovor_K_kontur.png', 'Zorod_Ovor_Q.png', 'Zorod_Ovor_Q_kontur.png',
        'Zorod_Ovor_blesk.png', 'Zorod_Ovor_klever_raduga_1.png', 'Zorod_Ovor_symbol_06.png',
        'Zorod_Ovor_symbol_devucka_glaza.png', 'Zorod_Ovor_symbol_shar_1.png', 'Zorod_Ovor_symbol_shar_ramka.png',
    ],
    10: [
        'Revod azozoze_bonus_0.png', 'Revod azozoze_bonus_9.png', 'Revod azozoze_bonus_EXIT.png',
        'Revod azozoze_bonus_fon_2.png', 'Revod azozoze_bonus_kostocki.png', 'Revod azozoze_bonus_krishka.png',
        'Revod azozoze_bonus_krishka_1.png', 'Revod azozoze_bonus_krishka_2.png', 'Revod azozoze_bonus_kurica.png',
        'Revod azozoze_bonus_tarelka.png', 'Revod azozoze_fon.png', 'daza_vezad_sym_anim_Wild.png',
        'daza_vezad_sym_anim_bonus.png', 'daza_vezad_sym_anim_scatter.png',
    ],
    11: [
        'Vareze_bonus_fon.png', 'Vareze_bonus_keis_otkrit_instrumenti.png', 'Vareze_bonus_keis_otkrit_pustoi.png',
        'Vareze_bonus_keis_zakriti.png', 'Vareze_bonus_yashik_zakriti.png', 'Vareze_game_bonus.png',
        'Vareze_game_bonus_gaechnii_kluch.png', 'Vareze_game_bonus_korobka_01_01.png',
        'Vareze_game_bonus_korobka_01_02.png', 'Vareze_game_bonus_korobka_01_03.png',
        'Vareze_game_bonus_korobka_01_04.png', 'Vareze_game_bonus_korobka_01_05.png',
        'Vareze_game_bonus_korobka_01_06.png', 'Vareze_game_bonus_korobka_dno.png',
        'Vareze_game_bonus_molotok.png', 'Vareze_game_bonus_pila.png', 'Vareze_game_bonus_stop_1.png',
        'Vareze_game_bonus_stop_2.png', 'Vareze_game_bonus_stop_3.png', 'Vareze_game_bonus_stop_4.png',
        'Vareze_game_bonus_stop_5.png', 'Vareze_game_bonus_stop_6.png', 'Vareze_game_scatter.png',
        'Vareze_game_wild.png',
    ],
    12: [
        'Money_game_bonus_2_fon.png', 'Money_game_bonus_anim_krutilka_1.png', 'Money_game_bonus_dengi.png',
        'Money_game_bonus_dengi_2.png', 'Money_game_bonus_fon.png', 'Money_game_bonus_keis_dno.png',
        'Money_game_bonus_keis_dno_2.png', 'Money_game_bonus_keis_krishka_otkritaya_1.png',
        'Money_game_bonus_keis_krishka_otkritaya_2.png', 'Money_game_bonus_keis_krishka_priotkrita_1.png',
        'Money_game_bonus_keis_krishka_priotkrita_2.png', 'Money_game_bonus_keis_krushka_zakrita_1.png',
        'Money_game_bonus_keis_krushka_zakrita_2.png', 'Money_game_bonus_otkritaya_dver_2.png',
        'Money_game_bonus_zakritaya_dver.png', 'Monkey_game_bonus_2_gora_zolota.png',
        'Zir_Izuva_dedu_Bonus_chemodan.png', 'Zir_Izuva_dedu_Scatter_dollar.png',
        'Zir_Izuva_dedu_Wild_sumka_with_kupura.png',
    ],
    13: [
        'dozodidora_bonus_1.png', 'dozodidora_bonus_2.png', 'dozodidora_bonus_3.png', 'dozodidora_bonus_4.png',
        'dozodidora_bonus_5.png', 'dozodidora_bonus_6.png', 'dozodidora_bonus_fon.png',
    ],
    14: [
        'zovureder_bonus.png', 'zovureder_bonus_2.png', 'zovureder_bonus_3.png', 'zovureder_bonus_5.png',
        'zovureder_bonus_6.png', 'zovureder_bonus_S_2.png', 'zovureder_bonus_S_3.png', 'zovureder_bonus_S_4.png',
        'zovureder_bonus_S_5.png', 'zovureder_bonus_S_6.png', 'zovureder_bonus_S_7.png',
        'zovureder_bonus_S_fon.png', 'zovureder_bonus_fon.png', 'zovureder_scatter.png', 'zovureder_wild.png',
    ],
    15: [
        'Zoza_bonus_2_babka_1.png', 'Zoza_bonus_2_fon.png', 'Zoza_bonus_2_kurica.png', 'Zoza_bonus_2_riba.png',
        'Zoza_bonus_2_svinya.png', 'Zoza_bonus_2_tort.png', 'Zoza_bonus_fon.png', 'Zoza_bonus_kotik_1.png',
        'Zoza_bonus_kust.png', 'Zoza_bonus_kustik_glaza_2.png', 'Zoza_bonus_palka_16.png', 'Zoza_bonus_volk_1.png',
        'Zoza_bonus_volk_2.png', 'Zoza_bonus_zaslonka.png', 'Zoza_symbol_drova_scatter.png',
        'Zoza_symbol_kolobok_veki.png', 'Zoza_symbol_kolobok_wild.png', 'Zoza_symbol_pechka_bonus.png',
    ],
    16: [
        'Varoru_bonus_strelka.png', 'Vodozize_bonus_fon.png', 'Vodozize_bonus_moryak_grebet_1.png',
        'Vodozize_bonus_ostrov.png', 'Vodozize_bonus_plavnik.png', 'Vodozize_superbonus_man_1.png',
        'Vodozize_superbonus_man_padaet_shapka.png', 'Vodozize_superbonus_myaso.png',
        'Zadadivu_SuperBonus_fon.png',
    ],
    17: [
        'Radir_bonus1_almaz_1.png', 'Radir_bonus1_gnom_s_kamnem_1.png', 'Radir_bonus1_richag_1.png',
        'Radir_bonus1_richag_3.png', 'Radir_bonus1_tachka1.png', 'Radir_bonus1_tachka2.png',
        'Radir_bonus1_zhizha_sverhy_1.png', 'Radir_bonus_arrow.png', 'Radir_bonus_fon.png',
        'Radir_superbonus_fon.png', 'Radir_superbonus_gnom_5.png', 'Radir_superbonus_gnom_9.png',
        'Radir_superbonus_gnome_s_koronoi_4.png', 'Radir_superbonus_gnome_s_koronoi_5.png',
        'Radir_superbonus_korona.png', 'Radir_superbonus_sunduc_otkritii_kosti.png',
        'Radir_superbonus_sunduc_otkritii_zoloto.png', 'Radir_superbonus_sunduc_otkritiii.png',
        'Radir_superbonus_sunduc_zakritii.png', 'gnome_bonus_win_6.png',
    ],
    18: [
        'Zavod_Uvod_Bonus.png', 'Zavod_Uvod_Scatter.png', 'Zavod_Uvod_WILD.png', 'Zavod_uvod_barrel.png',
        'Zavod_uvod_bonus_bear_1.png', 'Zavod_uvod_bonus_bear_11.png', 'Zavod_uvod_bonus_bear_13.png',
        'Zavod_uvod_bonus_bear_15.png', 'Zavod_uvod_bonus_bear_arm_1.png', 'Zavod_uvod_bonus_combs.png',
        'Zavod_uvod_bonus_honey.png', 'Zavod_uvod_bonus_lid.png', 'Zavod_uvod_bonus_pcheli_1.png',
        'Zavod_uvod_hive_1.png', 'Zavod_uvod_wasp_1.png', 'vudizevid_bonus_fon.png',
    ],
    19: [
        'Vevod_bonus.png', 'Vevod_bonus_ball_1.png', 'Vevod_bonus_ball_2.png', 'Vevod_bonus_devucki.png',
        'Vevod_bonus_duhi.png', 'Vevod_bonus_fon.png', 'Vevod_bonus_koshka.png', 'Vevod_bonus_ochkii.png',
        'Vevod_bonus_podlozhka.png', 'Vevod_bonus_rubashka_1.png', 'Vevod_bonus_rubashka_2.png',
        'Vevod_bonus_ruki_1.png', 'Vevod_bonus_ruki_2.png', 'Vevod_bonus_sumkai.png', 'Vevod_bonus_tufli.png',
        'Vevod_kapli_vodi.png', 'Vevod_scatter.png', 'Vevod_scatter_pocelui.png', 'Vevod_scatter_podloshka.png',
        'Vevod_scatter_st_1.png', 'Vevod_scatter_st_2.png', 'Vevod_scatter_st_3.png',
        'Vevod_scatter_st_4.png', 'Vevod_scatter_st_5.png', 'Vevod_wild.png', 'Vevod_wild_koshki.png',
        'Vevod_wild_raspilenie.png', 'Vevod_wild_zvezdi.png', 'Vevod_wild_zvezdi_up.png',
        'Zur-ov_wild_cats_volosi_1.png', 'Zur-ov_wild_cats_volosi_2.png', 'Zur-ov_wild_cats_volosi_3.png',
        'Zur-ov_wild_cats_volosi_4.png',
    ],
    20: [
        'Doruz_symbol_bonus_zoloto.png', 'Doruz_symbol_luch_1.png', 'Doruz_symbol_luch_fonarik.png',
        'Doruz_symbol_scatter.png', 'Doruz_symbol_wild_joker.png', 'Doruz_wild_karta_2.png',
        'Doruz_wild_karta_3.png', 'bonus_doruz_busi_1.PNG', 'bonus_doruz_busi_2.PNG', 'bonus_doruz_busi_3.PNG',
        'bonus_doruz_fon.png', 'bonus_doruz_konvert.PNG', 'bonus_doruz_money.PNG', 'bonus_doruz_pr_man_1.png',
        'bonus_doruz_pr_mugig_1.png', 'bonus_doruz_pr_starik_1.png', 'bonus_doruz_pr_telka_1.png',
        'bonus_doruz_pr_telka_2.png',
    ],
    21: [
        'Zuravo_bonus.png', 'Zuravo_bonus_blik_1.png', 'Zuravo_bonus_blik_2.png', 'Zuravo_bonus_fon.png',
        'Zuravo_bonus_gadalka_glaza.png', 'Zuravo_bonus_gadalka_glaza_zakrini.png', 'Zuravo_bonus_shariki.png',
        'Zuravo_scatter.png', 'Zuravo_scatter_konfetti.png', 'Zuravo_wild.png', 'Zuravo_wild_kloun_ulibka.png',
        'Zuravo_wild_shariki.png', 'bonus_cirk_hwost.png', 'bonus_cirk_ruka_1.png', 'bonus_cirk_ruka_2.png',
        'bonus_cirk_shar_1.png', 'bonus_cirk_shar_2.png', 'bonus_cirk_shar_2_1.png', 'bonus_cirk_shar_2_2.png',
        'bonus_cirk_shar_2_3.png', 'bonus_cirk_shar_3.png', 'bonus_cirk_svet_1.png', 'bonus_cirk_svet_2.png',
    ],
    22: [
        'More_Pearl_luchi.png', 'More_Seahorsel_krilo_1.png', 'More_Seahorsel_krilo_3.png',
        'More_Seahorsel_puzir.png', 'Sea_bonus_cherepaha_2.png', 'Sea_bonus_fish_1.png', 'Sea_bonus_fish_2.png',
        'Sea_bonus_fon1.png', 'Sea_bonus_fon2.png', 'Sea_bonus_meduza.png', 'Sea_bonus_sunduk_2_1.png',
        'Sea_bonus_sunduk_2_2.png', 'Sea_bonus_sunduk_2_3.png', 'Sea_bonus_sunduk_teni_1.png',
        'Sea_bonus_sunduk_teni_2.png', 'more_bonus.png', 'more_bonus_1.png', 'more_bonus_2.png',
        'more_scatter.png', 'more_scatter_1.png', 'more_scatter_2.png', 'more_scatter_glaza.png',
        'more_scatter_st_1.png', 'more_scatter_st_2.png', 'more_wild.png', 'more_wild_1.png', 'more_wild_2.png',
    ],
    23: [
        'zezaza_bonus_b.png', 'zezaza_bonus_chainik_1.png', 'zezaza_bonus_chainik_2.png',
        'zezaza_bonus_cvetok_1.png', 'zezaza_bonus_fon.png', 'zezaza_bonus_game_over.png',
        'zezaza_bonus_game_over_2.png', 'zezaza_bonus_n.png', 'zezaza_bonus_o.png', 'zezaza_bonus_s.png',
        'zezaza_bonus_svitok.png', 'zezaza_bonus_svitok_2.png', 'zezaza_bonus_symbol_fon.png',
        'zezaza_bonus_symbol_zezaza.png', 'zezaza_bonus_u.png', 'zezaza_bonus_veer_1.png',
        'zezaza_bonus_veer_2.png', 'zezaza_bonus_zakolka_1.png', 'zezaza_bonus_zakolka_2.png',
        'zezaza_bonus_zont_1.png', 'zezaza_bonus_zont_2.png', 'zezaza_scatter.png', 'zezaza_scatter_fon.png',
        'zezaza_scatter_seq_1.png', 'zezaza_wild.png', 'zezaza_wild_water_1.png', 'zezaza_wild_water_2.png',
    ],
    24: [
        'rizad_bonus.png', 'rizad_bonus_10.png', 'rizad_bonus_2.png', 'rizad_bonus_3.png', 'rizad_bonus_4.png',
        'rizad_bonus_5.png', 'rizad_bonus_6.png', 'rizad_bonus_7.png', 'rizad_bonus_9.png', 'rizad_scatter.png',
        'rizad_scatter_koleso_1.png', 'rizad_scatter_koleso_2.png', 'rizad_scatter_koleso_3.png',
        'rizad_symbol_hvost_bik_1_1.png', 'rizad_symbol_hvost_bik_1_2.png', 'rizad_symbol_kon_1_2.png',
        'rizad_symbol_kon_1_3.png', 'rizad_symbol_kon_kovboi.png', 'rizad_symbol_kovboi.png',
        'rizad_symbol_lasso_1.png', 'rizad_symbol_lasso_2.png', 'rizad_symbol_lasso_3.png',
        'rizad_symbol_ruka.png', 'rizad_symbol_ruka2.png', 'rizad_symbol_ruka3.png',
        'rizad_symbol_vetryanaya-melnica.png', 'rizad_wild.png',
    ],
    25: [
        'Zeru_Scatter_Glaza_ulibka_koshki.png', 'Zeru_Scatter_Koshka.png', 'Zeru_Scatter_Scatter.png',
        'Zeru_Scatter_Zvezdochki.png', 'Zeru_Scatter_mishka.png', 'Zeru_Wild_Bonus.png',
        'Zeru_Wild_Glaza_shenki_1.png', 'Zeru_Wild_Glaza_shenki_2.png', 'Zeru_Wild_Wild.png',
        'Zeru_Wild_luchi.png', 'Zeru_bonus_fon.png', 'Zeru_bonus_homyak.png', 'Zeru_bonus_kotenok.png',
        'Zeru_bonus_krasnaya_chashka_moloko.png', 'Zeru_bonus_krasnaya_chashka_pusto.png',
        'Zeru_bonus_krasnaya_chashka_zakrito.png', 'Zeru_bonus_krolik.png',
        'Zeru_bonus_zelenaya_chashka_morkovka.png', 'Zeru_bonus_zelenaya_chashka_pusto.png',
        'Zeru_bonus_zelenaya_chashka_zakrito.png', 'hound.png', 'zeru_symbol_anim_stars_wild.png',
    ],
    26: [
        'Rozereza_bonus_2.png', 'Rozereza_scatter_strela.png', 'Rozereza_symbol_04_oblako.png',
        'Rozereza_symbol_blesk_blyashka.png', 'Rozereza_symbol_glaz.png', 'Rozereza_symbol_moneta.png',
        'Rozereza_symbol_scatter.png', 'Rozereza_symbol_ulibka.png', 'Rozereza_wild2.png',
        'Wild west bonus_fon.png', 'Wild west bonus_pirog_.png', 'Wild west bonus_pirog_pustoi.png',
        'Wild west bonus_pirog_with_zatochka.png', 'Wild west bonus_reshetka_1.png',
        'Wild west bonus_reshetka_2.png', 'Wild west bonus_reshetka_3.png', 'Wild west bonus_reshetka_4.png',
        'Wild west bonus_reshetka_5.png', 'Wild3_loshadi_1.png', 'Wild3_loshadi_2.png',
        'Wild_west_bonus_dim_1.png', 'Wild_west_dverca.png', 'Wild_west_fon2.png', 'Wild_west_sedlo.png',
        'Wild_west_yashik.png',
    ],
    27: [
        'bonus_nile_fon.png', 'bonus_nile_nisha_koshka.png', 'bonus_nile_nisha_pautina.png',
        'bonus_nile_nisha_zoloto.png', 'bonus_nile_plitka_koshka.png', 'bonus_nile_plitka_lotos.png',
        'nile_bonus_b.png', 'nile_bonus_higher_wins.png', 'nile_bonus_n.png', 'nile_bonus_o.png',
        'nile_bonus_queen.png', 'nile_bonus_s.png', 'nile_bonus_u.png', 'nile_scatter.png',
        'nile_scatter_star_1.png', 'nile_scatter_star_2.png', 'nile_scatter_symbol.png', 'nile_wild.png',
        'nile_wild_circle.png', 'nile_wild_faraon.png',
    ],
    28: [
        'Frukt_Simvol_1.png', 'Frukt_Simvol_10.png', 'Frukt_Simvol_11.png', 'Frukt_Simvol_13.png',
        'Frukt_Simvol_6.png', 'Frukt_Simvol_8.png', 'Frukt_Simvol_9.png', 'Frukt_Simvol_Wind_glaz.png',
        'Frukt_Simvol_bonus.png', 'Frukt_Simvol_kolokol.png', 'Frukt_Simvol_scatter.png', 'Frukt_Simvol_wild.png',
        'Frukt_Simvol_zvonok_state_1.png', 'Frukt_symbol_anim_stars_scatter.png', 'Fruit_cocktail_bonus_1.png',
        'Fruit_cocktail_bonus_2.png', 'Fruit_cocktail_bonus_3.png', 'fruit_coctail_bonus_2.png',
        'fruit_coctail_bonus_3.png', 'fruit_coctail_bonus_EXIT.png', 'fruit_coctail_bonus_JUICE_FRUITS.png',
        'fruit_coctail_bonus_cifra_1.png', 'fruit_coctail_bonus_exit.png', 'fruit_coctail_bonus_fon.png',
        'fruit_coctail_bonus_fruit_bonus.png', 'fruit_coctail_bonus_kvadratik.png',
        'fruit_coctail_bonus_kvadratik_2.png', 'fruit_coctail_bonus_okoshko_blue.png',
        'fruit_coctail_bonus_okoshko_yellow.png', 'fruit_coctail_bonus_tablo_1.png',
        'fruit_coctail_bonus_tablo_kvadrat.png', 'fruit_coctail_bonus_x_10.png', 'fruit_coctail_bonus_x_100.png',
        'fruit_coctail_bonus_x_2.png', 'fruit_coctail_bonus_x_20.png', 'fruit_coctail_bonus_x_5.png',
        'fruit_coctail_bonus_x_50.png', 'fruit_coctail_bonus_x_70.png',
    ],
    29: [
        'Ravarezo_bridge_state_2.png', 'Ravarezo_joker_state_2.png', 'Ravarezo_king_state_2.png',
        'bonus_kartejnik_cherep.png', 'bonus_kartejnik_fishka_chernaya.png', 'bonus_kartejnik_fon.png',
        'bonus_kartejnik_korona.png', 'bonus_kartejnik_vopros.png',
    ],
    30: [
        'Vurovade_bonus.png', 'Vurovade_scatter.png', 'Vurovade_wild.png', 'vazorarav_bonus_butterfly_1.png',
        'vazorarav_bonus_butterfly_2.png', 'vazorarav_bonus_fon.png',
    ],
}

# ---------------------------------------------------------------------------------------------------------
# Named frame animations: name -> (frame prefix, frame tokens, seconds per frame). A frame is prefix + token +
# ".png". The group "Box" is built at start from the common sheets; a machine's group is built when the
# machine opens, from its own sheets.


def tokens(first, last):
    return [str(i) for i in range(first, last + 1)]


def six(prefix, delay=0.1):
    return (prefix, tokens(1, 6), delay)


BOX_ANIMATIONS = {
    "anim_btn_double": ("Duble_btn_anim_", tokens(1, 8), 0.08),
    "anim_effect_coin_1": ("1_coin_", tokens(1, 8), 0.05),
    "anim_effect_coin_2": ("2_coin_", tokens(1, 8), 0.05),
    "anim_effect_coin_3": ("3_coin_", tokens(1, 8), 0.05),
    "anim_effect_coin_4": ("4_coin_", tokens(1, 8), 0.05),
    "anim_effect_gem_1": ("1_gem_", tokens(1, 8), 0.05),
    "anim_effect_gem_2": ("2_gem_", tokens(1, 8), 0.05),
    "anim_level_up_fishka": ("LU_Circle_", tokens(1, 8), 0.1),
    "anim_mega_bonus_btn": ("mega_bonus_Circle", tokens(0, 7), 0.1),
    "RamkaForMoney_anim": six("RamkaForMoney_anim_"),
    "Brilliant_symbol": ("Brilliant_symbol_", tokens(1, 8), 0.07),
    "lampa_w_1": ("lamparamka_w821_", tokens(1, 4), 0.25),
    "lampa_w_2": ("lamparamka_w1355_", tokens(1, 4), 0.25),
    "lampa_h_1": ("lamparamka_h1150_", ["1", "2", "3", "4"], 0.25),
    "lampa_h_2": ("lamparamka_h1150_", ["2", "3", "4", "1"], 0.25),
    "lampa_h_3": ("lamparamka_h1150_", ["3", "4", "1", "2"], 0.25),
}

MACHINE_ANIMATIONS = {
    1: {"symbol_davar_irezov_bonus": six("davar_irezov_symbol_bonus_")},
    2: {
        "symbol_dedivi_dave_symbol_8": six("dedivi_dave_symbol_8_"),
        "symbol_dedivi_dave_wild": six("dedivi_dave_wild_"),
        "symbol_dedivi_dave_scatter": six("dedivi_dave_scatter_"),
        "symbol_vozu_divo_symbol_papaya": six("dedivi_dave_papaya_"),
        "symbol_vozu_divo_symbol_arbuz": six("dedivi_dave_arbuz_"),
        "symbol_vozu_divo_symbol_ananas": six("dedivi_dave_ananas_"),
    },
    3: {
        "symbol_vodara_sexstant": six("Vodara_symbol_sexstant_"),
        "symbol_vodara_kolie": six("Vodara_symbol_kolie_"),
        "symbol_vodara_princess": six("Vodara_symbol_princess_"),
        "symbol_vodara_globus": six("Vodara_symbol_globus_"),
        "symbol_vodara_scatter": six("Vodara_korabl_2_"),
        "symbol_vodara_scatter_1": six("Vodara_korabl_1_"),
        "symbol_vodara_scatter_3": six("Vodara_korabl_3_"),
        "symbol_vodara_vodara": six("Vodara_symbol_vodara_"),
    },
    4: {f"symbol_hot_cocktail_symbol_{n}": six(f"Razodive_dazide_anim_{n}_") for n in (1, 2, 3, 4, 5, 6, 8, 9)},
    7: {
        "symbol_Vezadu_symbol_Krab": six("Duzevo_rivov_krab_"),
        "symbol_Vezadu_symbol_Vezadu": six("Duzevo_rivov_vezadu_"),
        "symbol_Vezadu_symbol_pearl": six("Duzevo_rivov_pearl_"),
    },
    8: {"symbol_varov_uriv_symbol_bonus": six("varov_uriv_symbol_bonus_")},
    9: {
        "symbol_vozu_divo_symbol_podkova": six("Vozu_divo_podkova_"),
        "symbol_vozu_divo_symbol_klever": six("Zorod_Ovor_klever_raduga_"),
        "symbol_vozu_divo_symbol_korovka": six("Vozu_divo_korovka_"),
        "symbol_vozu_divo_symbol_scatter": six("Zorod_Ovor_symbol_shar_"),
    },
    14: {"bonus_zovurEder_kroko": six("zovureder_bonus_kroko_")},
    15: {
        "bonus_zoza_babka_1": ("Zoza_bonus_2_babka_", tokens(1, 3), 0.15),
        "bonus_zoza_babka_2_1": ("Zoza_bonus_2_babka_", tokens(4, 5), 0.15),
        "bonus_zoza_babka_2_2": ("Zoza_bonus_2_babka_", tokens(6, 7), 0.15),
        "bonus_zoza_babka_3": ("Zoza_bonus_2_babka_", tokens(8, 10), 0.15),
        "bonus_zoza_babka_4_1": ("Zoza_bonus_2_babka_", tokens(11, 12), 0.15),
        "bonus_zoza_babka_4_2": ("Zoza_bonus_2_babka_", tokens(13, 14), 0.15),
        "bonus_zoza_babka_4_3": ("Zoza_bonus_2_babka_", tokens(15, 16), 0.15),
        "bonus_zoza_glaza": ("Zoza_bonus_kustik_glaza_", ["1", "2", "3", "2"], 0.1),
        "bonus_zoza_kote": six("Zoza_bonus_kotik_"),
        "bonus_zoza_smoke": six("Zoza_bonus_smoke_"),
        "bonus_zoza_volk_1": ("Zoza_bonus_volk_", tokens(1, 4), 0.12),
        "symbol_zoza_bonus": six("Zoza_symbol_pechka_"),
    },
    16: {
        "Vodozize_bonus_akula": six("Vodozize_bonus_akula_"),
        "Vodozize_bonus_delfin": six("Vodozize_bonus_delfin_"),
        "Vodozize_bonus_moryak_grebet": six("Vodozize_bonus_moryak_grebet_"),
        "Vodozize_bonus_moryak_pokazivaet": six("Vodozize_bonus_moryak_pokazivaet_"),
        "Vodozize_bonus_moryak_pugaesyat": six("Vodozize_bonus_moryak_pugaesyat_"),
        "Vodozize_superbonus_man": six("Vodozize_superbonus_man_"),
        "Vodozize_superbonus_man_padaet": six("Vodozize_superbonus_man_padaet_"),
        "Vodozize_superbonus_man_tyanet_verevku": six("Vodozize_superbonus_man_tyanet_verevku_"),
        "Vodozize_superbonus_myaso": six("Vodozize_superbonus_myaso_"),
    },
    17: {
        "Radir_bonus2_start": six("Radir_bonus2_start_"),
        "Radir_bonus_almaz": six("Radir_bonus1_almaz_"),
        "Radir_bonus_catch": six("Radir_bonus_catch_"),
        "Radir_bonus_key": six("Radir_bonus_key_"),
        "Radir_bonus_pain": six("Radir_bonus_pain_"),
        "Radir_bonus_select": six("Radir_bonus_select_"),
        "Radir_bonus_shit": six("Radir_bonus_shit_"),
        "Radir_superbonus_korona": six("Radir_superbonus_korona_"),
    },
    18: {
        "Zavod_uvod_bonus_win": ("Zavod_uvod_bonus_bear_", tokens(1, 5), 0.12),
        "Zavod_uvod_bonus_lose": ("Zavod_uvod_bonus_bear_", tokens(6, 10), 0.12),
        "Zavod_uvod_bonus_state": ("Zavod_uvod_bonus_bear_", tokens(11, 15), 0.12),
        "Zavod_uvod_bonus_pcheli": six("Zavod_uvod_bonus_pcheli_"),
        "Zavod_uvod_hive": six("Zavod_uvod_hive_"),
        "Zavod_uvod_wasp": six("Zavod_uvod_wasp_"),
        "Zavod_uvod_super_bonus_open": six("Zavod_uvod_barrel_"),
        "Zavod_uvod_super_bonus_win": six("Zavod_uvod_super_win_"),
        "Zavod_uvod_super_bonus_lose": six("Zavod_uvod_super_lose_"),
    },
    23: {"Zezaza_symbol_bonus": ("zezaza_scatter_seq_", tokens(1, 8), 0.1)},
    26: {"Wild_west_bonus_dim": six("Wild_west_bonus_dim_", 0.08)},
    30: {
        "vazorarav_symbol_amazonka": six("vazorarav_symbol_amazonka_"),
        "vazorarav_symbol_butterfly": six("vazorarav_symbol_butterfly_"),
        "vazorarav_symbol_pantera": six("vazorarav_symbol_pantera_"),
        "vazorarav_bonus_muholovka": six("vazorarav_bonus_muholovka_"),
    },
}


def animation_frames(animations):
    return [prefix + token + ".png" for prefix, frame_tokens, _ in animations.values() for token in frame_tokens]


# ---------------------------------------------------------------------------------------------------------
# Sounds

COMMON_SOUNDS = [
    "btn_duble.wav", "double_card_touch.wav", "double_open.wav", "Slots_spin.wav", "Slots_spin_2.wav",
    "Slots_baraban_2.wav", "Slots_baraban.wav", "Lobby_btn_collect_bonus.wav", "Slots_line_win1.wav",
    "Slots_line_win2.wav", "Slots_line_win3.wav", "Slots_line_win4.wav", "Slots_line_win_2.wav", "Lobby_btn_gift.wav",
    "Lobby_btn_icon.wav", "Lobby_btn_levo_pravo.wav", "Lobby_btn_status_okno.wav", "Lobby_btn_status.wav",
    "Menu_btn_buy.wav", "Menu_btn_close_okno.wav", "Menu_btn_lobby.wav", "okno_bonus_game.wav", "okno_free_spin.wav",
    "okno_level_complited.wav", "okno_you_completed_bonus_game.wav", "wins_5_of_a_kind.wav", "wins_big_win.wav",
    "wins_brilian_win.wav", "wins_gold_bonus.wav", "wins_mega_win.wav", "wins_schetchik_viigriha1.wav",
    "Menu_btn_Mega_bonus.wav", "Mega_bonus_koleso.wav", "Mega_bonus_vipadenie_chisla.wav", "pay_table_open.wav",
    "pay_table_btn_back_game.wav", "Lobby_melody.mp3", "PARANOYA_SOUND.mp3",
    # Played but not preloaded.
    "Slots_bet.wav", "Slots_select_line.wav", "Slots_docrutka_1.wav", "Menu_btn_settings.wav", "Bonus_fail.wav",
    "Bonus_win.wav", "Bonus_win_final.wav", "bonus_melody_1.wav", "bonus_melody_2.wav", "bonus_melody_3.wav",
    "okno_free_spin_voice.wav", "wins_5_of_a_kind_voice.wav", "wins_big_win_voice.wav", "wins_brilian_win_voice.wav",
    "wins_gold_bonus_voice.wav", "wins_mega_win_voice.wav",
    # Bonus-symbol melodies played as effects; a machine's music list holds its tracks only.
    "dozodidora_symbol_bonus_melody.mp3", "zovureder_symbol_bonus_melody.mp3", "Zoza_symbol_bonus_melody.mp3",
]

# A machine's own sounds besides "<name>_spin.wav", "_scatter.wav", "_wild.wav", "_baraban_symbol_bonus.wav"
# and its music "<name>_melody.mp3"; a bonus music track, when there is one, is the machine's second track.
MACHINE_SOUNDS = {
    2: ["dedivi_dave_symbol_bonus_melody.wav", "dedivi_dave_bonus_open.wav"],
    3: ["Vodara_symbol_bonus_melody.wav", "Vodara_bonus_sunduk_open.wav"],
    5: ["Dudu_Ze_Di_symbol_bonus_melody.wav"],
    6: ["Vorozava_bonus_fail.wav", "Vorozava_bonus_open.wav"],
    7: ["Duzevo_rivov_symbol_bonus_melody.wav"],
    8: ["varov_uriv_symbol_bonus_melody.wav", "varov_uriv_Bonus_ding.wav"],
    9: ["Vozu_divo_symbol_bonus_melody.wav"],
    10: ["daza_vezad_Bonus_open_bludo.wav", "daza_vezad_Bonus_open_probka.wav"],
    11: ["Vareze_Bonus_open_box.wav", "Vareze_Bonus_open_final_box.wav"],
    12: ["Zir_Izuva_dedu_Bonus_open_door.wav", "Zir_Izuva_dedu_Bonus_open_safe.wav",
         "Zir_Izuva_dedu_bonus_sunduk_open.wav"],
    16: ["varoru_bonus_change.wav", "varoru_bonus_fail.wav", "varoru_super_bonus_win.wav"],
    17: ["Gnome_bonus_dergaet_ruchku.wav", "Gnome_bonus_fail.wav", "Gnome_bonus_vagonetka_oprokidivaetsa.wav",
         "Gnome_super_bonus_fail.wav", "Gnome_super_bonus_win.wav"],
    19: ["Vevod_bonus_fon.mp3", "Vevod_bonus_lose.wav", "Vevod_bonus_win.wav", "Vevod_bonus_you_win.wav"],
    20: ["Doruz_bonus_fon.mp3", "Doruz_bonus_box.wav", "Doruz_bonus_lose.wav", "Doruz_bonus_win.wav",
         "Doruz_bonus_you_win.wav"],
    21: ["Zuravo_bonus_fon.mp3", "Zuravo_bonus_lose.wav", "Zuravo_bonus_win.wav", "Zuravo_bonus_you_win.wav"],
    22: ["more_bonus_fon.mp3", "more_bonus_box.wav", "more_bonus_fish.wav", "more_bonus_lose.wav",
         "more_bonus_you_win.wav"],
    23: ["zezaza_bonus_fon.mp3", "zezaza_bonus_lose.wav", "zezaza_bonus_win.wav", "zezaza_bonus_your_win.wav"],
    24: ["rizad_bonus_fon.mp3", "rizad_bonus_chicken.wav", "rizad_bonus_lose.wav", "rizad_bonus_turkey.wav",
         "rizad_bonus_you_win.wav"],
    25: ["Zeru_bonus_fon.mp3", "Zeru_bonus_lose.wav", "Zeru_bonus_win.wav", "Zeru_bonus_you_win.wav"],
    26: ["Rozereza_bonus_fon.mp3", "Rozereza_bonus_door.wav", "Rozereza_bonus_lose.wav", "Rozereza_bonus_sharp.wav",
         "Rozereza_bonus_win.wav", "Rozereza_bonus_you_win.wav"],
    27: ["nile_bonus_fon.mp3", "nile_bonus_lose.wav", "nile_bonus_win.wav", "nile_bonus_you_win.wav"],
    28: ["Zududo_bonus_fon.mp3", "Zududo_bonus_monkey_lose.wav", "Zududo_you_win.wav"],
    29: ["Ravarezo_bonus_fon.mp3", "Ravarezo_bonus_los.wav", "Ravarezo_bonus_okno_you_win.wav",
         "Ravarezo_bonus_win.wav"],
    30: ["vazorarav_bonus_fon.mp3", "vazorarav_bonus_lose.wav", "vazorarav_bonus_win.wav",
         "vazorarav_bonus_you_win.wav"],
}


def machine_sounds(number):
    name = frame_prefix(number)
    own = MACHINE_SOUNDS.get(number, [])
    effects = [f"{name}_spin.wav", f"{name}_scatter.wav", f"{name}_wild.wav", f"{name}_baraban_symbol_bonus.wav"]
    tracks = [f"{name}_melody.mp3"] + [s for s in own if s.endswith(".mp3")]
    return effects + tracks + [s for s in own if s.endswith(".wav")]


# ---------------------------------------------------------------------------------------------------------
# Frame sizes. Where a layout is built edge to edge from a frame's size, the size is given; the rest follow
# the kind of picture their names tell.

SIZES = {
    "Top_panel_exp.png": (300, 62), "Top_panel_Gold.png": (200, 62), "Top_panel_ingame_money.png": (330, 62),
    "Top_panel_money.png": (330, 62), "Bar_exp.png": (224, 22), "scatter_panel.png": (420, 96),
    "Btn_spin_1.png": (200, 130), "Btn_spin_2.png": (200, 130), "Btn_spin_1_Txt.png": (120, 40),
    "Btn_spin_2_Txt.png": (120, 40), "TXT_AutoPlay_Normal.png": (150, 40),
    "Duble_panel_btn_normal.png": (150, 110), "Duble_panel_btn_active.png": (150, 110),
    "Duble_txt_normal.png": (100, 30), "Duble_txt_active.png": (100, 30), "Duble_panel_Light.png": (200, 200),
    "BTN_MaxLines_bg_1.png": (150, 110), "BTN_MaxLines_bg_2.png": (150, 110), "BTN_MaxLine_Txt_1.png": (110, 30),
    "BTN_MaxLine_Txt_2.png": (110, 30), "BTN_Sett_bg_1.png": (64, 64), "BTN_Sett_bg_2.png": (64, 64),
    "BTN_Setting_Txt_1.png": (40, 40), "BTN_Setting_Txt_2.png": (40, 40), "BTN_play_table_Txt_1.png": (40, 40),
    "BTN_play_table_Txt_2.png": (40, 40), "BTN_Lobby_bg_1.png": (64, 64), "BTN_Lobby_bg_2.png": (64, 64),
    "BTN_Lobby_Txt_1.png": (40, 40), "BTN_Lobby_Txt_2.png": (40, 40), "BTN_Buy_bg_1.png": (180, 62),
    "BTN_Buy_bg_2.png": (180, 62), "Btn_s_bg_1.png": (80, 110), "Btn_s_bg_2.png": (80, 110),
    "Btn_sm_Txt_1.png": (40, 40), "Btn_sm_Txt_2.png": (40, 40), "Btn_sp_Txt_1.png": (40, 40),
    "Btn_sp_Txt_2.png": (40, 40), "Down_Panel_line.png": (4, 56), "Down_Panel_line_lines.png": (70, 20),
    "Down_Panel_line_bet.png": (90, 20), "Down_panel_line_TB.png": (120, 20), "Down_Panel_line_win.png": (60, 20),
    "Wait_load.png": (96, 96), "Load_star_open_box_1.png": (300, 300), "Load_star_open_box_2.png": (300, 300),
    "Load_star_open_box_3.png": (200, 200), "Double_BG.png": (1024, 768), "Double_karta.png": (150, 210),
    "Double_rubashka.png": (150, 210), "ramka_tyanuchka.png": (200, 200), "pay_table_bg_2.png": (256, 256),
    "Corner_Decor_Horizontal.png": (160, 60), "Corner_Decor_Vertikal.png": (60, 160),
    "coming_soon_ikon.PNG": (250, 300),
    # The options window: the switches' row, its dividers, the rate button and the three link captions.
    "GIFT_Yellow_razdel.png": (600, 6), "settings_RateBT_Normal.png": (180, 70),
    "settings_RateBT_Active.png": (180, 70), "settings_Rewards.png": (300, 34), "settings_privacy.png": (260, 34),
    "settings_Terms.png": (260, 34),
    # The gift panel's check boxes stand in its rows, 1.6 name heights apart.
    "SendGift_box_n.png": (44, 44), "SendGift_box_a.png": (44, 44),
}

# (start of the name, size), the first that matches.
PREFIX_SIZES = [
    ("Duble_btn_anim_", (120, 90)), ("Line", (12, 8)), ("PayTableLines_", (72, 44)),
    ("Double_buby_", (36, 44)), ("Double_chervy_", (36, 44)), ("Double_kresti_", (36, 44)), ("Double_piki_", (36, 44)),
    ("lamparamka_w", (64, 24)), ("lamparamka_h", (24, 64)), ("mega_bonus_Circle", (130, 130)),
    ("LU_Circle_", (220, 220)),
]

# (a stretch of the lower-case name, size), the first that matches.
KIND_SIZES = [
    ("_line_a_", (44, 44)), ("_line_n_", (44, 44)), ("_ikon", (250, 300)), ("_icon", (250, 300)),
    ("lobby_", (250, 300)), ("_up.png", (1024, 60)), ("_down.png", (1024, 60)), ("_bg_1", (300, 240)),
    ("_bg_2", (300, 240)), ("fon", (1024, 768)), ("_bg", (900, 600)), ("okno", (700, 500)), ("symbol", (170, 170)),
    ("simvol", (170, 170)), ("wild", (170, 170)), ("scatter", (170, 170)), ("kontur", (170, 170)), ("coin", (64, 64)),
    ("gem", (64, 64)), ("star", (64, 64)), ("blik", (64, 64)), ("blesk", (64, 64)), ("luch", (96, 96)),
    ("btn", (180, 70)), ("txt", (300, 60)), ("text", (300, 60)), ("panel", (420, 90)), ("bonus", (200, 200)),
]

DEFAULT_SIZE = (120, 120)


def frame_size(name):
    if name in SIZES:
        return SIZES[name]
    for prefix, size in PREFIX_SIZES:
        if name.startswith(prefix):
            return size
    lower = name.lower()
    for stretch, size in KIND_SIZES:
        if stretch in lower:
            return size
    return DEFAULT_SIZE


# ---------------------------------------------------------------------------------------------------------
# The common sheets, the icons and the lobby's sheet

CARD_RANKS = [f"Double_{suit}_{rank}_{index}.png"
              for index, suit in enumerate(["buby", "chervy", "kresti", "piki"]) for rank in range(13)]

ICON_FRAMES = [
    "davar_irezov_ikon.PNG", "dedivi_dave_ikon.PNG", "christopher_zivarizo_ikon.PNG", "hot_cocktail_ikon.PNG",
    "dudu_ze_di_ikon.PNG", "soviet_zizevazi_ikon.PNG", "zererev_cay_ikon.PNG", "varov_uriv_ikon.PNG",
    "vozu_divo_ikon.PNG", "daza_vezad_ikon.PNG", "russian_vareze_ikon.PNG", "money_man_ikon.PNG",
    "devil_drink_ikon.png", "zovureder_ikon.png", "kolobok_ikon.png", "vodozize_ikon.png", "radir_ikon.png",
    "bearvsbee_ikon.png", "pin_up_icon.png", "criminal_code_icon.png", "traveling_zuravo_icon.png",
    "sea_sensation_icon.png", "zezaza_beauty_icon.png", "Lobby_Rizad.png", "beloved_zeru_icon.png",
    "wild_west_icon.png", "great_nile_icon.png", "juice_fruit_icon.png", "Lobby_Card_Coctail.png",
    "garden_of_amazon_icon.png",
]
COMING_SOON_FRAME = "coming_soon_ikon.PNG"

COMMON_SHEETS = {
    # The machine screen's panels and buttons, shared with the lobby's top panel.
    "interface.plist": [
        "BTN_Buy_bg_1.png", "BTN_Buy_bg_2.png", "BTN_Lobby_Txt_1.png", "BTN_Lobby_Txt_2.png", "BTN_Lobby_bg_1.png",
        "BTN_Lobby_bg_2.png", "BTN_MaxLine_Txt_1.png", "BTN_MaxLine_Txt_2.png", "BTN_MaxLines_bg_1.png",
        "BTN_MaxLines_bg_2.png", "BTN_Sett_bg_1.png", "BTN_Sett_bg_2.png", "BTN_Setting_Txt_1.png",
        "BTN_Setting_Txt_2.png", "BTN_play_table_Txt_1.png", "BTN_play_table_Txt_2.png", "Bar_exp.png",
        "Btn_s_bg_1.png", "Btn_s_bg_2.png", "Btn_sm_Txt_1.png", "Btn_sm_Txt_2.png", "Btn_sp_Txt_1.png",
        "Btn_sp_Txt_2.png", "Btn_spin_1.png", "Btn_spin_1_Txt.png", "Btn_spin_2.png", "Btn_spin_2_Txt.png",
        "Down_Panel_line.png", "Down_Panel_line_bet.png", "Down_Panel_line_lines.png", "Down_Panel_line_win.png",
        "Down_panel_line_TB.png", "Duble_panel_Light.png", "Duble_panel_btn_active.png", "Duble_panel_btn_normal.png",
        "Duble_txt_active.png", "Duble_txt_normal.png", "TXT_AutoPlay_Normal.png", "Top_panel_Gold.png",
        "Top_panel_exp.png", "Top_panel_ingame_money.png", "scatter_panel.png",
    ],
    # Windows and notices.
    "interface_2.plist": [
        "1px_bg_z.png", "BG_SpinCircle.png", "BG_okno.png", "BackToGame_Btn_Active.png", "BackToGame_Btn_normal.png",
        "BuyCoinsBtn_active.png", "BuyCoinsBtn_normal.png", "Exit_GoldBonus_Notice.png",
        "Exit_free_spins_Lobby_btn_active.png", "Exit_free_spins_Lobby_btn_normal.png", "GIFT_Yellow_razdel.png",
        "HeadShareYouLuck.png", "Left_Vertikal_Tiler_z.png", "OkBtn_active.png", "OkBtn_normal.png",
        "PlayBtn_active.png", "PlayBtn_normal.png", "SendGiftGreen_btn_active.png", "SendGiftGreen_btn_normal.png",
        "SendGift_box_a.png", "SendGift_box_n.png", "StartBtn_active.png", "StartBtn_normal.png",
        "Start_free_spins_freespins.png", "Start_free_spins_fs.png", "Start_free_spins_uporotiy.png",
        "Start_free_spins_youwin.png", "Text_Level_up.png", "Top_Horizontal_Tiler_z.png", "UpdateBtn_active.png",
        "UpdateBtn_normal.png", "babl_strelka.png", "go_to_the_game_btn_active.png", "go_to_the_game_btn_normal.png",
        "interface_coin.png", "left_Top_corner_z.png", "newBox_txt.png", "settings_RateBT_Active.png",
        "settings_RateBT_Normal.png", "settings_Rewards.png", "settings_Terms.png", "settings_off_btn_active.png",
        "settings_off_btn_normal.png", "settings_on_btn_active.png", "settings_on_btn_normal.png",
        "settings_privacy.png", "shtory.png", "text_need_money_1.png", "text_need_money_2.png", "try_again.png",
        "txt_bonusgame.png", "txt_bonusgame_finish.png", "txt_congr_end_bonus.png",
    ],
    # The frames of the common animations.
    "interface_animation.plist": sorted(set(animation_frames(BOX_ANIMATIONS))),
    "SymbolBox.plist": ICON_FRAMES[:15] + [COMING_SOON_FRAME],
    "SymbolBox2.plist": ICON_FRAMES[15:],
    # The double-up game and the pay table.
    "interface_pvr.plist": [
        "Arrow_BTN_a.png", "Arrow_BTN_d.png", "Arrow_BTN_n.png", "Back_BTN_Active.png", "Back_BTN_Normal.png",
        "Double_BG.png", "Double_bub.png", "Double_chervy.png", "Double_karta.png", "Double_kresti.png",
        "Double_pik.png", "Double_rubashka.png", "Double_take_btn_active.png", "Double_take_btn_normal.png",
        "Pay_Table_duble.png", "Pay_Table_strelka.png", "pay_table_bg_2.png", "ramka_tyanuchka.png",
    ] + CARD_RANKS,
    # The prize wheel, the coin shop and the VIP pages.
    "interface_pvr_2.plist": [
        "Active_status_star.png", "BTN_Close_active.png", "BTN_Close_normal.png", "Benefits_rubber_bg.png",
        "Benefits_rubber_razdelitel.png", "Benefits_rubber_selector.png", "Icon_Bronze_Status.png",
        "Icon_Gold_Status.png", "Icon_Platinum_Status.png", "Icon_Silver_Status.png", "Icon_Vip_points.png",
        "Info_btn_active.png", "Info_btn_normal.png", "Podloga_rubber.png", "Progressbar_bg.png",
        "Progressbar_progress.png", "Status_Bronze_Txt.png", "Status_Gold_Txt.png", "Status_Platinum_Txt.png",
        "Status_Silver_Txt.png", "Status_Wip_Okno_BG.png", "Status_Wip_Okno_Windows.png", "Status_razdelitel.png",
        "Store_Buy_btn_active.png", "Store_Buy_btn_normal.png", "Store_Credits_btn_active.png",
        "Store_Credits_store_Bg.png", "Txt_character_gold.png", "Txt_character_platinum.png",
        "Txt_character_silver.png", "VIP_Back_btn_active.png", "VIP_Back_btn_normal.png",
        "VIP_Benefits_btn_active.png", "VIP_Benefits_btn_normal.png", "VIP_Lighter.png", "VIP_arrow.png",
        "VIP_header_txt.png", "Vip_header.png", "circle_Arrow.png", "circle_GoldSpin.png", "circle_Out_circle.png",
        "circle_PlatinumSpin.png", "circle_SilverSpin.png", "circle_Spin_Btn_active.png",
        "circle_Spin_Btn_disable.png", "circle_Spin_Btn_normal.png", "circle_center.png", "circle_inner_circle.png",
        "circle_ramka_rubber.png", "magazin_btn_buy_1.png", "magazin_free_120.png", "magazin_free_250.png",
        "magazin_hot.png", "magazin_new.png",
    ],
    # The loading overlays, the win celebrations and effects, the gold-medal panel.
    "Interface_Anim_pvr.plist": [
        "Connect_to_Facebook_logo.png", "Connect_to_Facebook_star_3.png", "Exit_goldBonus_GoldBonusMenu.png",
        "GoldBonus_Money.png", "GoldBonus_NM_0.5.png", "GoldBonus_NM_1.5.png", "GoldBonus_NM_1.png",
        "GoldBonus_NM_2.5.png", "GoldBonus_NM_2.png", "GoldBonus_NM_3.5.png", "GoldBonus_NM_3.png",
        "GoldBonus_Panel.png", "GoldBonus_Panel2.png", "GoldMedal_Star.png", "Gold_bonus_complete_Bonus.png",
        "Gold_bonus_complete_Gold.png", "Load_star_open_box_1.png", "Load_star_open_box_2.png",
        "Load_star_open_box_3.png", "Loader_4.png", "Loader_white.png", "RamkaForMoney_back.png",
        "RamkaForMoney_neon.png", "Slots_5king_5.png", "Slots_5king_kind.png", "Slots_5king_of_a.png",
        "Slots_bigwin_big.png", "Slots_bigwin_win.png", "Slots_megawin_mega_.png", "Star_anim.png",
        "Star_free_spins.png", "Wait_load.png", "brilliant_blik.png", "brilliant_win.png", "mega_win.png",
        "mega_win_light.png",
    ],
}

# Only while the lobby shows: its corner decoration, the carousel's arrows and the bottom panel.
LOBBY_SHEET = ("interface_menu.plist", [
    "Arrow.png", "Arrow_disable.png", "BTN_menu_VIP.png", "ChooseSpin_txt.png", "Corner_Decor_Horizontal.png",
    "Corner_Decor_Vertikal.png", "Frend_panel_arrowDown.png", "Frend_panel_arrowUP.png", "Gift_Indikator.png",
    "Jackpot.png", "Jackpot_txt.png", "Panel_Down_menu_Left.png", "Panel_Down_menu_Right.png", "Store_act.png",
    "Store_norm.png", "Top_panel_money.png", "back_menu.PNG", "settings_connect_btn_active.png",
    "settings_connect_btn_normal.png",
])

# Pictures shown from files of their own rather than from a sheet: the splash and the top and bottom strips
# that are stretched across the window.
IMAGE_FILES = {"Screen_Fon.png": (1366, 768), "Top_panel_bg_1px.png": (1, 58), "Down_Panel.png": (1, 150)}

PARTICLES = {
    "ParticleVip.plist": {"maxParticles": "40", "duration": "-1", "particleLifespan": "0.6",
                          "particleLifespanVariance": "0.2", "startParticleSize": "24",
                          "startParticleSizeVariance": "8",
                          "finishParticleSize": "4", "finishParticleSizeVariance": "2", "angle": "90",
                          "angleVariance": "360", "speed": "60", "speedVariance": "20",
                          "textureFileName": "Star_anim.png"},
    "partSTAR.plist": {"maxParticles": "60", "duration": "-1", "particleLifespan": "1.2",
                       "particleLifespanVariance": "0.4", "startParticleSize": "32", "startParticleSizeVariance": "12",
                       "finishParticleSize": "0", "finishParticleSizeVariance": "0", "angle": "90",
                       "angleVariance": "180", "speed": "120", "speedVariance": "40",
                       "textureFileName": "Star_anim.png"},
}


# ---------------------------------------------------------------------------------------------------------
# A machine's frames and its "settings.plist" entry

def symbol_frames(number):
    name = frame_prefix(number)
    chosen = SYMBOL_FRAMES.get(number, {})
    frames = {code: chosen.get(code, f"{name}_symbol_{code}.png") for code in range(1, REGULAR_SYMBOLS + 1)}
    for code, word in SPECIAL_SYMBOLS.items():
        frames[code] = chosen.get(code, f"{name}_symbol_{word}.png")
    return frames


def machine_frames(number):
    name = frame_prefix(number)
    frames = set(MACHINE_FRAMES.get(number, []))
    frames |= set(symbol_frames(number).values())
    frames |= {f"{name}_fon.png", f"{name}_Bg_1.png", f"{name}_Bg_2.png"}
    frames |= {f"{name}_line_{state}_{n}.png" for state in "an" for n in range(1, LINES + 1)}
    frames |= {f"Line{n}.png" for n in range(1, LINES + 1)}
    frames |= {f"PayTableLines_{n}.png" for n in range(1, LINES + 1)}
    frames |= set(animation_frames(MACHINE_ANIMATIONS.get(number, {})))
    if number in SECOND_SET:
        frames |= {f"{name}_up.png", f"{name}_down.png"}
    return sorted(frames)


def reel_x(index):
    """A reel's centre in the paylines' own coordinates, which start 0.613 heights left of the middle."""
    return round(0.613 * 768 + REEL_X[index] * 1024)


def row_y(row):
    """A row's centre on a window 768 high: the bottom margin and pitch of the reels."""
    return round(0.085 * 768 + (row + 1) * 0.228 * 768)


def payline_points(rows):
    reels = [int(r) for r in rows.split(",")]
    points = [(reel_x(0) - 90, row_y(reels[0]))]
    points += [(reel_x(i), row_y(r)) for i, r in enumerate(reels)]
    points.append((reel_x(REELS - 1) + 90, row_y(reels[-1])))
    return " ".join(f"{x},{y}" for x, y in points)


def line_setting():
    setting = {"set": "#".join(payline_points(rows) for rows in PAYLINES)}
    for n in range(1, LINES + 1):
        # Lines that share a stretch are drawn a little apart.
        setting[f"pos_y_{n}"] = f"{0.01 + ((n - 1) % 5 - 2) * 0.004:.3f}"
    return setting


def line_buttons():
    left = (LINES + 1) // 2
    buttons = {}
    for n in range(1, LINES + 1):
        column, place, count = (-0.468, n - 1, left) if n <= left else (0.468, n - 1 - left, LINES - left)
        y = 0.27 + 0.53 * place / (count - 1)
        buttons[f"btn_{n}"] = f"{column}#{y:.3f}"
    return {"1": buttons}


def bonus_texts(number):
    title, objects = BONUS_GAMES[number]
    if objects:
        rules = (f"Pick one of {objects} to find its prize. Every winning pick lets you pick again; "
                 f"after the last winning pick the super bonus game begins.")
    else:
        rules = "The light runs around the board. Stop it on a fruit to win its multiplier; EXIT ends the game."
    return {
        "name_bonus_game": title,
        "bonus_game_opisanie": rules,
        "bonus_game_opisanie_finish_1": "The bonus game is over. Better luck next time!",
        "bonus_game_opisanie_finish_2": "Congratulations! You have completed the bonus game!",
        "bonus_game_opisanie_pay_table": f"Three or more BONUS symbols start the {title}.",
    }


def machine_title(number):
    return " ".join(word.capitalize() for word in DOWNLOAD_KEYS[number - 1].split("_"))


def machine_entry(number, files):
    name = frame_prefix(number)
    entry = {
        "name": name,
        "name_fon": f"{name}_fon.png",
        "name_slots": machine_title(number),
        "Files": files,
        "FilesInDevice": "1" if number in SHIPPED else "0",
        "symbol": {str(code): frame for code, frame in sorted(symbol_frames(number).items())},
        "line_setting": line_setting(),
        "Btn_line_set": line_buttons(),
    }
    entry.update(bonus_texts(number))
    for reel, x in enumerate(REEL_X, start=1):
        entry[f"pos_s{reel}_X"] = f"{x}"
    if number in SECOND_SET:
        entry["Up_sprite"] = {"name": f"{name}_up.png", "x": "0.5", "y": "0.0"}
        entry["Down_sprite"] = {"name": f"{name}_down.png", "x": "0.5", "y": "0.0"}
    return entry


# ---------------------------------------------------------------------------------------------------------
# Sheets: frames packed in shelves into textures of at most MAX_TEXTURE pixels a side

MAX_TEXTURE = 2048
PADDING = 2


def pack(frames):
    """Shelf packing, tallest first: a list of (texture size, {frame: rect}), one per texture needed."""
    order = sorted(frames, key=lambda f: (-frame_size(f)[1], -frame_size(f)[0], f))
    textures, placed, x, y, shelf = [], {}, 0, 0, 0
    for frame in order:
        w, h = frame_size(frame)
        if x + w > MAX_TEXTURE:
            x, y, shelf = 0, y + shelf + PADDING, 0
        if y + h > MAX_TEXTURE:
            textures.append(placed)
            placed, x, y, shelf = {}, 0, 0, 0
        placed[frame] = (x, y, w, h)
        x += w + PADDING
        shelf = max(shelf, h)
    textures.append(placed)
    return [(texture_size(rects), rects) for rects in textures]


def power_of_two(value):
    size = 1
    while size < value:
        size *= 2
    return size


def texture_size(rects):
    width = max(x + w for x, y, w, h in rects.values())
    height = max(y + h for x, y, w, h in rects.values())
    return power_of_two(width), power_of_two(height)


def sheet_description(image, size, rects):
    frames = {name: {"frame": f"{{{{{x},{y}}},{{{w},{h}}}}}", "sourceSize": f"{{{w},{h}}}"}
              for name, (x, y, w, h) in sorted(rects.items())}
    return {"frames": frames, "metadata": {"format": "2", "textureFileName": image, "size": f"{{{size[0]},{size[1]}}}"}}


# ---------------------------------------------------------------------------------------------------------
# Writers

def plist_xml(root, inline_depth):
    """A property list of dicts, lists and texts; containers deeper than `inline_depth` stay on one line."""
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', '<plist version="1.0">']

    def inline(value):
        if isinstance(value, dict):
            if not value:
                return "<dict/>"
            return "<dict>" + "".join(f"<key>{escape(k)}</key>{inline(v)}" for k, v in value.items()) + "</dict>"
        if isinstance(value, list):
            return "<array>" + "".join(inline(v) for v in value) + "</array>" if value else "<array/>"
        return f"<string>{escape(value)}</string>"

    def block(value, depth):
        pad = "  " * depth
        if depth >= inline_depth or not isinstance(value, (dict, list)) or not value:
            lines.append(pad + inline(value))
        elif isinstance(value, dict):
            lines.append(pad + "<dict>")
            for key, item in value.items():
                lines.append(f"{pad}  <key>{escape(key)}</key>")
                block(item, depth + 1)
            lines.append(pad + "</dict>")
        else:
            lines.append(pad + "<array>")
            for item in value:
                block(item, depth + 1)
            lines.append(pad + "</array>")

    block(root, 0)
    lines.append("</plist>")
    return "\n".join(lines) + "\n"


def png_bytes(width, height):
    """A valid, fully transparent 1-bit grey PNG of that size; it compresses to a few hundred bytes."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    row = b"\x00" + bytes((width + 7) // 8)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 1, 0, 0, 0, 0)) +
            chunk(b"tRNS", b"\x00\x00") + chunk(b"IDAT", zlib.compress(row * height, 9)) + chunk(b"IEND", b""))


def wav_bytes():
    """A hundredth of a second of silence, 8 kHz, 8-bit mono."""
    samples = b"\x80" * 80
    fmt = struct.pack("<HHIIHH", 1, 1, 8000, 8000, 1, 8)
    return (b"RIFF" + struct.pack("<I", 4 + 8 + len(fmt) + 8 + len(samples)) + b"WAVE" + b"fmt " +
            struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(samples)) + samples)


def mp3_bytes():
    """Ten silent MPEG-1 layer III frames: 32 kbit/s, 32 kHz, mono, 144 bytes each."""
    return (b"\xff\xfb\x18\xc0" + bytes(140)) * 10


# ---------------------------------------------------------------------------------------------------------
# Bitmap-font metrics: the text form of .fnt files. Only the sizes matter to the engine; the glyph places
# on the (absent) page image are laid out in a grid.

NARROW = set("il.,:;!|'`")
WIDE = set("mwMW@%")
CYRILLIC = [chr(c) for c in range(0x410, 0x450)] + ["Ё", "ё"]
ASCII = [chr(c) for c in range(32, 127)]


def advance(char, size):
    if char == " ":
        return round(size * 0.25)
    if char in NARROW:
        return round(size * 0.28)
    if char in WIDE:
        return round(size * 0.8)
    if char.isdigit():
        return round(size * 0.55)
    if char.isupper():
        return round(size * 0.62)
    return round(size * 0.52)


FONTS = {
    "FranklinGitikDemi40pt.fnt": ("FranklinGitikDemi", 40, ASCII + CYRILLIC),
    "StoreWhiteFont.fnt": ("StoreWhite", 30, ASCII + CYRILLIC),
    "score30pt.fnt": ("score", 30, ASCII),
    "Didits.fnt": ("Didits", 56, list(" +-.,:x=%0123456789")),
    "LevelNUMBER_SD.fnt": ("LevelNUMBER", 36, list(" 0123456789")),
    "Gold_font.fnt": ("Gold", 44, list(" +-.,:x=0123456789")),
}


def fnt_text(file, face, size, chars):
    line_height, base, cell = round(size * 1.2), round(size * 0.95), round(size * 1.2)
    per_row = 512 // cell
    lines = [f'info face="{face}" size={size} bold=0 italic=0 charset="" unicode=1 stretchH=100 smooth=1 aa=1 '
             f'padding=0,0,0,0 spacing=1,1',
             f"common lineHeight={line_height} base={base} scaleW=512 scaleH=512 pages=1 packed=0",
             f'page id=0 file="{file[:-4]}.png"', f"chars count={len(chars)}"]
    for index, char in enumerate(chars):
        width = advance(char, size)
        x, y = (index % per_row) * cell, (index // per_row) * cell
        glyph_width = 0 if char == " " else width
        lines.append(f"char id={ord(char)} x={x} y={y} width={glyph_width} height={line_height} xoffset=0 yoffset=0 "
                     f"xadvance={width} page=0 chnl=0")
    return "\n".join(lines) + "\n"


# ---------------------------------------------------------------------------------------------------------
# Output

class Package:
    def __init__(self, root):
        self.root = root

    def write(self, relative, data):
        path = os.path.join(self.root, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            out.write(data if isinstance(data, bytes) else data.encode("utf-8"))

    def sheet(self, folder, plist, frames, write_images):
        """Writes the frames into one sheet or, when they do not fit, into numbered ones; the file names."""
        stem = plist[:-len(".plist")]
        names = []
        for index, (size, rects) in enumerate(pack(frames)):
            part = stem if index == 0 else f"{stem}_{index + 1}"
            self.write(os.path.join(folder, part + ".plist"),
                       plist_xml(sheet_description(part + ".png", size, rects), inline_depth=2))
            if write_images:
                self.write(os.path.join(folder, part + ".png"), png_bytes(*size))
            names += [part + ".png", part + ".plist"]
        return names


def write_common(package):
    for plist, frames in COMMON_SHEETS.items():
        written = package.sheet("", plist, frames, write_images=False)
        assert len(written) == 2, f"{plist} does not fit one texture"
    lobby_plist, lobby_frames = LOBBY_SHEET
    assert len(package.sheet("", lobby_plist, lobby_frames, write_images=True)) == 2
    for name, size in IMAGE_FILES.items():
        package.write(name, png_bytes(*size))
    for name, fields in PARTICLES.items():
        package.write(name, plist_xml(fields, inline_depth=1))
    for name in COMMON_SOUNDS:
        package.write(name, mp3_bytes() if name.endswith(".mp3") else wav_bytes())
    for file, (face, size, chars) in FONTS.items():
        package.write(file, fnt_text(file, face, size, chars))


def write_machine(package, number):
    """The machine's sheets and sounds: in the package when they ship with it, else under downloads/."""
    shipped = number in SHIPPED
    folder = "" if shipped else os.path.join("downloads", DOWNLOAD_KEYS[number - 1])
    files = package.sheet(folder, frame_prefix(number) + ".plist", machine_frames(number), write_images=True)
    for name in machine_sounds(number):
        package.write(os.path.join(folder, name), mp3_bytes() if name.endswith(".mp3") else wav_bytes())
    return files + machine_sounds(number)


def animation_record(name, animation):
    prefix, frame_tokens, delay = animation
    return {"animation_name": name, "animation_prefix": prefix, "animation_delay": f"{delay}",
            "animation_frame": ",".join(frame_tokens)}


def animations_plist():
    groups = {"Box": {name: animation_record(name, a) for name, a in sorted(BOX_ANIMATIONS.items())}}
    for number in MACHINES:
        records = MACHINE_ANIMATIONS.get(number, {})
        groups[DOWNLOAD_KEYS[number - 1]] = {name: animation_record(name, a) for name, a in sorted(records.items())}
    return plist_xml(dict(sorted(groups.items())), inline_depth=2)


def write_package(out):
    if os.path.isdir(out):
        shutil.rmtree(out)
    package = Package(out)
    write_common(package)
    entries = {str(number): machine_entry(number, write_machine(package, number)) for number in MACHINES}
    package.write("settings.plist", plist_xml(entries, inline_depth=3))
    package.write("Animations.plist", animations_plist())


def differences(expected, actual):
    """The files, relative to `expected`, that are missing from `actual`, extra there or different."""
    found = []
    for folder, _, names in os.walk(expected):
        for name in names:
            relative = os.path.relpath(os.path.join(folder, name), expected)
            other = os.path.join(actual, relative)
            if not os.path.isfile(other) or not filecmp.cmp(os.path.join(folder, name), other, shallow=False):
                found.append(relative)
    for folder, _, names in os.walk(actual):
        found += [os.path.relpath(os.path.join(folder, n), actual) for n in names
                  if not os.path.isfile(os.path.join(expected, os.path.relpath(folder, actual), n))]
    return sorted(found)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "assets"), help="the package folder to write")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail when the package folder differs from what would be written")
    args = parser.parse_args()
    out = os.path.abspath(args.out)
    if not args.check:
        write_package(out)
        print(f"make_assets: wrote {out}")
        return 0
    with tempfile.TemporaryDirectory() as scratch:
        fresh = os.path.join(scratch, "assets")
        write_package(fresh)
        stale = differences(fresh, out)
    for name in stale:
        print(f"make_assets: {name} is out of date")
    if stale:
        print("make_assets: run tools/make_assets.py and commit its output")
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
