/*
 * Turns each request into a change of pause, speed or back, from which the number of run frames
 * per window frame follows.
 */
#include "app/PlaybackControls.h"

void PlaybackControls::Apply(Ask ask) {
    switch (ask) {
        case Ask::TogglePause:
            paused_ = !paused_;
            break;
        case Ask::Speed1:
            speed_ = 1;
            break;
        case Ask::Speed2:
            speed_ = 2;
            break;
        case Ask::Speed4:
            speed_ = 4;
            break;
        case Ask::CycleSpeed:
            // Goes 1, 2, 4, then round to 1.
            speed_ = speed_ >= 4 ? 1 : speed_ * 2;
            break;
        case Ask::Back:
            back_ = true;
            break;
    }
}

int PlaybackControls::StepsThisFrame() const {
    return paused_ || ended_ || back_ ? 0 : speed_;
}
