#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class DataFile;

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// One voice of a recipe: a waveform under an envelope, played once or as a row of notes.
struct SoundLayer {
    Wave wave = Wave::Sine;
    float start = 0;         // seconds into the clip
    float length = 0.1f;     // seconds, of each note when the layer has notes
    float freq = 440;        // Hz, when the layer has no notes
    float glide = 0;         // semitones the pitch slides over each note (negative falls)
    std::vector<int> notes;  // MIDI numbers one step apart; 0 is a rest (for noise any other number hits)
    float step = 0;          // seconds between notes; 0 means one note length
    float attack = 0.002f;   // seconds of rise
    float decay = 0;         // time constant of the exponential fall after the attack; 0 holds
    float release = 0.005f;  // seconds of fade at the end of each note, so nothing clicks
    float gain = 1;
    float lowpass = 0;     // cutoff in Hz, 0 for none
    float lowpassEnd = 0;  // the cutoff slides to this over each note; 0 keeps it
    float highpass = 0;
    float duty = 0.5f;  // square wave
    float tremoloHz = 0;
    float tremoloDepth = 0;
    float vibratoHz = 0;
    float vibratoDepth = 0;  // semitones
    float grainHz = 0;       // a random swell redrawn this often: crowds, applause
    float grainDepth = 0;
    unsigned seed = 1;  // for the noise and the grain
};

// How to make one sound: its layers, the peak it is scaled to, and for a loop its exact length.
struct SoundRecipe {
    std::vector<SoundLayer> layers;
    float volume = 0.8f;  // the clip's peak
    float length = 0;     // seconds; 0 ends with the last layer
    bool loop = false;    // notes running past the end wrap to the start, so the loop is seamless

    // The clip's length in seconds.
    float Seconds() const;
    // Reads a recipe; whatever is unknown or mistyped is reported against the file and `where`.
    static SoundRecipe FromJson(const DataFile& file, const nlohmann::json& obj, const std::string& where);
};
