#pragma once
// The digging game: a field seven blocks wide and endlessly deep, built chunk by chunk from the
// configuration. The digger walks its row, digs down and hits blocks beside it; blocks need
// several hits and may hold an item, a bomb (takes a heart) or a heart (gives one back), or be
// stone. The game ends once, when the time is up, the last heart is lost or the player leaves;
// the items dug are then granted and listed in the result panel.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/bus/MsgCenter.h"
#include "framework/ui/BaseUI.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

enum class MinerBlockType { Normal = 0, Item = 1, Boom = 2, Life = 3, Stone = 4 };

class MiniMinerGamePanel;

class MinerBlock : public engine::Behaviour {
public:
    struct BlockConfig {
        MinerBlockType type = MinerBlockType::Normal;
        std::int32_t hp = 1;
        std::string propIcon;
        std::int32_t itemId = -1;
        std::int32_t num = -1;
    };

    engine::Ref<engine::Image> image, propIcon, brokenImage;
    MinerBlockType type = MinerBlockType::Normal;
    std::int32_t hp = 1;
    engine::Vector2 posFlag;
    BlockConfig blockConfig;
    std::vector<std::string> borkenSprites;
    int hitCount = -1;

    bool IsClear() const { return hp == 0; }
    MinerBlockType Type() const { return type; }
    int X() const { return static_cast<int>(posFlag.x); }
    int Y() const { return static_cast<int>(posFlag.y); }
    std::string ToString() const;

    void Init(const BlockConfig& data, const std::string& face, int col, int row, const std::vector<std::string>& cracks);
    void Hit(int power);
};

class MiniMinerGamePanel : public BaseUI {
public:
    static constexpr int colCount = 7;
    static inline int configId = 0;

    struct Player {
        engine::Ref<engine::RectTransform> root;
        float moveDuration = 0.3f;
        engine::Vector2 pos;
        float stepLength = 0.0f;
        int maxX = 6;
        bool isMoving = false;
        bool isLeft = false;
        std::string anim;

        bool IsMoving() const { return isMoving; }
        void Init(int x, int y, float step, int max);
        void Attack(MinerBlock* block);
        void MoveDown(bool playAnim);
        void MoveLeft(bool playAnim);
        void MoveRight(bool playAnim);
        void MoveTo(int column, std::function<void(bool)> done);
        void LookAt(int direction);
        // Walks on (the tween of the original, linear).
        void Tick(float dt);

    private:
        void Walk(int columns, int target, std::function<void(bool)> done);
        float walkLeft_ = 0.0f, walkSpeed_ = 0.0f;
        int walkTarget_ = 0;
        std::function<void(bool)> walkDone_;
    };

    float timeLimit = 120.0f;
    engine::Ref<engine::Text> countDownText;
    std::vector<engine::Ref<engine::Button>> hearts;
    Player player;
    engine::Ref<engine::Transform> bgScrollView;
    float bgScrollLimit = 800.0f;
    engine::Ref<engine::Transform> mapScrollView;
    engine::Ref<engine::RectTransform> blocksHolder;
    std::vector<std::string> blockSprites{"UI/MiniMiner/block_top", "UI/MiniMiner/block"};
    std::string stoneSprite = "UI/MiniMiner/stone", boomSprite = "UI/MiniMiner/boom", lifeSprite = "UI/MiniMiner/life";
    std::vector<std::string> borkenSprites{"UI/MiniMiner/crack1", "UI/MiniMiner/crack2", "UI/MiniMiner/crack3"};
    std::map<int, std::vector<engine::Ref<MinerBlock>>> blocks;
    float SCREEN_WIDTH = 800.0f;
    float SCREEN_HEIGHT = 1920.0f;
    float stepLength = 0.0f;
    int rowCount = 0;
    bool isOver = false;
    float countDown = 0.0f;
    std::vector<MinerBlock::BlockConfig> blockDataList;
    std::vector<MinerBlock::BlockConfig> getItemBlocks;
    bool resetFlag = false;
    int builtRows = 0;
    bool lockFlag = false;

    void InitGame();
    void AddRow();
    void AppendDataModel();
    void ResetPlayer();
    void UpdateUI();
    enum class Dir { Up, Down, Left, Right };
    bool CanMove(Dir dir, MinerBlock*& blocking);
    void MoveDown();
    void MoveLeft(bool attack);
    void MoveRight(bool attack);
    void MoveLeftNoAttack() { MoveLeft(false); }
    void MoveRightNoAttack() { MoveRight(false); }
    // A tap at x (reference pixels from the left) on block (or none).
    void OnTap(float x, MinerBlock* block);
    void OnGameOver();
    void OnClose();
    MinerBlock* BlockAt(int col, int row) const;
    int FullHearts() const;
    // The totals granted at the end (item id -> count).
    const std::map<std::int32_t, std::int32_t>& Granted() const { return granted_; }
    // One frame of play.
    void Tick(float dt);

protected:
    void OnCreate(const std::any& arg) override;
    void OnShow(const std::any& arg) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnMiniMinerGetBlock(MsgType type, const MsgArgs& args);
    void After(float seconds, void (MiniMinerGamePanel::*fn)());
    EventListenerDelegate listener_;
    std::map<std::int32_t, std::int32_t> granted_;
    bool created_ = false;
};
