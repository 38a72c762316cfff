/*
 * Runs a round of a hook-and-drag mining game and the panel that shows it. MiningGame fills a grid
 * with weighted random items, then Tick drives the hook through its states: it swings, shoots out
 * when OnCapture is called, and is pulled back with or without an item. A caught item is granted
 * as soon as the hook is back, and a message on the bus tells the panel, which only tallies for
 * the result screen. Setup has to run before Create, because item positions and sizes come from
 * the cell size it computes.
 */
#include "modes/MiningGame.h"

#include <algorithm>
#include <cmath>

#include "data/ConfigMgr.h"
#include "data/ConfigRecords.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/log/Log.h"
#include "framework/scene/GameSceneManager.h"
#include "framework/text/NumberConvert.h"
#include "framework/time/Timer.h"
#include "framework/ui/UIManager.h"
#include "mine/MineGold.h"
#include "modes/ModesKit.h"
#include "player/ItemHelp.h"
#include "player/ItemType.h"
#include "player/PlayerData.h"

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

const DezureduzE::GridsItemConfig* Grid(std::int32_t id) {
    return DezureduzE::ConfigMgr::Instance().GetConfig<DezureduzE::GridsItemConfig>(id);
}

}  // namespace

// ---- item

float MiningGameItem::speed() const { return m_cfg ? m_cfg->speed() : 0.0f; }

// An item is worth nothing if it has no record, no ids, or the single id 0. OnFinish uses this so
// that a field holding only such items counts as empty.
bool MiningGameItem::isInvalid() const {
    if (!m_cfg) return true;
    const auto& ids = m_cfg->itemID();
    return ids.empty() || (ids.size() == 1 && ids[0] == 0);
}

void MiningGameItem::Init(std::int32_t id, std::function<void(MiningGameItem*)> callback) {
    m_itemID = id;
    m_cfg = Grid(id);
    m_onDrag = std::move(callback);
}

// Grants one id drawn evenly from the item's list and returns 0 when nothing was given, 1 for gold
// and 2 for anything else. OnFinish only tests for non-zero.
int MiningGameItem::OnGiveReward() {
    if (!m_cfg || m_cfg->itemID().empty()) return 0;
    const auto& ids = m_cfg->itemID();
    // The upper bound must be exclusive here, since the result is used directly as an index.
    const std::int32_t id = ids[static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(ids.size())))];
    if (id <= 0) return 0;
    const float factor = ModesKit::RewardFactor();
    MsgCenter& bus = MsgCenter::Instance();
    switch (static_cast<ItemType>(ModesKit::ItemTypeOf(id))) {
        case ItemType::Diamond: {
            // Rounded up, so a factor of 1.5 gives ceil(7.5) = 8. The count stays a std::int32_t
            // because the panel reads it back with any_cast, which matches the exact type.
            const auto count = static_cast<std::int32_t>(std::ceil(factor * 5.0f));
            ItemHelp::Instance().UseItem(id, count, OutPutChannel::RealmReward, true);
            bus.SendMsg(MsgType::MiningGameItem, MsgArgs{std::any(id), std::any(count)});
            return 2;
        }
        case ItemType::Gold: {
            // Worth twenty seconds of current income, scaled by the item and the reward factor:
            // 100 per second, an item factor of 2 and a reward factor of 1.5 give 6000. It is sent
            // as a double, the type the panel expects for gold.
            const double gold =
                MineGold::ActiveGoldPerSecond() * 20.0 * static_cast<double>(m_cfg->factor()) * static_cast<double>(factor);
            PlayerData::Instance().AddGold(gold);
            bus.SendMsg(MsgType::GoldChange);
            bus.SendMsg(MsgType::MiningGameItem, MsgArgs{std::any(id), std::any(gold)});
            return 1;
        }
        default: {
            ItemHelp::Instance().UseItem(id, 1, OutPutChannel::RealmReward, true);
            std::vector<std::any> args{std::any(2), std::any(id)};
            UIManager::Instance().Show("ChestAwardPanel", 4, true, true, false, std::any(std::move(args)));
            bus.SendMsg(MsgType::MiningGameItem, MsgArgs{std::any(id), std::any(std::int32_t{1})});
            return 2;
        }
    }
}

