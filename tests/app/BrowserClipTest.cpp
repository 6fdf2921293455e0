/*
 * Plays and records a headless game, cuts four seconds of it into a WebP clip and has headless
 * Chromium load that clip from a generated page. The page's script writes its findings as JSON
 * into a `pre` element, Chromium dumps the finished DOM to stdout, and the test parses the JSON
 * back out of that text. Each step needs the file the step before it wrote: recording, clip, page.
 * Without Chromium the test is skipped before anything is written.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "ShellRun.h"
#include "TestTemp.h"

namespace {

using json = nlohmann::json;

// Packs three bytes at a time into a 24-bit number and cuts it into four 6-bit indexes. A short
// last group leaves its missing bytes zero and pads with '=': the single byte "M" (77) gives
// indexes 19 and 16, so "TQ==". Empty input gives an empty string.
std::string Base64(const std::string& bytes) {
    static constexpr char A[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Rounds up to whole groups, so this is the exact final length: 4 bytes give 6 / 3 * 4 = 8
    // characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // The cast to uint8_t matters where char is signed: a byte of 0x80 or more would otherwise
        // widen to a negative number and set the higher bits of n.
        uint32_t n = static_cast<uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= static_cast<uint8_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= static_cast<uint8_t>(bytes[i + 2]);
        out += A[(n >> 18) & 63];
        out += A[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? A[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? A[n & 63] : '=';
    }
    return out;
}

// The page's own script reports what the browser made of the clip: the picture's size once it has
// loaded, and from the browser's image decoder the number of frames and their total duration.
constexpr const char* PAGE_SCRIPT = R"(
<script>
window.addEventListener('load', async () => {
  const out = document.getElementById('out');
  try {
    const img = document.getElementById('clip');
    const result = {loaded: img.complete && img.naturalWidth > 0, width: img.naturalWidth, height: img.naturalHeight};
    const data = await (await fetch(img.src)).arrayBuffer();
    // The length as the file states it: the sum of its frames' durations (ANMF chunks, 24-bit
    // milliseconds at byte 12 of each).
    const bytes = new DataView(data);
    let ms = 0, chunks = 0;
    for (let at = 12; at + 8 <= bytes.byteLength;) {
      const id = String.fromCharCode(bytes.getUint8(at), bytes.getUint8(at + 1), bytes.getUint8(at + 2), bytes.getUint8(at + 3));
      const size = bytes.getUint32(at + 4, true);
      if (id === 'ANMF') {
        ms += bytes.getUint8(at + 20) | (bytes.getUint8(at + 21) << 8) | (bytes.getUint8(at + 22) << 16);
        ++chunks;
      }
      at += 8 + size + (size & 1);
    }
    result.durationMs = ms;
    result.chunks = chunks;
    if ('ImageDecoder' in window) {
      // The browser's own decoder: an animation, and of how many frames.
      const decoder = new ImageDecoder({data, type: 'image/webp'});
      await decoder.tracks.ready;
      result.animated = decoder.tracks.selectedTrack.animated;
      result.frames = decoder.tracks.selectedTrack.frameCount;
    }
    out.textContent = JSON.stringify(result);
  } catch (e) {
    out.textContent = JSON.stringify({loaded: false, error: String(e)});
  }
});
</script>)";

// A clip of a recorded run opens in a real browser (headless Chromium) at its size, as an animation
// of the frames and length asked for.
TEST(BrowserClip, ChromiumShowsTheClipAtItsSizeAndLength) {
    const ShellRun which = RunShell("command -v chromium 2>/dev/null");
    if (which.exitCode != 0 || which.out.empty())
        GTEST_SKIP() << "chromium is not installed (scripts/install-deps.sh installs it): the clip is not "
                        "opened in a browser";
    const std::filesystem::path dir = TestTempPath("zintara-browser");
    // A failed ASSERT returns before the cleanup at the end, so a folder left by such a run is
    // cleared here first.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "profile");
    const std::string run = (dir / "run.rec").string();
    ASSERT_EQ(RunGameBinary("--headless --autoplay --overs 3 --seed 7 --data-dir " + (dir / "save").string() +
                            " --record " + run)
                  .exitCode,
              0);
    const std::string clip = (dir / "clip.webp").string();
    const ShellRun made = RunGameBinary("--clip " + run + " --out " + clip + " --from 30 --to 34");
    ASSERT_EQ(made.exitCode, 0) << made.out;
    std::ifstream in(clip, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // The clip goes into the page itself: a page from a file may not fetch another file.
    std::ofstream(dir / "page.html")
        << "<!doctype html><html><body><img id=clip src=\"data:image/webp;base64," << Base64(bytes)
        << "\"><pre id=out>waiting</pre>" << PAGE_SCRIPT << "</body></html>";
    // Chromium refuses to start as root with its sandbox on, which is common in containers.
    const std::string sandbox = geteuid() == 0 ? " --no-sandbox" : "";
    // The virtual time budget gives the page's asynchronous load handler time to finish before the
    // DOM is dumped. If Chromium hangs, `timeout` ends it with a nonzero exit code, which fails
    // the next assertion.
    const ShellRun browser = RunShell(
        "timeout 120 chromium --headless --disable-gpu --no-first-run --disable-background-networking "
        "--disable-component-update --disable-sync --user-data-dir=" +
        (dir / "profile").string() + sandbox + " --virtual-time-budget=30000 --dump-dom file://" +
        (dir / "page.html").string() + " 2>/dev/null");
    ASSERT_EQ(browser.exitCode, 0) << browser.out.substr(0, 400);
    // The page writes id=out without quotes, but the dump is Chromium's own serialization, which
    // adds them.
    const size_t start = browser.out.find("<pre id=\"out\">");
    ASSERT_NE(start, std::string::npos) << browser.out.substr(0, 400);
    // 14 is the length of the tag searched for above, so `from` is the first character of the
    // JSON.
    const size_t from = start + 14;
    // With exceptions off, text that is not JSON, such as the initial "waiting", yields a
    // discarded value that fails the is_object check.
    const json said =
        json::parse(browser.out.substr(from, browser.out.find("</pre>", from) - from), nullptr, false);
    ASSERT_TRUE(said.is_object()) << browser.out.substr(from, 400);
    EXPECT_TRUE(said.value("loaded", false)) << said;
    EXPECT_EQ(said.value("width", 0), 540) << said;
    EXPECT_EQ(said.value("height", 0), 960) << said;
    EXPECT_EQ(said.value("durationMs", 0), 4000) << "4 s asked for: " << said;
    if (said.contains("frames")) {
        EXPECT_TRUE(said.value("animated", false)) << said;
        // 30 frames a second; a frame the same as the one before is kept once, shown longer.
        EXPECT_GT(said.value("frames", 0), 30) << said;
        // Four seconds at 30 frames a second is 120, reached when no two neighbouring frames are
        // the same.
        EXPECT_LE(said.value("frames", 0), 120) << said;
        // The defaults differ, so a missing count cannot pass as a match.
        EXPECT_EQ(said.value("frames", 0), said.value("chunks", -1)) << said;
    } else {
        ADD_FAILURE() << "this Chromium has no ImageDecoder: the clip's frames are not counted";
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
