#pragma once

#include <string>

namespace eng {

// How a store request ended.
enum class StoreResult { Failed, Succeeded };

enum class ReviewErrorCode {
    NoError,
    StoreUnavailable, // no app store on this device
    RequestFailed,
};

// What the review service hands out for one rating dialog; launching the flow consumes it.
struct ReviewTicket {
    std::string token;
};

// The answer to a review-flow request: a ticket when error is NoError.
struct ReviewFlowReply {
    ReviewErrorCode error = ReviewErrorCode::StoreUnavailable;
    ReviewTicket ticket;
};

enum class UpdateAvailability {
    Unknown,
    UpdateNotAvailable,
    UpdateAvailable, // the store has a newer version
    UpdateInProgress,
};

// What the store knows about this app's updates.
struct AppUpdateInfo {
    UpdateAvailability availability = UpdateAvailability::Unknown;
    std::string availableVersion; // the store's newest version; empty when unknown
};

struct AppUpdateInfoReply {
    StoreResult result = StoreResult::Failed;
    AppUpdateInfo info; // meaningful when result is Succeeded
};

enum class AppUpdateType {
    Immediate, // the store's full-screen flow; the game waits for it
    Flexible, // downloads in the background while the game goes on
};

struct AppUpdateOptions {
    AppUpdateType type = AppUpdateType::Flexible;
    bool allowAssetPackDeletion = false; // may the store delete asset packs to make room
};

} // namespace eng
