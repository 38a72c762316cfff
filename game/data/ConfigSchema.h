/*
 * Holds no code of its own: MK_CONFIG_TABLES applies a caller's macro to each table, and that
 * macro pastes the class name onto MK_FIELDS_ to reach the table's fields. A new table therefore
 * needs both a T line and a field list of the matching name. The order of fields is the byte order
 * of the payload, so moving, adding or retyping one requires payloads written the same way. Lines
 * are joined before comments are removed, so a // comment inside a list would swallow the rest of
 * it.
 */
#pragma once
// The one declaration of every configuration table: its class name, whether its stream carries
// a sub_id, and its further fields in stream order. The record classes, their reader, their
// record text and the table tool are all generated from these lists, so they cannot drift.
//
// Each table list is a macro taking F(kind, name) for plain fields and G(name, Target) for a
// group reference (an int32 group number in the stream, resolved to the records of Target whose
// sub_id equals it). Kinds: Int (int32), Float (float32), Double (float64), String,
// IntArray, FloatArray, StringArray.
//
// Mind the order of the three upgrade-cost fields: castle levels stream gold, diamonds, advert;
// castle skills, towers, hero levels and line levels stream gold, advert, diamonds.

// T(ClassName, hasSubId)
#define MK_CONFIG_TABLES(T)          \
    T(GameConfig, false)             \
    T(BattlefieldCfg, true)          \
    T(BattleFiledPosCfg, true)       \
    T(BattlefieldSkillConfig, true)  \
    T(TurretSkillConfig, true)       \
    T(ChallengeBossCfg, true)        \
    T(CheckpointConfig, true)        \
    T(MonsterCfg, true)              \
    T(MonsterCreateCfg, true)        \
    T(HeroConfig, true)              \
    T(StarConfig, true)              \
    T(GrowthConfig, true)            \
    T(SkillConfig, true)             \
    T(BuffConfig, true)              \
    T(MagicPropertyConfig, true)     \
    T(ProduceLineCfg, true)          \
    T(SummonerCfg, true)             \
    T(MinerCfg, true)                \
    T(FetterLineConfig, true)        \
    T(FetterAttCfg, true)            \
    T(FetterLineAttConfig, true)     \
    T(TalkConfig, false)             \
    T(ItemConfig, true)              \
    T(LevelConfig, true)             \
    T(LevelRewardConfig, true)       \
    T(RebornConfig, true)            \
    T(StoreConfig, true)             \
    T(DayRewardConfig, true)         \
    T(TurntableConfig, true)         \
    T(LimitedDungeonConfig, true)    \
    T(PlotdungeonConfig, true)       \
    T(LittleMinersConfig, true)      \
    T(MiningGameConfig, true)        \
    T(GridsItemConfig, true)         \
    T(TaskConfig, true)              \
    T(LanguageConfig, true)

// Only group references and no plain fields, so a record takes exactly 4 + 30 * 4 = 124 bytes.
// Reading one loads the listed tables in this order, except those already loaded.
#define MK_FIELDS_GameConfig(F, G)                          \
    G(battlefield, BattlefieldCfg)                          \
    G(battleFiledPos, BattleFiledPosCfg)                    \
    G(monsterCreate, MonsterCreateCfg)                      \
    G(produceLine, ProduceLineCfg)                          \
    G(miner, MinerCfg)                                      \
    G(monster, MonsterCfg)                                  \
    G(skillConfig, SkillConfig)                             \
    G(buffConfig, BuffConfig)                               \
    G(itemConfig, ItemConfig)                               \
    G(rebornConfig, RebornConfig)                           \
    G(levelConfig, LevelConfig)                             \
    G(storeConfig, StoreConfig)                             \
    G(taskConfig, TaskConfig)                               \
    G(talkConfig, TalkConfig)                               \
    G(heroConfig, HeroConfig)                               \
    G(checkpointConfig, CheckpointConfig)                   \
    G(challengeBossCfg, ChallengeBossCfg)                   \
    G(fetterLineConfig, FetterLineConfig)                   \
    G(levelRewardConfig, LevelRewardConfig)                 \
    G(fetterLineAttConfig, FetterLineAttConfig)             \
    G(battlefieldSkillConfig, BattlefieldSkillConfig)       \
    G(turntableConfig, TurntableConfig)                     \
    G(languageConfig, LanguageConfig)                       \
    G(miningGameConfig, MiningGameConfig)                   \
    G(gridsItemConfig, GridsItemConfig)                     \
    G(limitedDungeonConfig, LimitedDungeonConfig)           \
    G(plotdungeonConfig, PlotdungeonConfig)                 \
    G(littleMinersConfig, LittleMinersConfig)               \
    G(turretSkillConfig, TurretSkillConfig)                 \
    G(magicPropertyConfig, MagicPropertyConfig)

