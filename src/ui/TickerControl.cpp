/*
 * Scrolls one line of text from right to left across the screen, again and again. OnEnable asks
 * the server once for a line, Start joins the built-in tips, and Update polls for the answer
 * before it calls Draw, which moves the label. An empty `message` is the signal between them: Draw
 * then takes the tips, so they show during the download and return when its text is refused. A
 * change of text needs a call to Measure, because Draw works out the label's width from `cont`.
 */
#include "ui/TickerControl.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/services/GamesService.h"
#include "platform/services/HttpClient.h"
#include "platform/ui/ScreenParts.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

namespace {

constexpr const char* SIGN_IN_TIP = "COMPETE WITH YOUR FRIENDS BY SIGNING INTO THE LEADERBOARD";
constexpr std::array<const char*, 12> TIPS{
    "PERFECT RUNS GIVE YOU A SPEED BOOST ON THE NEXT RUN",
    "EARN POWER SHOTS BY SCORING PERFECT RUNS",
    "DON'T FORGET TO COLLECT YOUR MAN OF THE MATCH AWARDS",
    "UNLOCK NEW TEAMS IN THE STORE OR BY WINNING A PRIZE",
    "A PERFECT RUN IS SCORED WHEN YOU TAP JUST AS THE RUNNER REACHES THE CREASE",
    SIGN_IN_TIP,
    "A POWER SHOT CAN ONLY BE USED BEFORE THE BALL IS BOWLED",
    "WATCH OUT FOR STAR FIELDERS. THEY ALWAYS SCORE DIRECT HITS",
    "YOU CAN ONLY HOLD ONE POWER SHOT AT A TIME",
    "YOU CAN USE YOUR POWER SHOT BY ALSO SHAKING THE DEVICE",
    "A DIVE CAN BE USED BY EITHER PRESSING THE DIVE BUTTON OR SWIPING",
    "EACH DIVE CONSUMES ONE DIVE TOKEN",
};
constexpr float FONT_FRACTION = 0.05f;
constexpr float HEIGHT_FRACTION = 0.035f;
// The font draws no tab: each is shown as this many spaces.
constexpr const char* TAB_AS = "    ";

// The length of the UTF-8 sequence starting at s[i], or 0 when it is not a whole, shortest one.
size_t Utf8Length(std::string_view s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t n = 0;
    if (c < 0x80) return 1;
    // C0 and C1 could only begin an over-long form, and F5 and above would pass U+10FFFF, so none
    // of them starts a sequence.
    if (c >= 0xC2 && c <= 0xDF)
        n = 2;
    else if (c >= 0xE0 && c <= 0xEF)
        n = 3;
    else if (c >= 0xF0 && c <= 0xF4)
        n = 4;
    else
        return 0;
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    }
    const auto c1 = static_cast<unsigned char>(s[i + 1]);
    // The second byte settles what the first leaves open: too low after E0 or F0 is an over-long
    // form, too high after ED is a surrogate, and too high after F4 passes U+10FFFF.
    if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 > 0x9F) || (c == 0xF0 && c1 < 0x90) ||
        (c == 0xF4 && c1 > 0x8F))
        return 0;
    return n;
}

