/*
 * Finds the engine's word table, loading it on first use, and works out the language anew at each
 * lookup, so a changed setting shows at the next one.
 */
#include "platform/locale/Words.h"

#include "platform/core/Engine.h"
#include "platform/locale/Localization.h"

namespace eng {

Localization& localization(Engine& engine) {
    Localization& table = engine.services().get<Localization>();
    if (!table.loaded()) {
        table.load(CRANESIM_WORDS_DIR);
    }
    return table;
}

const std::string& word(Engine& engine, WordIDs id) {
    return localization(engine).text(id, Localization::currentLanguage(engine.settings()));
}

} // namespace eng
