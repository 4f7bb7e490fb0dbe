/*
 * Checks that laid-out text stays inside the box it belongs to. A typer's glyph instances are
 * joined into one rectangle, which is held against the area of the screen element owning that
 * typer, found by looking for the typer's id among the elements' fields. Pages are caught while
 * the game runs, or laid out on purpose in a given box, and a centred line can be measured from
 * font data without a typer. Failures gather in the watch as overflows, and texts whose owner is
 * not found are listed apart.
 */
#include "tests/support/text_fit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "assets/asset_ids.h"
#include "battle/battle.h"
#include "battle/battle_board.h"
#include "battle/battle_dialog_enemy.h"
#include "engine/assets/assets.h"
#include "engine/data/utf8.h"
#include "engine/gfx/font_cache.h"
#include "engine/runtime/runtime.h"
#include "text/text_single.h"
#include "text/ui_dialog.h"
#include "world/menu.h"
#include "world/ui_box.h"
#include "world/ui_menu.h"
#include "world/ui_save.h"

namespace {

namespace gfx = engine::gfx;

// The dialog box's black field (its white frame is 6 px wide), at the top and at the bottom.
constexpr TextArea kDialogTop{38, 16, 604, 156}, kDialogBottom{38, 326, 604, 466};
// The title's texts stay above its credits; the naming grid above its command row.
constexpr TextArea kTitle{0, 0, 640, 440}, kNamingGrid{0, 0, 640, 398};
// The in-game screens' panels inside their frames (the menu's stats panel drops 270 px when low).
constexpr TextArea kMenuStats{38, 58, 168, 156}, kMenuCommands{38, 174, 168, 310},
    kMenuList{194, 58, 528, 408}, kMenuStatPage{194, 58, 528, 464}, kSavePanel{114, 124, 526, 286};
// The box screen's panel, and its two columns on either side of the double rule.
constexpr TextArea kBoxPanel{22, 22, 620, 460}, kBoxInventory{22, 22, 320, 400},
    kBoxColumn{325, 22, 620, 400};

// Moves the area down without resizing it: the stats panel's 58 to 156 becomes 328 to 426 when
// lowered by 270.
TextArea lowered(TextArea a, double by) {
    return {a.left, a.top + by, a.right, a.bottom + by};
}

// Grows the area to cover both rectangles. An empty area takes the first one whole, so no made-up
// starting point such as (0, 0) gets into the result.
void widen(std::optional<TextArea>& area, const TextArea& by) {
    if (!area) {
        area = by;
        return;
    }
    area->left = std::min(area->left, by.left);
    area->top = std::min(area->top, by.top);
    area->right = std::max(area->right, by.right);
    area->bottom = std::max(area->bottom, by.bottom);
}

// The rectangle of the glyph's visible pixels, not of its advance: drawn at x 100 with left 2,
// width 10 and scale 2, it spans 104 to 124. A glyph without pixels, such as a blank, gives
// nothing, so trailing spaces cannot cause an overflow.
std::optional<TextArea> glyph_area(const text_single& g) {
    std::u32string code = engine::decode_utf8(g.text);
    if (code.size() != 1) return std::nullopt;  // a sprite glyph, or none
    gfx::Font* font = gfx::FontCache::get().font(static_cast<int>(g.font));
    const gfx::Glyph* pixels = font ? font->glyph(code[0], true) : nullptr;
    if (!pixels || pixels->width <= 0 || pixels->height <= 0) return std::nullopt;
    return TextArea{g.x + pixels->left * g.scale_x, g.y + pixels->top * g.scale_y,
                    g.x + (pixels->left + pixels->width) * g.scale_x,
                    g.y + (pixels->top + pixels->height) * g.scale_y};
}

// Finds the bubble that holds this typer's id and builds its outline from the bubble's four
// extents plus the corner sprite, less one pixel on each side. With x 100, left 20 and a corner 10
// wide, the left edge is 100 - 20 - 10 + 1 = 71, before the shift by dx.
std::optional<TextArea> bubble_box(const text_typer& typer) {
    for (engine::Instance* i : engine::rt().list(battle_dialog_enemy::type_number())) {
        auto* b = static_cast<battle_dialog_enemy*>(i);
        if (b->_inst != typer.id()) continue;
        const engine::Sprite* corner = engine::Assets::get().sprite(spr_bubble_corner);
        // Without the corner sprite the box shrinks to the bubble's inner extents.
        const double cw = corner ? corner->width : 0, ch = corner ? corner->height : 0;
        // The bubble moves its typer onto its inner corner in its next step (after a dia_scale
        // too): the box as the glyphs stand now, before they follow.
        const double dx = typer.x - (b->x - b->left + b->text_offset_x);
        const double dy = typer.y - (b->y - b->up + b->text_offset_y);
        return TextArea{b->x - b->left - cw + 1 + dx, b->y - b->up - ch + 1 + dy,
                        b->x + b->right + cw - 1 + dx, b->y + b->down + ch - 1 + dy};
    }
    return std::nullopt;
}

std::optional<TextArea> dialog_box(const text_typer& typer) {
    for (engine::Instance* i : engine::rt().list(ui_dialog::type_number())) {
        auto* d = static_cast<ui_dialog*>(i);
        if (d->_inst == typer.id()) return d->_top ? kDialogTop : kDialogBottom;
    }
    return std::nullopt;
}

// The area comes from the board as it stands now, so it follows a board that changes size. The
// typer must be among the battle's own dialogs; others in the same room are left to the later
// finders.
std::optional<TextArea> battle_box(const text_typer& typer) {
    battle* b = the_battle();
    const battle_board* board = Battle_GetBoard();
    if (!b || !board ||
        std::find(b->_dialog.begin(), b->_dialog.end(), typer.id()) == b->_dialog.end())
        return std::nullopt;
    return TextArea{board->x - board->left, board->y - board->up, board->x + board->right,
                    board->y + board->down};
}

std::optional<TextArea> title_box(const text_typer& typer) {
    auto* m = static_cast<menu*>(engine::rt().nth(menu::type_number(), 0));
    if (!m) return std::nullopt;
    // Tested before the title's other texts, because the letters have to end higher, at 398
    // instead of 440.
    if (m->_inst_naming_letters == typer.id()) return kNamingGrid;
    for (double id :
         {m->_inst_instruction, m->_inst_begin, m->_inst_settings, m->_inst_name, m->_inst_lv,
          m->_inst_time, m->_inst_room, m->_inst_continue, m->_inst_reset, m->_inst_naming_title,
          m->_inst_naming_quit, m->_inst_naming_backspace, m->_inst_naming_done,
          m->_inst_confirm_title, m->_inst_confirm_yes, m->_inst_confirm_no})
        if (id == typer.id()) return kTitle;
    return std::nullopt;
}

// Matches the typer to a panel by the field that holds its id. An id found in no field gives
// nothing, even while the menu is open, so the search goes on to the next owner.
std::optional<TextArea> in_game_menu_box(const text_typer& typer) {
    auto* m = static_cast<ui_menu*>(engine::rt().nth(ui_menu::type_number(), 0));
    if (!m) return std::nullopt;
    const double id = typer.id();
    // Only the stats panel moves with _top; the other panels keep their places.
    if (id == m->_inst_name) return m->_top ? lowered(kMenuStats, 270) : kMenuStats;
    if (id == m->_inst_menu) return kMenuCommands;
    if (id == m->_inst_stat_0 || id == m->_inst_stat_1) return kMenuStatPage;
    for (double list :
         {m->_inst_item, m->_inst_item_use, m->_inst_item_info, m->_inst_item_drop, m->_inst_phone})
        if (id == list) return kMenuList;
    return std::nullopt;
}

std::optional<TextArea> save_box(const text_typer& typer) {
    auto* s = static_cast<ui_save*>(engine::rt().nth(ui_save::type_number(), 0));
    if (!s) return std::nullopt;
    for (double id :
         {s->_inst_name, s->_inst_lv, s->_inst_time, s->_inst_room, s->_inst_save, s->_inst_return})
        if (id == typer.id()) return kSavePanel;
    return std::nullopt;
}

std::optional<TextArea> box_screen(const text_typer& typer) {
    auto* b = static_cast<ui_box*>(engine::rt().nth(ui_box::type_number(), 0));
    if (!b) return std::nullopt;
    const double id = typer.id();
    // Each item list has to keep to its own column, while the headings below may use the full
    // panel.
    if (id == b->_inst_item_inventory) return kBoxInventory;
    if (id == b->_inst_item_box) return kBoxColumn;
    for (double heading : {b->_inst_inventory, b->_inst_box, b->_inst_finish})
        if (id == heading) return kBoxPanel;
    return std::nullopt;
}

// Characters, not bytes: an accented letter takes two bytes in UTF-8 but is one step for the
// typer.
size_t code_points(const std::string& utf8) {
    return engine::decode_utf8(utf8).size();
}

// A page is complete when the typer waits, or when its position has passed the last character: a
// text of three is done once _char_proc is above 3. Judging earlier would measure a half-typed
// page.
bool page_typed(const text_typer& t) {
    return t._paused || t._char_proc > static_cast<double>(code_points(t.text));
}

}  // namespace

