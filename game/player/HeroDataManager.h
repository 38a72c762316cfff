#pragma once
// The hero roster: one live HeroData per hero configuration record, kept for the whole run, and
// the six battle slots of the castle. Every change is written into the save cache at once and
// announced on the bus afterwards. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "framework/core/Singleton.h"
#include "player/HeroData.h"

class HeroDataManager : public DezureduzE::Singleton<HeroDataManager> {
public:
    static constexpr int kSlotCount = 6;
    static constexpr std::int32_t kFullHp = 2147483647;

    // Where "now" (the game timestamp) comes from; the game clock unless a test plugs another.
    static void SetNowSource(std::function<std::int32_t()> now);
    static std::int32_t Now();

    // The record of `id`, or null (logged) when the id is not in the roster.
    std::shared_ptr<HeroData> GetHero(std::int32_t id) const;
    std::vector<std::shared_ptr<HeroData>> GetHeroList() const { return m_datas; }
    std::vector<std::shared_ptr<HeroData>> GetHeroUnlockList() const;
    int GetHeroUnlockCount() const;
    bool IsHeroUnlock(std::int32_t id) const;
    // The live roster and the live slots themselves.
    const std::vector<std::shared_ptr<HeroData>>& LoadHeroList() const { return m_datas; }
    const std::vector<std::int32_t>& LoadHeroUseList() const { return m_useList; }
    // Hero id in `slot`; -1 outside the slots.
    std::int32_t GetHeroUseList(int slot) const;
    bool IsHeroUse(std::int32_t id) const;

    // Level cap of a hero by its star.
    static int GetHeroMaxLevel(const HeroData& data);
    // Starting level of a new record of that star.
    static int GetHeroMaxLevel(int star);
    static int GetRevivalWait(const HeroData& data) { return data.star * 30 + 90; }
    // Diamonds to revive at once: one per started 10 seconds left; 0 when not dead.
    static int GetRevivalCoast(const HeroData& data, std::int32_t now);
    static bool IsDead(const HeroData& data) { return data.IsDead(Now()); }

    // False (logged) for an id outside the roster. An owned hero stays as it is: no star reset,
    // no new unlock time, no messages.
    bool UnlockHero(std::int32_t id);
    bool UpHero(std::int32_t id);
    // False at the hero's highest star (nothing changes, nothing is sent).
    bool UpStar(std::int32_t id);
    void SetHeroHP(std::int32_t id, std::int32_t hp);
    void RevivalHero(std::int32_t id);

    void SetHeroUseList(int slot, std::int32_t id);
    void RemoveHeroUseList(std::int32_t id);
    void ResetHeroUseList();

    void SaveHero();
    void SaveUseList();

private:
    friend class DezureduzE::Singleton<HeroDataManager>;
    HeroDataManager();

    std::vector<std::shared_ptr<HeroData>> m_datas;
    std::map<std::int32_t, std::shared_ptr<HeroData>> m_heros;
    std::vector<HeroData> m_temp;
    bool m_hpDirty = false;  // a hit changed a hero's hit points since the list was last saved
    std::vector<std::int32_t> m_useList;
};