// ---- hook

namespace {
// Hangs the hook below its parent's origin at the given angle from straight down. An angle of 30
// and a length of 100 put it at about (50, -86.6).
void Place(engine::Transform* t, float angle, float length) {
    if (!t) return;
    t->SetLocalEulerAngles({0.0f, 0.0f, angle});
    const float a = angle * kDegToRad;
    // Minus the hook's up direction (-sin, cos) times the length.
    t->SetLocalPosition({std::sin(a) * length, -std::cos(a) * length, 0.0f});
}
// Only the height of the rope follows the length; its width is kept.
void Rope(engine::RectTransform* r, float angle, float length) {
    if (!r) return;
    r->SetLocalEulerAngles({0.0f, 0.0f, angle});
    r->SetSizeDelta({r->sizeDelta().x, length});
}
}  // namespace

// Draws the empty hook and hides the carrying one; used while swinging and shooting out.
void MiningGame::Hook::Set(float angle, float length) {
    Place(hook.Get(), angle, length);
    Rope(rope.Get(), angle, length);
    if (engine::Transform* h = hook.Get()) h->gameObject().SetActive(true);
    if (engine::Transform* h = hook2.Get()) h->gameObject().SetActive(false);
}

// Draws the carrying hook and hides the empty one; used for the whole way back, even after a miss.
void MiningGame::Hook::Set2(float angle, float length) {
    Place(hook2.Get(), angle, length);
    Place(hook.Get(), angle, length);  // the empty hook keeps the angle the carrying one uses
    Rope(rope2.Get(), angle, length);
    if (engine::Transform* h = hook.Get()) h->gameObject().SetActive(false);
    if (engine::Transform* h = hook2.Get()) h->gameObject().SetActive(true);
}

// Hangs the item on the carrying hook, so it moves with the hook without further updates. Position
// and rotation are reset because CreateItem gave the item a grid position and a random turn.
void MiningGame::Hook::SetMount(engine::Transform* item) {
    engine::Transform* m = mountNode.Get();
    if (!item || !m) return;
    item->SetParent(m, false);
    if (auto* rt = dynamic_cast<engine::RectTransform*>(item)) rt->SetAnchoredPosition({0.0f, 0.0f});
    item->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
}

// ---- game

float MiningGame::PingPong(float t, float length) {
    // A zero length would make the period zero and fmod return NaN.
    if (length <= 0.0f) return 0.0f;
    const float period = 2.0f * length;
    float m = std::fmod(t, period);
    // fmod keeps the sign of t, so negative values are shifted into the period. With length 120, t
    // = 150 folds back to 90, and t = -30 becomes 210 and then 30.
    if (m < 0.0f) m += period;
    return m <= length ? m : period - m;
}

void MiningGame::Setup(float x, float y, float w, float h) {
    rectX = x;
    rectY = y;
    rectW = w;
    rectH = h;
    // A grid of no rows or columns has no cells (nothing is placed in it).
    m_size = {m_col > 0 ? w / static_cast<float>(m_col) : 0.0f, m_row > 0 ? h / static_cast<float>(m_row) : 0.0f};
}

// Returns the centre of a cell, in the same coordinates as the rectangle given to Setup. With a
// width of 700 and 7 columns, column 2 lies at rectX + 250.
engine::Vector2 MiningGame::GetGridPos(int col, int row) const {
    return {rectX + m_size.x * (static_cast<float>(col) + 0.5f), rectY + m_size.y * (static_cast<float>(row) + 0.5f)};
}