std::string describe(const TextOverflow& o) {
    std::ostringstream out;
    out << o.owner << ": glyphs " << o.glyphs.left << "," << o.glyphs.top << " to "
        << o.glyphs.right << "," << o.glyphs.bottom << " outside " << o.box.left << "," << o.box.top
        << " to " << o.box.right << "," << o.box.bottom << " in \"" << o.text << "\"";
    return out.str();
}

// Joins the rectangles of the typer's glyphs. Ids that no longer lead to an instance and glyphs
// without pixels are passed over; with none left the result is empty, which is not the same as an
// area of size zero.
std::optional<TextArea> TextFit_GlyphArea(const text_typer& typer) {
    std::optional<TextArea> area;
    for (double id : typer._list_inst)
        if (auto* g = static_cast<text_single*>(engine::rt().find_id(id)))
            if (auto a = glyph_area(*g)) widen(area, *a);
    return area;
}

// Asks the finders in table order and takes the first box given. The owner's name is written only
// on a match, so without one the caller's string stays as it was.
std::optional<TextArea> TextFit_OwnerBox(const text_typer& typer, std::string& owner) {
    using Finder = std::optional<TextArea> (*)(const text_typer&);
    static const std::pair<const char*, Finder> kOwners[] = {
        {"speech bubble", bubble_box},      {"dialog box", dialog_box},
        {"battle box", battle_box},         {"title", title_box},
        {"in-game menu", in_game_menu_box}, {"save screen", save_box},
        {"box screen", box_screen},
    };
    for (const auto& [name, find] : kOwners)
        if (auto box = find(typer)) {
            owner = name;
            return box;
        }
    return std::nullopt;
}

