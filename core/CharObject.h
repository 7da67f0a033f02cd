#pragma once

#include "core/Cell.h"
#include "core/TextBuffer.h"

namespace game {

/// The current character. Fields are named by their save keys and kept in declaration
/// order; guarded ones hold the scrambled form (read code in the comment) and change
/// only through the guarded accessors and the currency guard.
class CharObject {
public:
    CharObject() = default;
    CharObject(const CharObject&) = delete;
    CharObject& operator=(const CharObject&) = delete;
    virtual ~CharObject();

    IntCell cntd;        ///< server-time check counter
    IntCell cnch;
    IntCell hig;         ///< minutes played
    UIntCell hti;        ///< last device clock reading, seconds
    IntCell ver;         ///< version stamp; 0 = no character
    UIntCell trd;        ///< check word over the currencies (server gift replies)
    IntCell x9;
    IntCell x12;
    IntCell id;          ///< character id: file names and a factor of every scrambled form
    IntCell lr;          ///< forge mode
    GuardedValue rs;     ///< reset count; read code 30
    GuardedValue lv;     ///< level; read code 31
    GuardedValue exp;    ///< experience; read code 36
    IntCell aid;         ///< id on the game's API server
    GuardedValue b1;     ///< building levels; read codes 61-65
    GuardedValue b2;
    GuardedValue b3;
    GuardedValue b4;
    GuardedValue b5;
    GuardedValue tp;     ///< active battle array; read code 213
    IntCell idr;         ///< item serial counter
    FlagCell ina;        ///< the name has been changed
    UIntCell lmr;        ///< currency cross-sum
    UIntCell cll;        ///< level cross-sum
    IntCell map;         ///< current world map id
    IntCell maps;
    GuardedValue matk;   ///< first siege progress counter; read code 211
    GuardedValue mrou;   ///< second siege progress counter; read code 212
    TextBuffer<60> name;
    GuardedValue mn;     ///< premium currency (type 11); read code 32
    GuardedValue gl;     ///< silver in units of 10,000 (type 12); read code 35
    GuardedValue glv;    ///< silver below 10,000; read code 45
    GuardedValue vtl;    ///< honour, second kind (type 14); read code 34
    GuardedValue vvl;    ///< honour, first kind (type 13); read code 33
    GuardedValue ckh;    ///< currency type 15; read code 37
    FlagCell isr1;       ///< storage chest 2 unlocked
    FlagCell isr2;       ///< storage chest 3 unlocked
    IntCell sch;         ///< scramble key K: small positive, never 0 or -1
    IntCell dtt;         ///< delivery mission target
    IntCell dtv;
    IntCell dti;
    IntCell stt;         ///< assassin mission target
    IntCell stv;
    IntCell sti;
    IntCell stc;         ///< assassin mission minutes left
    IntCell cev;         ///< exchange-event state
    IntCell sit;         ///< scramble offset O
    IntCell mout;        ///< premium spent in total (saturates at 1,000,000,000)
    IntCell vout;        ///< first-kind honour spent in total (saturates likewise)
    IntCell tlid;        ///< faction id
    IntCell tlsc;        ///< faction score
    IntCell cno;
    FlagCell isgiftcode; ///< the offline gift code has been used
    UIntCell timevideo;  ///< minutes to the next video gift
    UIntCell timereceive;
    UIntCell tth;
    IntCell tnti;        ///< index of the current timed gift
    IntCell tnma;        ///< value of the current timed gift
    UIntCell tinv;
    UIntCell tism;       ///< clock seconds of the next free summon
    UIntCell tsha;
    IntCell cinvite;
    IntCell cpb;         ///< blessing points
    IntCell idx50;
    IntCell dv1;
    UIntCell ck4;        ///< getData4Ck
    TextBuffer<70> checkText;  ///< currency guard's check text; rebuilt on load, not saved
    IntCell clo;         ///< cloud save counter
    IntCell cas;
    IntCell cah;
    IntCell cqt;
    IntCell cet;         ///< save counter
    IntCell cin;         ///< lock state
    UIntCell tc;
    UIntCell ck;         ///< getData2Ck
    IntCell checkValue;  ///< currency guard's check value; rebuilt on load, not saved
    IntCell lc;          ///< combat power
    UIntCell lcck;       ///< check word of lc
    GuardedValue iec;    ///< weekly race points; read code 214
    GuardedValue ied;    ///< week of the weekly race; read code 215
    GuardedValue csu;    ///< summon counter; read code 216
    GuardedValue ctp;    ///< reward counter; read code 217
    IntCell cktc;
    IntCell cssr;
    IntCell c402;
    UIntCell tbs;
    UIntCell tpb;
    UIntCell tbsck;
    IntCell t609;        ///< seconds left of timed item 609
    IntCell t610;
    IntCell t612;
    IntCell t611;
    IntCell t613;
    UIntCell tck;        ///< check word of the five timers
};

}  // namespace game
