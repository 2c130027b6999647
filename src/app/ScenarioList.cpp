/*
 * Looks up scenarios by name in one table of factories, which both the listing and the creation
 * read.
 */
#include "app/ScenarioList.h"

#include <functional>
#include <utility>

namespace app {

namespace {

using Factory = std::function<std::unique_ptr<Scenario>()>;

// Built on the first call and shared afterwards.
const std::vector<std::pair<std::string_view, Factory>>& factories() {
    static const std::vector<std::pair<std::string_view, Factory>> list{};
    return list;
}

} // namespace

std::vector<std::string_view> scenarioNames() {
    std::vector<std::string_view> names;
    for (const auto& [name, factory] : factories()) {
        names.push_back(name);
    }
    return names;
}

std::unique_ptr<Scenario> makeScenario(std::string_view name) {
    // A linear search: the first entry with the name wins, and no match gives null.
    for (const auto& [candidate, factory] : factories()) {
        if (candidate == name) {
            return factory();
        }
    }
    return nullptr;
}

} // namespace app
