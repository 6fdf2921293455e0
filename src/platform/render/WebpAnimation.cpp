/*
 * Turns a run of equally sized pictures into the bytes of one animated WebP and puts finished
 * bytes on disk. The constructor makes the encoder, Add feeds it frames in time order, and Finish
 * closes the timeline and has AsAnimation rebuild a result that came out still. A step that fails
 * leaves its reason in error_; without an encoder Add and Finish give up at once, so the
 * constructor's reason stands. WriteFile needs no encoder.
 */
#include "platform/render/WebpAnimation.h"

#include <webp/encode.h>
#include <webp/mux.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/art/Picture.h"

WebpAnimation::WebpAnimation(const Settings& settings) : settings_(settings) {
    WebPAnimEncoderOptions options;
    if (!WebPAnimEncoderOptionsInit(&options)) {
        error_ = "the WebP library does not match the one the game was built with";
        return;
    }
    options.kmax = settings.keyFrameEvery;
    options.kmin = settings.keyFrameEvery / 2;
    // Mixed mode off holds the frames to the codec that Add picks from the settings; a loop count
    // of 0 repeats without end.
    options.allow_mixed = 0;
    options.anim_params.loop_count = 0;
    options.anim_params.bgcolor = 0xff000000;
    encoder_ = WebPAnimEncoderNew(settings.width, settings.height, &options);
    if (encoder_ == nullptr) error_ = "the WebP encoder could not be made";
}

WebpAnimation::~WebpAnimation() {
    if (encoder_ != nullptr) WebPAnimEncoderDelete(encoder_);
}

bool WebpAnimation::Add(const Picture& frame, int timestampMs) {
    if (encoder_ == nullptr) return false;
    // The copy below reads width times height pixels, so a shorter buffer is refused too: 540x960
    // needs 518400. A longer one passes and its tail is ignored.
    if (frame.width != settings_.width || frame.height != settings_.height ||
        frame.pixels.size() < static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height)) {
        error_ = "a frame is not of the animation's size";
        return false;
    }
    WebPConfig config;
    if (!WebPConfigInit(&config)) {
        error_ = "the WebP encoder settings could not be made";
        return false;
    }
    config.lossless = settings_.lossless ? 1 : 0;
    config.quality = settings_.quality;
    config.method = settings_.method;
    config.thread_level = 0;
    WebPPicture picture;
    if (!WebPPictureInit(&picture)) {
        error_ = "a WebP picture could not be made";
        return false;
    }
    // Set before the allocation, which otherwise makes YUV planes and leaves argb null for the
    // copy.
    picture.use_argb = 1;
    picture.width = frame.width;
    picture.height = frame.height;
    if (!WebPPictureAlloc(&picture)) {
        error_ = "no memory for a WebP frame";
        return false;
    }
    // Both are 0xAARRGGBB words; every frame is opaque.
    for (int y = 0; y < frame.height; ++y) {
        const uint32_t* from =
            frame.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(frame.width);
        // The stride counts pixels and may exceed the width, so each row's start is worked out
        // anew.
        uint32_t* to = picture.argb + static_cast<size_t>(y) * static_cast<size_t>(picture.argb_stride);
        for (int x = 0; x < frame.width; ++x) to[x] = from[x] | 0xff000000u;
    }
    // Timestamps must not go backwards, or the library refuses the frame. It keeps what it needs
    // of the picture, which is therefore freed whether or not this worked.
    const bool ok = WebPAnimEncoderAdd(encoder_, &picture, timestampMs, &config) != 0;
    WebPPictureFree(&picture);
    if (!ok) {
        error_ = std::string("a frame could not be encoded: ") + WebPAnimEncoderGetError(encoder_);
        return false;
    }
    ++frames_;
    return true;
}

