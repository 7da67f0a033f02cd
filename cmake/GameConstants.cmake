# Keys and anti-tamper constants of the build. They are cache settings so a release
# build can carry its own values; these are our defaults. The generated header is the
# one place the game and datatool read them from.

# --- file keys and texts
# XXTEA key of every local save file: 7 ASCII characters.
set(GAME_SAVE_KEY "r4vqel7" CACHE STRING "Key of the local save files (7 ASCII characters)")
# Keys of the static data files, one per file family (the two item files share one,
# and so do the two skill files): lower-case letters and digits.
set(GAME_KEY_TEXT "t9kwz2m" CACHE STRING "Key of the static text file (7 characters)")
set(GAME_KEY_HERO "h3rqv8na" CACHE STRING "Key of the static hero file")
set(GAME_KEY_ITEM "i5mtx2oe" CACHE STRING "Key of the two static item files")
set(GAME_KEY_SKILL "s7kpl4ud" CACHE STRING "Key of the two static skill files")
set(GAME_KEY_MONTER "m2wnc9ry" CACHE STRING "Key of the static monster file")
set(GAME_KEY_NPC "n8bjf3qa" CACHE STRING "Key of the static NPC file")
set(GAME_KEY_QUEST "q4dzh7ev" CACHE STRING "Key of the static quest file")
set(GAME_KEY_ARCHI "a6gyu1ks" CACHE STRING "Key of the static achievement file")
set(GAME_KEY_WORLD "w1oxe5tp" CACHE STRING "Key of the static world file")
# Placeholders saveIni writes over the account keys (lower-case letters: 8, 7 and 8).
set(GAME_INI_USER_PLACEHOLDER "velmoran" CACHE STRING "Placeholder written to xvl3")
set(GAME_INI_PASS_PLACEHOLDER "quistan" CACHE STRING "Placeholder written to xvl4")
set(GAME_INI_NAME_PLACEHOLDER "torvelda" CACHE STRING "Placeholder written to xvl3_n")
# The build's date range: the first-run date window never reaches outside it.
set(GAME_BUILD_FIRST_YEAR 2026 CACHE STRING "First date of the build: year")
set(GAME_BUILD_FIRST_MONTH 10 CACHE STRING "First date of the build: month")
set(GAME_BUILD_FIRST_DAY 1 CACHE STRING "First date of the build: day")
set(GAME_BUILD_LAST_YEAR 2027 CACHE STRING "Last date of the build: year")
set(GAME_BUILD_LAST_MONTH 3 CACHE STRING "Last date of the build: month")
set(GAME_BUILD_LAST_DAY 31 CACHE STRING "Last date of the build: day")
# Check words of the date window, modulo 2^32:
# cky  = Y*y + M*m + D*d + MD*m*d + ADD
# cky2 = Y*y2 + M*m2 + D*d2 + MD*m2*d2 + UPPER*cky + ADD
set(GAME_CKY_Y 40503 CACHE STRING "cky: year coefficient")
set(GAME_CKY_M 7919 CACHE STRING "cky: month coefficient")
set(GAME_CKY_D 1021 CACHE STRING "cky: day coefficient")
set(GAME_CKY_MD 331 CACHE STRING "cky: month-times-day coefficient")
set(GAME_CKY_ADD 918273 CACHE STRING "cky: addend")
set(GAME_CKY2_Y 52711 CACHE STRING "cky2: year coefficient")
set(GAME_CKY2_M 6151 CACHE STRING "cky2: month coefficient")
set(GAME_CKY2_D 1429 CACHE STRING "cky2: day coefficient")
set(GAME_CKY2_MD 257 CACHE STRING "cky2: month-times-day coefficient")
set(GAME_CKY2_UPPER 13 CACHE STRING "cky2: coefficient of the upper date's check word")
set(GAME_CKY2_ADD 364521 CACHE STRING "cky2: addend")

