/*
 * Polls the bowler's planned runs every frame and rebuilds the text only when the number differs
 * from the last one written; a separate flag forces the first write, even for 0.
 */
#include "levels/ReqRuns.h"

#include "core/IBowl.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"

ReqRuns* ReqRuns::instance = nullptr;

void ReqRuns::Awake() {
    instance = this;
}

void ReqRuns::Start() {
    if (IBowl* bowl = scene().FindUnderTagged<IBowl>("Bowler")) bowl_ = bowl;
}

void ReqRuns::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void ReqRuns::Update() {
    if (bowl_ == nullptr) return;
    const int runs = bowl_->GetCurrentRuns();
    if (hasShown_ && runs == shown_) return;
    shown_ = runs;
    hasShown_ = true;
    text = std::to_string(runs);
}
