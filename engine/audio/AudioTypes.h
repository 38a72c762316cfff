#pragma once
// Registers the audio components with the TypeRegistry under their class names, with the fields
// that data templates set:
//   {"type": "AudioSource", "fields": {"volume": 0.5, "loop": true, "playOnAwake": false}}
// Calling it again (after TypeRegistry::Clear, or twice) is harmless.
namespace engine {

class AudioTypes {
public:
    static void Register();
};

} // namespace engine