// Counts the page even when it has nothing visible, so a test can tell that pages were looked at.
// Only a page with visible glyphs can be recorded as an overflow.
void TextFitWatch::check(const text_typer& typer, const std::string& owner, const TextArea& box) {
    ++pages;
    if (std::getenv("WYRDFOLD_FIT_LOG"))
        std::printf("fit %s: %s\n", owner.c_str(), typer.text.c_str());
    auto area = TextFit_GlyphArea(typer);
    if (area && !box.holds(*area)) overflows.push_back({owner, typer.text, *area, box});
}

// Meant to be called again and again while the game runs: it reports a page when it is complete
// and then ignores it for as long as it stays on screen.
void TextFitWatch::look() {
    for (engine::Instance* i : engine::rt().list(text_typer::type_number())) {
        auto* typer = static_cast<text_typer*>(i);
        if (!page_typed(*typer) || typer->_list_inst.empty()) continue;
        // A typer's id with its position names a page: the position stands still while the typer
        // waits and moves on for the next page, so the same typer is checked again there.
        std::pair<double, double> page{typer->id(), typer->_char_proc};
        if (std::find(seen_.begin(), seen_.end(), page) != seen_.end()) continue;
        seen_.push_back(page);
        std::string owner;
        if (auto box = TextFit_OwnerBox(*typer, owner))
            check(*typer, owner, *box);
        else
            unowned.push_back(typer->text);
    }
}

// Runs a text through a typer of its own, page by page, without waiting for frames or keys.
void TextFitWatch::lay_out(const std::string& owner, const std::string& text, double x, double y,
                           const TextArea& box) {
    auto* typer = engine::rt().create<text_typer>(x, y);
    typer->text = text;
    // The limit ends the run for a text that would go on pausing forever.
    for (int page = 0; page < 100 && typer->alive(); ++page) {
        typer->_instant = true;
        engine::rt().user_event(*typer, TYPER_EVENT_STEP_NOW);
        // The step may end the typer, for instance through a command in the text; then there is no
        // page left to measure.
        if (!typer->alive()) break;
        check(*typer, owner, box);
        // A typer that is not waiting after an instant step has shown its last page. Otherwise
        // clearing the pause lets the next round type the following one.
        if (!typer->_paused) break;
        typer->_paused = false;
    }
    // A typer left alive would stay in the room, where look() could come upon it.
    if (typer->alive()) engine::rt().destroy(typer);
}

// Measures one line centred on x and hanging from y, straight from the font's glyphs. The text is
// taken as plain characters, so typer commands in it would be measured as letters.
void TextFitWatch::draw_centred(const std::string& owner, const std::string& text, int font,
                                double scale, double x, double y, const TextArea& box) {
    ++pages;
    gfx::Font* f = gfx::FontCache::get().font(font);
    if (!f) return;
    // The top starts below the bottom, so the first glyph with pixels sets both.
    double width = 0, top = 1e9, bottom = -1e9;
    for (char32_t c : engine::decode_utf8(text))
        if (const gfx::Glyph* g = f->glyph(c, true)) {
            // Blanks add their advance to the width but leave the height alone.
            width += g->advance;
            if (g->height > 0)
                top = std::min(top, g->top), bottom = std::max(bottom, g->top + g->height);
        }
    // Still crossed over means that no glyph had pixels, so there is nothing to compare.
    if (bottom < top) return;
    // Half the scaled width goes to each side: a width of 100 at scale 2 around x 320 spans 220 to
    // 420. Only x is centred; the vertical offsets count from y.
    TextArea area{x - width * scale / 2, y + top * scale, x + width * scale / 2,
                  y + bottom * scale};
    if (!box.holds(area)) overflows.push_back({owner, text, area, box});
}
