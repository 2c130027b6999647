#pragma once

#include "platform/locale/WordIDs.h"

#include <string>

namespace eng {

class Engine;
class Localization;

// This engine's word table, read from the game's word files on first use.
Localization& localization(Engine& engine);

// The text of `id` in the language the game speaks now (Localization::currentLanguage).
const std::string& word(Engine& engine, WordIDs id);

} // namespace eng