// Rebuilds the field, destroying the items of the previous round first. Grid row r reads record r
// + 1; a row with a missing or incomplete record is logged and left empty while the others are
// still filled.
void MiningGame::Create() {
    for (auto& r : m_items)
        if (MiningGameItem* it = r.Get()) engine::Object::Destroy(&it->gameObject());
    m_items.clear();
    engine::Random& rnd = engine::Random::Global();
    auto& cfgs = DezureduzE::ConfigMgr::Instance();
    for (int r = 0; r < m_row; ++r) {
        const auto* cfg = cfgs.GetConfig<DezureduzE::MiningGameConfig>(r + 1);
        if (!cfg || cfg->numRange().size() < 2 || cfg->gridsItemRange().empty()) {
            Log::Error("检测配置");
            continue;
        }
        const int count = rnd.Range(cfg->numRange()[0], cfg->numRange()[1]);
        std::vector<int> free;
        for (int c = 0; c < m_col; ++c) free.push_back(c);
        int sum = 0;
        // Unknown ids and negative weights count as zero here and in the draw below. Both loops
        // must agree, or the running total might never pass x and no item would be placed.
        for (std::int32_t id : cfg->gridsItemRange())
            if (const auto* g = Grid(id)) sum += std::max(0, g->probability());
        for (int i = 0; i < count; ++i) {
            if (free.empty()) {
                Log::Error("检测配置");
                break;
            }
            const int at = rnd.Range(0, static_cast<int>(free.size()));
            const int col = free[static_cast<std::size_t>(at)];
            // Taking the column out of the list keeps two items from sharing a cell.
            free.erase(free.begin() + at);
            if (sum <= 0) {
                Log::Error("检测配置");
                break;
            }
            const int x = rnd.Range(0, sum);
            int run = 0;
            for (std::int32_t id : cfg->gridsItemRange()) {
                const auto* g = Grid(id);
                if (!g) continue;
                run += std::max(0, g->probability());
                // The strict comparison gives each id exactly its weight and never picks a weight
                // of zero. With weights 30, 0, 70, x = 29 picks the first, while x = 30 passes
                // over the second and picks the third.
                if (run > x) {
                    CreateItem(col, r, id, g->showType());
                    break;
                }
            }
        }
    }
}

void MiningGame::CreateItem(int col, int row, std::int32_t id, int look) {
    engine::RectTransform* grids = m_grids.Get();
    engine::Transform* parent = grids ? static_cast<engine::Transform*>(grids) : &transform();
    engine::Image* img = engine::UiFactory::CreateImage("item0" + std::to_string(look), parent,
                                                        "UI/MiningGame/item0" + std::to_string(look));
    const engine::Vector2 p = GetGridPos(col, row);
    const float side = std::min(m_size.x, m_size.y) * 0.7f;
    img->rectTransform().SetSizeDelta({side, side});
    img->rectTransform().SetAnchoredPosition(p);
    img->rectTransform().SetLocalEulerAngles({0.0f, 0.0f, engine::Random::Global().Range(0.0f, 360.0f)});
    img->SetRaycastTarget(false);
    auto* item = img->gameObject().AddComponent<MiningGameItem>();
    // The hit test in Tick compares this stored position with HookPos, not the transform, so both
    // have to use the grid's coordinates.
    item->pos = p;
    // The callback holds a Ref and checks it on use, so an item that outlives the game calls
    // nothing.
    engine::Ref<MiningGame> self(this);
    item->Init(id, [self](MiningGameItem* it) {
        if (MiningGame* g = self.Get()) g->OnDrag(it);
    });
    m_items.emplace_back(item);
}

// Starts a round with the hook at its rest length, m_intValue.y, and at the start angle
// m_intValue.x, folded into the swing range if it lies outside. Clearing m_curTime restarts the
// clock.
void MiningGame::Begin() {
    m_curLength = m_intValue.y;
    const float range = m_aniAngleRange.y - m_aniAngleRange.x;
    const float angle = PingPong(m_intValue.x - m_aniAngleRange.x, range) + m_aniAngleRange.x;
    m_curAngle = m_lastAngle = angle;
    m_hook.Set(angle, m_curLength);
    m_curTime = 0.0f;
    m_curItem = {};
    m_state = State::Ani;
    Play("idle", true);
}

