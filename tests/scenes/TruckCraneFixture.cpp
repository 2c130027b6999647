/*
 * Builds the truck-crane level into the inherited engine and looks up its active objects by name;
 * click() goes through component() and named(), so a hidden button throws.
 */
#include "TruckCraneFixture.h"

#include "platform/ui/Button.h"
#include "scenes/truckcrane/TruckCraneLevel.h"

#include <stdexcept>
#include <string>

namespace scenes::test {

TruckCraneFixture::TruckCraneFixture(const TruckCraneLayout& layout) {
    buildTruckCraneLevel(engine, layout);
    engine.flushCreations();
}

eng::GameObject& TruckCraneFixture::named(std::string_view name) const {
    eng::GameObject* found = engine.find(name);
    // Throwing lets callers use the returned reference without a null check.
    if (found == nullptr) {
        throw std::runtime_error("no active object named " + std::string(name));
    }
    return *found;
}

void TruckCraneFixture::click(std::string_view button) {
    component<eng::Button>(button).click();
}

} // namespace scenes::test
