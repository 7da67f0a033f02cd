#pragma once

#include <cassert>

#include "core/ItemObject.h"

namespace game {

/// Plain access to an item's option lines while a roll fills them (before the factory
/// seals them). Lines are numbered 1-7; code 0 means the line is empty.
class OptionLines {
public:
    static int code(const ItemObject& item, int line) { return item.h[index(line)].get(); }
    static int value(const ItemObject& item, int line) { return item.i[index(line)].get(); }
    static void set(ItemObject& item, int line, int code, int value) {
        item.h[index(line)].set(code);
        item.i[index(line)].set(value);
    }
    static void setCode(ItemObject& item, int line, int code) { item.h[index(line)].set(code); }
    static void setValue(ItemObject& item, int line, int value) { item.i[index(line)].set(value); }
    static bool isEmpty(const ItemObject& item, int line) { return code(item, line) == 0; }

private:
    static std::size_t index(int line) {
        assert(line >= 1 && line <= ItemObject::kOptionLines);
        return static_cast<std::size_t>(line - 1);
    }
};

}  // namespace game