# --- guarded values, check arguments and checksums
# Sentinel every guarded accessor returns on refusal: negative, outside every stored range.
set(GAME_GUARD_SENTINEL -1999999997 CACHE STRING "Refusal value of the guarded accessors")
# Character and hero accessors: check = P*value + Q*code*code (mod 2^32).
set(GAME_ACCESSOR_CHECK_P 7 CACHE STRING "Accessor check: value coefficient")
set(GAME_ACCESSOR_CHECK_Q 13 CACHE STRING "Accessor check: code-squared coefficient")
# Character forms (cell = M*(A*value+B)); I is the character id, O the offset, K the key.
# Form I, A = MUL*I + ADD, pairs for rs, lv, mn, vvl/vtl (shared), ckh.
set(GAME_CHAR_FORM1_FACTORS "2, 3, 1, 4, 1, 1, 1, 2, 2, 1" CACHE STRING "Form I: (MUL, ADD) of rs, lv, mn, vvl/vtl, ckh")
# Form II, B = n*O for b1..b5, the siege/array counters, the event counters.
set(GAME_CHAR_FORM2_MULTIPLES "3, 5, 7, 11, 13, 2, 4" CACHE STRING "Form II: n of b1-b5, matk/mrou/tp, iec/ied/csu/ctp")
# Form III, M = K + addend for gl and glv.
set(GAME_CHAR_FORM3_ADDENDS "3, 5" CACHE STRING "Form III: key addends of gl, glv")
# Form IV, B = -(n*O*K*K) for exp.
set(GAME_CHAR_FORM4_MULTIPLE 6 CACHE STRING "Form IV: n of exp")
# Hero forms; T is the hero type id. H1: A = MUL*T + ADD for rebirth count, level.
set(GAME_HERO_FORM1_FACTORS "1, 3, 2, 1" CACHE STRING "H1: (MUL, ADD) of rebirth count, level")
# H2: n for grade, k1..k8, s, p1..p4, b1, b2, bond a, t, v (19 values).
set(GAME_HERO_FORM2_MULTIPLES "3, 2, 2, 3, 3, 4, 4, 5, 5, 6, 7, 7, 8, 8, 9, 2, 3, 4, 5" CACHE STRING "H2: n per field")
# H3 (hero experience): x, y and the bias Z.
set(GAME_HERO_FORM3 "3, 7, 50000000" CACHE STRING "H3: x, y, Z")
# Item forms; D definition id, S item key, g quality. G1: bias Z', then n and m for
# i1..i7 followed by h1..h7.
set(GAME_ITEM_OPTION_BIAS 10000000 CACHE STRING "G1: bias Z'")
set(GAME_ITEM_OPTION_OFFSET_MULTIPLES "2, 3, 4, 5, 6, 7, 8, 3, 4, 5, 6, 7, 8, 9" CACHE STRING "G1: n per field")
set(GAME_ITEM_OPTION_KEY_MULTIPLIERS "5, 4, 3, 2, 1, 2, 3, 1, 2, 3, 4, 5, 6, 7" CACHE STRING "G1: m per field")
set(GAME_ITEM_TIER_FORM "4, 3" CACHE STRING "G2: n, m of the tier")
set(GAME_ITEM_LEVEL_FORM "7, 11" CACHE STRING "G3: u, w of the level")
# Item checks: read a*sc + b*code + c*D + d; write code*(e*value + f) + a*sc + c*D + d;
# verify a*value + b*code + c*D + d.
set(GAME_ITEM_CHECK "5, 11, 3, 17, 2, 9" CACHE STRING "Item checks: a, b, c, d, e, f")
# getExp check argument: MUL*level + ADD.
set(GAME_EXP_CHECK "37, 4242" CACHE STRING "getExp check: MUL, ADD")
# Check words: (base weight, weight step, square, cross, addend) per formula.
set(GAME_CK_DATA2 "7, 2, 3, 5, 1234567" CACHE STRING "getData2Ck coefficients")
set(GAME_CK_DATA4 "11, 4, 5, 3, 7654321" CACHE STRING "getData4Ck coefficients")
set(GAME_CK_ITEM2 "13, 2, 7, 3, 246813" CACHE STRING "getItemCk2 coefficients")
set(GAME_CK_ITEM4 "17, 6, 3, 9, 135792" CACHE STRING "getItemCk4 coefficients")
set(GAME_CK_HERO2 "5, 2, 9, 7, 97531" CACHE STRING "getHeroCk2 coefficients")
set(GAME_CK_HERO4 "9, 4, 11, 5, 86420" CACHE STRING "getHeroCk4 coefficients")
set(GAME_CK_WORLD "3, 2, 5, 7, 55555" CACHE STRING "getWorldCk coefficients")
set(GAME_CK_SUMMON "3, 2" CACHE STRING "getSummonCk: base weight, weight step")
set(GAME_CK_UPC "7, 2, 3, 5, 31337" CACHE STRING "getUpcCk coefficients")
set(GAME_CK_STATIC "11, 2, 3, 7, 424242" CACHE STRING "getStaticCk coefficients")
set(GAME_CK_STATIC_REAL_FACTOR 1000.0 CACHE STRING "getStaticCk kind 4: scale of the real fields")
# Item third check word u: option offset, code multiplier, code addend, quality weight,
# key multiplier, mark multiplier, id addend, subtracted weight.
set(GAME_CK_ITEM_THIRD "3, 5, 7, 2, 11, 13, 17, 19" CACHE STRING "Item third check word coefficients")
# Item factory check arguments, mod 2^32: newItem's first A*extra + B*level + C*roll + D*id + E,
# its second F*element + G; addFridx's H*id + I*source + J.
set(GAME_FACTORY_CHECK "7, 13, 17, 3, 86421, 29, 5471, 11, 19, 3301" CACHE STRING "Item factory checks: A..J")

