#pragma once

#include "app/ScenarioCatalog.h"

#include <memory>
#include <string_view>
#include <vector>

namespace app {

// Names of every scripted scenario, in listing order.
std::vector<std::string_view> scenarioNames();
// A fresh scenario of that name, or null.
std::unique_ptr<Scenario> makeScenario(std::string_view name);
// Both, for the program's runners.
ScenarioCatalog scenarioCatalog();

} // namespace app