// The smallest record is 68 bytes: 8 for id and sub_id, 4 for lv, 8 for upgradeGold, 16 for four
// ints and 32 for eight empty texts.
#define MK_FIELDS_BattlefieldCfg(F, G) \
    F(Int, lv)                         \
    F(Double, upgradeGold)             \
    F(Int, upgradeDiamod)              \
    F(Int, upgradeAd)                  \
    F(Int, unlockLine)                 \
    F(Int, hp)                         \
    F(String, name)                    \
    F(String, tip)                     \
    F(String, res)                     \
    F(String, die)                     \
    F(String, dieBgIcon)               \
    F(String, icon)                    \
    F(String, zsIcon)                  \
    F(String, bgIcon)

// All fields have a fixed size, so each record takes 16 bytes.
#define MK_FIELDS_BattleFiledPosCfg(F, G) \
    F(Int, unlockLV)                      \
    F(Int, type)

// upgradeGold is the one 8-byte field; with nine 4-byte fields and the two ids the smallest record
// is 52 bytes.
#define MK_FIELDS_BattlefieldSkillConfig(F, G) \
    F(String, title)                           \
    F(Int, unlockLV)                           \
    F(Int, type)                               \
    F(String, info)                            \
    F(String, cdInfo)                          \
    F(Int, skillID)                            \
    F(Double, upgradeGold)                     \
    F(Int, upgradeAd)                          \
    F(Int, upgradeDiamod)                      \
    F(Int, unlockLine)

// Shares the list above, so an edit there changes both streams and both classes. The two remain
// separate types with separate tables and payloads.
#define MK_FIELDS_TurretSkillConfig(F, G) MK_FIELDS_BattlefieldSkillConfig(F, G)

// bossDropID and bossID are plain numbers: reading this table loads no other, and the caller looks
// up what they point to.
#define MK_FIELDS_ChallengeBossCfg(F, G) \
    F(String, name)                      \
    F(Int, bossDropID)                   \
    F(Int, bossID)                       \
    F(Int, level)                        \
    F(String, bossRes)

// Each array carries its own count. The reader does not compare them, so equal lengths of
// monsterGroup and groupInterval, or of the three drop arrays, depend on the data.
#define MK_FIELDS_CheckpointConfig(F, G) \
    F(IntArray, monsterGroup)            \
    F(FloatArray, groupInterval)         \
    F(Int, monsterDropProbability)       \
    F(IntArray, monsterDropID)           \
    F(IntArray, monsterDropNum)          \
    F(IntArray, monsterDropProb)

// skillIDs holds bare ids and no resolved records, so SkillConfig is not loaded from here.
#define MK_FIELDS_MonsterCfg(F, G) \
    F(Int, baseHP)                 \
    F(Float, size)                 \
    F(Float, baseSpeed)            \
    F(Int, baseAtk)                \
    F(IntArray, skillIDs)          \
    F(Int, type)                   \
    F(String, res)

// Both arrays can be empty, which gives the smallest record of 8 + 4 * 4 = 24 bytes. With two
// elements in each it grows to 40.
#define MK_FIELDS_MonsterCreateCfg(F, G) \
    F(IntArray, monsterIds)              \
    F(IntArray, monsterNums)             \
    F(Float, speed)                      \
    F(Int, formationID)

