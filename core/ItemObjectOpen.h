#pragma once

#include "core/Cell.h"
#include "core/TextBuffer.h"
#include "engine/Ref.h"

namespace game {

/// An item definition, keyed by id. Fields are named by their data-file attributes.
class ItemObjectOpen : public engine::Ref, public PooledRecord<ItemObjectOpen> {
public:
    static ItemObjectOpen* create();

    ItemObjectOpen() = default;
    virtual bool init();

    IntCell i;   ///< definition id
    IntCell a;   ///< icon number of "itemicon%d.png"
    IntCell t;   ///< type: up to 19 equipment, 21-45 companions, 50+ always pass the wearer check
    IntCell g;   ///< set group, 0 none
    FlagCell k;  ///< gender-restricted
    FlagCell m;  ///< required gender flag
    TextBuffer<75> name;
    TextBuffer<180> description;
    IntCell c;   ///< width in bag cells
    IntCell h;   ///< height in bag cells
    IntCell z;   ///< base power
    IntCell l;   ///< required level of character and wearer
    IntCell s;   ///< first attribute minimum
    IntCell v;   ///< second attribute minimum
    IntCell p;   ///< bound hero type, 0 any
    IntCell r;   ///< honour price in the gold-set catalogue
    FlagCell q;  ///< bound to a sect: only a hero whose sect starts with letter `o` wears it
    TextBuffer<8> o;  ///< the sect letter, one character
    IntCell staticCheck;  ///< getStaticCk kind 1
};

}  // namespace game
