/*
 * Builds the four topics of a shop talk and runs the panel of a single topic. WenDialog_Topics()
 * puts them together from the language and the hour. A click on a hovered panel starts its dialog
 * and marks it active; for a question, the first step that finds the dialog box closed reads the
 * option the player took and starts the reply with that index.
 */
#include "world/wen_dialog.h"

#include <span>

#include "assets/asset_ids.h"
#include "core/globals.h"
#include "core/player.h"
#include "engine/runtime/runtime.h"
#include "text/dialog.h"
#include "text/ui_dialog.h"

WYRD_REGISTER_OBJECT(wen_dialog, 1362);

namespace {

constexpr double kPanelScaleX = 10, kPanelScaleY = 6;

bool dialog_open() {
    return engine::rt().count(ui_dialog::type_number()) > 0;
}

// A question whose three options the player picks with left and right.
std::string ask(const std::string& font, const std::string& question, const char* a, const char* b,
                const char* c) {
    // The options share one line and are numbered 0 to 2 from left to right. answer() uses that
    // number as an index, so a topic's replies have to stand in the same order as its options.
    return font + question + "&  " + "{choice 0}" + a + "   {choice 1}" + b + "   {choice 2}" + c +
           "{choice `TMP`}{pause}{end}";
}

const std::string kCn = "{font 4}", kEn = "{font 0}";

WenTopic difficulty(bool english) {
    if (english)
        return {300,
                "About diffculty...",
                ask(kEn, "* So... how hard is the game&  for you?", "Too easy", "Just right",
                    "Too hard"),
                true,
                {kEn + "* Really? Then the king will&  try a little harder.",
                 kEn + "* Good! That's what I hoped&  for.",
                 kEn + "* Sorry... Buy something here,&  it might help."},
                SHOP_COLOR_WHITE};
    return {300,
            "关于难度...",
            ask(kCn, "* 那个……你觉得这个游戏&  难吗？", "太简单", "刚刚好", "太难了"),
            true,
            {kCn + "* 真的吗？那国王会再&  努力一点的。", kCn + "* 太好了！我就是这么&  想的。",
             kCn + "* 对不起……在这里买点&  东西吧，也许有用。"},
            SHOP_COLOR_WHITE};
}

// x is a parameter because the topic can stand in two places: at 500 as itself, and at 0 in place
// of the practice topic.
WenTopic about_me(bool english, double x) {
    if (english)
        return {x,
                "About you...",
                ask(kEn, "* Hey... what do you think&  of me?", "Good", "So-so", "Bad"),
                true,
                {kEn + "* Hehe, thank you!&  You're nice too.", kEn + "* So-so... I'll take it.",
                 kEn + "* ...oh.{sleep 30} I'll try to be&  better."},
                SHOP_COLOR_WHITE};
    return {x,
            "关于你...",
            ask(kCn, "* 嘿……你觉得我&  怎么样？", "很好", "一般", "不好"),
            true,
            {kCn + "* 嘿嘿，谢谢！&  你也很好哦。", kCn + "* 一般……也行吧。",
             kCn + "* ……哦。{sleep 30}我会努力&  变好的。"},
            SHOP_COLOR_WHITE};
}

// Practice exists only in Chinese: in English the topic at x 0 asks about the author again.
WenTopic practice(bool english) {
    if (english) return about_me(true, 0);
    // In the first reply the script command stands behind the pause, so the encounter starts after
    // the player has read the line and gone on.
    return {0,
            "练习...",
            ask(kCn, "* 要来练习一下吗？&  我可以教你几种新的灵魂。", "来吧", "下次吧", "别的"),
            true,
            {kCn + "* 好！{sleep 20}准备好了哦。{pause}{script `Encounter_Start` 3}",
             kCn + "* 好吧，想练的时候&  再来找我。",
             kCn + "* 别的？{sleep 20}别的我可不会教。&  ……我只会卖尾巴。"},
            SHOP_COLOR_RED};
}

WenTopic greeting(int hour, bool english) {
    return {700,
            english ? "greeting..." : "问候...",
            WenDialog_Greeting(hour, english),
            false,
            {},
            SHOP_COLOR_WHITE};
}

struct GreetingLine {
    int from, to;  // hours, both included; a span past midnight wraps
    const char* text;
};

bool in_span(int hour, const GreetingLine& g) {
    // For the span 23 to 4, hour 23 passes the first test and hour 2 the second, while 12 fails
    // both.
    return g.from <= g.to ? hour >= g.from && hour <= g.to : hour >= g.from || hour <= g.to;
}

const GreetingLine kGreetingsCn[] = {
    {5, 10, "* 早上好！{sleep 20}今天也要加油哦。"},
    {11, 13, "* 中午好！{sleep 20}吃过午饭了吗？"},
    {14, 17, "* 下午好！{sleep 20}来点下午茶吗？"},
    {18, 20, "* 晚上好！{sleep 20}今天过得怎么样？"},
    {21, 22, "* 该睡觉了哦。{sleep 20}&  明天再来玩吧。"},
    {23, 4, "* 喂！{sleep 20}都几点了还不睡！&  {sleep 20}快去睡觉！！"},
};
const GreetingLine kGreetingsEn[] = {
    {5, 10, "* Good morning!{sleep 20} Have a&  nice day."},
    {11, 13, "* Good noon!{sleep 20} Had your&  lunch yet?"},
    {14, 17, "* Good afternoon!{sleep 20} Some tea?"},
    {18, 20, "* Good evening!{sleep 20} How was&  your day?"},
    {21, 23, "* Good night.{sleep 20} Sleep well,&  see you tomorrow."},
    {0, 4, "* Zzz...{sleep 30} zzzzz...{sleep 30}&  zzzzzzzzzz...{sleep 30} zzz."},
};

}  // namespace

