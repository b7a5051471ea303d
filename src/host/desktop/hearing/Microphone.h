// Where the host hears the child: the default capture device, or a sound file that stands in for
// it. Either hands over 16 kHz mono samples, in real time, on a thread of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace hearing {

using Hear = std::function<void(std::span<const std::int16_t> samples)>;

class Microphone {
public:
    virtual ~Microphone() = default;

    // Listening begins afresh: a stand-in file is heard from its start again.
    virtual void restart() {}
};

// With a file, the file stands in for the device: it is heard once after each restart, and silence
// after it; one that holds no sound is silence. Null when there is no file and no capture device.
std::unique_ptr<Microphone> openMicrophone(const std::string& standInFile, Hear hear);

}  // namespace hearing
