#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/render/WebpPreview.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"

class GameObject;
class UIButton;
class UIImage;
class UIText;

// A clip of the game's moment (its last six or perfect runs, else its last over), asked for by SHARE
// on the game-over screen or the clip key (F10): made away from the frame loop by the platform's clip
// service while a bar shows how far it got, then a preview plays it on top of every screen. There the
// player picks full size or small (made again at that size, and remembered for the next clip), and
// SAVE keeps it (the notice says where) or CLOSE and the back key throw it away.
class ClipControl : public Component {
public:
    static ClipControl* instance;
    static constexpr const char* PICTURE = "Live/ClipPreview";

    // The bar while a clip is being made: its root, its fill and the fill's box when full
    // ([x, y, width, height] in fractions of the screen).
    GameObject* progress = nullptr;
    GameObject* progressFill = nullptr;
    std::array<float, 4> fillBox{0.5f, 0.75f, 0.7f, 0.02f};
    // The preview: its root, its picture, the line saying the clip's size, the two size buttons (the
    // chosen one in chosenColour), SAVE.
    GameObject* preview = nullptr;
    UIImage* previewImage = nullptr;
    UIText* sizeLine = nullptr;
    UIButton* fullButton = nullptr;
    UIButton* smallButton = nullptr;
    UIButton* saveButton = nullptr;
    Color chosenColour = Color::FromHex("#2EAD4B");
    Color otherColour = Color::FromHex("#8A9099");
    // The words of the preview (set by the assembly from the data).
    std::string makingFull = "MAKING THE FULL-SIZE CLIP";
    std::string makingSmall = "MAKING THE SMALL CLIP";
    std::string notSaved = "CLIP NOT SAVED";
    // The built-in player looks at the preview this long (real seconds), then saves; 0 waits for the
    // player's choice.
    float keepAfter = 0;
    // The present score and the text that goes with a clip (set by the assembly).
    std::function<int()> score;
    std::function<std::string()> text;
    // Told when the preview comes up (a match in play stands still while it is up).
    std::function<void()> onPreviewShown;
    // Lays the picture (and what frames it) for a clip of this size: a small clip is shown at its own
    // size, not stretched to the full one's.
    std::function<void(bool small)> onClipSize;
    // A small clip is half a full one each way (as the clip maker makes it).
    static constexpr float SMALL_SHARE = 0.5f;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Starts a clip, at the size chosen last; false (said on screen) when none can be made now.
    bool Request();
    // The preview's size buttons: remembered, and the clip made again at that size if need be.
    void ChooseSmall(bool small);
    // SAVE: the clip kept at the size shown.
    void Save();
    // CLOSE and the back key: the clip thrown away.
    void Discard();

    bool making() const { return making_; }
    bool previewing() const { return previewUp_; }
    // The size of the clip the preview plays.
    bool shownSmall() const { return shownSmall_; }
    // The size the player chose last (kept in the save).
    bool smallChosen() const;
    const std::string& lastPath() const { return lastPath_; }

private:
    void ShowFill(float share);
    void OpenPreview();
    void ClosePreview();
    // The preview plays this clip of this size.
    void Play(const std::string& path, bool small, size_t bytes);
    // The size buttons show the choice; SAVE waits while a clip is made.
    void ShowChoice(bool small);
    void Say(const std::string& message);

    bool making_ = false;
    bool previewUp_ = false;
    bool shownSmall_ = false;
    std::string shownSize_;
    int shownPercent_ = -1;
    WebpPreview player_;
    float shownFor_ = 0;
    float frameLeft_ = 0;
    std::string lastPath_;
};
