/*
 * Gives each listed text key a compile-time name, so a mistyped constant fails to build, while a
 * mistyped literal would only miss its text at run time. The struct holds no state and looks
 * nothing up. A constant is handed to LocalizationManager::GetText or to a component's SetKey, and
 * it finds a text when a language file has an entry whose name attribute, as read by
 * LocalizationReader, is the same string. All offers the same keys as one constant array to code
 * that has to walk them.
 */
#pragma once

#include <array>
#include <string_view>

namespace localization {

// The text keys the game looks up; each value equals its constant name. All lists them in
// table order. The message box also asks for "general_accept_btn", which is not listed here.
struct LocalizationConstanceId {
    // Static constexpr members are implicitly inline, so several source files can include this
    // header without a separate definition. Each view points at a string literal, which lives as
    // long as the program, so a copy of the view may be kept without owning anything.
    static constexpr std::string_view setting_btn = "setting_btn";
    // GetText takes a string_view, so a constant goes in as it is. SetKey and the component
    // constructor take a std::string, and that conversion is explicit: write
    // std::string(LocalizationConstanceId::share_btn).
    static constexpr std::string_view share_btn = "share_btn";
    static constexpr std::string_view other_game_btn = "other_game_btn";
    // Name and literal are written out separately, and the compiler does not compare them. A
    // rename therefore has to change the constant, its literal, its place in All and the name
    // attribute in the language files together; changing the literal alone still builds but asks
    // for another key.
    static constexpr std::string_view chinese_chess_mode_classic_title =
        "chinese_chess_mode_classic_title";
    static constexpr std::string_view chinese_chess_mode_hide_title =
        "chinese_chess_mode_hide_title";
    static constexpr std::string_view chinese_chess_mode_hard_title =
        "chinese_chess_mode_hard_title";
    // Differs from chinese_chess_mode_hard_title only by "help_". Both have the same type, so
    // passing one for the other compiles and shows the wrong text.
    static constexpr std::string_view chinese_chess_mode_help_hard_title =
        "chinese_chess_mode_help_hard_title";
    // A separate entry from setting_btn, so a language can word the two differently; changing one
    // text leaves the other as it was.
    static constexpr std::string_view setting_popup_title = "setting_popup_title";
    // Not the same entry as message_box_notification_popup_title further down, which has its own
    // text.
    static constexpr std::string_view notification_title = "notification_title";
    static constexpr std::string_view vibrate_title = "vibrate_title";
    static constexpr std::string_view sound_title = "sound_title";
    static constexpr std::string_view music_title = "music_title";
    static constexpr std::string_view usage_statistics_title = "usage_statistics_title";
    static constexpr std::string_view language_btn = "language_btn";
    // color_chess_btn and color_chess_title are two keys, declared apart; a language file needs an
    // entry for each.
    static constexpr std::string_view color_chess_btn = "color_chess_btn";
    static constexpr std::string_view chess_board_btn = "chess_board_btn";
    static constexpr std::string_view leave_room_btn = "leave_room_btn";
    static constexpr std::string_view help_btn = "help_btn";
    static constexpr std::string_view help_done_btn = "help_done_btn";
    static constexpr std::string_view reload_btn = "reload_btn";
    static constexpr std::string_view undo_btn = "undo_btn";
    static constexpr std::string_view hint_btn = "hint_btn";
    // The whole key, with no _btn, _txt or _title ending. hint_level_auto_title is another entry,
    // so adding or dropping the ending selects a different text instead of failing.
    static constexpr std::string_view hint_level_auto = "hint_level_auto";
    static constexpr std::string_view result_undo_hint_txt = "result_undo_hint_txt";
    static constexpr std::string_view continue_game_title = "continue_game_title";
    // Three keys here are easy to swap: level_title, level_title_txt and level_popup_title. The
    // reader stores the name attribute whole and drops no suffix, so each needs its own entry.
    static constexpr std::string_view level_title = "level_title";
    static constexpr std::string_view level_detail_txt = "level_detail_txt";
    static constexpr std::string_view level_online_detail_txt = "level_online_detail_txt";
    static constexpr std::string_view level_offline_note_txt = "level_offline_note_txt";
    static constexpr std::string_view level_title_txt = "level_title_txt";
    // A shared beginning does not make a fallback. When a language has no text for
    // who_first_is_bot_title, GetText answers that key itself, not the text of who_first_title, so
    // a gap in a language file shows up on screen as the raw key.
    static constexpr std::string_view who_first_title = "who_first_title";
    static constexpr std::string_view who_first_is_you_title = "who_first_is_you_title";
    static constexpr std::string_view who_first_is_bot_title = "who_first_is_bot_title";
    static constexpr std::string_view color_chess_title = "color_chess_title";
    static constexpr std::string_view agree_btn = "agree_btn";
    static constexpr std::string_view cancel_btn = "cancel_btn";
    // Stands apart from level_detail_txt and level_online_detail_txt above; when the detail texts
    // are reworded together, this entry belongs to the search as well.
    static constexpr std::string_view level_hard_detail_txt = "level_hard_detail_txt";
    static constexpr std::string_view confirm_btn = "confirm_btn";
    // The confirm_ keys are not all in one block: confirm_quit_title is the last constant before
    // All. confirm_btn shares the beginning but is a button key, so selecting by the prefix
    // "confirm_" would pick it up too.
    static constexpr std::string_view confirm_leave_room_title = "confirm_leave_room_title";
    // One word separates this key from confirm_reload_title; both exist, so neither can stand in
    // for a removed other.
    static constexpr std::string_view confirm_reload_room_title = "confirm_reload_room_title";
    static constexpr std::string_view confirm_reload_title = "confirm_reload_title";
    static constexpr std::string_view confirm_help_title = "confirm_help_title";
    static constexpr std::string_view message_box_notification_popup_title =
        "message_box_notification_popup_title";
    static constexpr std::string_view choose_btn = "choose_btn";
    static constexpr std::string_view choose_language_popup_title = "choose_language_popup_title";
    // Plain ASCII like the other keys here. The parser delivers names as UTF-8, so the bytes are
    // the same even when the language file itself is stored as UTF-16 with a byte-order mark.
    static constexpr std::string_view chieu_tuong_title = "chieu_tuong_title";
    static constexpr std::string_view chieu_het_title = "chieu_het_title";
    static constexpr std::string_view choose_chess_color_title = "choose_chess_color_title";
    static constexpr std::string_view stronger_chess_color_title = "stronger_chess_color_title";
    static constexpr std::string_view weaker_chess_color_title = "weaker_chess_color_title";
    static constexpr std::string_view message_box_error_popup_title =
        "message_box_error_popup_title";
    static constexpr std::string_view switch_on_title = "switch_on_title";
    static constexpr std::string_view switch_off_title = "switch_off_title";
    static constexpr std::string_view play_harder_level_title = "play_harder_level_title";
    static constexpr std::string_view your_turn_title = "your_turn_title";
    static constexpr std::string_view not_available_title = "not_available_title";
    // Unrelated to the fixed "Loading..." that GetText answers when no manager exists: that answer
    // is given without a table, so translating this key does not change it.
    static constexpr std::string_view loading_title = "loading_title";
    static constexpr std::string_view empty_list_title = "empty_list_title";
    // Contains "btn" but ends in _title, so code that picks out button texts by the ending "_btn"
    // would pass over it. The endings are naming only; no type or check here depends on them.
    static constexpr std::string_view play_btn_title = "play_btn_title";
    static constexpr std::string_view install_btn = "install_btn";
    static constexpr std::string_view error_title = "error_title";
    static constexpr std::string_view settings_not_saved_title = "settings_not_saved_title";
    static constexpr std::string_view im_sure_title = "im_sure_title";
    // The spelling is part of the key. Altering it here without altering the language files makes
    // the lookup miss, and GetText then shows the key.
    static constexpr std::string_view cant_not_fight_3_times = "cant_not_fight_3_times";
    // The plain draw text and the two with a reason are independent entries; a caller picks one,
    // and nothing here joins them.
    static constexpr std::string_view draw_title = "draw_title";
    static constexpr std::string_view draw_repetition_title = "draw_repetition_title";
    static constexpr std::string_view draw_no_capture_title = "draw_no_capture_title";
    static constexpr std::string_view perpetual_check_banned_title = "perpetual_check_banned_title";
    static constexpr std::string_view perpetual_chase_banned_title = "perpetual_chase_banned_title";
    static constexpr std::string_view perpetual_lost_title = "perpetual_lost_title";
    static constexpr std::string_view play_help_title = "play_help_title";
    static constexpr std::string_view review_title = "review_title";
    // A long text can hold line breaks: the reader turns a backslash followed by n into one
    // newline. An entry written as Thanks\nBye has 11 characters in the file and reaches the table
    // with 10.
    static constexpr std::string_view review_message = "review_message";
    static constexpr std::string_view review_rate_btn = "review_rate_btn";
    static constexpr std::string_view review_later_btn = "review_later_btn";
    static constexpr std::string_view share_copied_title = "share_copied_title";
    static constexpr std::string_view victory_title = "victory_title";
    static constexpr std::string_view defeat_title = "defeat_title";