# --- currency guard
# Check argument: (A*type + B) * (C*amount + D) * (reason + 1), mod 2^32.
set(GAME_CURRENCY_CHECK "3, 7, 2, 5" CACHE STRING "Currency check: A, B, C, D")
# Check text and check value over the raw cells of mn, vvl, vtl, ckh: weights, addend.
set(GAME_CURRENCY_CHECK_TEXT "3, 5, 7, 11, 918273" CACHE STRING "Check text: weights and addend")
set(GAME_CURRENCY_CHECK_VALUE "13, 2, 9, 4, 192837" CACHE STRING "Check value: weights and addend")
# Step counter: start, then the steps of the argument, cell, read, check-text and final stages.
set(GAME_CURRENCY_STEPS "7919, 13, 17, 19, 23, 29" CACHE STRING "Guard step counter: start and steps")
set(GAME_CURRENCY_MARKER_BALANCE -777777 CACHE STRING "Balance no accepted change may produce")
# Cross-sums. lmr term of a cell: (W*cell + VER*ver) * (2*id + 1); weights for mn, vvl,
# vtl, rs, aid; base: VER, IDR*idr + ID*id + ADD.
set(GAME_LMR_WEIGHTS "3, 5, 7, 11, 13" CACHE STRING "lmr: weights of mn, vvl, vtl, rs, aid")
set(GAME_LMR_BASE "17, 19, 23, 29" CACHE STRING "lmr: VER, IDR, ID, ADD")
# cll term of a cell: W*cell * (2*id + 1); weights for lv, exp; base IDR*idr + ID*id + ADD.
set(GAME_CLL_WEIGHTS "3, 7" CACHE STRING "cll: weights of lv, exp")
set(GAME_CLL_BASE "5, 9, 4321" CACHE STRING "cll: IDR, ID, ADD")

