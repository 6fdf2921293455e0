#include "app/PlaybackScreen.h"

#include <SDL.h>

#include "core/GST.h"
#include "platform/render/Window.h"
#include "platform/runtime/Time.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRenderer.h"
#include "platform/ui/UIText.h"
#include "ui/KeyChoice.h"

namespace {

using Ask = PlaybackControls::Ask;

// The launch and the title card pass unseen, up to this much game time, before the first game's start.
constexpr long long MOST_SKIPPED_FRAMES = 30 * FRAME_RATE;

int SpeedIndex(int speed) {
    return speed >= 4 ? 2 : speed - 1;
}

}  // namespace

PlaybackScreen::PlaybackScreen(Window& window) : window_(window) {
    window_.Attach(barScene_);
    bar_ = AssemblePlaybackBar(barScene_);
    bar_.pause->onClick = [this] { controls_.Apply(Ask::TogglePause); };
    const Ask speeds[] = {Ask::Speed1, Ask::Speed2, Ask::Speed4};
    for (size_t i = 0; i < bar_.speeds.size(); ++i) {
        const Ask ask = speeds[i];
        bar_.speeds[i]->onClick = [this, ask] { controls_.Apply(ask); };
    }
    bar_.back->onClick = [this] { controls_.Apply(Ask::Back); };
}

PlaybackScreen::~PlaybackScreen() {
    // The window stays: it keeps nothing that reaches into this screen.
    window_.SetEventFilter(nullptr);
    window_.input().isBlocked = nullptr;
    player_.drawOver = nullptr;
}

std::string PlaybackScreen::Open(const std::string& file) {
    player_.ShowIn(window_);
    if (std::string error = player_.Open(file); !error.empty()) return error;
    // Made after the run has given the window its pictures: the bar's texts are textures of those.
    barUi_ = std::make_unique<UIRenderer>(window_.sdl(), window_.textures());
    player_.drawOver = [this] { barUi_->Draw(*bar_.canvas); };
    window_.SetEventFilter([this](const SDL_Event& e) { return Filter(e); });
    // A pad's A or the keyboard's tap lands where no button of the bar is.
    window_.input().isBlocked = [this](Vector2 p) { return bar_.events->IsOverInteractable(p); };
    // What a window shows before the first game starts (the launch, the title card) is stepped
    // through unseen: the run still plays every one of its recorded frames, in order.
    const GST* gst = player_.scene().FindComponent<GST>();
    while (gst != nullptr && gst->CurrentState() != GST::GAME_LEVEL && skipped_ < MOST_SKIPPED_FRAMES &&
           player_.Step())
        ++skipped_;
    ShowState();
    return "";
}

