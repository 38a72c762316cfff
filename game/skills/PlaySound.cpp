#include "skills/PlaySound.h"

#include "skills/AudioManager.h"

void PlaySound::Play() {
    // Disabling happens on shutdown too: play through a manager that exists, never make one.
    AudioManager* audio = AudioManager::Find();
    if (!audio) return;
    if (bgMusic) audio->PlayBGaudio(clip, loop);
    else audio->PlayOneShot(clip);
}

void PlaySound::OnEnable() {
    if (enablePlay) Play();
}

void PlaySound::OnDisable() {
    if (disable) Play();
}
