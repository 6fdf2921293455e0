#pragma once

#include "platform/save/KeyValueStore.h"

// Makes a change that spans several keys, or keys and balances, one transaction: every save asked for
// inside the scope (each Prefs::Set, each Give/Take of the economy, which shares the save file) waits,
// and when the outermost batch ends all of them are committed at once. A kill at any instant leaves
// either all of the change or none of it. Batches nest (the scene opens one around every frame, so a
// batch in game code matters when the change is made outside a frame or must not be split by one).
// Reads inside the batch already see the new values.
//
//     {
//         const SaveBatch batch(scene().services().prefs);  // or: const auto batch = prefs_.Batch();
//         if (economy->Take("gold_coin", price)) economy->Give(teamId, 1);
//         prefs_.Set(Keys::unlockedFirstTeam, 1);
//     }  // one commit here
//
// A null store makes a batch that does nothing.
class [[nodiscard]] SaveBatch {
public:
    explicit SaveBatch(KeyValueStore* store) : store_(store) {
        if (store_ != nullptr) store_->BeginBatch();
    }
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;
    ~SaveBatch() {
        if (store_ != nullptr) store_->EndBatch();
    }

private:
    KeyValueStore* store_;
};
