#pragma once

// The stages of the guided tutorial, stored as a plain integer.
enum class TutState : int {
    FirstTime = 0,
    SecondTime = 1,
    ThirdTime = 2,
    FourthTime = 3,
    FifthTime = 4,
    FirstComplete = 5,
    PowerTime = 6,
    AllComplete = 7,
};
