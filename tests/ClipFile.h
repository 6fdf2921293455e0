#pragma once

#include <webp/demux.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A clip file's canvas and frames, read as a viewer reads them (all zero when it is no animated WebP).
struct ClipFile {
    int width = 0;
    int height = 0;
    int frames = 0;

    static ClipFile Read(const std::filesystem::path& path) {
        ClipFile c;
        std::ifstream in(path, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        const WebPData data{reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
        WebPAnimDecoder* decoder = WebPAnimDecoderNew(&data, nullptr);
        if (decoder == nullptr) return c;
        WebPAnimInfo info;
        WebPAnimDecoderGetInfo(decoder, &info);
        c.width = static_cast<int>(info.canvas_width);
        c.height = static_cast<int>(info.canvas_height);
        c.frames = static_cast<int>(info.frame_count);
        WebPAnimDecoderDelete(decoder);
        return c;
    }
};
