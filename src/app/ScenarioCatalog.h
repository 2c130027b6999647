#pragma once

#include "app/Scenario.h"

#include <memory>
#include <string_view>
#include <vector>

namespace app {

// The scripted scenarios a run can play, supplied by the program that links them (the
// scenarios library sits on top of the app): their names in listing order, and a fresh
// scenario of a name, or null when there is none.
struct ScenarioCatalog {
    std::vector<std::string_view> (*names)();
    std::unique_ptr<Scenario> (*make)(std::string_view name);
};

} // namespace app
