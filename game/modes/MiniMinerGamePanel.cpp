/*
 * Runs a timed digging game on a grid that grows downwards. Config rows become cell data in
 * blockDataList, AddRow turns that data into clickable blocks, and taps reach OnTap, which walks
 * the digger or makes it hit a block. A block whose hp runs out sends its config as a message; the
 * panel answers by changing hearts and recording the find. An empty countdown, the loss of the
 * last heart or leaving early leads to OnGameOver, which grants the finds once and opens the
 * statistics. Tick drives the walk and the clock.
 */
#include "modes/MiniMinerGamePanel.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "data/ConfigMgr.h"
#include "data/ConfigRecords.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/log/Log.h"
#include "framework/text/TextFormat.h"
#include "framework/time/Timer.h"
#include "framework/ui/UIManager.h"
#include "modes/ModesKit.h"
#include "player/ItemHelp.h"
#include "player/ItemType.h"
#include "screens/ScreenKit.h"
#include "skills/EffectHelp.h"

namespace {

const char* TypeName(MinerBlockType t) {
    switch (t) {
        case MinerBlockType::Normal: return "Normal";
        case MinerBlockType::Item: return "Item";
        case MinerBlockType::Boom: return "Boom";
        case MinerBlockType::Life: return "Life";
        case MinerBlockType::Stone: return "Stone";
    }
    return "Normal";
}

// "a,b" -> (a, b); false when either is missing or not a whole number.
bool Pair(const std::string& text, int& a, int& b) {
    // No spaces are skipped: "4,6" gives 4 and 6, but "4, 6" fails. On failure a or b may already
    // be overwritten, so the caller must set them again.
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    const char* s = text.data();
    auto r1 = std::from_chars(s, s + comma, a);
    auto r2 = std::from_chars(s + comma + 1, s + text.size(), b);
    return r1.ec == std::errc() && r2.ec == std::errc();
}

void PlayEffect(const char* path, engine::Transform& at) { EffectHelp::PlayEffect(path, &at, 2.0f); }

}  // namespace

// ---- block

std::string MinerBlock::ToString() const {
    return TextFormat::Format("Name: {0} -- Type: {1} -- 【x: {2} y: {3}】==> HP: {4}", gameObject().name(), TypeName(type), X(),
                              Y(), hp);
}

// Puts the block in its unbroken state. The config is kept because Hit sends it out when the block
// breaks, and hitCount starts at -1 so that the first hit selects crack sprite 0.
void MinerBlock::Init(const BlockConfig& data, const std::string& face, int col, int row,
                      const std::vector<std::string>& cracks) {
    type = data.type;
    hp = data.hp;
    if (engine::Image* i = image.Get()) {
        i->SetSprite(face);
        i->SetEnabled(true);
    }
    if (engine::Image* p = propIcon.Get()) {
        p->SetSprite(data.propIcon);
        p->SetEnabled(!data.propIcon.empty());
    }
    if (engine::Image* b = brokenImage.Get()) b->gameObject().SetActive(false);
    posFlag = {static_cast<float>(col), static_cast<float>(row)};
    blockConfig = data;
    borkenSprites = cracks;
    hitCount = -1;
}