# --- save files of a character
# Item `a` = definition id + MUL*serial + ADD; hero `a` = type + MUL*serial + ADD (mod 2^32).
set(GAME_SAVE_ITEM_ID "7, 1000003" CACHE STRING "Item a attribute: serial multiplier, addend")
# Chest file `a` = definition id + MUL*serial + ADD (mod 2^32), its own pair.
set(GAME_CHEST_ITEM_ID "11, 2000029" CACHE STRING "Chest file a attribute: serial multiplier, addend")
# Check word of the shown chest's code: MUL*code + ADD (mod 2^32).
set(GAME_CHEST_CODE_CHECK "29, 70001" CACHE STRING "Chest code check word: multiplier, addend")
# Chest write counter: step 1..STEP, restart at 1..RESTART when it would reach CEILING.
set(GAME_CHEST_COUNTER "7, 2000000000, 50" CACHE STRING "Chest counter: most step, ceiling, most restart")
set(GAME_SAVE_HERO_ID "13, 700001" CACHE STRING "Hero a attribute: serial multiplier, addend")
set(GAME_SAVE_BOND_ADDEND 4441 CACHE STRING "Bond a attribute: addend of the linked hero type")
# vl of every file check element: sum of check words + A*idr*idr + B*idr + C.
set(GAME_SAVE_IDR_TERM "3, 5, 9173" CACHE STRING "vl: quadratic of idr (A, B, C)")
# vl5 = cet * (P1*id + Q1 + R1*kind) * (P2*id + Q2 + R2*kind); kind is 0 except in the
# three hero files (0 squad, 1 second, 2 third).
set(GAME_SAVE_VL5_ITEM "3, 1, 0, 5, 2, 0" CACHE STRING "vl5 of the bag item file: P1, Q1, R1, P2, Q2, R2")
set(GAME_SAVE_VL5_HERO "2, 3, 4, 7, 1, 9" CACHE STRING "vl5 of the hero files: P1, Q1, R1, P2, Q2, R2")
set(GAME_SAVE_VL5_ARCHI "5, 4, 0, 3, 7, 0" CACHE STRING "vl5 of the achievement file: P1, Q1, R1, P2, Q2, R2")
set(GAME_SAVE_VL5_QUEST "7, 2, 0, 2, 5, 0" CACHE STRING "vl5 of the quest file: P1, Q1, R1, P2, Q2, R2")

# --- static data
# Integrity sum: one polynomial per file over the record's id and counted fields
# (base weight, weight step, square, cross, addend, as the check words). The sum passes
# through single precision at every skill record, where floats below 2^32 lie 256 apart;
# weights above 256 keep a change of one counted value from being rounded away.
set(GAME_STATIC_SUM_HERO "263, 2, 3, 5, 11" CACHE STRING "Integrity polynomial of hero records")
set(GAME_STATIC_SUM_ITEM "269, 4, 3, 7, 17" CACHE STRING "Integrity polynomial of item records")
set(GAME_STATIC_SUM_SKILL "271, 2, 5, 3, 23" CACHE STRING "Integrity polynomial of skill records")
set(GAME_STATIC_SUM_MONTER "277, 6, 3, 3, 29" CACHE STRING "Integrity polynomial of monster records")
set(GAME_STATIC_SUM_NPC "281, 2, 7, 5, 31" CACHE STRING "Integrity polynomial of NPC records")
set(GAME_STATIC_SUM_QUEST "283, 4, 3, 7, 37" CACHE STRING "Integrity polynomial of quest records")
set(GAME_STATIC_SUM_ARCHI "293, 2, 5, 3, 41" CACHE STRING "Integrity polynomial of achievement records")
set(GAME_STATIC_SUM_WORLD "307, 2, 3, 5, 43" CACHE STRING "Integrity polynomial of world records")
set(GAME_STATIC_SUM_SKILL_STEP 1031 CACHE STRING "Integrity sum: multiple of the whole part of a skill's n5 (above 256, see above)")
# Achievement value check: id * sum(weight_k * i_k), one weight per reward slot.
set(GAME_ARCHI_VALUE_WEIGHTS "1, 2, 3, 4, 5, 6, 7, 8, 9, 10" CACHE STRING "Achievement value check weights")