// The two group references come last, stars before growth. A failing star table thus ends the
// record before GrowthConfig is touched.
#define MK_FIELDS_HeroConfig(F, G) \
    F(Int, type)                   \
    F(String, flagIcon)            \
    F(String, flagInfo)            \
    F(StringArray, res)            \
    F(StringArray, uiRes)          \
    F(String, name)                \
    F(StringArray, icon)           \
    F(StringArray, battle_icon)    \
    F(Float, size)                 \
    F(String, info)                \
    F(Int, limited)                \
    F(Int, baseHp)                 \
    F(Int, baseAttack)             \
    F(Float, baseSpeed)            \
    F(Int, baseStar)               \
    G(starConfig, StarConfig)      \
    G(growthConfig, GrowthConfig)

// Reached through a hero's star group, where sub_id is the group number. Seven ints and an empty
// array make 40 bytes at least, and each skill id adds 4.
#define MK_FIELDS_StarConfig(F, G) \
    F(Int, debris)                 \
    F(Int, debrisNum)              \
    F(Int, mainItem)               \
    F(Int, mainItemNum)            \
    F(Int, subItem)                \
    F(Int, subItemNum)             \
    F(Int, diamod)                 \
    F(IntArray, skillIDs)

// Follows the gold, advert, diamonds order. Advert and diamonds are both int32, so swapping them
// would still read without an error and only mix up the values.
#define MK_FIELDS_GrowthConfig(F, G) \
    F(Double, upgradeGold)           \
    F(Int, upgradeAd)                \
    F(Int, upgradeDiamod)            \
    F(Int, unlockLine)               \
    F(Float, factorHp)               \
    F(Float, factorAttack)           \
    F(Float, factorSpeed)

// atk is an int here but a float in BuffConfig, so the accessors of the same name return different
// types.
#define MK_FIELDS_SkillConfig(F, G) \
    F(Int, type)                    \
    F(String, name)                 \
    F(String, tip)                  \
    F(String, icon)                 \
    F(Float, atkSpeed)              \
    F(Int, atk)                     \
    F(Float, cd)                    \
    F(Float, minDistance)           \
    F(Float, rangLength)            \
    F(Float, rangWidth)             \
    F(Float, speed)                 \
    F(Int, num)                     \
    F(String, res)                  \
    F(Int, buffID)                  \
    F(Int, buffProb)

// groupId is a plain int32 and resolves nothing, unlike a G entry. The flag-like fields isMix,
// isOnlyOne and keepOld also take a full int32 each, and their accessors return the number, not a
// bool.
#define MK_FIELDS_BuffConfig(F, G) \
    F(Int, type)                   \
    F(Int, groupId)                \
    F(String, icon)                \
    F(String, tips)                \
    F(Int, isMix)                  \
    F(Int, isOnlyOne)              \
    F(Int, keepOld)                \
    F(Int, persist)                \
    F(Float, duration)             \
    F(Float, atk)                  \
    F(Float, atkSpeed)             \
    F(Float, hp)                   \
    F(Float, maxHp)                \
    F(Float, defense)              \
    F(Float, moveSpeed)            \
    F(Float, interval)             \
    F(Float, scale)                \
    F(StringArray, effects)

// type_id is an ordinary field, separate from the id that keys the table.
#define MK_FIELDS_MagicPropertyConfig(F, G) \
    F(Int, type_id)                         \
    F(Int, show)                            \
    F(String, icon)                         \
    F(Int, formatType)                      \
    F(String, format)

// The reference sits between plain fields: SummonerCfg may be loaded before res is read. That load
// gets only the group number, so this record's position in the payload is unaffected. The unlock
// costs run gold, diamonds, advert.
#define MK_FIELDS_ProduceLineCfg(F, G) \
    F(Int, unlockLV)                   \
    F(Int, unlockBattleLV)             \
    F(Double, unlockGold)              \
    F(Int, unlockDiamod)               \
    F(Int, unlockAd)                   \
    G(summoner, SummonerCfg)           \
    F(String, res)

// Two doubles, upgradeGold and minerOutput, bring the smallest record to 8 + 9 * 4 + 2 * 8 = 60
// bytes. minerID is a bare number and does not load MinerCfg.
#define MK_FIELDS_SummonerCfg(F, G) \
    F(Int, lv)                      \
    F(String, res)                  \
    F(Double, upgradeGold)          \
    F(Int, upgradeAd)               \
    F(Int, upgradeDiamod)           \
    F(Int, upgradeLine)             \
    F(Float, cd)                    \
    F(Int, maxNum)                  \
    F(Int, minerID)                 \
    F(Double, minerOutput)          \
    F(String, icon)

