/*
 * Turns signs in the world into one queued line on the screen. LateUpdate hides each sign's own
 * text and treats a sign becoming active as a call, whose words and colours are copied into a
 * single pending slot. The line on show is retired once its minimum time is over and it is no
 * longer wanted; the pending call then replaces it, is placed where it covers least, and may pop.
 * Since the words are copied, a line can outlast its sign's own showing.
 */
#include "ui/CallOutBand.h"

#include <algorithm>

namespace {

// The largest the out-back pop makes the line, as a share of its size.
constexpr float POP_PEAK = 1.1f;
constexpr float POP_FROM = 0.4f;

}  // namespace

#include "core/MotionSetting.h"
#include "platform/render/TextMesh.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/tween/Ease.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

void CallOutBand::Ask(const GameObject& sign) {
    const auto* mesh = sign.GetComponent<TextMesh>();
    if (mesh == nullptr || mesh->text.empty()) return;
    // The same sign called again while it is up just stays up.
    if (showing_ && current_.sign == &sign && current_.text.starts_with(mesh->text)) return;
    // There is one slot, so a newer call overwrites the one waiting and starts its wait afresh.
    pending_.sign = &sign;
    pending_.text = mesh->text;
    if (detail) {
        const std::string more = detail(sign);
        if (!more.empty()) pending_.text += "\n" + more;
    }
    pending_.color = mesh->color;
    pending_.outline = mesh->outline;
    hasPending_ = true;
    waited_ = 0;
}

void CallOutBand::Say(const Call& call) {
    current_.sign = call.sign;
    current_.text = call.text;
    current_.color = call.color;
    current_.outline = call.outline;
    showing_ = true;
    shown_ = 0;
    const bool pops = std::find(popping.begin(), popping.end(), call.sign) != popping.end();
    // The popTime > 0 test also keeps Pop from dividing by zero.
    popAge_ = pops && popTime > 0 && !MotionReduced(scene()) ? 0.0f : -1.0f;
    if (line == nullptr) return;
    // If popTime is set longer than minTime, the previous call can end mid-pop and leave a partial
    // scale behind.
    line->transform().localScale = {1, 1, 1};
    line->SetText(current_.text);
    line->style.color = current_.color;
    line->style.outline = current_.outline;
}

UIRect* CallOutBand::Place() const {
    Transform* place = line != nullptr ? line->transform().parent() : nullptr;
    return place != nullptr ? place->gameObject().GetComponent<UIRect>() : nullptr;
}

// Every height is paired with every place across; an empty `across` counts as one, the middle.
size_t CallOutBand::PlaceCount() const {
    return heights.size() * std::max<size_t>(across.size(), 1);
}

Vector2 CallOutBand::CentreOf(size_t place, float lineWidth) const {
    const Vector2 screen = scene().screenSize();
    const float a = across.empty() ? 0.5f : across[place / heights.size()];
    const float room = std::max(0.0f, bandWidth_ - lineWidth);
    return {bandLeft_ + lineWidth / 2 + a * room, heights[place % heights.size()] * screen.y};
}

int CallOutBand::Covered(size_t place) const {
    // While it pops, the line overshoots its size for a moment.
    const Vector2 size = line->MeasuredSize() * (popAge_ >= 0 ? POP_PEAK : 1.0f);
    const Vector2 c = CentreOf(place, size.x);
    return covers({c.x - size.x / 2, c.y - size.y / 2, size.x, size.y}, clearance);
}

void CallOutBand::ChooseBand(bool fresh) {
    UIRect* rect = Place();
    if (rect == nullptr || heights.empty()) return;
    // Measured once, before the first move: PlaceByFraction shifts this rect, so its later
    // position would no longer give the band's left end.
    if (bandWidth_ <= 0) {
        // The band's own box, as laid out, is the room the line moves in across the screen.
        bandWidth_ = rect->size.x;
        bandLeft_ = rect->LocalPosition().x - rect->pivot.x * rect->size.x;
    }
    if (fresh) band_ = 0;
    band_ = std::clamp(band_, 0, static_cast<int>(PlaceCount()) - 1);
    // Zero here, also when `covers` is unset, skips the search, which is what keeps a clear line
    // from jumping about.
    int least = covers ? Covered(static_cast<size_t>(band_)) : 0;
    // The first clear place in order; with none, the first that covers the fewest.
    for (size_t i = 0; least > 0 && i < PlaceCount(); ++i) {
        const int n = Covered(i);
        // Strictly fewer, so a tie keeps the current or the earlier place.
        if (n < least) {
            least = n;
            band_ = static_cast<int>(i);
        }
    }
    const Vector2 screen = scene().screenSize();
    const Vector2 c = CentreOf(static_cast<size_t>(band_), line->MeasuredSize().x);
    const Vector2 at = rect->LocalPosition();
    if (at.x != c.x || at.y != c.y) rect->PlaceByFraction(c.x / screen.x, c.y / screen.y);
}

void CallOutBand::Pop(float dt) {
    if (popAge_ < 0 || line == nullptr) return;
    popAge_ += dt;
    // From a readable size up: the call is there from its first frame.
    const float k =
        popAge_ >= popTime ? 1.0f : POP_FROM + (1 - POP_FROM) * Evaluate(Ease::OutBack, popAge_ / popTime);
    line->transform().localScale = {k, k, 1};
    if (popAge_ >= popTime) popAge_ = -1;
}

void CallOutBand::LateUpdate() {
    const float dt = scene().time().unscaledDeltaTime;
    // A change in the number of signs forgets which were up, so those active now count as newly
    // called.
    if (wasActive_.size() != signs.size()) wasActive_.assign(signs.size(), 0);
    for (size_t i = 0; i < signs.size(); ++i) {
        GameObject* sign = signs[i];
        if (sign == nullptr) continue;
        if (auto* mesh = sign->GetComponent<TextMesh>()) mesh->visible = false;
        const bool active = sign->activeInHierarchy();
        if (active && wasActive_[i] == 0) Ask(*sign);
        wasActive_[i] = active ? 1 : 0;
    }
    const bool bannerUp = banner != nullptr && banner->activeInHierarchy();
    if (showing_) {
        shown_ += dt;
        const bool stillMeant = current_.sign != nullptr && current_.sign->activeInHierarchy();
        // A sign hidden after 0.2 s still has its words up until minTime, 0.6 s by default.
        if (shown_ >= minTime && (!stillMeant || hasPending_ || bannerUp)) showing_ = false;
    }
    if (hasPending_) {
        waited_ += dt;
        if (waited_ > maxWait) hasPending_ = false;
    }
    bool fresh = false;
    // This comes after the retiring step, so a waiting call can take over in the same frame.
    if (!showing_ && hasPending_ && !bannerUp) {
        hasPending_ = false;
        Say(pending_);
        fresh = true;
    }
    if (showing_) {
        ChooseBand(fresh);
        // A new call gets no time yet, so its first frame is drawn at the pop's starting size.
        Pop(fresh ? 0.0f : dt);
    }
    if (line != nullptr && line->gameObject().activeSelf() != showing_)
        line->gameObject().SetActive(showing_);
}
