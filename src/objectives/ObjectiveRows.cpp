/*
 * Drives three rows that show objective progress from the prefs. Find comes first, as the other
 * methods work on the objects and badge pictures it collects. Texts and Meter then fill the rows
 * from slots 1 to 3, while Reset takes off the completed look, which Meter applies but does not
 * undo.
 */
#include "objectives/ObjectiveRows.h"

#include <algorithm>

#include "core/Keys.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/ScreenParts.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace {

constexpr float DIM = 0.5f;

UIImage* ImageOf(GameObject* o) {
    return o != nullptr ? o->GetComponent<UIImage>() : nullptr;
}

// An object may carry a picture, a text or both; whichever is there takes the opacity.
void SetAlpha(GameObject* o, float a) {
    if (UIImage* i = ImageOf(o)) i->opacity = a;
    if (UIText* t = ScreenParts::TextOf(o)) t->opacity = a;
}

}  // namespace

void ObjectiveRows::Find(Transform& parent) {
    for (int n = 0; n < 3; ++n) {
        Row& r = rows[n];
        GameObject* row =
            parent.gameObject().FindDescendant(std::string("objective").append(std::to_string(n + 1)));
        r.row = row;
        // A row that isn't found leaves its place empty, so the other rows keep their numbers.
        if (row == nullptr) continue;
        r.num = row->FindDescendant("num");
        r.text = row->FindDescendant("text");
        r.greenBar = row->FindDescendant("greenBar");
        r.blackBar = row->FindDescendant("blackBar");
        r.count = row->FindDescendant("count");
        // Read this before Completed swaps the picture; a Find on a ticked row would remember the
        // tick as the badge.
        if (UIImage* badge = ImageOf(r.num)) badges[n] = badge->picture;
    }
}

void ObjectiveRows::Reset() {
    for (int n = 0; n < 3; ++n) {
        Row& r = rows[n];
        SetAlpha(r.row, 1);
        SetAlpha(r.num, 1);
        if (UIImage* badge = ImageOf(r.num)) badge->picture = badges[n];
        if (r.num != nullptr) ScreenParts::Show(r.num->FindDescendant("digit"), true);
        SetAlpha(r.text, 1);
        // The bar's x scale is the progress, so 0 is an empty bar and 1 a full one.
        ScreenParts::SetScale(r.greenBar, {0, 1, 1});
        SetAlpha(r.greenBar, 1);
        SetAlpha(r.blackBar, 1);
        SetAlpha(r.count, 1);
        ScreenParts::SetText(r.count, "");
    }
}

void ObjectiveRows::Texts(const Prefs& prefs) {
    // In capitals as every word of ours is, also a line an older save stored in sentence case.
    for (int n = 0; n < 3; ++n)
        ScreenParts::SetText(rows[n].text,
                             ScreenParts::Upper(prefs.GetString(Keys::ObjectiveSlot(n + 1, "String"), "")));
}

float ObjectiveRows::Ratio(const Prefs& prefs, int n) {
    const int data = prefs.GetInt(Keys::ObjectiveSlot(n, "Data"), 0);
    const int details = prefs.GetInt(Keys::ObjectiveSlot(n, "Details"), 0);
    // With a target of 0 the divisor becomes 1, which avoids dividing by zero. A counter of 66 and
    // a target of 150 give 0.44.
    return static_cast<float>(static_cast<double>(data) / static_cast<double>(details == 0 ? 1 : details));
}

std::string ObjectiveRows::Count(const Prefs& prefs, int n) {
    const int details = prefs.GetInt(Keys::ObjectiveSlot(n, "Details"), 0);
    // A slot with no target yet (objectives not given out) has nothing to count.
    if (details <= 0) return "";
    const int needed = details;
    // A slot marked complete is done, whatever its counter holds.
    const bool complete = prefs.GetInt(Keys::ObjectiveSlot(n, "Complete"), 0) == 1;
    // The clamp keeps the text within the target: 170 of 150 reads "150/150", and a negative
    // counter reads as 0.
    const int data =
        complete ? needed : std::clamp(prefs.GetInt(Keys::ObjectiveSlot(n, "Data"), 0), 0, needed);
    return std::to_string(data) + "/" + std::to_string(details);
}

void ObjectiveRows::Completed(Row& r) {
    SetAlpha(r.row, DIM);
    SetAlpha(r.num, DIM);
    if (UIImage* badge = ImageOf(r.num)) badge->picture = tickImage;
    // The badge's number goes with its picture.
    if (r.num != nullptr) ScreenParts::Show(r.num->FindDescendant("digit"), false);
    SetAlpha(r.text, DIM);
    SetAlpha(r.count, DIM);
    ScreenParts::SetScale(r.greenBar, {1, 1, 1});
    SetAlpha(r.greenBar, DIM);
    // The background goes fully transparent instead of dim, because it would show through the
    // half-transparent green bar.
    SetAlpha(r.blackBar, 0);
}

bool ObjectiveRows::Meter(const Prefs& prefs, bool markComplete) {
    bool all = true;
    for (int n = 1; n <= 3; ++n) {
        const float r = Ratio(prefs, n);
        const bool complete = prefs.GetInt(Keys::ObjectiveSlot(n, "Complete"), 0) == 1;
        ScreenParts::SetText(rows[n - 1].count, Count(prefs, n));
        // Either sign of completion is enough: a ticked slot keeps its completed look even when
        // its counter has gone back to 0.
        if (r < 1 && !complete) {
            // A negative ratio would mirror the bar, so it is drawn as empty.
            ScreenParts::SetScale(rows[n - 1].greenBar, {r > 0 ? r : 0, 1, 1});
            all = false;
            continue;
        }
        if (markComplete) prefs.SetInt(Keys::ObjectiveSlot(n, "Complete"), 1);
        Completed(rows[n - 1]);
    }
    // Slots completed by their ratio alone count here too, even when markComplete is false and no
    // flag is written.
    return all;
}

void ObjectiveRows::Show(bool on) {
    for (Row& r : rows) {
        for (GameObject* o : {r.num, r.text, r.greenBar, r.blackBar, r.count}) ScreenParts::Show(o, on);
        ScreenParts::Show(r.row, on);
    }
}