std::vector<uint8_t> WebpAnimation::Finish(int endMs) {
    std::vector<uint8_t> bytes;
    if (encoder_ == nullptr) return bytes;
    WebPData data;
    WebPDataInit(&data);
    // The null frame gives the last real one its length: shown from 960 with endMs 1000, it lasts
    // 40 ms.
    if (!WebPAnimEncoderAdd(encoder_, nullptr, endMs, nullptr) || !WebPAnimEncoderAssemble(encoder_, &data)) {
        error_ = std::string("the animation could not be put together: ") + WebPAnimEncoderGetError(encoder_);
        return bytes;
    }
    // Frames that are all the same come out as one still picture: it is made an animation again, so
    // that the clip lasts as long as asked wherever it is shown.
    if (!AsAnimation(data, endMs)) {
        WebPDataClear(&data);
        error_ = "the animation could not be put together";
        return bytes;
    }
    bytes.assign(data.bytes, data.bytes + data.size);
    WebPDataClear(&data);
    return bytes;
}

bool WebpAnimation::AsAnimation(WebPData& data, int endMs) {
    // The 1 has the muxer copy the bytes, so data can be cleared below while this object is still
    // in use.
    WebPMux* still = WebPMuxCreate(&data, 1);
    if (still == nullptr) return false;
    uint32_t flags = 0;
    if (WebPMuxGetFeatures(still, &flags) != WEBP_MUX_OK || (flags & ANIMATION_FLAG) != 0) {
        WebPMuxDelete(still);
        return true;
    }
    WebPMuxFrameInfo picture;
    bool ok = WebPMuxGetFrame(still, 1, &picture) == WEBP_MUX_OK;
    WebPMux* animation = ok ? WebPMuxNew() : nullptr;
    if (animation != nullptr) {
        const WebPMuxAnimParams params{0xff000000u, 0};
        picture.x_offset = 0;
        picture.y_offset = 0;
        picture.id = WEBP_CHUNK_ANMF;
        picture.dispose_method = WEBP_MUX_DISPOSE_NONE;
        picture.blend_method = WEBP_MUX_NO_BLEND;
        // Twice, each for half the time: the library writes a lone frame as a still picture.
        WebPMuxFrameInfo second = picture;
        // The second half takes the remainder so that no millisecond is lost: 1001 gives 500 and
        // 501.
        picture.duration = endMs / 2;
        second.duration = endMs - endMs / 2;
        WebPData out;
        WebPDataInit(&out);
        ok = WebPMuxSetAnimationParams(animation, &params) == WEBP_MUX_OK &&
             WebPMuxPushFrame(animation, &picture, 1) == WEBP_MUX_OK &&
             WebPMuxPushFrame(animation, &second, 1) == WEBP_MUX_OK &&
             WebPMuxSetCanvasSize(animation, settings_.width, settings_.height) == WEBP_MUX_OK &&
             WebPMuxAssemble(animation, &out) == WEBP_MUX_OK;
        if (ok) {
            WebPDataClear(&data);
            data = out;
        } else {
            WebPDataClear(&out);
        }
        WebPMuxDelete(animation);
    }
    // Both frames point to this one bitstream and the muxer took copies of it, so it is freed
    // once, after the pushes.
    WebPDataClear(&picture.bitstream);
    WebPMuxDelete(still);
    return ok;
}

std::string WebpAnimation::WriteFile(const std::vector<uint8_t>& bytes, const std::string& path) {
    const std::string partial = path + ".partial";
    FILE* f = std::fopen(partial.c_str(), "wb");
    if (f == nullptr) return "cannot write " + path + ": " + std::strerror(errno);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Buffered bytes may not reach the disk until the close, so a full disk can show up here
    // first.
    const bool closed = std::fclose(f) == 0;
    std::error_code error;
    if (!written || !closed) {
        std::filesystem::remove(partial, error);
        return "cannot write " + path + " (is the disk full?)";
    }
    std::filesystem::rename(partial, path, error);
    if (error) {
        std::filesystem::remove(partial, error);
        return "cannot write " + path;
    }
    return "";
}
