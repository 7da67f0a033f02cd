/*
 * Fixed tables that tell the loading screen which frame lists, sounds, skeletal animations and
 * armatures to load, and in what order. The code here is data only: each table belongs to one
 * loading step, and whoever walks it does the loading. Plain files are listed as bare paths, while
 * skeletal animations and armatures use small structs that carry what else the loader needs. The
 * tables are inline constexpr, so every source file that includes them shares one copy, and the
 * paths are string literals that stay valid for the whole run.
 */
#pragma once

#include <array>
#include <cstddef>

namespace game::loadingassets {

// What the loading screen loads, by path and in order. Skeletal animations are pairs of
// files: the path plus ".atlas" and the path plus ".json".

inline constexpr std::array<const char*, 2> kFirstFrameLists{{"component/main.plist", "logo/logo.plist"}};

/// Step 1.
inline constexpr std::array<const char*, 69> kFrameListsA{{
    "player/typeass.plist",
    "player/infoass.plist",
    "player/vipass.plist",
    "player/heroass.plist",
    "player/itemass.plist",
    "player/itemass2.plist",
    "player/fireno32100.plist",
    "player/fireno32600.plist",
    "player/fireno10026.plist",
    "player/fireno601.plist",
    "player/fireno602.plist",
    "player/fireno10201.plist",
    "player/fireno10168.plist",
    "player/fireno10167.plist",
    "player/fireno12354.plist",
    "player/fireicon12353.plist",
    "player/skillass.plist",
    "player/skillass2.plist",
    "player/skill1thieulam.plist",
    "player/skill2duongmon.plist",
    "player/skill3vodang.plist",
    "player/skill4ngamy.plist",
    "player/fireno10163.plist",
    "player/skill5caibang.plist",
    "player/skill6thienvuong.plist",
    "player/skill7ngudoc.plist",
    "player/fireno10059.plist",
    "player/fireno10061.plist",
    "player/skill8conlon.plist",
    "player/skill9thuyyen.plist",
    "player/fireno10084.plist",
    "player/skill10thiennhan.plist",
    "player/skill11tungson.plist",
    "player/daneff10394.plist",
    "player/skill16toanchan.plist",
    "player/daneff10414.plist",
    "player/fireno10412.plist",
    "player/fireno10417.plist",
    "player/fireno10458.plist",
    "player/skill21tieudao.plist",
    "player/fireno10460.plist",
    "player/fireno10467.plist",
    "player/fireno10486.plist",
    "player/fireno10489.plist",
    "player/fireno10495.plist",
    "player/fireno10498.plist",
    "player/fireno10502.plist",
    "player/fireno10508.plist",
    "player/daneff10505.plist",
    "player/skill26khongdong.plist",
    "player/fireno10522.plist",
    "player/fireno10527.plist",
    "player/daneff10534.plist",
    "player/fireno10538.plist",
    "player/fireicon10238.plist",
    "player/fireno10557.plist",
    "player/skill31daohoa.plist",
    "player/daneff10574.plist",
    "player/fireno10576.plist",
    "player/fireno10578.plist",
    "player/fireno10579.plist",
    "player/fireno10582.plist",
    "player/fireno10586.plist",
    "player/fireno10597.plist",
    "player/daneff10604.plist",
    "player/fireno10610.plist",
    "player/fireno10612.plist",
    "player/skillfirehieuungass.plist",
    "player/skillfirehieuungass2.plist",
}};

/// Step 2.
inline constexpr std::array<const char*, 9> kFrameListsB{{
    "player/rankass.plist",
    "player/hpass.plist",
    "player/questass.plist",
    "player/itemcomponent.plist",
    "player/itemtimcomponent.plist",
    "player/itemtrangcomponent.plist",
    "component/form2.plist",
    "component/form.plist",
    "component/component.plist",
}};

/// Step 3.
inline constexpr std::array<const char*, 2> kMapFrameLists{{"map/mapobject2.plist", "map/mapplayobject.plist"}};

/// Step 4: the music first, then the effects.
inline constexpr const char* kMusic = "sound/bg.mp3";
// The size is written out by hand, here and in the other tables, and must change together with the
// entries. A thirteenth path without raising 12 does not compile, but taking one away and leaving
// 12 does: the last element then becomes a null pointer, which a loop over the table would pass on
// as a path. In the tables of structs, the same slip gives an entry with list 0 and null paths.
inline constexpr std::array<const char*, 12> kEffects{{
    "sound/attack.ogg",
    "sound/die.ogg",
    "sound/visible.ogg",
    "sound/click.ogg",
    "sound/end.ogg",
    "sound/powerup.ogg",
    "sound/sos.ogg",
    "sound/mount.ogg",
    "sound/notmana.ogg",
    "sound/itemsell.ogg",
    "sound/endwin.ogg",
    "sound/endlost.ogg",
}};

/// One skeletal animation and the skeleton list it joins.
struct SkeletonEntry {
    // Not the group number: group 1 goes to list 0, group 2 to list 1 and group 3 to list 3, while
    // group 5 is split between lists 5 and 4. An animation's place in its list can therefore
    // differ from its place in the table. If entries are appended in table order to empty lists,
    // "spine/ui/maydong/boyun", at index 26 of kGroup5, becomes element 0 of list 4, and
    // "spine/ui/cocay/6038", at index 28, becomes element 26 of list 5. Inserting or moving an
    // entry shifts the later ones of the same list.
    std::size_t list;
    // Written without an extension, because both file names are made from it:
    // "spine/char/npc/laohu" stands for "spine/char/npc/laohu.atlas" and
    // "spine/char/npc/laohu.json". The two files must therefore share a folder and a base name. In
    // kGroup1 the number in the folder name is one more than the array index, so "1_thieulam" is
    // at index 0 and "35_dongdoanh" at index 34; a new figure in the middle would break that match
    // for those after it.
    const char* path;
};

/// Group 1 (step 5): hero figures; the position is the hero type id.
inline constexpr std::array<SkeletonEntry, 35> kGroup1{{
    {0, "spine/char/1_thieulam/yuanshaobubing"},
    {0, "spine/char/2_duongmon/gaolanying"},
    {0, "spine/char/3_vodang/yudingzhenren"},
    {0, "spine/char/4_ngamy/daotongnv"},
    {0, "spine/char/5_caibang/huwei"},
    {0, "spine/char/6_thienvuong/tianjiang"},
    {0, "spine/char/7_ngudoc/caiwenji"},
    {0, "spine/char/8_conlon/biyuntongzi"},
    {0, "spine/char/9_thuyyen/gongnv"},
    {0, "spine/char/10_thiennhan/shibing"},
    {0, "spine/char/11_tungson/shenwujiangjun"},
    {0, "spine/char/12_thaison/xiaodaotong"},
    {0, "spine/char/13_hoason/daotongnan"},
    {0, "spine/char/14_hanhson/boyikao"},
    {0, "spine/char/15_hangson/nvwushi"},
    {0, "spine/char/16_toanchan/zhuntidaoren"},
    {0, "spine/char/17_como/diaochan"},
    {0, "spine/char/18_minhgiao/yuyixian"},
    {0, "spine/char/19_camyve/muzha"},
    {0, "spine/char/20_dongxuong/luya"},
    {0, "spine/char/21_tieudao/yunzhongzi"},
    {0, "spine/char/22_tinhtuc/shangchaoshushi"},
    {0, "spine/char/23_thienson/caiyuntonger"},
    {0, "spine/char/24_modung/lixingba"},
    {0, "spine/char/25_doanthi/jifa"},
    {0, "spine/char/26_khongdong/ganning"},
    {0, "spine/char/27_tangkiem/fuxi"},
    {0, "spine/char/28_badao/dadaoshou"},
    {0, "spine/char/29_thanhthanh/jingzhoububing"},
    {0, "spine/char/30_duonggia/lukang"},
    {0, "spine/char/31_daohoa/nhatnguyet"},
    {0, "spine/char/32_tayha/xiaoqiao"},
    {0, "spine/char/33_thanco/thanco"},
    {0, "spine/char/34_nhatnguyet/huangyueying"},
    {0, "spine/char/35_dongdoanh/kongrong"},
}};

/// Group 2 (step 6): monster figures.
inline constexpr std::array<SkeletonEntry, 20> kGroup2{{
    {1, "spine/char/npc/ani_birdquachtinh"},
    {1, "spine/char/npc/laohu"},
    {1, "spine/char/npc/wangmo"},
    {1, "spine/char/npc/wuguobubing"},
    {1, "spine/char/npc/xiaoqingshe"},
    {1, "spine/char/npc/xiliangbubing"},
    {1, "spine/char/npc/bifang"},
    {1, "spine/char/npc/wuguan"},
    {1, "spine/char/npc/cottru/chengchizhu"},
    {1, "spine/char/npc/wuguoqibing"},
    {1, "spine/char/npc/longjigongzhu"},
    {1, "spine/char/npc/daisoai"},
    {1, "spine/char/npc/xiliangqibing"},
    {1, "spine/char/npc/jiangwei"},
    {1, "spine/char/npc/daodezhenjun"},
    {1, "spine/char/npc/bigan"},
    {1, "spine/char/npc/hoaxa"},
    {1, "spine/char/npc/fuhuanghou"},
    {1, "spine/char/npc/shitoujing"},
    {1, "spine/thanthu/jinyanshenying"},
}};

/// Group 3 (step 7): NPC figures; the first is also the fallback figure.
inline constexpr std::array<SkeletonEntry, 2> kGroup3{{
    {3, "spine/char/npc/fumo"},
    {3, "spine/char/npc/coquan"},
}};

/// Group 5 (step 9): map objects and interface effects; the door animation opens list 4.
inline constexpr std::array<SkeletonEntry, 35> kGroup5{{
    {5, "spine/ui/cocay/exf_039"},
    {5, "map/mapobj/24"},
    {5, "map/mapobj/26"},
    {5, "map/mapobj/35"},
    {5, "map/mapobj/121"},
    {5, "map/mapobj/200"},
    {5, "map/mapobj/202"},
    {5, "map/mapobj/203"},
    {5, "map/mapobj/216_2"},
    {5, "map/mapobj/228"},
    {5, "map/mapobj/460"},
    {5, "map/mapobj/542"},
    {5, "map/mapobj/551"},
    {5, "map/mapobj/552"},
    {5, "map/mapobj/556"},
    {5, "map/mapobj/570"},
    {5, "map/mapobj/611"},
    {5, "map/mapobj/612"},
    {5, "map/mapobj/614"},
    {5, "map/mapobj/616"},
    {5, "map/mapobj/562"},
    {5, "map/mapobj/882"},
    {5, "map/mapobj/1036"},
    {5, "map/mapobj/1103"},
    {5, "map/mapobj/1365"},
    {5, "map/mapobj/546_1"},
    {4, "spine/ui/maydong/boyun"},
    {4, "spine/ui/cardeff/dedao"},
    {5, "spine/ui/cocay/6038"},
    {5, "spine/ui/bgchar/chunyangzhenren"},
    {5, "spine/ui/bgchar/guanyin"},
    {5, "spine/ui/click/yxsg"},
    {5, "spine/ui/luyenlenhbai/jinshen"},
    {5, "spine/ui/win_lost/caishendao"},
    {5, "spine/ui/win_lost/cuoguocaishen"},
}};

/// One frame armature: picture, frame list and description.
struct ArmatureEntry {
    // A full path with its extension, unlike SkeletonEntry's path, so nothing is to be appended.
    // The three fields have the same type and are filled by position, so swapped paths in an entry
    // would still compile.
    const char* image;
    // In both entries this has the picture's base name, including the trailing 0.
    const char* plist;
    // Its base name has no trailing 0, so it cannot be derived from the picture's path by changing
    // the extension alone.
    const char* config;
};

/// Group 6 (step 10).
inline constexpr std::array<ArmatureEntry, 2> kGroup6{{
    {"spine/ui/ui_dachenggong/ui_dachenggong0.png", "spine/ui/ui_dachenggong/ui_dachenggong0.plist",
     "spine/ui/ui_dachenggong/ui_dachenggong.ExportJson"},
    {"spine/ui/guangquan/guangquan0.png", "spine/ui/guangquan/guangquan0.plist", "spine/ui/guangquan/guangquan.ExportJson"},
}};

}  // namespace game::loadingassets
