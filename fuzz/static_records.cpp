// Static data records: every record element of the input made as each kind of record,
// in both languages, as a swapped data file would have them made.
#include <cstddef>
#include <cstdint>

#include "core/SaveEnvelope.h"
#include "core/StaticRecordFactory.h"
#include "engine/AutoreleasePool.h"
#include "fuzz/FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzGame::get();
    const game::EnvelopeRead read = game::SaveEnvelope::parse(fuzz::FuzzGame::bytes(data, size));
    if (!read) return 0;
    for (const int language : {1, 0}) {
        const game::StaticRecordFactory factory(language);
        for (pugi::xml_node element = read.document->child("at").first_child(); element;
             element = element.next_sibling()) {
            factory.text(element);
            factory.hero(element);
            factory.item(element);
            factory.skill(element);
            factory.monter(element);
            factory.npc(element);
            factory.quest(element);
            factory.archi(element);
            factory.world(element);
        }
        engine::AutoreleasePool::instance().drain();
    }
    return 0;
}
