// Every sound of the game, as the id of its item in assets/audio. Play them through AudioManager.
#pragma once

#include <string_view>

namespace frelbix::SoundCommon {

// Music.
inline constexpr std::string_view INGAME_BGM = "bgm_ingame";
// Ids are written out in full, not put together from parts. The treasure map's track is an item of
// its own that merely extends INGAME_BGM's id.
inline constexpr std::string_view INGAME_BGM_TREASURE = "bgm_ingame_treasure_map";
// The bgm_ prefix files both popup pieces with the music. The sfx_ ids for a cleared or failed
// level are LEVEL_CLEAR and FAIL_ANIMATION.
inline constexpr std::string_view INGAME_CLEAR_POPUP = "bgm_ingame_popup_clear";
inline constexpr std::string_view INGAME_FAIL_POPUP = "bgm_ingame_popup_fail";
inline constexpr std::string_view LOBBY_BGM = "bgm_lobby";
inline constexpr std::string_view LOBBY_BGM_2 = "bgm_lobby_track_2";
inline constexpr std::string_view LOBBY_BGM_TREASURE = "bgm_lobby_treasure_map";

// Blocks. In the ids, 2x2 is the boomerang, L the rocket, T the TNT, Y the turtle and W the wild block.
inline constexpr std::string_view FLY_CREATIVE = "sfx_ingame_block_2x2_active";
// DestroyManager::ShowFlyBlockFX plays FLY_CREATIVE at once and this one 0.25 seconds later, when
// the copy takes off.
inline constexpr std::string_view FLY_SHOOT = "sfx_ingame_block_2x2_shoot";
// The first x belongs to the boomerang's own 2x2 and the second joins the pair, so 2x2xL is
// boomerang with rocket. The three boomerang pairs have a merge id and no shoot id.
inline constexpr std::string_view FLYXROCKET_ACTION = "sfx_ingame_block_2x2xL_merge";
inline constexpr std::string_view FLYXTNT_ACTION = "sfx_ingame_block_2x2xT_merge";
inline constexpr std::string_view FLYXTURTLE_ACTION = "sfx_ingame_block_2x2xY_merge";
inline constexpr std::string_view ROCKET_CREATIVE = "sfx_ingame_block_creation_common";
inline constexpr std::string_view BLOCK_DROP = "sfx_ingame_block_drop";
// The _active and _shoot endings are shared with the boomerang and the turtle. A TNT has
// _active_wick and _bomb in their place.
inline constexpr std::string_view ROCKET_ACTION = "sfx_ingame_block_L_active";
inline constexpr std::string_view ROCKET_SHOOT = "sfx_ingame_block_L_shoot";
// The two names may order the pair differently: the constant puts TNT first, the id puts L before
// T. Look a pair up by both letters, not by their order.
inline constexpr std::string_view TNTXROCKET_ACTION = "sfx_ingame_block_LxT_merge";
inline constexpr std::string_view TNTXROCKET_SHOOT = "sfx_ingame_block_LxT_shoot";
// This id ends in _merge_action where LxT has plain _merge, so one pair's ending can't be carried
// over to another. LxY has no shoot id either.
inline constexpr std::string_view TURTLEXROCKET_ACTION = "sfx_ingame_block_LxY_merge_action";
inline constexpr std::string_view DESTROY_BLOCK = "sfx_ingame_block_match_pop";
inline constexpr std::string_view MISS_MATCH = "sfx_ingame_block_mismatch";
inline constexpr std::string_view TNT_ACTION = "sfx_ingame_block_T_active_wick";
inline constexpr std::string_view TNT_BOMB = "sfx_ingame_block_T_bomb";
inline constexpr std::string_view TNTXTNT_BOMB = "sfx_ingame_block_TxT_bomb";
inline constexpr std::string_view TNTXTNT_ACTION = "sfx_ingame_block_TxT_merge_action";
inline constexpr std::string_view TNTXTURTLE_ACTION = "sfx_ingame_block_TxY_merge_action";
inline constexpr std::string_view TNTXTURTLE_SHOOT = "sfx_ingame_block_TxY_shoot";
inline constexpr std::string_view WILD_DISAPPEAR = "sfx_ingame_block_W_disappear";
// The one id in the list that names a loop. Its spelling, lazer, is part of the id and has to
// match the item.
inline constexpr std::string_view WILD_RAISER = "sfx_ingame_block_W_lazer_loop";
inline constexpr std::string_view WILD_WILD_ACTION = "sfx_ingame_block_WxW_action";
inline constexpr std::string_view TURTLE_ACTION = "sfx_ingame_block_Y_active";
inline constexpr std::string_view TURTLE_SHOOT = "sfx_ingame_block_Y_shoot";
inline constexpr std::string_view TURTLEXTURTLE_ACTION = "sfx_ingame_block_YxY_merge_action";
inline constexpr std::string_view TURTLEXTURTLE_SHOOT = "sfx_ingame_block_YxY_shoot";
inline constexpr std::string_view BLOCK_COLLECT = "sfx_ingame_block_collect";

// Obstacles and tiles.
inline constexpr std::string_view COLLECT_UI = "sfx_ingame_ob_collect_ui_in";
// JACK_IDLE's id is this one plus _idle. A text search for the shorter id finds both, so include
// the closing quote when replacing it.
inline constexpr std::string_view JACK_INTHE_BOX = "sfx_ingame_ob_jack_in_the_box";
inline constexpr std::string_view LEGO_BLOCK = "sfx_ingame_ob_lego_block";
inline constexpr std::string_view POCKET_BLOCK = "sfx_ingame_ob_pocketball_collect";
// The code speaks of sand, the id of ice: look for this sound under ice_tile among the audio
// items.
inline constexpr std::string_view SAND_TILE = "sfx_ingame_ob_ice_tile";
inline constexpr std::string_view TOP_COLLECT = "sfx_ingame_ob_top_collect";
inline constexpr std::string_view TOP_INTRO = "sfx_ingame_ob_top_intro";
inline constexpr std::string_view POGO_START = "sfx_ingame_ob_pogostick_intro";
inline constexpr std::string_view POGO_BOUNCE = "sfx_ingame_ob_pogostick_bounce";
inline constexpr std::string_view POGO_FINISH = "sfx_ingame_ob_pogostick_finish";
inline constexpr std::string_view DESTROY_TICK = "sfx_ingame_ob_rope";
inline constexpr std::string_view JACK_IDLE = "sfx_ingame_ob_jack_in_the_box_idle";
// Same id as COLLECT_UI, so both names lead to one item. To give one of them a new sound, change
// its id and leave the other.
inline constexpr std::string_view COLLECT_UI_IN = "sfx_ingame_ob_collect_ui_in";
inline constexpr std::string_view SLIME_DELETE = "sfx_ingame_ob_slime";
inline constexpr std::string_view COLOR_TILE_DELETE = "sfx_ingame_ob_color_tile_1";
inline constexpr std::string_view RANDOM_BOX = "sfx_ingame_ob_random_box";
// What the code calls a cushion is a shield in the id. It is the kind of block that can end a line
// in Blast::HitLine.
inline constexpr std::string_view CUSHION_BLOCK = "sfx_ingame_ob_shield_break";
inline constexpr std::string_view BUBBLE_POP = "sfx_ingame_ob_bubble_pop";
inline constexpr std::string_view FENCE_DESTOY = "sfx_ingame_ob_fence_break";
// The four bunny ids have no ob_ part, unlike the other obstacles and tiles, so a filter on
// sfx_ingame_ob_ misses them.
inline constexpr std::string_view JANDI_BUNNY_IN = "sfx_ingame_bunny_in";
inline constexpr std::string_view JANDI_BUNNY_OUT = "sfx_ingame_bunny_out";
inline constexpr std::string_view JANDI_BUNNY_RUSTLE = "sfx_ingame_bunny_rustle";
inline constexpr std::string_view JANDI_BUNNY_POP = "sfx_ingame_bunny_pop";
// Only the number tells the two fish ids apart: 1 is for generating, 2 for popping. Swapping them
// would still compile and play the wrong sound.
inline constexpr std::string_view BUBBLE_FISH_GENERATE = "sfx_ingame_ob_bubble_generator_fish_1";
inline constexpr std::string_view BUBBLE_FISH_POP = "sfx_ingame_ob_bubble_generator_fish_2";

// Tools.
inline constexpr std::string_view INGAME_ITEM_DART = "sfx_ingame_item_cross_dart";
inline constexpr std::string_view INGAME_ITEM_NETGUN = "sfx_ingame_item_netgun";
inline constexpr std::string_view INGAME_ITEM_PUNCH = "sfx_ingame_item_punch_gun";
inline constexpr std::string_view INGAME_ITEM_SCISSORS = "sfx_ingame_item_scissors";
// The shovel is the one tool with two ids, for picking it up and putting it down.
inline constexpr std::string_view INGAME_ITEM_SHOVEL_UP = "sfx_ingame_item_shovel_pick_up";
inline constexpr std::string_view INGAME_ITEM_SHOVEL_DOWN = "sfx_ingame_item_shovel_put_down";
inline constexpr std::string_view START_BOOSTER = "sfx_ingame_item_start_booster";

// The course of a level.
inline constexpr std::string_view INGAME_OUTFOMOVE = "sfx_ingame_out_of_moves";
inline constexpr std::string_view INGAME_START_POPUP = "sfx_ingame_start_popup_jingle";
inline constexpr std::string_view FINALE_MOVE_COUNT = "sfx_ingame_moves_counter";
// The ids hold a word and no number, so the rank of the four can be read only from the constants:
// fun for 3, terrific for 5, fantastic for 7, spectacular for 9. The even numbers between have no
// constant.
inline constexpr std::string_view COMBO3 = "sfx_ingame_text_combo_fun";
inline constexpr std::string_view COMBO5 = "sfx_ingame_text_combo_terrific";
inline constexpr std::string_view COMBO7 = "sfx_ingame_text_combo_fantastic";
inline constexpr std::string_view COMBO9 = "sfx_ingame_text_combo_spectacular";
inline constexpr std::string_view SHUFFLE_TIME = "sfx_ingame_text_shuffle_time";
inline constexpr std::string_view LEVEL_CLEAR = "sfx_ingame_text_level_clear";
inline constexpr std::string_view FAIL_ANIMATION = "sfx_ingame_popup_fail_anim";
inline constexpr std::string_view FINALE_GAMBOLIN = "sfx_ingame_finale_gambolin";
// Guage is the id's own spelling, here and in the next two. It has to agree with the item to the
// letter, so it can't be changed on one side alone.
inline constexpr std::string_view GET_BRONZE = "sfx_ingame_ui_guage_bronze";
inline constexpr std::string_view GET_SILVER = "sfx_ingame_ui_guage_silver";
inline constexpr std::string_view GET_GOLD = "sfx_ingame_ui_guage_gold";
inline constexpr std::string_view GOAL_COMPLETE = "sfx_ingame_ui_goal_complete";
inline constexpr std::string_view MAP_MOVE = "sfx_ingame_camera_walking";
// The trophy ids belong to the clear popup, GET_BRONZE, GET_SILVER and GET_GOLD to the gauge. The
// popup has a crystal one as well, for which the gauge has no counterpart.
inline constexpr std::string_view GOLD_TROPHY_CLEAR = "sfx_ingame_clear_popup_gold_trophy";
inline constexpr std::string_view SILVER_TROPHY_CLEAR = "sfx_ingame_clear_popup_silver_trophy";
inline constexpr std::string_view BRONZE_TROPHY_CLEAR = "sfx_ingame_clear_popup_bronze_trophy";
// Easily mixed up with GET_MEDAL and GET_MEDAL_UI, whose ids are lobby ones. The INGAME prefix
// keeps them apart.
inline constexpr std::string_view INGAME_GET_MEDAL = "sfx_ingame_get_reward_medal";
inline constexpr std::string_view CRYSTAL_TROPHY_CLEAR = "sfx_ingame_clear_popup_crystal_trophy";
inline constexpr std::string_view INGAME_CRYSTAL_MODE_START = "sfx_ingame_crystal_mode_start";
inline constexpr std::string_view DAILY_MISSION_SLIDE = "sfx_ingame_mission_slide";
inline constexpr std::string_view CHAMP_LEAGUE_CROWN_GET_1 = "sfx_ingame_clear_popup_crown_get";
// The 2 is not an exact count: the id reads multiple, against the plain crown_get of the first.
inline constexpr std::string_view CHAMP_LEAGUE_CROWN_GET_2 = "sfx_ingame_clear_popup_crown_get_multiple";

// Buttons and popups.
inline constexpr std::string_view BUTTON_CLICK = "sfx_ui_button_click";
inline constexpr std::string_view BUTTON_CLOSE_CLICK = "sfx_ui_button_close";
inline constexpr std::string_view POPUP_CLOSE = "sfx_ui_popup_close";
inline constexpr std::string_view POPUP_OPEN = "sfx_ui_popup_open";
inline constexpr std::string_view TUTORIAL = "sfx_ui_tutorial_popup";

// The lobby and its rewards.
inline constexpr std::string_view NEW_ITEM = "sfx_lobby_new_item_popup";
inline constexpr std::string_view Icon_Move = "sfx_lobby_ui_level_movement";
inline constexpr std::string_view Icon_Move_Crystal = "sfx_lobby_ui_crystal_level_ball";
inline constexpr std::string_view TITLE_MOVE = "sfx_loading";
inline constexpr std::string_view GET_MEDAL = "sfx_lobby_quest_get_reward_medal";
inline constexpr std::string_view GET_QUEST_PRESENT = "sfx_lobby_quest_get_reward_gift_box";
inline constexpr std::string_view OPEN__QUEST_PRESENT = "sfx_lobby_quest_get_reward_gift_box_open";
inline constexpr std::string_view DIAPPEAR_BUNNY = "sfx_lobby_bunny_disappear";
inline constexpr std::string_view SHOW_BUNNY = "sfx_lobby_bunny_appear";
inline constexpr std::string_view JUMP_BUNNY = "sfx_lobby_bunny_jump_hide";
inline constexpr std::string_view BUNNY_QUEST = "sfx_lobby_bunny_quest";
inline constexpr std::string_view GET_COIN_UI = "sfx_lobby_get_coin_ui_in";
inline constexpr std::string_view GET_LIFE_UI = "sfx_lobby_get_life_ui_in";
inline constexpr std::string_view GET_MEDAL_UI = "sfx_lobby_get_medal_ui_in";
inline constexpr std::string_view QUEST_GET_REWARD = "sfx_lobby_quest_claim_get_reward";
inline constexpr std::string_view LEAGUE_PROMOTION = "sfx_lobby_league_promotion";
inline constexpr std::string_view LEAGUE_DEMOTION = "sfx_lobby_league_demotion";
inline constexpr std::string_view LEAGUE_STAY = "sfx_lobby_league_stay";
inline constexpr std::string_view TR_GOLD = "sfx_tr_map_gift_box_gold";
inline constexpr std::string_view TR_SLIVER = "sfx_tr_map_gift_box_normal";
inline constexpr std::string_view TR_OPEN = "sfx_tr_map_gift_box_appear";
inline constexpr std::string_view TR_LEVELBALL = "sfx_tr_map_level_ball";
inline constexpr std::string_view TR_CLEARCHECK = "sfx_tr_map_level_clear_popup_check";
// The id holds a blank between daily and mission. Anything that splits a list of ids at white
// space would cut it in two.
inline constexpr std::string_view DAILY_MISSION_CLEAR_CHECK = "sfx_daily mission_clear_check";
inline constexpr std::string_view WENDRA_CLOSET_OPEN = "sfx_wendra_closet_open";
inline constexpr std::string_view TOY_FIND_POPPUP = "sfx_toy_find_popup";
inline constexpr std::string_view ONE_CLEAR_HAT_ON = "sfx_lobby_popup_booster_hat";
inline constexpr std::string_view ONE_CLEAR_HAT_OFF = "sfx_lobby_popup_booster_hat_down";
inline constexpr std::string_view ONE_CLEAR_STEP_UP = "sfx_lobby_streak_popup_booster_up";
inline constexpr std::string_view ONE_CELAR_LEVEL_BALL = "sfx_lobby_one_try_level_ball";
inline constexpr std::string_view QUEST_CLAIM_BAR = "sfx_lobby_quest_claim_bar_complete";
// One of three lobby ids for opening a gift box, with those of the quest and of welcome back. They
// are separate items, so a new sound for one leaves the others as they were.
inline constexpr std::string_view MISSION_REWARD_BOX_OPEN = "sfx_lobby_mission_reward_gift_box_open";
inline constexpr std::string_view GACHA_MACHINE = "sfx_lobby_gacha_machine";
inline constexpr std::string_view GACHA_BALL_OPEN = "sfx_lobby_gacha_ball_open";
inline constexpr std::string_view WELCOMEBACK_COMPLETE = "sfx_lobby_welcome_back_popup_complete";
inline constexpr std::string_view WELCOMEBACK_BOX_OPEN = "sfx_lobby_welcome_back_gift_box_open";
// The crowns of the clear popup are CHAMP_LEAGUE_CROWN_GET_1 and CHAMP_LEAGUE_CROWN_GET_2. This
// one and the next start with sfx_league_, without lobby in the id.
inline constexpr std::string_view CHAMP_LEAGUE_CROWN_APPEAR = "sfx_league_crown_appear";
inline constexpr std::string_view CHAMP_LEAGUE_CROWN_COLLECT = "sfx_league_crown_collect";

}  // namespace frelbix::SoundCommon
