/*
 * Owns an object's buffs and drives them from arrival to removal. AddBuff filters newcomers by
 * group, Update advances clocks and then activates, ends and drops buffs, and the getters fold
 * values through an index of raw pointers into the list. That index must be rebuilt after every
 * change of the list, or it would point at buffs that are gone. Most endings only mark a buff dead
 * and leave OnDie to the next Update; Clear and RemoveEffect act at once. Persistent buffs travel
 * through the save as text and come back through AddBuff.
 */
#include "skills/BuffControl.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <string>
#include <type_traits>

#include "battle/BaseObject.h"
#include "framework/log/Log.h"
#include "player/ItemHelp.h"
#include "player/PlayerData.h"

// Counts nested walks, so a Clear called from a hook inside Update does not free the buff whose
// method is still running. Being a scope object, it also covers early returns.
struct BuffControl::Walk {
    explicit Walk(BuffControl& c) : control(c) { ++control.walking_; }
    ~Walk() {
        if (--control.walking_ == 0) control.retired_.clear();
    }
    BuffControl& control;
};

BuffControl::~BuffControl() = default;

void BuffControl::Reserve() {
    // A kind that takes part in all seven folds uses seven of the eight entries by itself; beyond
    // the reserve the vectors simply grow.
    constexpr std::size_t kBuffs = 4, kFoldEntries = 8;
    buffList.reserve(kBuffs);
    retired_.reserve(kBuffs);
    foldBuffs_.reserve(kFoldEntries);
}

// ---- folds

// Passes value through one fold of every buff that changes it, in list order.
template <auto Fold, unsigned Bit, class V>
V BuffControl::FoldAll(V value) const {
    static_assert(std::has_single_bit(Bit) && std::countr_zero(Bit) < kFoldSlots);
    // The flag's bit position is the slot: kAtk is 1 << 2, so its run goes from foldStart_[2] up
    // to foldStart_[3]. Each result feeds the next buff, so two buffs adding half turn 100 into
    // 150 and then 225. No Walk is held here, so a fold method must not change the list.
    constexpr int slot = std::countr_zero(Bit);
    for (std::uint32_t i = foldStart_[slot]; i < foldStart_[slot + 1]; ++i) value = (foldBuffs_[i]->*Fold)(value);
    return value;
}

// With A folding attack and maximum HP and B only attack, foldBuffs_ becomes A, B, A and
// foldStart_ 0, 0, 0, 2, 2, 3, 3, 3. The last entry closes the run of the last slot.
void BuffControl::RebuildFolds() {
    foldBuffs_.clear();
    for (int slot = 0; slot < kFoldSlots; ++slot) {
        foldStart_[slot] = static_cast<std::uint32_t>(foldBuffs_.size());
        for (const auto& b : buffList) {
            if (b->Folds() & (1u << slot)) foldBuffs_.push_back(b.get());
        }
    }
    foldStart_[kFoldSlots] = static_cast<std::uint32_t>(foldBuffs_.size());
}

int BuffControl::GetMaxHP(int value) const { return FoldAll<&BaseBuff::GetMaxHP, BaseBuff::kMaxHP>(value); }
int BuffControl::GetDefend(int value) const { return FoldAll<&BaseBuff::GetDefend, BaseBuff::kDefend>(value); }
float BuffControl::GetMoveSpeed(float value) const { return FoldAll<&BaseBuff::GetMoveSpeed, BaseBuff::kMoveSpeed>(value); }
int BuffControl::GetAtk(int value) const { return FoldAll<&BaseBuff::GetAtk, BaseBuff::kAtk>(value); }
float BuffControl::GetAtkSpeed(float value) const { return FoldAll<&BaseBuff::GetAtkSpeed, BaseBuff::kAtkSpeed>(value); }
float BuffControl::GetSkillCD(float value) const { return FoldAll<&BaseBuff::OnSkillCD, BaseBuff::kSkillCD>(value); }
int BuffControl::OnDamage(int damage) const { return FoldAll<&BaseBuff::OnDamage, BaseBuff::kDamage>(damage); }

void BuffControl::OnUpgrade() {
    Walk walk(*this);
    for (std::size_t i = 0; i < buffList.size(); ++i) buffList[i]->OnUpgrade();
}

// ---- list