void MinerBlock::Hit(int) {
    // A block at zero hp ignores hits, so its message goes out only once.
    if (hp == 0) return;
    hp -= 1;
    hitCount += 1;
    if (type != MinerBlockType::Stone) {
        if (engine::Image* b = brokenImage.Get(); b && !borkenSprites.empty()) {
            b->gameObject().SetActive(true);
            // The index stops at the last sprite: with two crack sprites, hits one to four show 0,
            // 1, 1, 1.
            b->SetSprite(borkenSprites[static_cast<std::size_t>(std::min<int>(hitCount, static_cast<int>(borkenSprites.size()) - 1))]);
        }
        PlayEffect("Effect/UiEffect/P_MinMinerGame_Effect_SmallRock", transform());
    }
    if (hp != 0) return;
    if (engine::Image* i = image.Get()) i->SetEnabled(false);
    if (engine::Image* p = propIcon.Get()) p->SetEnabled(false);
    if (engine::Image* b = brokenImage.Get()) b->gameObject().SetActive(false);
    // Sent after hp has reached zero and the images are off, so observers meet a block that is
    // already broken. The panel takes hearts and rewards from this config.
    MsgCenter::Instance().SendMsg(MsgType::MiniMinerGetBlock, MsgArgs{std::any(blockConfig)});
    switch (type) {
        case MinerBlockType::Normal: PlayEffect("Effect/UiEffect/P_MinMinerGame_Effect_Rock", transform()); break;
        case MinerBlockType::Item: PlayEffect("Effect/UiEffect/P_MinMinerGame_Effect_ZuanShi_01", transform()); break;
        case MinerBlockType::Boom: PlayEffect("Effect/UiEffect/P_MinMinerGame_Effect_Bloom_01", transform()); break;
        case MinerBlockType::Life: PlayEffect("Effect/UiEffect/P_MinMinerGame_Effect_Heart_01", transform()); break;
        case MinerBlockType::Stone: break;
    }
}

// ---- digger

void MiniMinerGamePanel::Player::Init(int x, int y, float step, int max) {
    pos = {static_cast<float>(x), static_cast<float>(y)};
    stepLength = step;
    maxX = max;
    isMoving = false;
    walkDone_ = nullptr;
    anim = "idle";
}

void MiniMinerGamePanel::Player::Attack(MinerBlock* block) {
    if (isMoving || !block || block->IsClear()) return;
    anim = "attack";
    block->Hit(1);
}

void MiniMinerGamePanel::Player::MoveDown(bool) {
    if (isMoving) return;
    if (engine::RectTransform* r = root.Get()) {
        engine::Vector2 p = r->anchoredPosition();
        // Down is negative in anchored coordinates but positive in pos.y, so the two change with
        // opposite signs. The step happens at once, unlike an animated sideways walk.
        r->SetAnchoredPosition({p.x, p.y - stepLength});
    }
    pos.y += 1.0f;
}

// Starts a walk that Tick carries out. Time grows with the distance while speed stays constant: -3
// columns take 3 * moveDuration at -stepLength / moveDuration, which covers three cells to the
// left. The target column is passed separately because pos.x changes only on arrival.
void MiniMinerGamePanel::Player::Walk(int columns, int target, std::function<void(bool)> done) {
    isMoving = true;
    anim = "move";
    walkTarget_ = target;
    walkLeft_ = static_cast<float>(std::abs(columns)) * moveDuration;
    walkSpeed_ = (columns < 0 ? -stepLength : stepLength) / moveDuration;
    walkDone_ = std::move(done);
    // A walk without duration ends here, so done can run before Walk returns.
    if (walkLeft_ <= 0.0f) Tick(0.0f);
}

void MiniMinerGamePanel::Player::Tick(float dt) {
    if (!isMoving) return;
    // Limiting the step to the time left keeps a long frame from carrying the digger past its
    // target cell.
    const float step = std::min(dt, walkLeft_);
    walkLeft_ -= step;
    if (engine::RectTransform* r = root.Get()) {
        engine::Vector2 p = r->anchoredPosition();
        r->SetAnchoredPosition({p.x + walkSpeed_ * step, p.y});
    }
    if (walkLeft_ > 0.0f) return;
    // Takes the column from the stored target instead of the pixel position, so rounding errors do
    // not build up. Until this point pos.x still holds the column where the walk began.
    pos.x = static_cast<float>(walkTarget_);
    anim = "idle";
    isMoving = false;
    // The callback is moved out, and isMoving cleared, before the call. The callback may attack,
    // which is refused while moving, or start a new walk, whose own callback must not be wiped
    // afterwards.
    if (auto done = std::move(walkDone_)) {
        walkDone_ = nullptr;
        done(true);
    }
}

