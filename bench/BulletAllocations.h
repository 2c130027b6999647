#pragma once

namespace bench {

// Routes Bullet's allocations (its own hook, not operator new) through malloc and free and
// counts them with eng::test::noteAllocation. Call before any Bullet object is made.
void countBulletAllocations();

} // namespace bench