std::string WenDialog_Greeting(int hour, bool english) {
    const std::string font = english ? kEn : kCn;
    for (const GreetingLine& g : english ? std::span<const GreetingLine>(kGreetingsEn)
                                         : std::span<const GreetingLine>(kGreetingsCn))
        if (in_span(hour, g)) return font + g.text;
    // Both tables cover hours 0 to 23, so only an hour outside that range gets here, and only in
    // English: the Chinese span 23 to 4 wraps, so 24 counts as 23 or later and -1 as 4 or earlier.
    return font + "* ...";
}

std::array<WenTopic, 4> WenDialog_Topics(int hour) {
    // Any other language gets the Chinese topics.
    const bool english = global().language == LANGUAGE_ENGLISH;
    return {difficulty(english), about_me(english, 500), practice(english),
            greeting(hour, english)};
}

void wen_dialog::on_create() {
    sprite_index = spr_shop_panel;
    image_xscale = kPanelScaleX;
    image_yscale = kPanelScaleY;
    image_speed = 0;
}

void wen_dialog::on_step() {
    const bool hovered = ShopPanel_IsHovered(*this);
    image_blend = hovered ? SHOP_COLOR_YELLOW : static_cast<int>(color);
    col = hovered ? 1 : 0;
    if (hovered && ShopPanel_IsClicked() && !dialog_open()) click();
    // Runs in the same step as a click, so it relies on the dialog box existing as soon as
    // Dialog_Start() returns; otherwise a fresh question would be answered at once with an earlier
    // choice.
    if (is_choice == 1 && active == 1 && !dialog_open()) answer();
}

void wen_dialog::click() {
    Dialog_Add(dialog);
    Dialog_Start();
    active = 1;
}

// The question has been answered and closed.
void wen_dialog::answer() {
    // Cleared before the choice is checked, so a click is answered once at most, even when the
    // choice is no use.
    active = 0;
    const double choice = Player_GetTextTyperChoice();
    // Takes 0, 1 and 2 only; -1, 3 or 1.5 end the talk without a reply. The range is tested first,
    // so the cast gets a small number.
    if (choice < 0 || choice >= WEN_DIALOG_CHOICES || choice != static_cast<int>(choice)) return;
    Dialog_Add(choice_text[static_cast<size_t>(choice)]);
    Dialog_Start();
}

std::vector<ShopLine> wen_dialog::shown_lines() const {
    // col is set in on_step(), so the title shows only while the panel is hovered.
    if (col != 1) return {};
    return {{0, title}};
}

void wen_dialog::on_draw() {
    ShopPanel_Draw(*this);
    ShopPanel_DrawLines(*this, shown_lines(), true);
}