void MiniMinerGamePanel::Player::MoveLeft(bool playAnim) {
    const int x = static_cast<int>(pos.x);
    if (x <= 0 || isMoving) return;
    if (playAnim) {
        Walk(-1, x - 1, nullptr);
    } else {
        if (engine::RectTransform* r = root.Get()) {
            engine::Vector2 p = r->anchoredPosition();
            r->SetAnchoredPosition({p.x - stepLength, p.y});
        }
        pos.x -= 1.0f;
    }
}

void MiniMinerGamePanel::Player::MoveRight(bool playAnim) {
    const int x = static_cast<int>(pos.x);
    if (x >= maxX || isMoving) return;
    if (playAnim) {
        Walk(1, x + 1, nullptr);
    } else {
        if (engine::RectTransform* r = root.Get()) {
            engine::Vector2 p = r->anchoredPosition();
            r->SetAnchoredPosition({p.x + stepLength, p.y});
        }
        pos.x += 1.0f;
    }
}

// Walks to a column and reports the result through done: false at once if a walk is running or the
// column is out of range, true at once if the digger already stands there, otherwise true on
// arrival. Callers must therefore be ready for done to run inside this call.
void MiniMinerGamePanel::Player::MoveTo(int column, std::function<void(bool)> done) {
    if (isMoving) {
        if (done) done(false);
        return;
    }
    const int x = static_cast<int>(pos.x);
    if (column == x) {
        if (done) done(true);
        return;
    }
    // The turn comes before the range check, so the digger faces even a column it cannot enter. It
    // also has to precede Walk, since LookAt does nothing while moving.
    LookAt(column < x ? 1 : 2);
    if (column < 0 || column > maxX) {
        if (done) done(false);
        return;
    }
    Walk(column - x, column, std::move(done));
}

void MiniMinerGamePanel::Player::LookAt(int direction) {
    // 1 is left and 2 is right; other values, such as the 0 from MoveDown, leave the facing as it
    // is. Left is a half turn about the vertical axis.
    if (isMoving || (direction != 1 && direction != 2)) return;
    isLeft = direction == 1;
    if (engine::RectTransform* r = root.Get()) r->SetLocalEulerAngles({0.0f, isLeft ? 180.0f : 0.0f, 0.0f});
}

// ---- panel

void MiniMinerGamePanel::OnCreate(const std::any& arg) {
    BaseUI::OnCreate(arg);
    // Leaving mid-game ends it, so what was dug is granted.
    customEscapeAction.Add([self = engine::Ref<MiniMinerGamePanel>(this)] {
        if (MiniMinerGamePanel* p = self.Get()) {
            if (p->isOver)
                p->OnClose();
            else
                p->OnGameOver();
        }
    });
    // Hidden until ResetPlayer has placed it over the start block in the first Tick.
    if (engine::RectTransform* r = player.root.Get()) r->gameObject().SetActive(false);
    InitGame();
    created_ = true;
}

void MiniMinerGamePanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    if (!created_) InitGame();
}

void MiniMinerGamePanel::OnEnable() {
    listener_ = EventListenerDelegate::Bind<&MiniMinerGamePanel::OnMiniMinerGetBlock>(this);
    MsgCenter::Instance().RegisterObserver(MsgType::MiniMinerGetBlock, listener_, 0);
}

void MiniMinerGamePanel::OnDisable() {
    // The HasInstance test keeps teardown from asking for a message centre that does not exist.
    if (MsgCenter::HasInstance()) MsgCenter::Instance().RemoveObserver(MsgType::MiniMinerGetBlock, listener_);
}

