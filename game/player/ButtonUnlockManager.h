#pragma once
// Feature buttons hidden until a player level, a castle level or a stage is reached. Each button
// carries a ButtonUnlockCondition, which joins the cache once its settings are loaded (inactive
// buttons included); the manager registers the cache at the end of the frame, hides what is
// locked, saves every unlock ("key_button_unlock_<id>") and presents it through "Newpanel" or
// shows the button at once. Main thread only.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/bus/MsgCenter.h"
#include "framework/core/MonoSingleton.h"

class ButtonUnlockCondition : public engine::Behaviour {
public:
    enum Condition : std::int32_t { None = 0, PlayerLevel = 1, BattlefieldLevel = 2, PassLevel = 4 };

    ButtonUnlockCondition() = default;
    ButtonUnlockCondition(const ButtonUnlockCondition&) = default;

    static inline std::vector<engine::Ref<ButtonUnlockCondition>> cache;

    struct Settings {
        std::int32_t condition = None;
        std::int32_t id = 1;
        std::int32_t playerLevel = 0;
        std::int32_t battlefieldLevel = 0;
        std::int32_t passLevelLevel = 0;
        bool isAnimation = true;
        engine::Ref<engine::Image> icon;
        std::string openPanel;
    };
    // Stores the settings and joins the cache (the hook after loading).
    void Load(Settings settings);

    std::int32_t condition() const { return m_condition; }
    std::int32_t id() const { return m_id; }
    std::int32_t playerLevel() const { return m_playerLevel; }
    std::int32_t battlefieldLevel() const { return m_battlefieldLevel; }
    std::int32_t passLevelLevel() const { return m_passLevelLevel; }
    bool isAnimation() const { return m_isAnimation; }
    engine::Image* icon() const { return m_icon.Get(); }
    const std::string& openPanel() const { return m_openPanel; }

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::int32_t m_condition = None;
    std::int32_t m_id = 1;
    std::int32_t m_playerLevel = 0;
    std::int32_t m_battlefieldLevel = 0;
    std::int32_t m_passLevelLevel = 0;
    bool m_isAnimation = true;
    engine::Ref<engine::Image> m_icon;
    std::string m_openPanel;
};

class ButtonUnlockManager : public DezureduzE::MonoSingleton<ButtonUnlockManager> {
public:
    bool CanUnlock(const ButtonUnlockCondition& c) const;
    void Add(ButtonUnlockCondition& c);
    void Check();
    void Unlock(std::size_t index, ButtonUnlockCondition& c);
    void OnPlayerUpgrade(MsgType type, const MsgArgs& args);
    void OnBattlefieldUpgrade(MsgType type, const MsgArgs& args);
    void OnPassLevelUpgrade(MsgType type, const MsgArgs& args);
    // Debugging aid: the pop-up for the second registered button.
    void Tss();

    const std::vector<std::pair<engine::Ref<ButtonUnlockCondition>, bool>>& conditions() const { return m_conditions; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void ReadLevels();
    std::vector<std::pair<engine::Ref<ButtonUnlockCondition>, bool>> m_conditions;
    std::int32_t m_battlefieldLevel = 0;
    std::int32_t m_playerLevel = 0;
    std::int32_t m_passLevelLevel = 0;
    bool listening_ = false;
};
