// A loaded sound or music file. The audio server that loaded it gives it its data; release every
// stream before that server ends.
#pragma once

#include <string>

namespace combrite {

class AudioStream {
public:
    explicit AudioStream(std::string path) : path_(std::move(path)) {}
    virtual ~AudioStream() = default;
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    // The path it was loaded from, as given ("res://assets/fail.wav").
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace combrite
