#pragma once
// The kind of an item (the item table's `type`) and where a grant comes from.

enum class ItemType {
    Prop = 1,
    Buff = 2,
    Gold = 3,
    Diamond = 4,
    HeroDebris = 5,
    Chest = 6,
    HeroDebrisKey = 7,
    MaterialDebrisKey = 8,
    Integral = 9,
    AdTicket = 10,
    Hero = 11,
    FusionDebris = 12,
};

enum class OutPutChannel {
    None = 0,
    levelReward1 = 1,
    levelReward2 = 2,
    BossBox = 3,
    MineOutput = 4,
    TurnReward = 5,
    TaskReward = 6,
    RealmReward = 7,
    ShopAD = 8,
    ShopBuy = 9,
    UFOBox = 10,
    GuideTask = 11,
    SignReward = 12,
    OnlineGiftbag = 13,
    MineDouble = 14,
    Subscription = 15,
    PreRegReward = 16,
    Offline = 17,
};
