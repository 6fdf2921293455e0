/*
 * Decodes a WebP file held whole in bytes_, one frame per call of Next, and starts over after the
 * last. Open loads the file and makes the decoder, which reads straight from bytes_ without a
 * copy; so bytes_ must stay untouched while decoder_ lives, and Close deletes the decoder before
 * clearing them.
 */
#include "platform/render/WebpPlayer.h"

#include <webp/decode.h>
#include <webp/demux.h>

#include <fstream>
#include <iterator>

#include "platform/art/Picture.h"

namespace {
// A clip larger than this is no clip of ours.
constexpr std::streamoff MAX_BYTES = 64 << 20;
}  // namespace

WebpPlayer::~WebpPlayer() {
    Close();
}

void WebpPlayer::Close() {
    if (decoder_ != nullptr) WebPAnimDecoderDelete(decoder_);
    decoder_ = nullptr;
    bytes_.clear();
}

bool WebpPlayer::Open(const std::string& path) {
    Close();
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // Opened at its end, the file tells its size by the position; exactly 67108864 bytes still
    // pass.
    if (!in || in.tellg() <= 0 || in.tellg() > MAX_BYTES) return false;
    in.seekg(0);
    bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    WebPAnimDecoderOptions options;
    if (!WebPAnimDecoderOptionsInit(&options)) return false;
    options.color_mode = MODE_BGRA;  // 0xAARRGGBB words in memory
    options.use_threads = 0;
    const WebPData data{reinterpret_cast<const uint8_t*>(bytes_.data()), bytes_.size()};
    decoder_ = WebPAnimDecoderNew(&data, &options);
    lastTimestamp_ = 0;
    WebPBitstreamFeatures features;
    opaque_ = WebPGetFeatures(data.bytes, data.size, &features) == VP8_STATUS_OK && !features.has_alpha;
    return decoder_ != nullptr;
}

int WebpPlayer::Next(Picture& out) {
    if (decoder_ == nullptr) return 0;
    if (!WebPAnimDecoderHasMoreFrames(decoder_)) {
        WebPAnimDecoderReset(decoder_);
        lastTimestamp_ = 0;
    }
    uint8_t* pixels = nullptr;
    int timestamp = 0;
    // The pixels belong to the decoder, which reuses them for later frames, hence the copy below.
    if (!WebPAnimDecoderGetNext(decoder_, &pixels, &timestamp)) return 0;
    WebPAnimInfo info;
    WebPAnimDecoderGetInfo(decoder_, &info);
    const int w = static_cast<int>(info.canvas_width);
    const int h = static_cast<int>(info.canvas_height);
    const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
    out.width = w;
    out.height = h;
    out.pixels.resize(n);
    out.opaque = opaque_;
    const auto* words = reinterpret_cast<const uint32_t*>(pixels);
    std::copy(words, words + n, out.pixels.begin());
    ++out.version;
    // The decoder reports when a frame ends, not how long it lasts: ends of 40 and 100 make the
    // second 60 ms. A length of 0 becomes 1, since 0 means failure to the caller.
    const int shown = timestamp - lastTimestamp_;
    lastTimestamp_ = timestamp;
    return shown > 0 ? shown : 1;
}