// Builds a fresh field. The old blocks are destroyed and the data list, builtRows and configId
// reset together, because AddRow finds its cells by row number in that list. The cell size must be
// known before the first AddRow. With a 1080x1920 screen and seven columns, a cell would be about
// 154.3 wide and rowCount 12, so 24 rows are built.
void MiniMinerGamePanel::InitGame() {
    for (auto& [row, list] : blocks)
        for (auto& b : list)
            if (MinerBlock* block = b.Get()) engine::Object::Destroy(&block->gameObject());
    blocks.clear();
    getItemBlocks.clear();
    blockDataList.clear();
    granted_.clear();
    builtRows = 0;
    configId = 0;
    stepLength = SCREEN_WIDTH / static_cast<float>(colCount);
    Log::Error("ScreenWidth: " + std::to_string(SCREEN_WIDTH) + "  ====> blockWidth: " + std::to_string(stepLength));
    // At least one row per screen, so the field always grows.
    rowCount = stepLength > 0.0f ? std::max(1, static_cast<int>(SCREEN_HEIGHT / stepLength)) : 1;
    Log::Info("InitCount: " + std::to_string(2 * rowCount) + "   rowCount: " + std::to_string(rowCount));
    for (int i = 0; i < 2 * rowCount; ++i) AddRow();
    resetFlag = true;
    isOver = false;
    lockFlag = false;
    countDown = timeLimit;
    for (auto& h : hearts)
        if (engine::Button* b = h.Get()) b->SetInteractable(true);
}

// Appends the cells of the next config record to blockDataList. Past the last record the last one
// is used again, so the field has no lower end. Each call adds at least one full row, which the
// fill loop in AddRow relies on to finish.
void MiniMinerGamePanel::AppendDataModel() {
    auto& cfgs = DezureduzE::ConfigMgr::Instance();
    const int size = cfgs.GetConfigSize<DezureduzE::LittleMinersConfig>();
    configId += 1;
    if (configId > size) configId = size;
    const auto* cfg = cfgs.GetConfig<DezureduzE::LittleMinersConfig>(configId);
    int a = 1, b = 1, lo = 1, hi = 1;
    if (!cfg || !Pair(cfg->line(), a, b) || !Pair(cfg->Value(), lo, hi) || b < a || hi < lo) {
        // Bad or missing rows: one plain row, so the field still grows.
        Log::Error("挖矿配置错误:" + std::to_string(configId));
        a = b = 1;
        lo = hi = 1;
        cfg = nullptr;
    }
    // Both ends of the range count: "4,6" gives three rows.
    const int rows = b + 1 - a;
    engine::Random& rnd = engine::Random::Global();
    std::vector<MinerBlock::BlockConfig> chunk(static_cast<std::size_t>(rows * colCount));
    // The upper bound of Range is exclusive, hence hi + 1: "2,4" rolls 2, 3 or 4.
    for (auto& c : chunk) c.hp = rnd.Range(lo, hi + 1);
    if (cfg) {
        struct Pending {
            MinerBlockType type;
            int count;
        };
        std::vector<Pending> pending{{MinerBlockType::Item, cfg->itemNum()},
                                     {MinerBlockType::Boom, cfg->boomNum()},
                                     {MinerBlockType::Life, cfg->lifeNum()},
                                     {MinerBlockType::Stone, cfg->Stones()}};
        // Scatters the special blocks over random cells. Each pass either uses up one of a type's
        // count or removes a type that has none left, so the loop ends. A draw that lands on a
        // taken cell is spent without placing anything, so the counts are upper limits: three
        // items with one such draw give two.
        while (!pending.empty()) {
            const int g = rnd.Range(0, rows);
            const int c = rnd.Range(0, colCount);
            const int k = rnd.Range(0, static_cast<int>(pending.size()));
            Pending& p = pending[static_cast<std::size_t>(k)];
            if (p.count <= 0) {
                pending.erase(pending.begin() + k);
                continue;
            }
            p.count -= 1;
            MinerBlock::BlockConfig& cell = chunk[static_cast<std::size_t>(g * colCount + c)];
            if (cell.type != MinerBlockType::Normal) continue;
            cell = MinerBlock::BlockConfig{};
            cell.type = p.type;
            // A special block drops the rolled hp: it breaks at the first hit, except stone, which
            // gets the largest 32-bit value and so cannot be dug through in practice.
            cell.hp = p.type == MinerBlockType::Stone ? 2147483647 : 1;
            if (p.type == MinerBlockType::Item) {
                cell.itemId = cfg->itemId();
                cell.num = cfg->num();
            }
        }
    }
    blockDataList.insert(blockDataList.end(), chunk.begin(), chunk.end());
}

