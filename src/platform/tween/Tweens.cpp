#include "platform/tween/Tweens.h"

#include "platform/runtime/Time.h"

struct Tweens::Impl {
    Time& time;
};

Tweens::Tweens(Time& time) : impl_(std::make_unique<Impl>(Impl{time})) {}
Tweens::~Tweens() = default;
void Tweens::KillTarget(const GameObject*, bool) {}
void Tweens::KillAll(bool) {}
int Tweens::ActiveCount() const { return 0; }
void Tweens::Update(float, float) {}
