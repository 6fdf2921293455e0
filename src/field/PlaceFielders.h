#pragma once

#include <string>
#include <vector>

#include "core/IPlaceFielders.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Vector3.h"

class IFielder;
class Random;

// The fielding side of an over: fielders chosen from four mirrored quadrants and a centre box, some
// of them stars. Rebuilt at every over.
class PlaceFielders : public Component, public IPlaceFielders {
public:
    // Patrol radius of a quadrant fielder and of a centre fielder.
    static constexpr float QUADRANT_RADIUS = 4.5f;
    static constexpr float CENTER_RADIUS = 3.0f;

    // Index i of the four quadrant lists is the same place mirrored.
    std::vector<Vector3> upperLeftQuadrant, upperRightQuadrant, bottomLeftQuadrant, bottomRightQuadrant;
    std::vector<Vector3> centerBox;
    int upperLeftFielders = 0, upperRightFielders = 0, bottomLeftFielders = 0, bottomRightFielders = 0;
    int centerFielders = 0;
    std::vector<IFielder*> upperLeftFielderList, upperRightFielderList, bottomLeftFielderList,
        bottomRightFielderList, centerFielderList;
    std::string fielderName = "Fielder";
    int starFieldersTotal = 0;

    void setFieldConfig(int uL, int uR, int bL, int bR, int c, int stars) override;
    // Destroys the old field and places the wanted fielders; the stars are named one physics step later.
    void place() override;

    // k of the allowed indices of n positions, uniformly, in list order.
    static std::vector<int> Choose(int k, int n, const std::vector<int>& excluded, Random& random);
    // Every placed fielder, in placing order. Kept between calls (asked for on every ball), valid
    // until the next call.
    const std::vector<IFielder*>& AllFielders() const;

private:
    std::vector<int> PlaceArea(const std::vector<Vector3>& positions, int wanted,
                               const std::vector<int>& excluded, const char* areaName, float radius,
                               std::vector<IFielder*>& list);
    Routine MakeStarsAfterStep();
    void MakeStars();

    RoutineId starRoutine_;
    mutable std::vector<IFielder*> allFielders_;
};