void MiniMinerGamePanel::AddRow() {
    // The next row number is also the offset into the flat cell list: with seven columns, row 2,
    // column 3 is cell 2 * 7 + 3 = 17.
    const int k = builtRows;
    while (blockDataList.size() < static_cast<std::size_t>((k + 1) * colCount)) AppendDataModel();
    engine::RectTransform* holder = blocksHolder.Get();
    engine::Transform* parent = holder ? static_cast<engine::Transform*>(holder) : &transform();
    std::vector<engine::Ref<MinerBlock>>& row = blocks[k];
    row.reserve(colCount);
    engine::Random& rnd = engine::Random::Global();
    for (int c = 0; c < colCount; ++c) {
        MinerBlock::BlockConfig data = blockDataList[static_cast<std::size_t>(k * colCount + c)];
        switch (data.type) {
            case MinerBlockType::Item: {
                const auto* item = ModesKit::Item(data.itemId);
                data.propIcon = item ? item->icon() : std::string();
                break;
            }
            case MinerBlockType::Boom: data.propIcon = boomSprite; break;
            case MinerBlockType::Life: data.propIcon = lifeSprite; break;
            case MinerBlockType::Stone: data.propIcon = stoneSprite; break;
            case MinerBlockType::Normal: break;
        }
        engine::Image* face = engine::UiFactory::CreateImage("Block_" + std::to_string(k) + "_" + std::to_string(c), parent);
        engine::RectTransform& rt = face->rectTransform();
        rt.SetSizeDelta({stepLength, stepLength});
        // Column 3 lies at x = 0, the column where ResetPlayer starts the digger. Lower rows have
        // more negative y.
        rt.SetAnchoredPosition({(static_cast<float>(c) - 3.0f) * stepLength, -static_cast<float>(k) * stepLength});
        engine::Image* mark = engine::UiFactory::CreateImage("Prop", &face->transform());
        mark->rectTransform().SetSizeDelta({stepLength * 0.6f, stepLength * 0.6f});
        mark->SetRaycastTarget(false);
        engine::Image* crack = engine::UiFactory::CreateImage("Broken", &face->transform());
        crack->rectTransform().SetSizeDelta({stepLength, stepLength});
        crack->SetRaycastTarget(false);
        crack->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.45f));  // the cracks over the face
        auto* block = face->gameObject().AddComponent<MinerBlock>();
        block->image = face;
        block->propIcon = mark;
        block->brokenImage = crack;
        // Row 0 uses the first face sprite and deeper rows the second, or the first again when
        // there is just one.
        block->Init(data, blockSprites[k == 0 ? 0 : std::min<std::size_t>(1, blockSprites.size() - 1)], c, k, borkenSprites);
        auto* button = face->gameObject().AddComponent<engine::Button>();
        // The click handler holds references instead of raw pointers and checks both, since
        // InitGame may have destroyed the block and the panel may be gone.
        engine::Ref<MiniMinerGamePanel> self(this);
        engine::Ref<MinerBlock> ref(block);
        button->onClick.Add([self, ref] {
            MiniMinerGamePanel* p = self.Get();
            MinerBlock* b = ref.Get();
            if (!p || !b) return;
            // The block's own column: the centre of the cell in reference pixels.
            p->OnTap((static_cast<float>(b->X()) + 0.5f) * 1080.0f / colCount, b);
        });
        face->SetColor(engine::Color::HSVToRGB(rnd.Range(0.0f, 1.0f), rnd.Range(0.0f, 1.0f), rnd.Range(0.0f, 1.0f)));
        row.emplace_back(block);
    }
    builtRows += 1;
}

// Gives null for a row not built yet, a column outside the row or a block already destroyed, so
// callers can probe beyond the edges.
MinerBlock* MiniMinerGamePanel::BlockAt(int col, int row) const {
    auto it = blocks.find(row);
    if (it == blocks.end() || col < 0 || col >= static_cast<int>(it->second.size())) return nullptr;
    return it->second[static_cast<std::size_t>(col)].Get();
}