// The same offset as in Place, but added to m_pivot, which gives the hook's position in grid
// coordinates for the hit test.
engine::Vector2 MiningGame::HookPos() const {
    const float a = m_curAngle * kDegToRad;
    return {m_pivot.x + std::sin(a) * m_curLength, m_pivot.y - std::cos(a) * m_curLength};
}

void MiningGame::Update() { Tick(engine::Time::deltaTime()); }

// Advances the round by dt. The clock runs in every state but None, so an item still on its way up
// when time runs out is not granted.
void MiningGame::Tick(float dt) {
    if (m_state == State::None) return;
    m_curTime += dt;
    if (m_gameTime < m_curTime) {
        // Set before the message goes out; from then on Tick returns at once and the time-out is
        // reported a single time.
        m_state = State::None;
        OnGameOver();
        return;
    }
    switch (m_state) {
        case State::Ani: {
            // m_lastAngle keeps growing and PingPong folds it into the swing. With a range of -60
            // to 60, a value of 90 gives PingPong(150, 120) - 60 = 30, already on the way back. It
            // stands still while the hook is out, so the swing resumes where it was cast.
            m_lastAngle += m_speed.x * dt;
            const float range = m_aniAngleRange.y - m_aniAngleRange.x;
            m_curAngle = PingPong(m_lastAngle - m_aniAngleRange.x, range) + m_aniAngleRange.x;
            m_hook.Set(m_curAngle, m_curLength);
            break;
        }
        case State::Elongate: {
            m_curLength += m_speed.y * dt;
            m_hook.Set(m_curAngle, m_curLength);
            const engine::Vector2 p = HookPos();
            // The item the hook touches (the trigger contact of the item's cell).
            const float reach = std::min(m_size.x, m_size.y) * 0.4f;
            for (auto& r : m_items) {
                MiningGameItem* it = r.Get();
                if (!it) continue;
                const float dx = it->pos.x - p.x, dy = it->pos.y - p.y;
                // Squared distances spare a square root. The first item of the list within reach
                // wins and ends the search, so a cast never takes two.
                if (dx * dx + dy * dy <= reach * reach) {
                    if (it->m_onDrag) it->m_onDrag(it);
                    break;
                }
            }
            // A catch has just switched the state to Drag through the callback, so the test for a
            // miss must be skipped.
            if (m_state != State::Elongate) break;
            const bool inside = p.x >= rectX && p.x <= rectX + rectW && p.y >= rectY && p.y <= rectY + rectH;
            // The hook may start above the field, so being outside counts as a miss only once it
            // is below the top edge, having passed a side or the bottom.
            if (p.y < rectY + rectH && !inside) OnDrag(nullptr);
            break;
        }
        case State::Drag:
            m_curLength -= m_dragSpeed * dt;
            m_hook.Set2(m_curAngle, m_curLength);
            if (m_curLength <= m_intValue.y) {
                // Removes the overshoot of the last step, so that the next swing starts at exactly
                // the rest length.
                m_curLength = m_intValue.y;
                m_state = State::Ani;
                OnFinish();
            }
            break;
        case State::None: break;
    }
}

void MiningGame::OnCapture() {
    // The hook can only be cast while it swings; calls during a cast or after the end are ignored.
    if (m_state != State::Ani) return;
    m_state = State::Elongate;
    Play("attack", false);
    ModesKit::Sound("Audio/kaikuang_xiagou");
}

// Begins the way back, with the caught item or with null after a miss. The state check lets only
// the first contact of a cast count.
void MiningGame::OnDrag(MiningGameItem* item) {
    if (m_state != State::Elongate) return;
    m_state = State::Drag;
    if (item) {
        m_dragSpeed = item->speed();
        // A weightless row would never come back up.
        if (m_dragSpeed <= 0.0f) m_dragSpeed = m_speed.y;
        m_hook.SetMount(&item->transform());
        m_curItem = item;
    } else {
        m_dragSpeed = m_speed.y;
    }
    Play("attack02", true);
}

