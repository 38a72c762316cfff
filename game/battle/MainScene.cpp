#include "battle/MainScene.h"

MainScene* MainScene::Active() { return s_active.Get(); }

void MainScene::Freeze() {
    if (m_state != State::Normal) return;
    m_state = State::Freeze;
}

void MainScene::SetActive() { s_active = this; }