void MiniMinerGamePanel::ResetPlayer() {
    MinerBlock* start = BlockAt(3, 0);
    engine::RectTransform* root = player.root.Get();
    if (start && root) {
        start->image->SetColor(engine::Color::white);
        const engine::Vector2 p = static_cast<engine::RectTransform&>(start->transform()).anchoredPosition();
        // One cell above the start block, which matches the logical row -1 passed to Init below.
        root->SetAnchoredPosition({p.x, p.y + stepLength});
        Log::Info("point: " + std::to_string(p.x) + ", " + std::to_string(p.y + stepLength));
        root->SetSizeDelta({stepLength, stepLength});
    }
    player.Init(3, -1, stepLength, colCount - 1);
    if (root) root->gameObject().SetActive(true);
}

void MiniMinerGamePanel::Update() { Tick(engine::Time::deltaTime()); }

void MiniMinerGamePanel::Tick(float dt) {
    if (resetFlag) {
        ResetPlayer();
        resetFlag = false;
    }
    // Runs even after the game is over, so a walk already under way still arrives and calls back.
    player.Tick(dt);
    if (!isOver) {
        // The frame that brings the countdown to zero or below does not end the game; the next one
        // does. UpdateUI shows such a negative rest as 0.
        if (countDown > 0.0f)
            countDown -= dt;
        else
            OnGameOver();
    }
    UpdateUI();
}

void MiniMinerGamePanel::UpdateUI() {
    if (engine::Text* t = countDownText.Get())
        t->SetText(TextFormat::Format("{0}" + ScreenKit::Text(1899), static_cast<int>(std::max(0.0f, countDown))));
}

// Tells whether the neighbouring cell can be entered. A false result has two meanings: with
// blocking set, an unbroken block is in the way and can be attacked; with blocking null, there is
// nothing to hit, as at the side edges. Row -1 has no blocks and is free across its whole width.
bool MiniMinerGamePanel::CanMove(Dir dir, MinerBlock*& blocking) {
    blocking = nullptr;
    if (dir == Dir::Up) return false;
    int x = static_cast<int>(player.pos.x), y = static_cast<int>(player.pos.y);
    if (dir == Dir::Down) y += 1;
    if (dir == Dir::Left) x -= 1;
    if (dir == Dir::Right) x += 1;
    if (x < 0 || x >= colCount) return false;
    if (y == -1) return true;
    MinerBlock* b = BlockAt(x, y);
    if (!b) return false;
    if (b->IsClear()) return true;
    blocking = b;
    return false;
}

void MiniMinerGamePanel::MoveDown() {
    player.LookAt(0);
    MinerBlock* blocking = nullptr;
    if (CanMove(Dir::Down, blocking)) {
        if (player.IsMoving()) return;
        player.MoveDown(true);
        const int y = static_cast<int>(player.pos.y);
        // From a quarter of a screen down, the map scrolls instead of the digger: Player::MoveDown
        // lowered the digger by one step, and raising it here by the same step leaves its anchored
        // position unchanged. With rowCount 12 this starts at row 3. The background stops moving
        // once it reaches bgScrollLimit.
        if (y >= rowCount / 4) {
            if (engine::Transform* m = mapScrollView.Get()) {
                auto p = m->localPosition();
                m->SetLocalPosition({p.x, p.y + stepLength, p.z});
            }
            if (engine::Transform* bg = bgScrollView.Get()) {
                auto p = bg->localPosition();
                if (p.y < bgScrollLimit) bg->SetLocalPosition({p.x, p.y + stepLength, p.z});
            }
            if (engine::RectTransform* r = player.root.Get()) {
                engine::Vector2 p = r->anchoredPosition();
                r->SetAnchoredPosition({p.x, p.y + stepLength});
            }
        }
        // Adds a screen of rows each time a multiple of rowCount is entered, row 0 included. With
        // rowCount 12, the 24 initial rows become 36 at row 0 and 48 at row 12, so the digger
        // stays ahead of the field's end.
        if (rowCount > 0 && y % rowCount == 0)
            for (int i = 0; i < rowCount; ++i) AddRow();
    } else if (blocking) {
        player.Attack(blocking);
        // When the hit breaks the block, the second call finds the cell free and steps into it.
        // The isOver test stops that step if the block was a boom that took the last heart.
        if (blocking->IsClear() && !isOver) MoveDown();
    }
}