# --- start of play and character creation
# trd = T1*sit + T2*tc + T3*id + T4*idr + T5*aid + T6*sch + ADD (mod 2^32).
set(GAME_TRD "7, 3, 11, 5, 13, 17, 271828" CACHE STRING "trd: sit, tc, id, idr, aid, sch coefficients and addend")
# tck = W609*t609 + W610*t610 + W611*t611 + W612*t612 + W613*t613 + ID*id + ADD.
set(GAME_TCK "3, 5, 7, 11, 13, 17, 6113" CACHE STRING "tck: timer weights, id weight, addend")
# tbsck = A*tbs + B*tpb + 20, so a new character (tbs = tpb = 0) carries 20.
set(GAME_TBSCK "5, 9" CACHE STRING "tbsck: weights of tbs and tpb")
# dv1 of a new character = A*id + B*ver + ADD.
set(GAME_DV1 "31, 7, 1313" CACHE STRING "dv1: id weight, ver weight, addend")
# vl4_ck = W2*vl4_2 + W22*vl4_22 + W2222*vl4_2222 + W22222*vl4_22222 + S*sit + ADD.
set(GAME_CHEST_STAMP_CHECK "3, 5, 7, 11, 13, 4242" CACHE STRING "vl4_ck: chest weights, sit weight, addend")
# Play counter cell: clo = sit * (count * (2*id + 1) + BIAS); its accessor's check argument
# is A*code + B.
set(GAME_PLAY_COUNTER_BIAS 7000 CACHE STRING "Play counter: bias inside the multiple of sit")
set(GAME_PLAY_COUNTER_CHECK "29, 8117" CACHE STRING "Play counter accessor check: A, B")
# Save reminder token: idr plus this fraction, in single precision.
set(GAME_SAVE_REMINDER_FRACTION 0.375 CACHE STRING "Fraction the save reminder token adds to idr")
# Creation tallies: gain of the first tally per passed currency check, gain of the second per
# passed later check, and the check word over the two targets (A*first + B*second + ADD).
set(GAME_CREATION_TALLY "7, 3, 19, 23, 5557" CACHE STRING "Creation tallies: first gain, second gain, A, B, ADD")
# Second totals of the progress files: achievement term = its static check + A*id + B;
# quest term = A*id + B*silver reward + C.
set(GAME_ARCHI_CLAIM_TERM "37, 101" CACHE STRING "Claimed achievement term: A, B")
set(GAME_QUEST_CLAIM_TERM "41, 3, 103" CACHE STRING "Claimed quest term: A, B, C")
# Legacy check words of saves from format 22006 (items) and 22006 and older (heroes):
# item = sum of weights over tier, option cells, key, id, element, serial, level, quality,
# mark, sit, sch; hero = getHeroCk2 + ADD.
set(GAME_LEGACY_ITEM_CK "3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41" CACHE STRING "Legacy item check word weights")
set(GAME_LEGACY_HERO_CK_ADD 90917 CACHE STRING "Legacy hero check word: addend to getHeroCk2")
# The record a fresh installation starts with: its id and its stored ck.
set(GAME_DEFAULT_RECORD "0, 0" CACHE STRING "First-run record: id, ck")

# --- online services
# Base address of the game's API server, "http://host/" or "https://host/"; empty means
# offline: every request fails at once. The host's --server overrides it.
set(GAME_SERVER_URL "" CACHE STRING "Base address of the game's API server (empty: offline)")
# The three-digit number every cloud upload carries as pass3, agreed with the server.
set(GAME_UPLOAD_PASS3 417 CACHE STRING "pass3 of the cloud upload (three digits)")
# Check word of a pending account hand-over: A*accid + B, mod 2^32.
set(GAME_HAND_OVER_CHECK "2654435761, 40503" CACHE STRING "Pending hand-over check word: A, B")

