/*
 * Holds ten tables of three closing lines, a won and a lost one for each of five languages, and
 * picks one by system language and result. Talks returns a reference to the table itself, so
 * nothing is copied and the result stays valid for the whole run. The tables are
 * constant-initialised from string literals, so code that runs during static start-up can read
 * them too. Which of the three lines is shown is left to the caller.
 */
#include "sidegames/GameText.h"

// clang-format off
const GameText::Lines GameText::talks_win_cn{
    "真是敏锐的商业嗅觉，这可比我当年厉害多了！",
    "没想到我也有看走眼的一天，我们下次再来较量较量!",
    "哼！运气好而已，下一次你可赢不了我了！"};
// Each table must keep its three strings: a fourth would not compile, but one left out would
// compile and give an empty last line.
const GameText::Lines GameText::talks_fail_cn{
    "一切都在我的掌控之中，哈哈哈哈！",
    "胜败乃兵家常事，期待我们下一次的较量！",
    "就凭你也想赢了我？回去再练个几年吧!"};
const GameText::Lines GameText::talks_win_en{
    "What a sensitive business perceptivity you are, that's much powerful than I was before!",
    "I didn't think I'd have a day to rry the other way, we'll have a competion next time!",
    "Hmph! It's just luck, you won't be able to win next time!"};
const GameText::Lines GameText::talks_fail_en{
    "Everything is under my control, hahahaha!",
    "Winning and losing is a matter of war, looking forward to our next competion!",
    "You think you can beat me? Go back and practice for a few more years!"};
const GameText::Lines GameText::talks_win_sp{
    "¡Qué aguda percepción empresarial tienes, eso supera el poderío que yo solía tener!",
    "No pensé que fuera un día en el que podría intentarlo de otra manera. ¡Tendremos una competencia real la próxima vez!",
    "¡Mmm! ¡Ha sido solo suerte, no podrás ganar la próxima vez!"};
const GameText::Lines GameText::talks_fail_sp{
    "¡Todo lo tengo bajo control! ¡Jajaja!",
    "¡Ganar y perder es una cuestión de guerra a fondo, esperamos por nuestra próxima competencia!",
    "¿Crees que puedes vencerme? ¡Regrésate al lugar de donde viniste y practica unos años más!"};
const GameText::Lines GameText::talks_win_po{
    "Que percepção sensível de negócios você tem, muito mais poderoso do que eu tinha antes!",
    "Não achei que haveria um dia para tentar o contrário, faremos uma competição da próxima vez!",
    "Hmph! Foi só sorte, você não poderá ganhar da próxima vez!"};
const GameText::Lines GameText::talks_fail_po{
    "Tudo está sob meu controle, hahahaha!",
    "Ganhar e perder é uma questão de guerra, estou ansioso pela nossa próxima competição!",
    "Você acha que pode me vencer? Volte e pratique por mais alguns anos!"};
const GameText::Lines GameText::talks_win_vi{
    "Đúng là khứu giác kinh doanh nhạy cảm, lợi hại hơn ta lúc đó rất nhiều!",
    "Không ngờ rằng ta cũng có ngày nhìn sai lầm, lần sau chúng ta lại đến đọ sức thử!",
    "Hừm! Chỉ là may mắn thôi, lần sau ngươi sẽ không thắng được ta đâu!"};
const GameText::Lines GameText::talks_fail_vi{
    "Mọi thứ đều nằm trong tầm kiểm soát của ta, haha!",
    "Thắng bại là chuyện thường tình của binh gia, trông chờ vào cuộc đọ sức lần sau!",
    "Dựa vào ngươi mà muốn thắng ta? Trở về rèn luyện thêm đi!"};
// clang-format on

const GameText::Lines& GameText::Talks(SystemLanguage language, bool won) {
    // Chinese is tested ahead of the switch because it covers more than one enum value; a Chinese
    // language that got past this test would fall to the default and speak English.
    if (IsChineseLanguage(language)) return won ? talks_win_cn : talks_fail_cn;
    switch (language) {
    case SystemLanguage::Portuguese:
        return won ? talks_win_po : talks_fail_po;
    case SystemLanguage::Spanish:
        return won ? talks_win_sp : talks_fail_sp;
    case SystemLanguage::Vietnamese:
        return won ? talks_win_vi : talks_fail_vi;
    // Takes English and every language without a table of its own, so each input gets a table: an
    // unlisted language with won false gives talks_fail_en.
    default:
        return won ? talks_win_en : talks_fail_en;
    }
}
