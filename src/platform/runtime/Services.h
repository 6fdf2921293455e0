#pragma once

class KeyValueStore;
class EconomyStore;
class AnalyticsService;
class LocalClock;
class Notifier;
class AudioDevice;
class AdvertService;
class GamesService;
class ShareSheet;
class HttpClient;
class LinkOpener;
class ScreenCapture;
class LivePictures;
class PictureSource;
class AppControl;
class ClipService;
class RunArchive;

// The outside services a scene reaches. Pointers are not owned; a missing service is nullptr and
// its callers skip the action.
struct Services {
    KeyValueStore* prefs = nullptr;
    EconomyStore* economy = nullptr;
    AnalyticsService* analytics = nullptr;
    LocalClock* clock = nullptr;
    Notifier* notifier = nullptr;
    AudioDevice* audio = nullptr;
    AdvertService* adverts = nullptr;
    GamesService* games = nullptr;
    ShareSheet* share = nullptr;
    HttpClient* http = nullptr;
    // Web and mail links; nullptr in headless runs and tests, which open nothing.
    LinkOpener* links = nullptr;
    // Copies of the drawn screen; nullptr in headless runs, where nothing is drawn.
    ScreenCapture* capture = nullptr;
    // Pictures made while the game runs, which the drawing finds by name like the art's.
    LivePictures* livePictures = nullptr;
    // Pictures by name (the art); also there in headless runs, where nothing is drawn.
    PictureSource* pictures = nullptr;
    // The application around the scene; nullptr in headless runs.
    AppControl* app = nullptr;
    // Clips of the run being played; nullptr where none can be made (headless runs, replays, tests).
    ClipService* clips = nullptr;
    // The runs kept of the leaderboard's games; nullptr where none are kept.
    RunArchive* runs = nullptr;
};