# --- hero factory and hero stat calculator
# newHero check argument: (A*mode + B) * (C*grade + D) + E*heroType, mod 2^32.
set(GAME_NEW_HERO_CHECK "5, 3, 7, 11, 13" CACHE STRING "newHero check: A, B, C, D, E")
# Ranked opponents' heroes and items: ck4 = MUL*ck + ADD (mod 2^32).
set(GAME_RANKED_CHECK "40503, 2654435" CACHE STRING "Ranked check relation: MUL, ADD")
# The end-of-battle mark: a check polynomial over the character's id and account id.
set(GAME_BATTLE_OVER_CHECK "977, 31, 5, 7, 4099" CACHE STRING "Battle-over mark: base, step, square, cross, addend")
# Reset self-check: guard stage start, step per checkpoint, final; guard sum weights.
set(GAME_UPC_GUARD_STAGES "4111, 37, 90211" CACHE STRING "Calculator guard stages: start, step, final")
set(GAME_UPC_GUARD_SUM "3, 2, 7771" CACHE STRING "Calculator guard sum: base weight, weight step, addend")
# No reset value reaches this attack (the reset's largest is 30).
set(GAME_UPC_ATTACK_BOUND 5000 CACHE STRING "Calculator guard: largest attack right after the reset")

# Equipment box element cell = (P*(box key + M*O) - K - A)*10 + e for packed definition P
# and element e. 2M > 9 + A keeps a plain box's element 0-9 from decoding to a definition.
set(GAME_BOX_FORMAT "16, 3" CACHE STRING "Equipment box element cell: M, A")

# --- city
# Combat power check lcck = A*lc*lc + B*lc + C (mod 2^32).
set(GAME_LC_CHECK "29, 40961, 618033" CACHE STRING "lcck of the combat power: A, B, C")
# A device clock this many seconds or more behind the character's last seen clock (hti)
# sends the character to the prison map; the city and the battle clock read it.
set(GAME_DEVICE_CLOCK_TOLERANCE 30 CACHE STRING "City and battle: least step back of the device clock that is punished, seconds")
# Least number of seconds the device clock must advance over the city clock's 16 ticks.
set(GAME_CITY_WALL_CLOCK_MINIMUM 15 CACHE STRING "City clock: least device-clock advance over 16 ticks, seconds")
# Building view checks: building = A*b + B; material slot = C*id + D*count + E; NPC button = F*id + G.
set(GAME_BUILDING_VIEW_CHECK "7919, 104729, 2971, 613, 50021, 6151, 88069" CACHE STRING "Building view checks: A, B, C, D, E, F, G")
# Row check word of the buttons that carry an id (map and stage nodes, band, building
# and list rows, reward slots): word = A*id + B*aux + C.
set(GAME_ROW_CHECK "48271, 16807, 69621" CACHE STRING "Row check word: A, B, C")
# Check value of the squad screen's count of standing heroes: check = A*count + B.
set(GAME_SQUAD_COUNT_CHECK "92821, 31393" CACHE STRING "Squad count check: A, B")
# Hero screen tabs: meridian selection word = A*channel + B*open + C*type + salt; cached
# true qi word = A*qi + D; cultivation remaining total factor E; beginItem guard = F*id + G*type.
set(GAME_HERO_TAB_CHECK "92821, 31337, 7919, 68023, 7, 2749, 613" CACHE STRING "Hero tab checks: A, B, C, D, E, F, G")

# --- battle screen
# Potion caps check = A*(hp) + B*(mp) + C*(906) + D*(907) + E*(908) + F*sit + G*sch (mod 2^32).
set(GAME_POTION_CAPS_CHECK "40093, 7411, 52361, 9127, 31337, 2741, 65537" CACHE STRING "Battle potion caps check: A, B, C, D, E, F, G")
set(GAME_REGEN_CHECK "21911, 6863, 40427" CACHE STRING "Battle regeneration timers check: A, B, C")
# Squad averages check = A*attack + B*health + C*(attack xor health) + D (mod 2^32).
set(GAME_AVERAGES_CHECK "69069, 1103515245, 22695477, 2654435761" CACHE STRING "Battle squad averages check: A, B, C, D")

configure_file(${CMAKE_SOURCE_DIR}/cmake/GameConstants.h.in
               ${CMAKE_BINARY_DIR}/generated/core/GameConstants.h @ONLY)