// Calls fn later unless the panel has gone or the game has ended by then. The timer holds only a
// reference, so it is harmless for the panel to be destroyed during the wait.
void MiniMinerGamePanel::After(float seconds, void (MiniMinerGamePanel::*fn)()) {
    Timer::Instance().AddTimer(seconds, [self = engine::Ref<MiniMinerGamePanel>(this), fn] {
        if (MiniMinerGamePanel* p = self.Get(); p && !p->isOver) (p->*fn)();
    });
}

// Steps into the left cell if it is free, or hits the block there when attack is set. After a hit
// the early return leaves lockFlag set and hands over to the delayed MoveLeftNoAttack; the other
// outcomes release the lock here. MoveRight mirrors this.
void MiniMinerGamePanel::MoveLeft(bool attack) {
    player.LookAt(1);
    MinerBlock* blocking = nullptr;
    if (CanMove(Dir::Left, blocking)) {
        player.MoveLeft(true);
    } else if (attack && blocking) {
        player.Attack(blocking);
        After(0.5f, &MiniMinerGamePanel::MoveLeftNoAttack);
        return;
    }
    lockFlag = false;
}

void MiniMinerGamePanel::MoveRight(bool attack) {
    player.LookAt(2);
    MinerBlock* blocking = nullptr;
    if (CanMove(Dir::Right, blocking)) {
        player.MoveRight(true);
    } else if (attack && blocking) {
        player.Attack(blocking);
        After(0.5f, &MiniMinerGamePanel::MoveRightNoAttack);
        return;
    }
    lockFlag = false;
}

void MiniMinerGamePanel::OnTap(float x, MinerBlock* block) {
    if (isOver) return;
    const int w = std::max(1, 1080 / colCount);
    // Turns a reference-space x into a column. With seven columns w is 154, and the centre of
    // column 6 is about 1002.9: the quotient 6.51 rounds up to 7, minus 1 gives 6. The clamp
    // catches the borders, where x = 0 would give -1 and x = 1080 would give 7.
    int t = static_cast<int>(std::ceil(x / static_cast<float>(w))) - 1;
    t = std::clamp(t, 0, colCount - 1);
    // The lock alone does not reject a tap; the digger must be walking as well.
    if (lockFlag && player.IsMoving()) return;
    const int px = static_cast<int>(player.pos.x);
    const int py = static_cast<int>(player.pos.y);
    const bool above = py < 0;
    engine::Ref<MiniMinerGamePanel> self(this);
    if (!block) {
        lockFlag = true;
        int target = t;
        if (!above) {
            const int step = t < px ? -1 : 1;
            // Looks along the digger's row for the first unbroken block and stops one cell before
            // it: from column 3 towards 0 with a block at 1, the target is 2. Above the field
            // nothing can be in the way, so the scan is skipped.
            for (int c = px + step; t != px && c != t + step; c += step) {
                MinerBlock* b = BlockAt(c, py);
                if (b && !b->IsClear()) {
                    target = c - step;
                    break;
                }
            }
        }
        player.MoveTo(target, [self](bool) {
            if (MiniMinerGamePanel* p = self.Get()) p->lockFlag = false;
        });
        return;
    }
    // A block anywhere below in the digger's own column means digging down, but the hit goes to
    // the next cell down, not to the tapped block.
    if (block->X() == px && block->Y() > py) {
        lockFlag = true;
        MoveDown();
        lockFlag = false;
        return;
    }
    if (t == px) return;
    const bool left = t < px;
    const int step = left ? -1 : 1;
    bool attack = false;
    int target = t;
    if (!above) {
        // For another column only the block's column matters, not its row. The digger walks along
        // its own row and attacks the first unbroken block met on the way, which need not be the
        // tapped one.
        for (int c = px + step; c != t + step; c += step) {
            MinerBlock* b = BlockAt(c, py);
            if (b && !b->IsClear()) {
                attack = true;
                target = c - step;
                break;
            }
        }
    }
    // Must be set before MoveTo, whose callback may run at once. If the obstacle is right beside
    // the digger, target equals its own column and the attack follows without a walk.
    lockFlag = true;
    player.MoveTo(target, [self, attack, left](bool ok) {
        MiniMinerGamePanel* p = self.Get();
        if (!p) return;
        if (attack && ok) {
            if (left)
                p->MoveLeft(true);
            else
                p->MoveRight(true);
        } else {
            p->lockFlag = false;
        }
    });
}

