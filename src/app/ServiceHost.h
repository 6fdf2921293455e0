#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/runtime/Services.h"

class SaveFile;
class SaveLock;
class SqliteKeyValueStore;
class EconomyStore;
class FollowingClock;
class JsonlAnalyticsSink;
class DesktopNotifier;
class ArtLibrary;
class LivePictures;
class LocalGamesService;
class CurlHttpClient;
class DesktopShareSheet;
class SdlLinkOpener;
class GuardedLinkOpener;
class FrameGrabber;
class AudioDevice;
class LocalAdvertService;

// Owns the outside services of one run: the save with its key-value store and balances, the local
// clock (the scene's, pinned or not, once it follows one), the analytics file and the desktop
// notifier, and hands them to the scene.
class ServiceHost {
public:
    // Whether the run keeps the player's save, or is a replay's: in memory alone unless a folder is
    // given (a new one, checked by the caller, to look at what the replay wrote), and it shares,
    // notifies and downloads nothing.
    enum class Keep { Save, Replay };
    // openAudio false keeps the sound silent (headless and --mute runs), though it still plays.
    ServiceHost(const std::string& dataDir, bool openAudio, Keep keep = Keep::Save);
    ServiceHost(const ServiceHost&) = delete;
    ServiceHost& operator=(const ServiceHost&) = delete;
    ~ServiceHost();

    // Why this copy of the game must not play: another holds the save folder, and this names it
    // ("process 1234 (zintara)"); "" when the save is this copy's. A host kept out opens nothing in
    // the folder.
    const std::string& saveInUse() const { return saveInUse_; }
    // The save folder (empty without one).
    const std::filesystem::path& saveFolder() const { return folder_; }
    // The services for a scene; pointers stay valid while the host lives.
    Services services() const;
    DesktopNotifier& notifier() { return *notifier_; }
    // Every picture of the game, made on first use, with those the game makes while it runs.
    PictureSource& pictures();
    // Links and screen copies, for a run in a window.
    void UseDesktop() { desktop_ = true; }
    FrameGrabber& frameGrabber() { return *grabber_; }
    AudioDevice& audio() { return *audio_; }
    // The clock of the analytics file, the leaderboard, the notifier and saved pictures: the scene's,
    // once it follows one.
    FollowingClock& clock() { return *clock_; }
    LocalGamesService& games() { return *games_; }
    // The save's folder when the save is kept in a file there; empty otherwise.
    const std::filesystem::path& keptSaveFolder() const { return saveFolder_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<SaveLock> lock_;
    std::string saveInUse_;
    std::shared_ptr<SaveFile> save_;
    std::unique_ptr<SqliteKeyValueStore> prefs_;
    std::unique_ptr<EconomyStore> economy_;
    std::unique_ptr<FollowingClock> clock_;
    std::unique_ptr<JsonlAnalyticsSink> analytics_;
    std::unique_ptr<DesktopNotifier> notifier_;
    std::unique_ptr<ArtLibrary> art_;
    std::unique_ptr<LivePictures> live_;
    std::unique_ptr<LocalGamesService> games_;
    std::unique_ptr<CurlHttpClient> http_;
    std::unique_ptr<DesktopShareSheet> share_;
    std::unique_ptr<SdlLinkOpener> links_;
    std::unique_ptr<GuardedLinkOpener> guardedLinks_;
    std::unique_ptr<FrameGrabber> grabber_;
    bool desktop_ = false;
    Keep keep_ = Keep::Save;
    std::filesystem::path saveFolder_;
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<LocalAdvertService> adverts_;
};