// No text needs to be present: with res and icon empty a record takes 28 bytes.
#define MK_FIELDS_MinerCfg(F, G) \
    F(String, res)               \
    F(Float, speed)              \
    F(Int, life)                 \
    F(Float, workSpeed)          \
    F(String, icon)

// The reference is the last field, so the record's own values are already read when FetterAttCfg
// is loaded.
#define MK_FIELDS_FetterLineConfig(F, G) \
    F(Int, initialLine)                  \
    F(Int, topLine)                      \
    F(String, res)                       \
    G(fetterAttCfg, FetterAttCfg)

// Five 4-byte fields make each record exactly 28 bytes. buffId is not resolved to a BuffConfig
// record.
#define MK_FIELDS_FetterAttCfg(F, G) \
    F(Int, lv)                       \
    F(Int, buffId)                   \
    F(Int, diamodOutTime)            \
    F(Int, diamodNum)                \
    F(Float, speedUp)

// Two ints and then three texts; the texts share a kind, so only the payload's order tells name,
// tips and icon apart.
#define MK_FIELDS_FetterLineAttConfig(F, G) \
    F(Int, type_id)                         \
    F(Int, attribute)                       \
    F(String, name)                         \
    F(String, tips)                         \
    F(String, icon)

// The one table besides the root without a sub_id. Its records all keep group 0, so a reference
// with another number finds nothing. The smallest record is 8 bytes, an id and an empty text.
#define MK_FIELDS_TalkConfig(F, G) \
    F(String, tips)

// value is a single int and values an array; they are separate fields six places from each other's
// neighbours in kind, so take care with the accessor names. gold is an int here, not the double
// used for upgrade costs.
#define MK_FIELDS_ItemConfig(F, G) \
    F(Int, type)                   \
    F(Int, num)                    \
    F(Int, quality)                \
    F(String, icon)                \
    F(Int, maxMum)                 \
    F(String, name)                \
    F(String, tips)                \
    F(Int, obtainType)             \
    F(String, describeTips)        \
    F(Int, gold)                   \
    F(Int, diamond)                \
    F(Int, value)                  \
    F(Int, unlockLV)               \
    F(IntArray, values)            \
    F(Int, nextNeed)               \
    F(Int, preId)                  \
    F(Int, price)

// Fixed at 20 bytes per record: two ids, exp and an 8-byte awardGold.
#define MK_FIELDS_LevelConfig(F, G) \
    F(Int, exp)                     \
    F(Double, awardGold)

// generalAward is the only double among the awards, which makes each record 28 bytes.
#define MK_FIELDS_LevelRewardConfig(F, G) \
    F(Int, lv)                            \
    F(Double, generalAward)               \
    F(Int, specialAward)                  \
    F(Int, battleAward)

// diamond is an array here, while ItemConfig has a single int of that name, so the record text
// shows only its type.
#define MK_FIELDS_RebornConfig(F, G) \
    F(Int, type_id)                  \
    F(IntArray, diamond)             \
    F(IntArray, attribute)           \
    F(String, tips)                  \
    F(String, icon)                  \
    F(String, title)

// money and pay_num are float32. They print through the float overload, so 4.99 shows as 4.99;
// widened to double first it would show as 4.989999771118164. firstDouble is an int32 in spite of
// its name.
#define MK_FIELDS_StoreConfig(F, G) \
    F(Int, type)                    \
    F(Int, firstDouble)             \
    F(IntArray, itemID)             \
    F(IntArray, Prob)               \
    F(IntArray, num)                \
    F(Float, money)                 \
    F(String, name)                 \
    F(String, productID)            \
    F(String, productType)          \
    F(Int, isRestore)               \
    F(String, tips)                 \
    F(String, icon)                 \
    F(String, info)                 \
    F(Float, pay_num)