bool BuffControl::AddBuff(int buffId, BaseObject* target, BaseObject* attacker, engine::Vector3 attackerPos) {
    const int group = BaseBuff::GetBuffGroupID(buffId);
    // Checked before the buff is made, so a refusal costs no block and no unique number. An old
    // buff already marked dead still refuses until it is dropped.
    for (const auto& b : buffList) {
        if (b->KeepOld() && b->GroupID() == group) return false;
    }
    std::unique_ptr<BaseBuff> buff = BaseBuff::CreateBuff(buffId);
    if (!buff) return false;
    for (const auto& b : buffList) {
        if (b->GroupID() != group) continue;
        // The flags read here are the old buff's, not the newcomer's. With both set, the old one
        // is marked dead and still absorbs the newcomer, and the search ends there.
        if (b->IsOnlyOne()) b->SetIsDie(true);
        if (b->IsMix()) {
            b->Mix(*buff);
            return true;
        }
    }
    buff->Init(target, attacker, attackerPos);
    buff->SetAttackerPos(attackerPos);
    buffList.push_back(std::move(buff));
    // The buff changes folded values from here on, although its OnActive waits for the next
    // Update.
    RebuildFolds();
    return true;
}

void BuffControl::Update() {
    Walk walk(*this);
    // All clocks run before any activation, so a buff of duration 0 is already dead when the
    // second loop reaches it and gets OnActive and OnDie in the same pass.
    for (std::size_t i = 0; i < buffList.size(); ++i) {
        if (!buffList[i]->IsDie()) buffList[i]->OnUpdate();
    }
    std::size_t i = 0;
    while (i < buffList.size()) {
        BaseBuff* b = buffList[i].get();
        if (!b->IsActive()) {
            // Set before the hook, so that a Clear from inside OnActive sees an active buff and
            // calls its OnDie; dieDone_ is likewise set first, so that OnDie cannot run twice.
            b->SetIsActive(true);
            b->OnActive();
        }
        if (b->IsDie() && !b->dieDone_) {
            b->dieDone_ = true;
            b->OnDie();
        }
        // A hook may have changed the list: go on from where this buff is now.
        std::ptrdiff_t at = i < buffList.size() && buffList[i].get() == b ? static_cast<std::ptrdiff_t>(i) : IndexOf(b);
        if (at < 0) continue;  // it left the list; what now sits at i has not been visited
        i = static_cast<std::size_t>(at);
        if (b->IsDie())
            Retire(i);
        else
            ++i;
    }
}

void BuffControl::Clear() {
    Walk walk(*this);
    // An outer walk may have retired buffs already; only those from this index on are ended here.
    const std::size_t first = retired_.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < buffList.size(); ++i) {
        if (buffList[i]->Persist()) {
            if (kept != i) buffList[kept] = std::move(buffList[i]);
            ++kept;
        }
        else {
            retired_.push_back(std::move(buffList[i]));
        }
    }
    buffList.resize(kept);
    // List and folds are final before any OnDie runs, so a buff added by such a hook joins the new
    // list and is not ended by this call.
    RebuildFolds();
    for (std::size_t i = first; i < retired_.size(); ++i) {
        BaseBuff* b = retired_[i].get();
        b->SetIsDie(true);
        if (b->dieDone_) continue;
        b->dieDone_ = true;
        // A buff that never became active has nothing to undo (a double-gold buff would take
        // off what it never added).
        if (b->IsActive()) b->OnDie();
    }
}

void BuffControl::Foreach(const std::function<bool(BaseBuff&)>& pred) {
    if (!pred) return;
    Walk walk(*this);
    for (std::size_t i = 0; i < buffList.size(); ++i) {
        if (!pred(*buffList[i])) return;
    }
}

BaseBuff* BuffControl::FindEffect(int id) const {
    for (const auto& b : buffList) {
        if (b->ID() == id) return b.get();
    }
    return nullptr;
}

void BuffControl::RemoveBuff(int id) {
    for (const auto& b : buffList) {
        if (b->ID() == id && b->IsOnlyOne()) {
            b->SetIsDie(true);
            return;
        }
    }
}

void BuffControl::RemoveBuffId(int id) {
    if (BaseBuff* b = FindEffect(id)) b->SetIsDie(true);
}

// What OnActive changed elsewhere stays changed, since OnDie is skipped; RemoveBuffId is the way
// that runs it.
bool BuffControl::RemoveEffect(int id) {
    const std::ptrdiff_t at = IndexOf(FindEffect(id));
    if (at < 0) return false;
    Retire(static_cast<std::size_t>(at));
    return true;
}

void BuffControl::Retire(std::size_t index) {
    // Outside a walk the erase below destroys the buff at once, so callers must not use its
    // pointer afterwards.
    if (walking_ > 0) retired_.push_back(std::move(buffList[index]));
    buffList.erase(buffList.begin() + static_cast<std::ptrdiff_t>(index));
    RebuildFolds();
}