// Settles a cast once the hook is back. A miss and an item that granted nothing both end with the
// crying sound; a real reward switches to the smiling one.
void MiningGame::OnFinish() {
    const char* anim = "idle02";
    const char* sound = "Audio/kaikuang_cry";
    MiningGameItem* caught = m_curItem.Get();
    auto it = std::find_if(m_items.begin(), m_items.end(), [&](const auto& r) { return caught && r.Get() == caught; });
    if (caught && it != m_items.end()) {
        // Removed before the search for remaining items, so the caught one does not count as left.
        // The reward is read from it before its object is destroyed.
        m_items.erase(it);
        const int r = caught->OnGiveReward();
        engine::Object::Destroy(&caught->gameObject());
        m_curItem = {};
        bool anyLeft = false;
        for (auto& ref : m_items)
            if (MiningGameItem* rest = ref.Get(); rest && !rest->isInvalid()) anyLeft = true;
        // The round ends early when just worthless items, or none, remain.
        if (!anyLeft) OnGameOver();
        if (r != 0) {
            anim = "idle01";
            sound = "Audio/kaikuang_smile";
        }
    }
    m_curItem = {};
    Play(anim, false);
    ModesKit::Sound(sound);
}

void MiningGame::OnGameOver() { MsgCenter::Instance().SendMsg(MsgType::MiningGameOver); }

void MiningGame::Play(const char* anim, bool loop) {
    (void)anim;
    (void)loop;  // the miner's look is a placeholder picture; its animations have no frames yet
}

// ---- panel

void MiningGamePanel::OnCreate(const std::any& arg) {
    BaseUI::OnCreate(arg);
    // The back key leaves as the exit button does: the result shows what was caught.
    customEscapeAction.Add([self = engine::Ref<MiningGamePanel>(this)] {
        if (MiningGamePanel* p = self.Get()) p->OnExit();
    });
}

// The delegates are kept as members because OnDisable has to remove the same ones that were
// registered here.
void MiningGamePanel::OnEnable() {
    overListener_ = EventListenerDelegate::Bind<&MiningGamePanel::OnGameOver>(this);
    itemListener_ = EventListenerDelegate::Bind<&MiningGamePanel::OnGiveItem>(this);
    MsgCenter::Instance().RegisterObserver(MsgType::MiningGameOver, overListener_, 0);
    MsgCenter::Instance().RegisterObserver(MsgType::MiningGameItem, itemListener_, 0);
}

void MiningGamePanel::OnDisable() {
    // The bus may already be gone when the panel is disabled during shutdown.
    if (!MsgCenter::HasInstance()) return;
    MsgCenter::Instance().RemoveObserver(MsgType::MiningGameOver, overListener_);
    MsgCenter::Instance().RemoveObserver(MsgType::MiningGameItem, itemListener_);
}

void MiningGamePanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    if (engine::GameObject* g = m_firstNode.Get()) g->SetActive(true);
    if (engine::GameObject* g = m_secondNode.Get()) g->SetActive(false);
    if (engine::GameObject* g = guideNode.Get()) g->SetActive(false);
    if (GameSceneManager::HasInstance()) GameSceneManager::Instance().PauseMainScene(true);
    // Remembers that this panel paused the main scene. OnHide and OnDestroy both resume it and
    // clear the flag, so whichever runs first does the work and the other does nothing.
    paused_ = true;
    Begin();
}

void MiningGamePanel::Begin() {
    if (engine::GameObject* g = guideNode.Get()) g->SetActive(true);
    if (engine::GameObject* g = m_firstNode.Get()) g->SetActive(false);
    if (engine::GameObject* g = m_secondNode.Get()) g->SetActive(true);
    m_items.clear();
    goldItem = 0;
    goldNum = 0.0;
    if (MiningGame* g = m_miningGame.Get()) {
        g->Create();
        g->Begin();
    }
    // Differs from any non-negative number of seconds, so the next Update writes the time text
    // even if the new round starts at the value last shown.
    m_remainTime = -1;
}

void MiningGamePanel::OnHide() {
    BaseUI::OnHide();
    if (paused_ && GameSceneManager::HasInstance()) GameSceneManager::Instance().PauseMainScene(false);
    paused_ = false;
}

