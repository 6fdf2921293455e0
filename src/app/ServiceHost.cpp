#include "app/ServiceHost.h"

#include <csignal>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "platform/art/ArtLibrary.h"
#include "platform/art/LivePictures.h"
#include "platform/audio/AudioDevice.h"
#include "platform/desktop/DesktopShareSheet.h"
#include "platform/desktop/SdlLinkOpener.h"
#include "platform/render/FrameGrabber.h"
#include "platform/runtime/DataFile.h"
#include "platform/save/EconomyStore.h"
#include "platform/save/SaveDirectory.h"
#include "platform/save/SaveFile.h"
#include "platform/save/SaveLock.h"
#include "platform/save/SqliteBalanceStorage.h"
#include "platform/save/SqliteKeyValueStore.h"
#include "platform/services/CurlHttpClient.h"
#include "platform/services/DesktopNotifier.h"
#include "platform/services/FollowingClock.h"
#include "platform/services/GuardedLinkOpener.h"
#include "platform/services/JsonlAnalyticsSink.h"
#include "platform/services/LocalAdvertService.h"
#include "platform/services/LocalGamesService.h"
#include "scene/ProjectPages.h"
#include "ui/art/RegisterGameArt.h"

namespace {

// The host of an https: address ("zintara.org" of "https://zintara.org/page"), or empty.
std::string HostOf(const std::string& address) {
    constexpr std::string_view HTTPS = "https://";
    if (address.rfind(HTTPS, 0) != 0) return "";
    const std::string rest = address.substr(HTTPS.size());
    return rest.substr(0, rest.find('/'));
}

}  // namespace

ServiceHost::ServiceHost(const std::string& dataDir, bool openAudio, Keep keep) : keep_(keep) {
    // A write past a file-size limit would end the game by a signal; ignored, the write fails instead,
    // and the save and the analytics file report it once as they do a full disk, and play goes on.
    std::signal(SIGXFSZ, SIG_IGN);
    // A replay never falls back on the default folder, which is the player's.
    const bool useFolder = keep == Keep::Save || !dataDir.empty();
    const std::filesystem::path dir = useFolder ? SaveDirectory::Resolve(dataDir) : std::filesystem::path();
    folder_ = dir;
    bool haveFolder = useFolder && SaveDirectory::Ensure(dir);
    if (haveFolder) {
        // One game per save: two copies writing one save would each put back its own values over the
        // other's.
        lock_ = std::make_unique<SaveLock>(dir);
        if (lock_->inUse()) {
            saveInUse_ = lock_->holder();
            haveFolder = false;
        } else if (!lock_->problem().empty()) {
            std::fprintf(stderr,
                         "zintara: the save folder %s %s; a second copy of the game would not be kept out\n",
                         dir.c_str(), lock_->problem().c_str());
        }
    }
    save_ = haveFolder ? SaveFile::Open(dir) : SaveFile::InMemoryOnly();
    if (haveFolder && save_->persistent()) saveFolder_ = dir;
    prefs_ = std::make_unique<SqliteKeyValueStore>(save_);
    economy_ = std::make_unique<EconomyStore>(std::make_unique<SqliteBalanceStorage>(save_));
    clock_ = std::make_unique<FollowingClock>();
    // Without a save folder there is nowhere to keep events: a bare file name would land in whatever
    // folder the game was started from.
    analytics_ = std::make_unique<JsonlAnalyticsSink>(haveFolder ? (dir / "analytics.jsonl").string() : "",
                                                      clock_.get());
    notifier_ = std::make_unique<DesktopNotifier>(clock_.get());
    art_ = std::make_unique<ArtLibrary>();
    RegisterGameArt(*art_);
    live_ = std::make_unique<LivePictures>(art_.get());
    games_ = std::make_unique<LocalGamesService>(save_, clock_.get());
    http_ = std::make_unique<CurlHttpClient>();
    // Shared pictures go to the pictures folder unless data/services.json names another.
    const DataFile addresses = DataFile::Load("services.json");
    share_ = std::make_unique<DesktopShareSheet>(addresses.Get<std::string>("shareFolder", ""), clock_.get());
    links_ = std::make_unique<SdlLinkOpener>();
    // Only the game's own web hosts (the homepage's and services.json "linkHosts") and plain mail
    // addresses are opened.
    std::vector<std::string> hosts = addresses.Get<std::vector<std::string>>("linkHosts", {});
    if (const std::string home = HostOf(ProjectPages::Load().homepage); !home.empty()) hosts.push_back(home);
    guardedLinks_ = std::make_unique<GuardedLinkOpener>(*links_, std::move(hosts));
    grabber_ = std::make_unique<FrameGrabber>();
    audio_ = std::make_unique<AudioDevice>(openAudio);
    // This platform has no advert network: the game's own cards stand for the videos.
    adverts_ = std::make_unique<LocalAdvertService>();
}

ServiceHost::~ServiceHost() {
    // As on the phone, whatever was written but not yet saved is saved when the game quits cleanly.
    prefs_->Save();
    save_->CommitBeforeQuit();
}

PictureSource& ServiceHost::pictures() {
    return *live_;
}

Services ServiceHost::services() const {
    const bool keepSave = keep_ == Keep::Save;
    Services s;
    s.prefs = prefs_.get();
    s.economy = economy_.get();
    s.analytics = analytics_.get();
    s.clock = clock_.get();
    s.notifier = keepSave ? notifier_.get() : nullptr;
    s.pictures = live_.get();
    s.livePictures = live_.get();
    s.games = games_.get();
    // A replay downloads nothing: the ticker keeps its built-in tips.
    s.http = keepSave ? http_.get() : nullptr;
    s.share = keepSave ? share_.get() : nullptr;
    if (desktop_) {
        s.links = guardedLinks_.get();
        s.capture = grabber_.get();
    }
    s.audio = audio_.get();
    s.adverts = adverts_.get();
    return s;
}