// Compares addresses only, so it can be asked about a buff that has left the list.
std::ptrdiff_t BuffControl::IndexOf(const BaseBuff* buff) const {
    if (!buff) return -1;
    for (std::size_t i = 0; i < buffList.size(); ++i) {
        if (buffList[i].get() == buff) return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

// ---- save

namespace {

void AppendNumber(std::string& out, auto value) {
    char buf[32];
    // Writes the shortest digits that read back to the same value, so 57.5 is saved as 57.5 and 60
    // as 60.
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec == std::errc()) out.append(buf, end);
}

template <class T>
bool ParseWhole(std::string_view piece, T& out) {
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), out);
    // The whole piece must be used up: 5.5x and 1,5 fail for a float, 1.0 fails for an int. The
    // finite check is needed because from_chars accepts nan and inf.
    if (ec != std::errc() || end != piece.data() + piece.size()) return false;
    if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
    return true;
}

// The next non-empty piece between "#" from pos on; false at the end of the text.
bool NextPiece(std::string_view text, std::size_t& pos, std::string_view& piece) {
    while (pos <= text.size()) {
        std::size_t end = text.find('#', pos);
        if (end == std::string_view::npos) end = text.size();
        piece = text.substr(pos, end - pos);
        // At the end of the text this moves pos past size(), which ends the loop on the next call.
        pos = end + 1;
        if (!piece.empty()) return true;
    }
    return false;
}

} // namespace

std::string BuffControl::SavedText() const {
    std::string text;
    for (const auto& b : buffList) {
        if (!b->Persist()) continue;
        if (!text.empty()) text += '#';
        AppendNumber(text, b->ID());
        text += '#';
        AppendNumber(text, b->Remain());
        text += '#';
        AppendNumber(text, b->Duration());
    }
    return text;
}

// With no persistent buff this stores an empty text, replacing whatever was saved before.
void BuffControl::SerializeBuff() const { PlayerData::Instance().SetPlayerBuffs(SavedText()); }

void BuffControl::UnSerializeBuff(BaseObject* target) { Restore(PlayerData::Instance().GetPlayerBuffs(), target); }

void BuffControl::ClearSerialize() { PlayerData::Instance().SetPlayerBuffs(std::string()); }

void BuffControl::Restore(std::string_view text, BaseObject* target) {
    std::size_t pos = 0;
    std::string_view piece[3];
    for (;;) {
        // Three pieces are taken before any is parsed, so a bad triple does not shift the next:
        // x#5#10#3#4#8 still restores buff 3 with 4 of 8 seconds left. An incomplete last triple
        // is dropped without a log.
        if (!NextPiece(text, pos, piece[0]) || !NextPiece(text, pos, piece[1]) || !NextPiece(text, pos, piece[2])) return;
        int id = 0;
        float remain = 0.0f, duration = 0.0f;
        if (!ParseWhole(piece[0], id) || !ParseWhole(piece[1], remain) || !ParseWhole(piece[2], duration)) {
            Log::Error("存档buff数据错误,已跳过:" + std::string(piece[0]) + "#" + std::string(piece[1]) + "#" +
                       std::string(piece[2]));
            continue;
        }
        // The times go to the buff this triple added; when it added none (merged or refused),
        // to the first buff of the id.
        const std::size_t count = buffList.size();
        // AddBuff also returns true for a merge, so only a longer list proves that the last buff
        // is the new one.
        BaseBuff* b = AddBuff(id, target, nullptr, {}) && buffList.size() > count ? buffList.back().get() : FindEffect(id);
        if (b) b->ModifyRemainTime(duration, remain);
    }
}

// ---- bag

void BuffControl::ServeItemBuffs(BaseObject& owner) {
    // Captured by value, because the sink outlives this call; the reference yields null once the
    // object is destroyed.
    engine::Ref<BaseObject> ref(&owner);
    ItemHelp::Instance().SetBuffSink([ref](std::int32_t buffId) {
        BaseObject* castle = ref.Get();
        BuffControl* control = castle ? castle->buffControl() : nullptr;
        if (!control) {
            Log::Waring("没有城堡可以添加buff:" + std::to_string(buffId));
            return;
        }
        control->AddBuff(buffId, castle, nullptr, {});
    });
}

void BuffControl::StopItemBuffs() {
    // Asks first, so that stopping does not reach for an ItemHelp that is not there.
    if (ItemHelp::HasInstance()) ItemHelp::Instance().SetBuffSink({});
}