std::string Shown(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 16);
    for (char c : text) {
        if (c == '\t') {
            out += TAB_AS;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::string TickerControl::BuiltInText(bool askToSignIn) {
    std::string text;
    for (const char* tip : TIPS) {
        // Compares addresses, not words: TIPS holds this very pointer.
        if (!askToSignIn && tip == SIGN_IN_TIP) continue;
        if (!text.empty()) text += "\t\t";
        text += tip;
    }
    return text;
}

// Takes off one line break at most: "Hi\r\n" gives "Hi", while "Hi\n\n" keeps a line feed and is
// refused as a control character. MAX_LINE counts bytes, not letters, after that cut. Tabs and
// spaces pass but are not visible, so a blank line gives an empty result.
std::string TickerControl::CheckedLine(std::string_view body) {
    if (body.ends_with("\r\n")) {
        body.remove_suffix(2);
    } else if (body.ends_with('\n')) {
        body.remove_suffix(1);
    }
    if (body.empty() || body.size() > MAX_LINE) return {};
    bool anyVisible = false;
    for (size_t i = 0; i < body.size();) {
        const auto c = static_cast<unsigned char>(body[i]);
        if (c == '\t') {
            ++i;
            continue;
        }
        if (c < 0x20 || c == 0x7F) return {};
        const size_t n = Utf8Length(body, i);
        if (n == 0) return {};
        if (c != ' ') anyVisible = true;
        i += n;
    }
    return anyVisible ? std::string(body) : std::string();
}

void TickerControl::Start() {
    started_ = true;
    // A service that is always signed in (the local board) has nothing to sign in to.
    const GamesService* games = scene().services().games;
    oldMessage = BuiltInText(games != nullptr && !games->IsSignedIn());
    if (message.empty()) Measure(oldMessage);
}

void TickerControl::OnEnable() {
    if (downloadStarted_) return;
    // Set before the checks below, so the one attempt is used up even without a client or an
    // address, and enabling the ticker again does not ask again.
    downloadStarted_ = true;
    HttpClient* http = scene().services().http;
    if (http == nullptr || server.empty()) return;
    std::string url = server;
    while (!url.empty() && url.back() == '/') url.pop_back();
    asked_ = url + PATH;
    http->Start(asked_);
    waiting_ = true;
}

// The font follows the screen width (800 pixels give size 40) and has to be set before the width
// is read. Tabs are widened only for the label; `message` keeps them.
void TickerControl::Measure(const std::string& text) {
    if (label == nullptr) return;
    label->style.fontSize = std::floor(FONT_FRACTION * ScreenParts::W(scene()));
    label->SetText(Shown(text));
    cont = label->MeasuredWidth();
}

void TickerControl::Update() {
    if (waiting_) {
        if (HttpClient* http = scene().services().http) {
            if (std::optional<HttpClient::Result> r = http->Poll()) {
                waiting_ = false;
                // Anything but one good line leaves the message empty: the tips come back below.
                message = r->ok ? CheckedLine(r->body) : std::string();
                if (!message.empty()) {
                    Measure(message);
                } else {
                    // Whoever set the address learns why the tips stay, in one line.
                    std::fprintf(stderr,
                                 "zintara: the ticker text of %s is not shown (%s); the built-in tips stay\n",
                                 asked_.c_str(),
                                 r->ok              ? "it is not one printable line"
                                 : r->error.empty() ? "no answer"
                                                    : r->error.c_str());
                }
            }
        }
    }
    Draw();
}

void TickerControl::Draw() {
    if (label == nullptr) return;
    const Scene& s = scene();
    const float w = ScreenParts::W(s);
    const float h = ScreenParts::H(s);
    if (message.empty()) {
        message = oldMessage;
        Measure(message);
    }
    // A width of 0 marks the first pass, since later ones include a quarter of the screen. The
    // text then starts from the right edge.
    const bool first = messageRect[2] == 0;
    messageRect[2] = cont + std::floor(w / 4);
    messageRect[3] = HEIGHT_FRACTION * h;
    if (first) messageRect[0] = w;
    messageRect[0] -= s.time().deltaTime * scrollSpeed;
    // Starts over once the whole label has gone past the left edge. On a screen 800 wide with
    // `cont` at 2000 the label is 2200 wide, so it travels 3000 pixels, one minute at speed 50.
    if (messageRect[0] < -messageRect[2]) messageRect[0] = w;
    if (auto* rect = label->gameObject().GetComponent<UIRect>()) {
        rect->size = {messageRect[2], messageRect[3]};
        // The strip is centred on the screen: the label's left edge is placed from the screen's.
        const Vector2 at = rect->LocalPosition();
        rect->SetLocalPosition({messageRect[0] - 0.5f * w, at.y});
    }
}