// No table refers to this one, so loading the root leaves it unread until someone asks for it
// directly.
#define MK_FIELDS_DayRewardConfig(F, G) \
    F(Int, itemId)                      \
    F(Int, num)

// Prob is a single int here but an array in StoreConfig.
#define MK_FIELDS_TurntableConfig(F, G) \
    F(Int, itemId)                      \
    F(Int, num)                         \
    F(Int, Prob)

// Shares many field names with PlotdungeonConfig but not their order, so a payload or reader code
// for one cannot serve the other.
#define MK_FIELDS_LimitedDungeonConfig(F, G) \
    F(String, scenebg)                       \
    F(String, icon)                          \
    F(String, name)                          \
    F(String, tips)                          \
    F(Int, unlocklv)                         \
    F(Int, times)                            \
    F(Int, time)                             \
    F(IntArray, monsterGroup)                \
    F(FloatArray, groupInterval)             \
    F(Int, monsterDropProbability)           \
    F(IntArray, monsterDropID)               \
    F(IntArray, monsterDropNum)              \
    F(IntArray, monsterDropProb)             \
    F(Float, factorHp)                       \
    F(Float, factorAttack)

// Here the two factors come before the drop fields and times comes last, whereas
// LimitedDungeonConfig has times before time and the factors at the end.
#define MK_FIELDS_PlotdungeonConfig(F, G) \
    F(String, scenebg)                    \
    F(String, icon)                       \
    F(String, title)                      \
    F(String, name)                       \
    F(String, tips)                       \
    F(Int, unlockline)                    \
    F(Int, time)                          \
    F(IntArray, monsterGroup)             \
    F(IntArray, monsterDropvalues)        \
    F(Float, factorHp)                    \
    F(Float, factorAttack)                \
    F(Int, monsterDropProbability)        \
    F(IntArray, monsterDropID)            \
    F(IntArray, monsterDropNum)           \
    F(IntArray, monsterDropProb)          \
    F(Int, times)

// line and Value are texts, not numbers. Names keep their capitals in the accessors, so it is
// Stones() and Value().
#define MK_FIELDS_LittleMinersConfig(F, G) \
    F(String, line)                        \
    F(Int, itemNum)                        \
    F(Int, boomNum)                        \
    F(Int, lifeNum)                        \
    F(Int, Stones)                         \
    F(String, Value)                       \
    F(Int, itemId)                         \
    F(Int, num)

// Two arrays with separate counts; both empty gives the smallest record, 16 bytes.
#define MK_FIELDS_MiningGameConfig(F, G) \
    F(IntArray, gridsItemRange)          \
    F(IntArray, numRange)

// itemID is an array, so one record can name several items, or none when its count is 0.
#define MK_FIELDS_GridsItemConfig(F, G) \
    F(IntArray, itemID)                 \
    F(Float, speed)                     \
    F(Int, showType)                    \
    F(Int, probability)                 \
    F(Int, factor)

// num and reward_num are counted separately, and the reader does not require equal lengths. type
// and tasktype are two independent ints.
#define MK_FIELDS_TaskConfig(F, G) \
    F(String, icon)                \
    F(Int, type)                   \
    F(String, tips)                \
    F(Int, tasktype)               \
    F(IntArray, num)               \
    F(Int, reward_type)            \
    F(IntArray, reward_num)        \
    F(String, rewardIcon)

// Fifteen texts of the same kind: a changed order would still compile and read without an error,
// but put texts under the wrong language. A missing translation must be written as an empty text
// of 4 bytes, since leaving it out would shift those after it. The smallest record is 8 + 15 * 4 =
// 68 bytes.
#define MK_FIELDS_LanguageConfig(F, G) \
    F(String, ChineseSimplified)       \
    F(String, ChineseTraditional)      \
    F(String, English)                 \
    F(String, Arabic)                  \
    F(String, French)                  \
    F(String, German)                  \
    F(String, Italian)                 \
    F(String, Japanese)                \
    F(String, Korean)                  \
    F(String, Portuguese)              \
    F(String, Russian)                 \
    F(String, Spanish)                 \
    F(String, Thai)                    \
    F(String, Turkish)                 \
    F(String, Vietnamese)