// A heart is full while its button is interactable; the buttons themselves are the only record of
// lives here.
int MiniMinerGamePanel::FullHearts() const {
    int n = 0;
    for (const auto& h : hearts)
        if (engine::Button* b = h.Get(); b && b->interactable()) ++n;
    return n;
}

void MiniMinerGamePanel::OnMiniMinerGetBlock(MsgType, const MsgArgs& args) {
    // A hit that lands after the end (a walk started before it) changes nothing.
    if (isOver || args.empty()) return;
    const auto* data = std::any_cast<MinerBlock::BlockConfig>(&args[0]);
    if (!data) return;
    if (data->type == MinerBlockType::Life) {
        // Life refills from the back and a boom empties from the front, so the empty hearts stay
        // together at the front. Of three hearts, two booms empty 0 and 1, and a life block then
        // refills 1. With all hearts full, life changes nothing.
        for (auto it = hearts.rbegin(); it != hearts.rend(); ++it)
            if (engine::Button* b = it->Get(); b && !b->interactable()) {
                b->SetInteractable(true);
                break;
            }
    } else if (data->type == MinerBlockType::Boom) {
        for (auto& h : hearts)
            if (engine::Button* b = h.Get(); b && b->interactable()) {
                b->SetInteractable(false);
                break;
            }
    }
    // Recorded before the end check, because OnGameOver builds the rewards from this list. It
    // holds every broken block; plain ones are filtered out there.
    getItemBlocks.push_back(*data);
    if (data->type == MinerBlockType::Boom && FullHearts() == 0) OnGameOver();
}

void MiniMinerGamePanel::OnGameOver() {
    // The game ends once: what was dug is granted a single time.
    if (isOver) return;
    isOver = true;
    countDown = 0.0f;
    Log::Error("Game Over");
    const float factor = ModesKit::RewardFactor();
    granted_.clear();
    for (const auto& b : getItemBlocks)
        if (b.type == MinerBlockType::Item && b.itemId > 0 && b.num > 0)
            granted_[b.itemId] += static_cast<std::int32_t>(std::ceil(factor * static_cast<float>(b.num)));
    // Flat list for the statistics panel: id, total, id, total. Each total is granted here, before
    // that panel opens, so the reward does not depend on how it is closed.
    std::vector<std::int32_t> pairs;
    for (const auto& [id, total] : granted_) {
        pairs.push_back(id);
        pairs.push_back(total);
        ItemHelp::Instance().UseItem(id, total, OutPutChannel::RealmReward, true);
    }
    engine::Ref<MiniMinerGamePanel> self(this);
    std::function<void()> close = [self] {
        if (MiniMinerGamePanel* p = self.Get()) p->OnClose();
    };
    // std::any keeps the exact type, so the reader must cast to the types stored here, in this
    // order: the pairs, the close callback, a 32-bit integer and a double.
    std::vector<std::any> args{std::any(std::move(pairs)), std::any(std::move(close)), std::any(std::int32_t{0}),
                               std::any(0.0)};
    UIManager::Instance().Show("StatisticsPanel", 4, true, true, false, std::any(std::move(args)));
}

void MiniMinerGamePanel::OnClose() { DestroySelf(); }