bool PlaybackScreen::Filter(const SDL_Event& e) {
    const Vector2 screen = barScene_.screenSize();
    const auto overButton = [this](Vector2 p) { return bar_.events->IsOverInteractable(p); };
    // A speed chosen by a key of its own: the arrows' ring, if up, goes to the speed it now plays at.
    const auto speed = [this](Ask ask) {
        controls_.Apply(ask);
        if (bar_.keys != nullptr)
            bar_.keys->MoveRingTo(
                &bar_.speeds[static_cast<size_t>(SpeedIndex(controls_.speed()))]->gameObject());
        return true;
    };
    // A pointer needs no ring.
    const auto pointer = [this] {
        if (bar_.keys != nullptr) bar_.keys->HideRing();
    };
    switch (e.type) {
        case SDL_KEYDOWN:
            if (e.key.repeat != 0) return false;
            switch (e.key.keysym.sym) {
                case SDLK_SPACE:
                case SDLK_p:
                    controls_.Apply(Ask::TogglePause);
                    return true;
                case SDLK_1:
                    return speed(Ask::Speed1);
                case SDLK_2:
                    return speed(Ask::Speed2);
                case SDLK_4:
                    return speed(Ask::Speed4);
                case SDLK_s:
                    return speed(Ask::CycleSpeed);
                case SDLK_ESCAPE:
                case SDLK_BACKSPACE:
                case SDLK_AC_BACK:
                    controls_.Apply(Ask::Back);
                    return true;
                default:
                    // The arrows and Enter go on to ring and press the bar's buttons.
                    return false;
            }
        case SDL_MOUSEBUTTONUP: {
            // A touch screen's mouse events repeat its finger events.
            if (e.button.which == SDL_TOUCH_MOUSEID) return false;
            pointer();
            if (e.button.button == SDL_BUTTON_RIGHT) {
                controls_.Apply(Ask::CycleSpeed);
                return true;
            }
            const Vector2 at{static_cast<float>(e.button.x), screen.y - static_cast<float>(e.button.y)};
            if (e.button.button == SDL_BUTTON_LEFT && !overButton(at)) controls_.Apply(Ask::TogglePause);
            return false;
        }
        case SDL_FINGERUP: {
            pointer();
            // A tap on the run itself pauses it or lets it go on, as on a video.
            const Vector2 at{e.tfinger.x * screen.x, (1.0f - e.tfinger.y) * screen.y};
            if (!overButton(at)) controls_.Apply(Ask::TogglePause);
            return false;
        }
        case SDL_CONTROLLERBUTTONDOWN:
            switch (e.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_START:
                    controls_.Apply(Ask::TogglePause);
                    return true;
                case SDL_CONTROLLER_BUTTON_X:
                    return speed(Ask::CycleSpeed);
                case SDL_CONTROLLER_BUTTON_B:
                case SDL_CONTROLLER_BUTTON_BACK:
                    controls_.Apply(Ask::Back);
                    return true;
                default:
                    // A and the pad go on to the bar's buttons.
                    return false;
            }
        default:
            return false;
    }
}

bool PlaybackScreen::Frame() {
    if (!window_.PumpEvents(barScene_)) return false;
    // The bar's buttons act in its step.
    barScene_.Step(1.0f / FRAME_RATE);
    const int steps = controls_.StepsThisFrame();
    FrameStats* stats = nullptr;
    if (launch_ && steps > 0) {
        std::optional<FrameStats>& kept = stats_[static_cast<size_t>(SpeedIndex(controls_.speed()))];
        if (!kept) kept.emplace(*launch_);
        stats = &*kept;
        stats->BeginFrame();
        stats->BeginUpdate();
    }
    for (int i = 0; i < steps; ++i) {
        if (!player_.Step()) {
            controls_.Ended();
            break;
        }
    }
    if (stats != nullptr) stats->EndUpdate();
    ShowState();
    player_.Draw();
    if (stats != nullptr) stats->EndFrame();
    window_.WaitForNextFrame();
    return true;
}

void PlaybackScreen::ShowState() {
    const int chosen = SpeedIndex(controls_.speed());
    for (size_t i = 0; i < bar_.speedFaces.size(); ++i) {
        if (bar_.speedFaces[i] != nullptr)
            bar_.speedFaces[i]->color = static_cast<int>(i) == chosen ? bar_.chosen : bar_.button;
    }
    const std::string& pause = controls_.paused() ? bar_.playText : bar_.pauseText;
    if (bar_.pauseLabel != nullptr && bar_.pauseLabel->text != pause) bar_.pauseLabel->SetText(pause);
    const std::string& state = controls_.ended()    ? bar_.endedText
                               : controls_.paused() ? bar_.pausedText
                                                    : bar_.playingText;
    // "REPLAY 2x", "PAUSED 4x": the speed it plays or will play at.
    if (bar_.state != nullptr) {
        const std::string_view shown = bar_.state->text;
        const std::string_view speed = UIBuilder::LabelOf(*bar_.speeds[static_cast<size_t>(chosen)])->text;
        if (shown.size() != state.size() + 1 + speed.size() || shown.substr(0, state.size()) != state ||
            shown.substr(state.size() + 1) != speed)
            bar_.state->SetText(state + " " + std::string(speed));
    }
}

std::string PlaybackScreen::FrameReport() const {
    std::string report;
    const char* names[] = {"1x", "2x", "4x"};
    for (size_t i = 0; i < stats_.size(); ++i) {
        if (stats_[i])
            report += std::string("playback_frame_stats ") + names[i] + " " + stats_[i]->Report() + "\n";
    }
    return report;
}