    // The blank line above has no meaning for All, which runs straight on: defeat_title is at
    // index 77 and moves_btn at index 78.
    static constexpr std::string_view moves_btn = "moves_btn";
    static constexpr std::string_view move_list_title = "move_list_title";
    static constexpr std::string_view notation_chinese_btn = "notation_chinese_btn";
    static constexpr std::string_view notation_wxf_btn = "notation_wxf_btn";
    static constexpr std::string_view record_copy_btn = "record_copy_btn";
    static constexpr std::string_view record_save_btn = "record_save_btn";
    static constexpr std::string_view record_open_btn = "record_open_btn";
    static constexpr std::string_view record_paste_btn = "record_paste_btn";
    static constexpr std::string_view record_close_btn = "record_close_btn";
    // Success and failure have separate keys for copying and for saving: record_copied_title with
    // record_copy_failed_title, record_saved_title with record_save_failed_title. They are four
    // independent entries, so a new language needs them all.
    static constexpr std::string_view record_copied_title = "record_copied_title";
    static constexpr std::string_view record_saved_title = "record_saved_title";
    static constexpr std::string_view record_copy_failed_title = "record_copy_failed_title";
    static constexpr std::string_view record_save_failed_title = "record_save_failed_title";
    static constexpr std::string_view record_hide_no_save_title = "record_hide_no_save_title";
    static constexpr std::string_view record_open_failed_title = "record_open_failed_title";
    static constexpr std::string_view fen_paste_failed_title = "fen_paste_failed_title";
    // One letter apart from the next key: record_empty_txt has 16 characters, records_empty_txt
    // has 17. Check the "s" when using or translating either, since a swap compiles.
    static constexpr std::string_view record_empty_txt = "record_empty_txt";
    static constexpr std::string_view records_empty_txt = "records_empty_txt";
    static constexpr std::string_view level_hide_note_txt = "level_hide_note_txt";
    static constexpr std::string_view saved_games_title = "saved_games_title";
    static constexpr std::string_view record_back_btn = "record_back_btn";
    static constexpr std::string_view result_play_again_btn = "result_play_again_btn";
    static constexpr std::string_view result_next_level_btn = "result_next_level_btn";
    static constexpr std::string_view result_next_puzzle_btn = "result_next_puzzle_btn";
    // Begins with result_, so it is not among the review_ keys above; review_title and its
    // neighbours are other entries.
    static constexpr std::string_view result_review_btn = "result_review_btn";
    // The button key spells out "statistics" while the keys after it begin with "stats_". A search
    // for one spelling does not find the other.
    static constexpr std::string_view statistics_btn = "statistics_btn";
    static constexpr std::string_view stats_games_txt = "stats_games_txt";
    static constexpr std::string_view stats_wins_txt = "stats_wins_txt";
    static constexpr std::string_view stats_losses_txt = "stats_losses_txt";
    static constexpr std::string_view stats_draws_txt = "stats_draws_txt";
    static constexpr std::string_view stats_win_rate_txt = "stats_win_rate_txt";
    static constexpr std::string_view stats_run_txt = "stats_run_txt";
    static constexpr std::string_view stats_best_run_txt = "stats_best_run_txt";
    static constexpr std::string_view stats_solved_txt = "stats_solved_txt";
    static constexpr std::string_view level_popup_title = "level_popup_title";
    static constexpr std::string_view puzzle_goal_txt = "puzzle_goal_txt";
    static constexpr std::string_view puzzle_easy_txt = "puzzle_easy_txt";
    static constexpr std::string_view puzzle_medium_txt = "puzzle_medium_txt";
    static constexpr std::string_view puzzle_hard_txt = "puzzle_hard_txt";
    // Ends in _text where similar keys end in _txt; the literal has to keep that ending to match
    // its entry.
    static constexpr std::string_view share_text = "share_text";
    // The remaining hint_level_ keys are here, away from hint_level_auto near the top. As there,
    // the form with _title is a second entry beside the one without.
    static constexpr std::string_view hint_level_strong = "hint_level_strong";
    static constexpr std::string_view hint_level_strong_title = "hint_level_strong_title";
    static constexpr std::string_view hint_level_auto_title = "hint_level_auto_title";
    static constexpr std::string_view hint_level_fixed_title = "hint_level_fixed_title";
    // Word order matters: level_offline_note_txt begins with "level_", this key with "offline_".
    static constexpr std::string_view offline_level_title = "offline_level_title";
    static constexpr std::string_view solution_watched_next_title = "solution_watched_next_title";
    static constexpr std::string_view confirm_quit_title = "confirm_quit_title";
    // The element type is spelled out and the size is taken from the list, 125 keys here, so
    // adding one needs no count to be updated. A constant must be declared above All, because this
    // initializer sees only members already declared. A constant left out of the list still
    // compiles and can still be looked up, but code that walks All does not see it; a name listed
    // twice compiles too. Append to the end to keep existing indexes.
    static constexpr auto All =
        std::to_array<std::string_view>({setting_btn,
                                         share_btn,
                                         other_game_btn,
                                         chinese_chess_mode_classic_title,
                                         chinese_chess_mode_hide_title,
                                         chinese_chess_mode_hard_title,
                                         chinese_chess_mode_help_hard_title,
                                         setting_popup_title,
                                         notification_title,
                                         vibrate_title,
                                         sound_title,
                                         music_title,
                                         usage_statistics_title,
                                         language_btn,
                                         color_chess_btn,
                                         chess_board_btn,
                                         leave_room_btn,
                                         help_btn,
                                         help_done_btn,
                                         reload_btn,
                                         undo_btn,
                                         hint_btn,
                                         hint_level_auto,
                                         result_undo_hint_txt,
                                         continue_game_title,
                                         level_title,
                                         level_detail_txt,
                                         level_online_detail_txt,
                                         level_offline_note_txt,
                                         level_title_txt,
                                         who_first_title,
                                         who_first_is_you_title,
                                         who_first_is_bot_title,
                                         color_chess_title,
                                         agree_btn,
                                         cancel_btn,
                                         level_hard_detail_txt,
                                         confirm_btn,
                                         confirm_leave_room_title,
                                         confirm_reload_room_title,
                                         confirm_reload_title,
                                         confirm_help_title,
                                         message_box_notification_popup_title,
                                         choose_btn,
                                         choose_language_popup_title,
                                         chieu_tuong_title,
                                         chieu_het_title,
                                         choose_chess_color_title,
                                         stronger_chess_color_title,
                                         weaker_chess_color_title,
                                         message_box_error_popup_title,
                                         switch_on_title,
                                         switch_off_title,
                                         play_harder_level_title,
                                         your_turn_title,
                                         not_available_title,
                                         loading_title,
                                         empty_list_title,
                                         play_btn_title,
                                         install_btn,
                                         error_title,
                                         settings_not_saved_title,
                                         im_sure_title,
                                         cant_not_fight_3_times,
                                         draw_title,
                                         draw_repetition_title,
                                         draw_no_capture_title,
                                         perpetual_check_banned_title,
                                         perpetual_chase_banned_title,
                                         perpetual_lost_title,
                                         play_help_title,
                                         review_title,
                                         review_message,
                                         review_rate_btn,
                                         review_later_btn,
                                         share_copied_title,
                                         victory_title,
                                         defeat_title,
                                         moves_btn,
                                         move_list_title,
                                         notation_chinese_btn,
                                         notation_wxf_btn,
                                         record_copy_btn,
                                         record_save_btn,
                                         record_open_btn,
                                         record_paste_btn,
                                         record_close_btn,
                                         record_copied_title,
                                         record_saved_title,
                                         record_copy_failed_title,
                                         record_save_failed_title,
                                         record_hide_no_save_title,
                                         record_open_failed_title,
                                         fen_paste_failed_title,
                                         record_empty_txt,
                                         records_empty_txt,
                                         level_hide_note_txt,
                                         saved_games_title,
                                         record_back_btn,
                                         result_play_again_btn,
                                         result_next_level_btn,
                                         result_next_puzzle_btn,
                                         result_review_btn,
                                         statistics_btn,
                                         stats_games_txt,
                                         stats_wins_txt,
                                         stats_losses_txt,
                                         stats_draws_txt,
                                         stats_win_rate_txt,
                                         stats_run_txt,
                                         stats_best_run_txt,
                                         stats_solved_txt,
                                         level_popup_title,
                                         puzzle_goal_txt,
                                         puzzle_easy_txt,
                                         puzzle_medium_txt,
                                         puzzle_hard_txt,
                                         share_text,
                                         hint_level_strong,
                                         hint_level_strong_title,
                                         hint_level_auto_title,
                                         hint_level_fixed_title,
                                         offline_level_title,
                                         solution_watched_next_title,
                                         confirm_quit_title});
};

}  // namespace localization