void MiningGamePanel::OnDestroy() {
    if (paused_ && GameSceneManager::HasInstance()) GameSceneManager::Instance().PauseMainScene(false);
    paused_ = false;
}

void MiningGamePanel::OnExit() { GameOver(); }

void MiningGamePanel::HideGuide() {
    if (engine::GameObject* g = guideNode.Get()) g->SetActive(false);
}

void MiningGamePanel::Update() {
    MiningGame* g = m_miningGame.Get();
    if (!g) return;
    // Cut to whole seconds, so the text is rewritten only when the shown second changes.
    const int t = static_cast<int>(g->remainTime());
    if (t != m_remainTime) {
        m_remainTime = t;
        if (engine::Text* text = m_time.Get()) text->SetText(ModesKit::MinutesSeconds(t));
    }
}

void MiningGamePanel::OnGameOver(MsgType, const MsgArgs&) { GameOver(); }

void MiningGamePanel::Flash(engine::GameObject* effect, const std::string& text) {
    if (!effect) return;
    // The search includes inactive children, as the effect is normally still hidden at this point.
    if (auto* t = effect->GetComponentInChildren<engine::Text>(true)) t->SetText(text);
    effect->SetActive(true);
    // The timer can fire after the panel is gone, hence the Ref instead of a plain pointer.
    Timer::Instance().AddTimer(2.0f, [ref = engine::Ref<engine::GameObject>(effect)] {
        if (engine::GameObject* e = ref.Get()) e->SetActive(false);
    });
}

// Adds a reward to the tally and shows it; the granting was done in OnGiveReward. Gold arrives as
// a double and other items as a std::int32_t, and an amount of another type or none counts as
// zero.
void MiningGamePanel::OnGiveItem(MsgType, const MsgArgs& args) {
    if (args.empty()) return;
    const auto* idp = std::any_cast<std::int32_t>(&args[0]);
    if (!idp) return;
    const std::int32_t id = *idp;
    const int type = ModesKit::ItemTypeOf(id);
    if (type == static_cast<int>(ItemType::Gold)) {
        const double* amount = args.size() > 1 ? std::any_cast<double>(&args[1]) : nullptr;
        goldItem = id;
        goldNum += amount ? *amount : 0.0;
        Flash(goldEffect.Get(), "+" + NumberConvert::ConvertNumberToUnit(amount ? *amount : 0.0));
    } else {
        const std::int32_t* n = args.size() > 1 ? std::any_cast<std::int32_t>(&args[1]) : nullptr;
        const std::int32_t count = n ? *n : 0;
        m_items[id] += count;
        if (type == static_cast<int>(ItemType::Diamond)) Flash(diamodEffect.Get(), "+" + std::to_string(count));
    }
    Log::Info("挖矿游戏获得: " + std::to_string(id));
    ModesKit::Sound("Audio/kaikuang_huode");
}

// Opens the result panel with the tally and grants nothing itself. This panel stays until the
// close callback passed along is called.
void MiningGamePanel::GameOver() {
    std::vector<std::int32_t> pairs;
    // Flattened to id, count, id, count: two of item 5 and one of item 9 become 5, 2, 9, 1. Gold
    // is not in this list and travels separately as goldItem and goldNum.
    for (const auto& [id, n] : m_items) {
        pairs.push_back(id);
        pairs.push_back(n);
    }
    engine::Ref<MiningGamePanel> self(this);
    std::function<void()> close = [self] {
        if (MiningGamePanel* p = self.Get()) p->DestroySelf();
    };
    // Has to come before the arguments are built, because pairs is moved from there.
    Log::Info("挖矿游戏结算: " + std::to_string(pairs.size() / 2) + " 种道具, 金币 " + std::to_string(goldNum));
    std::vector<std::any> args{std::any(std::move(pairs)), std::any(std::move(close)), std::any(goldItem), std::any(goldNum)};
    UIManager::Instance().Show("StatisticsPanel", 4, true, true, false, std::any(std::move(args)));
}
