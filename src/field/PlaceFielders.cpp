/*
 * Builds the fielding side from stored counts. place() removes the previous fielders, draws
 * position indices area by area, creates a figure at each and lists it under its area, then leaves
 * the stars to a coroutine. The indices drawn for one quadrant are passed on as exclusions for the
 * next, which keeps neighbouring quadrants from mirroring each other. setFieldConfig() only stores
 * numbers, so it must come before place() to affect that field.
 */
#include "field/PlaceFielders.h"

#include <algorithm>

#include "field/IFielder.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"

void PlaceFielders::setFieldConfig(int uL, int uR, int bL, int bR, int c, int stars) {
    upperLeftFielders = uL;
    upperRightFielders = uR;
    bottomLeftFielders = bL;
    bottomRightFielders = bR;
    centerFielders = c;
    starFieldersTotal = stars;
}

// Walks the allowed indices once, taking each with probability wanted/left. For k = 2 of 4
// allowed, the first has a 2/4 chance; if taken, the next has 1/3, otherwise 2/3. Once wanted
// equals left the ratio is 1 and the rest are all taken. If k exceeds the allowed count, the
// result is simply shorter than k.
std::vector<int> PlaceFielders::Choose(int k, int n, const std::vector<int>& excluded, Random& random) {
    std::vector<int> allowed;
    for (int i = 0; i < n; ++i) {
        if (std::find(excluded.begin(), excluded.end(), i) == excluded.end()) allowed.push_back(i);
    }
    std::vector<int> chosen;
    int wanted = k;
    int left = static_cast<int>(allowed.size());
    for (int i : allowed) {
        if (wanted <= 0) break;
        if (random.Value() <= static_cast<float>(wanted) / static_cast<float>(left)) {
            chosen.push_back(i);
            --wanted;
        }
        // Skipped indices count down too, so left is the number of candidates not yet passed, and
        // is at least 1 at the division.
        --left;
    }
    return chosen;
}

void PlaceFielders::place() {
    upperLeftFielderList.clear();
    upperRightFielderList.clear();
    bottomLeftFielderList.clear();
    bottomRightFielderList.clear();
    centerFielderList.clear();
    // A star draw still pending from an earlier place() would otherwise run on the new field as
    // well and add extra stars.
    StopCoroutine(starRoutine_);
    const std::vector<Transform*> children = transform().children();  // destroying may edit the list
    for (Transform* child : children) {
        // Children without an IFielder stay.
        if (child->gameObject().GetComponent<IFielder>() != nullptr) scene().Destroy(child->gameObject());
    }

    const std::vector<int> upperLeft = PlaceArea(upperLeftQuadrant, upperLeftFielders, {}, "upperLeft",
                                                 QUADRANT_RADIUS, upperLeftFielderList);
    const std::vector<int> upperRight = PlaceArea(upperRightQuadrant, upperRightFielders, upperLeft,
                                                  "upperRight", QUADRANT_RADIUS, upperRightFielderList);
    std::vector<int> bottomRight = PlaceArea(bottomRightQuadrant, bottomRightFielders, upperRight,
                                             "bottomRight", QUADRANT_RADIUS, bottomRightFielderList);
    // The bottom left avoids the bottom right's places plus one from the upper left: the lowest
    // index, as Choose() returns them ascending. If the upper left drew 1 and 3, index 1 is barred
    // here, while 3 is barred only if the bottom right took it.
    if (!upperLeft.empty()) bottomRight.push_back(upperLeft.front());
    PlaceArea(bottomLeftQuadrant, bottomLeftFielders, bottomRight, "bottomLeft", QUADRANT_RADIUS,
              bottomLeftFielderList);
    PlaceArea(centerBox, centerFielders, {}, "center", CENTER_RADIUS, centerFielderList);

    starRoutine_ = StartCoroutine(MakeStarsAfterStep());
}

std::vector<int> PlaceFielders::PlaceArea(const std::vector<Vector3>& positions, int wanted,
                                          const std::vector<int>& excluded, const char* areaName,
                                          float radius, std::vector<IFielder*>& list) {
    const std::vector<int> chosen =
        Choose(wanted, static_cast<int>(positions.size()), excluded, scene().random());
    for (int index : chosen) {
        GameObject* figure = scene().Instantiate(fielderName, positions[index], &transform());
        if (figure == nullptr) continue;
        // The number is the list size before adding, so the first is "upperLeft0".
        figure->name = areaName + std::to_string(list.size());
        figure->transform.localEulerAngles = Vector3{};
        figure->transform.SetPosition(positions[index]);
        IFielder* fielder = figure->GetComponent<IFielder>();
        if (fielder == nullptr) continue;
        fielder->SetRadius(radius);
        list.push_back(fielder);
    }
    // Includes indices whose figure could not be created, so this can be longer than the list, and
    // those places still count as exclusions.
    return chosen;
}

// place() returns before this draw, so its caller sees no stars yet.
Routine PlaceFielders::MakeStarsAfterStep() {
    co_await WaitForFixedUpdate{};
    MakeStars();
}

void PlaceFielders::MakeStars() {
    const std::vector<IFielder*> all = AllFielders();  // a copy: starring may change the field
    // The last placed fielder is never a star, so at most all but one can be; asking for more would
    // never end the draw.
    const int possible = std::max(0, static_cast<int>(all.size()) - 1);
    // With 5 fielders and 6 stars asked for, possible and wanted are both 4, so indices 0 to 3 all
    // become stars. With one fielder or none, wanted is 0 and the loop is skipped.
    const int wanted = std::min(starFieldersTotal, possible);
    std::vector<int> stars;
    while (static_cast<int>(stars.size()) < wanted) {
        const int index = scene().random().Range(0, possible);
        if (std::find(stars.begin(), stars.end(), index) == stars.end()) stars.push_back(index);
    }
    // Stars are made in placing order, whatever order they were drawn in.
    std::sort(stars.begin(), stars.end());
    for (int index : stars) all[index]->MakeStar();
}

// Refills one shared buffer, so a reference from an earlier call shows the new contents. The area
// order matches place(), which puts the centre fielders last; the final one listed is the fielder
// MakeStars() leaves out.
const std::vector<IFielder*>& PlaceFielders::AllFielders() const {
    allFielders_.clear();
    for (const auto* list : {&upperLeftFielderList, &upperRightFielderList, &bottomRightFielderList,
                             &bottomLeftFielderList, &centerFielderList}) {
        allFielders_.insert(allFielders_.end(), list->begin(), list->end());
    }
    return allFielders_;
}
