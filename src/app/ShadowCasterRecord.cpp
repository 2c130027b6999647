/*
 * Lists the current shadow casters and compares them with those kept from the last change.
 */
#include "app/ShadowCasterRecord.h"

namespace app {

bool ShadowCasterRecord::changed(const eng::Mat4& lightViewProjection, const DrawList& list) {
    seen_.clear();
    const auto& instances = list.instances();
    for (const DrawBatch& batch : list.shadowBatches()) {
        for (int i = batch.first; i < batch.first + batch.count; ++i) {
            seen_.push_back({batch.shape, instances[static_cast<std::size_t>(i)].model});
        }
    }
    // The comparison is exact and follows draw order, so the same casters in another order also
    // count as a change.
    if (valid_ && lightViewProjection == lightViewProjection_ && seen_ == casters_) {
        return false;
    }
    valid_ = true;
    lightViewProjection_ = lightViewProjection;
    casters_.swap(seen_);
    return true;
}

} // namespace app
