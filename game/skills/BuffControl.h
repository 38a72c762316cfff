#pragma once
// The buff list of a battle object, in order of arrival: decides whether a new buff is refused,
// merged or appended, runs the buffs' clocks once a frame, and folds the object's numbers and
// incoming damage through every buff in list order (dead buffs not yet removed included).
//
// The castle's list also lives in the save ("key_player_buffs"): its persistent buffs as a flat
// "#"-separated run of triples id#remain#duration, numbers written and read without locale.
//
// Buff hooks may reach back into this list (a heal that kills clears it, a buff that adds
// buffs): every walk goes by index and re-reads the size, and a buff taken out during a walk is
// kept alive until the outermost walk ends. Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "skills/BaseBuff.h"

class BaseObject;

class BuffControl : public engine::Behaviour {
public:
    BuffControl() { Reserve(); }
    // A copy starts with an empty list of its own.
    BuffControl(const BuffControl& o) : engine::Behaviour(o) { Reserve(); }
    ~BuffControl() override;

    // ---- folds (no side effects)
    int GetMaxHP(int value) const;
    int GetDefend(int value) const;
    float GetMoveSpeed(float value) const;
    int GetAtk(int value) const;
    float GetAtkSpeed(float value) const;
    float GetSkillCD(float value) const;
    int OnDamage(int damage) const;
    void OnUpgrade();

    // Refused (false) when a buff of the group that keeps the old one is present, or the id makes
    // no buff; merged into the first mixable buff of the group (true); else appended (true). A
    // new arrival ends every only-one buff of its group it meets on the way.
    bool AddBuff(int buffId, BaseObject* target, BaseObject* attacker, engine::Vector3 attackerPos);
    // Ends every buff that is not persistent (OnDie at once for those that became active); the
    // persistent ones stay, in order.
    void Clear();

    // Calls pred on each buff in order until it returns false.
    void Foreach(const std::function<bool(BaseBuff&)>& pred);
    BaseBuff* FindEffect(int id) const;
    bool CheckHasSuchBuff(int id) const { return FindEffect(id) != nullptr; }
    // Mark dead (dropped at the next pass): the first buff of the id that is only-one / any.
    void RemoveBuff(int id);
    void RemoveBuffId(int id);
    // Takes the first buff of the id out at once, without OnDie.
    bool RemoveEffect(int id);

    std::size_t Count() const { return buffList.size(); }
    BaseBuff* At(std::size_t i) const { return i < buffList.size() ? buffList[i].get() : nullptr; }

    // ---- save
    // Stores the persistent buffs (also those dead but not yet dropped) in the player data.
    void SerializeBuff() const;
    // Adds every saved buff to target and restores its clock (on the buff the triple added; when
    // it was merged or refused, on the first buff of its id). A triple with a piece that is not
    // a finite number is logged and skipped; the others are restored. Never throws.
    void UnSerializeBuff(BaseObject* target);
    static void ClearSerialize();
    // The saved text of a list, and the restore from such a text (what the two above use).
    std::string SavedText() const;
    void Restore(std::string_view text, BaseObject* target);

    // Points the bag's buff items (ItemHelp's buff sink) at owner's list: each unit adds one buff
    // with owner as target, no attacker, at the zero position. The castle calls it when it
    // starts; a later call (the next castle) replaces it; items used while owner is gone are
    // logged and add nothing.
    static void ServeItemBuffs(BaseObject& owner);
    static void StopItemBuffs();

protected:
    void Update() override;

private:
    struct Walk;  // marks a walk over the list (see the file comment)
    void Retire(std::size_t index);
    std::ptrdiff_t IndexOf(const BaseBuff* buff) const;

    // Room for a few buffs up front: hits add buffs to objects all through a battle, and a
    // list's first buff must not allocate in the middle of a frame.
    void Reserve();
    template <auto Fold, unsigned Bit, class V>
    V FoldAll(V value) const;
    // The buffs of each fold, in list order, so that a fold calls only the buffs that change it:
    // one run per fold in foldBuffs_, fold k's run from foldStart_[k] up to foldStart_[k + 1].
    // Rebuilt whenever the list changes; no allocation within the reserved room.
    void RebuildFolds();
    static constexpr int kFoldSlots = 7;

    std::vector<std::unique_ptr<BaseBuff>> buffList;
    std::vector<BaseBuff*> foldBuffs_;
    std::array<std::uint32_t, kFoldSlots + 1> foldStart_{};
    std::vector<std::unique_ptr<BaseBuff>> retired_;
    int walking_ = 0;
};
