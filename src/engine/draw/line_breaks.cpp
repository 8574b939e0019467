#include "engine/draw/line_breaks.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "platform/utf8.h"

namespace frelbix {
namespace {

constexpr std::string_view kColorTag = "<color=";
constexpr std::string_view kColorEndTag = "</color>";
// Marks, small kana and ん, which never open a line, and marks that never close one.
constexpr std::u32string_view kNeverFirst =
    U"、。，．！？：；）」』】〉》〕］｝〙〟・ー…‥〜～ぁぃぅぇぉっゃゅょゎゕゖんァィゥェォッャュョヮヵヶ々ゝゞヽヾ％!?,"
    U".:"
    U";)"
    U"]}%";
constexpr std::u32string_view kNeverLast = U"（「『【〈《〔［｛〘〝(［";
// Marks after which a clause or a quotation ends, and those that end a sentence.
constexpr std::u32string_view kClauseEnds = U"、，,；：;:）」』】〉》〕］｝〙〟…)]}";
constexpr std::u32string_view kSentenceEnds = U"。！？!?";
// Japanese particles, which end a phrase. After another of them one is mostly the first syllable of a word, as in
// とで|きます, and is not taken for a particle, but for the second of the pairs that are read as one.
constexpr std::u32string_view kParticles = U"でをにはがともへばての";
// Words in kana that start or end as a particle would; a break after one of them comes before its particle, as after a
// word in Han or katakana.
constexpr std::u32string_view kKanaWords[] = {U"もの", U"とき", U"ところ", U"でき", U"こと", U"ごと"};
// The endings that make a verb polite or negative, which only ever follow its stem, as in 急が|ない, and never open a
// line.
constexpr std::u32string_view kEndings[] = {U"ない", U"ます", U"ませ", U"まし"};
// Kana that end a verb's stem after its Han character, as in 飛ばす and 当てる, where they would be taken for the
// particles ば and て.
constexpr std::u32string_view kStemEndings = U"ばて";
constexpr std::u32string_view kParticlePairs[] = {U"では", U"には", U"とは", U"へは", U"ては", U"ても", U"でも",
                                                  U"にも", U"への", U"との", U"での", U"ので", U"のに"};
// Numbers in words, and the counters that follow a number, in Chinese and Japanese.
constexpr std::u32string_view kNumerals = U"〇一二三四五六七八九十百千万两";
constexpr std::u32string_view kCounters = U"个次步层条块颗枚倍秒回個層つ手本匹件発列度種记种关";
// Chinese shows no seam between its words, so the words of the game's texts that a break would split most are named.
constexpr std::u32string_view kChineseWords[] = {
    U"方块", U"砖块", U"地砖",   U"同色", U"彩色",   U"特殊", U"火箭", U"道具", U"金币", U"关卡",
    U"目标", U"游戏", U"服务器", U"数据", U"文件夹", U"设置", U"保存", U"消除", U"交换", U"栅栏",
    U"电脑", U"商店", U"视频",   U"奖励", U"礼包",   U"泡泡", U"周围", U"任何", U"是否", U"起来",
    U"经过", U"一样", U"沙子",   U"兔子", U"陀螺",   U"飞镖", U"显示", U"自己",
};
// Chinese particles, and the suffix 的 in Japanese, which belong to the word before them, and Chinese words that belong
// to the one after them: a demonstrative to its measure word (这|台), a preposition to its object.
constexpr std::u32string_view kBoundToTheWordBefore = U"的得了着吧吗呢";
constexpr std::u32string_view kBoundToTheWordAfter = U"这那每该把被";
// The marks that open an exclamation or a question in Spanish.
constexpr std::u32string_view kOpenings = U"¡¿";
// A last line of two characters is mostly half a word.
constexpr std::size_t kFewestOnLastLine = 3;

bool Has(std::u32string_view set, char32_t c) {
    return set.find(c) != std::u32string_view::npos;
}

bool IsUnspaced(char32_t c) {
    return (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) || (c >= 0xff00 && c <= 0xffef);
}

bool IsDigit(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'０' && c <= U'９');
}

// The kinds of character whose seams tell where a Japanese word ends. Words taken from other languages are written in
// katakana, and read badly when split.
enum class Script { Han, Hiragana, Katakana, Other };

Script ScriptOf(char32_t c) {
    if ((c >= 0x3400 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff)) return Script::Han;
    if (c >= 0x3040 && c <= 0x309f) return Script::Hiragana;
    if (c >= 0x30a0 && c <= 0x30ff) return Script::Katakana;
    return Script::Other;
}

// Spaces and punctuation; the small kana and the marks that repeat or lengthen a syllable are read.
bool IsMark(char32_t c) {
    const bool holdsOn = Has(kNeverFirst, c) || Has(kNeverLast, c);
    return c == U' ' || (holdsOn && ScriptOf(c) == Script::Other && c != U'々');
}

// Between characters of an unspaced script, except next to a mark that holds on, after a number that its counter
// follows, and inside a word in katakana or a coloured phrase, which read as one word.
bool MayBreakBetween(const Glyph& before, const Glyph& after) {
    const char32_t a = before.character, b = after.character;
    if (b == U' ' || Has(kNeverFirst, b)) return false;
    if (Has(kNeverLast, a)) return false;
    if (a == U' ') return true;
    if (!IsUnspaced(a) && !IsUnspaced(b)) return false;
    if (IsDigit(a) || (ScriptOf(a) == Script::Katakana && ScriptOf(b) == Script::Katakana)) return false;
    if (Has(kNumerals, a) && (Has(kNumerals, b) || Has(kCounters, b))) return false;
    return !(before.color && before.color == after.color);
}

// Where a break falls, from where it reads best to where it most often splits a word.
enum class BreakKind {
    AfterSentence,
    AfterClause,
    AtSeam,
    AfterParticle,
    BeforeEnding,
    AfterLoneHan,
    InsideCompound,
    InsideKana,
    InsideHan,
};

// What a break costs the reader, weighed against uneven lines: two lines that differ by a character cost 2, by two
// characters 8, by six 18. A break inside a run of one script, which is mostly inside a word, costs more than the
// last, so that a reader meets a whole word even where the lines are then less even; so does one before the kana after
// a lone Han character, which mostly end a verb or an adjective that it starts (消|します), or are its particle, and
// one after a lone kana between Han characters that is no particle, which mostly joins a compound (組み|合わせ). One
// before kana that follow a word in Han or katakana, which are mostly its particle or the する that makes it a verb,
// costs about as much as two characters; one after a particle a little more than one where kana give way to the next
// word, and one after a sentence or a clause nothing or little.
constexpr float kBreakCosts[] = {
    0,     // AfterSentence
    0.4f,  // AfterClause
    1,     // AtSeam
    2,     // AfterParticle
    8,     // BeforeEnding
    20,    // AfterLoneHan
    20,    // InsideCompound
    20,    // InsideKana
    20,    // InsideHan
};

bool IsParticlePair(char32_t first, char32_t second) {
    const char32_t pair[] = {first, second};
    return std::ranges::find(kParticlePairs, std::u32string_view(pair, 2)) != std::end(kParticlePairs);
}

bool HasAt(Glyphs paragraph, std::size_t at, std::u32string_view word) {
    return at + word.size() <= paragraph.size() &&
           std::ranges::equal(paragraph.subspan(at, word.size()), word, {}, &Glyph::character);
}

bool StartsWord(Glyphs paragraph, std::size_t at, std::span<const std::u32string_view> words) {
    return std::ranges::any_of(words, [&](std::u32string_view word) { return HasAt(paragraph, at, word); });
}

bool EndsWord(Glyphs paragraph, std::size_t end, std::span<const std::u32string_view> words) {
    return std::ranges::any_of(words, [&](std::u32string_view word) {
        return end >= word.size() && HasAt(paragraph, end - word.size(), word);
    });
}

char32_t CharacterAt(Glyphs paragraph, std::size_t at) {
    return at < paragraph.size() ? paragraph[at].character : U' ';
}

// Whether the kana at `at` could be a particle. One follows a word, so kana after a mark start one (、|にげる), and
// some end the stem of the verb whose Han character comes before them.
bool MayBeParticle(Glyphs paragraph, std::size_t at) {
    const char32_t c = paragraph[at].character, before = at > 0 ? paragraph[at - 1].character : U' ';
    if (!Has(kParticles, c) || StartsWord(paragraph, at, kKanaWords) || IsMark(before)) return false;
    return !Has(kStemEndings, c) || ScriptOf(before) != Script::Han;
}

// Whether a phrase ends with the particle at `at`.
bool EndsWithParticle(Glyphs paragraph, std::size_t at) {
    const char32_t c = paragraph[at].character;
    if (!MayBeParticle(paragraph, at) || IsParticlePair(c, CharacterAt(paragraph, at + 1))) return false;
    if (at == 0 || EndsWord(paragraph, at, kKanaWords)) return true;
    return !MayBeParticle(paragraph, at - 1) || IsParticlePair(paragraph[at - 1].character, c);
}

// Of the break before the glyph at `at`, which is not the first.
BreakKind KindOfBreak(Glyphs paragraph, std::size_t at) {
    const char32_t a = paragraph[at - 1].character, b = paragraph[at].character;
    if (a == U' ' || Has(kSentenceEnds, a)) return BreakKind::AfterSentence;
    if (Has(kClauseEnds, a) || Has(kNeverLast, b)) return BreakKind::AfterClause;
    const Script from = ScriptOf(a), to = ScriptOf(b);
    if (from == Script::Han && to == Script::Hiragana && (at < 2 || ScriptOf(paragraph[at - 2].character) != from))
        return BreakKind::AfterLoneHan;
    if (from != Script::Hiragana && to == Script::Hiragana) return BreakKind::BeforeEnding;
    const bool afterHan = at >= 2 && ScriptOf(paragraph[at - 2].character) == Script::Han;
    if (from == Script::Hiragana && to == Script::Han && afterHan && !Has(kParticles, a))
        return BreakKind::InsideCompound;
    if (from != to || from == Script::Other) return BreakKind::AtSeam;
    if (from == Script::Hiragana && StartsWord(paragraph, at, kEndings)) return BreakKind::InsideKana;
    if (from == Script::Hiragana && EndsWord(paragraph, at, kKanaWords))
        return MayBeParticle(paragraph, at) ? BreakKind::BeforeEnding : BreakKind::AtSeam;
    if (from == Script::Hiragana && EndsWithParticle(paragraph, at - 1)) return BreakKind::AfterParticle;
    return from == Script::Han ? BreakKind::InsideHan : BreakKind::InsideKana;
}

bool SplitsAWord(Glyphs paragraph, std::size_t at) {
    for (const std::u32string_view word : kChineseWords) {
        for (std::size_t before = 1; before < word.size() && before <= at; ++before) {
            if (HasAt(paragraph, at - before, word)) return true;
        }
    }
    return false;
}

// Chinese shows no seam, so only the lists tell of a word: a break parts one where it splits a listed word or parts a
// particle, a demonstrative or a preposition from the word that it belongs to.
bool PartsAListedWord(Glyphs paragraph, std::size_t at) {
    return SplitsAWord(paragraph, at) || Has(kBoundToTheWordBefore, paragraph[at].character) ||
           Has(kBoundToTheWordAfter, paragraph[at - 1].character);
}

// Of the breaks inside a word, one that parts a listed word costs twice as much.
float CostOfBreakAt(Glyphs paragraph, std::size_t at) {
    const float cost = kBreakCosts[std::size_t(KindOfBreak(paragraph, at))];
    return PartsAListedWord(paragraph, at) ? 2 * cost : cost;
}

bool HasKana(Glyphs paragraph) {
    return std::ranges::any_of(paragraph, [](const Glyph& glyph) {
        const Script script = ScriptOf(glyph.character);
        return script == Script::Hiragana || script == Script::Katakana;
    });
}

enum class Places { All, KeepingWordsWhole };

std::vector<std::size_t> BreakPlaces(Glyphs paragraph, Places which = Places::All) {
    std::vector<std::size_t> places;
    for (std::size_t end = 1; end < paragraph.size(); ++end) {
        if (!MayBreakBetween(paragraph[end - 1], paragraph[end])) continue;
        if (which == Places::All || !PartsAWord(paragraph, end)) places.push_back(end);
    }
    places.push_back(paragraph.size());
    return places;
}

float RoomOf(const LineRoom& room, std::size_t line) {
    return line == 0 ? room.first : room.rest;
}

// Chooses the breaks of a paragraph in a given number of lines, each line's cost being the square of its slack in
// ems and the cost of the break that ends it. A line that does not fit is taken only where no break came before, and
// never where the breaks inside words are left out, as a line that spans one of them may be too wide.
class EvenSetter {
public:
    EvenSetter(Glyphs paragraph, const LineRoom& room, Places which = Places::All)
        : paragraph(paragraph), room(room), ends(BreakPlaces(paragraph, which)), mayOverflow(which == Places::All) {
        starts.push_back(0);
        starts.insert(starts.end(), ends.begin(), ends.end() - 1);
        // Each stretch between two places is measured once, rather than every line that could be made of them.
        for (std::size_t i = 0; i < ends.size(); ++i) {
            const Glyphs stretch = paragraph.subspan(starts[i], ends[i] - starts[i]);
            right[ends[i]] = left[starts[i]] + room.width(WithoutTrailingSpaces(stretch));
            if (ends[i] < paragraph.size()) {
                left[ends[i]] = left[starts[i]] + room.width(stretch);
                costs[ends[i]] = CostOfBreakAt(paragraph, ends[i]);
            }
        }
    }

    // None where the last line would be shorter than `fewest` however the rest is set.
    std::optional<std::vector<Glyphs>> Set(std::size_t lineCount, std::size_t fewest) const {
        constexpr float kNone = std::numeric_limits<float>::infinity();
        // cost[k][end]: the least for the glyphs before `end` in k lines; from[k][end] where the last of them starts.
        std::vector cost(lineCount + 1, std::vector<float>(paragraph.size() + 1, kNone));
        std::vector from(lineCount + 1, std::vector<std::size_t>(paragraph.size() + 1, 0));
        cost[0][0] = 0;
        for (std::size_t line = 0; line < lineCount; ++line) {
            const bool isLast = line + 1 == lineCount;
            for (const std::size_t start : starts) {
                if (cost[line][start] == kNone) continue;
                const auto firstEnd = std::ranges::upper_bound(ends, start);
                for (auto end = firstEnd; end != ends.end(); ++end) {
                    const float slack = (RoomOf(room, line) - (right[*end] - left[start])) / room.em;
                    if (slack < 0 && (end != firstEnd || !mayOverflow)) break;
                    if (isLast != (*end == paragraph.size())) continue;
                    if (isLast && LettersIn(paragraph.subspan(start)) < fewest) continue;
                    const float breaking = isLast ? 0 : costs[*end];
                    const float total = cost[line][start] + std::max(slack, 0.0f) * slack + breaking;
                    // Of two sets as good, the one with the longer lines first.
                    if (total <= cost[line + 1][*end]) {
                        cost[line + 1][*end] = total;
                        from[line + 1][*end] = start;
                    }
                }
            }
        }
        if (cost[lineCount][paragraph.size()] == kNone) return std::nullopt;
        std::vector<Glyphs> lines(lineCount);
        for (std::size_t line = lineCount, end = paragraph.size(); line > 0; --line) {
            const std::size_t start = from[line][end];
            lines[line - 1] = paragraph.subspan(start, end - start);
            end = start;
        }
        return lines;
    }

private:
    Glyphs paragraph;
    const LineRoom& room;
    std::vector<std::size_t> ends, starts;
    bool mayOverflow;
    // The width up to a start, and up to an end without its trailing spaces: a line's width is their difference, but
    // for the kerning between its stretches.
    std::vector<float> left = std::vector<float>(paragraph.size() + 1), right = left;
    std::vector<float> costs = left;  // of a break before each glyph
};

// Kerning between the stretches of a line can make it a little wider than their sum.
bool EachFits(const std::vector<Glyphs>& lines, const LineRoom& room) {
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const bool isOneWord = BreakPlaces(lines[line]).size() == 1;
        if (!isOneWord && room.width(WithoutTrailingSpaces(lines[line])) > RoomOf(room, line)) return false;
    }
    return true;
}

// Moves the last word of the line before the last down to it, where the last line still fits.
bool TakeWordDown(Glyphs paragraph, const LineRoom& room, std::vector<Glyphs>& lines) {
    Glyphs& before = lines[lines.size() - 2];
    const std::size_t start = std::size_t(before.data() - paragraph.data());
    const std::vector<std::size_t> places = BreakPlaces(paragraph);
    const auto end = std::ranges::lower_bound(places, start + before.size());
    if (end == places.begin() || *std::prev(end) <= start) return false;
    const std::size_t moved = *std::prev(end);
    const Glyphs last = paragraph.subspan(moved);
    if (room.width(WithoutTrailingSpaces(last)) > RoomOf(room, lines.size() - 1)) return false;
    before = paragraph.subspan(start, moved - start);
    lines.back() = last;
    return true;
}

bool EndsOnAnOpening(Glyphs line) {
    const Glyphs words = WithoutTrailingSpaces(line);
    const auto space = std::ranges::find(words | std::views::reverse, U' ', &Glyph::character);
    const Glyphs lastWord = words.last(std::size_t(space - words.rbegin()));
    return !lastWord.empty() && Has(kOpenings, lastWord.front().character);
}

// A last line of one short word reads as left over, so the line before gives it its last word where that fits, and
// the word before that too where the one given would leave an exclamation or a question opened at the line's end.
std::vector<Glyphs> WithoutShortLastLine(Glyphs paragraph, const LineRoom& room, std::vector<Glyphs> lines) {
    if (lines.size() < 2 || LettersIn(lines.back()) >= kFewestOnLastLine) return lines;
    if (TakeWordDown(paragraph, room, lines) && EndsOnAnOpening(lines[lines.size() - 2]))
        TakeWordDown(paragraph, room, lines);
    return lines;
}

}  // namespace

bool IsInsideARun(Glyphs paragraph, std::size_t at) {
    const Script before = ScriptOf(paragraph[at - 1].character);
    return before != Script::Other && before == ScriptOf(paragraph[at].character);
}

bool PartsAWord(Glyphs paragraph, std::size_t at) {
    switch (KindOfBreak(paragraph, at)) {
        case BreakKind::AfterSentence:
        case BreakKind::AfterClause:
        case BreakKind::AtSeam:
        case BreakKind::AfterParticle: return false;
        case BreakKind::BeforeEnding:
        case BreakKind::AfterLoneHan:
        case BreakKind::InsideCompound:
        case BreakKind::InsideKana: return true;
        case BreakKind::InsideHan: return HasKana(paragraph) || PartsAListedWord(paragraph, at);
    }
    return true;
}

bool PartsAWord(Glyphs paragraph, const std::vector<Glyphs>& lines) {
    return std::ranges::any_of(lines | std::views::drop(1), [&](Glyphs line) {
        return PartsAWord(paragraph, std::size_t(line.data() - paragraph.data()));
    });
}

std::vector<Glyph> ReadGlyphs(std::string_view text) {
    std::vector<Glyph> glyphs;
    std::vector<std::optional<Color>> colors{std::nullopt};
    while (!text.empty()) {
        const std::size_t tagEnd = text.starts_with(kColorTag) ? text.find('>') : std::string_view::npos;
        const bool isTag = tagEnd != std::string_view::npos;
        if (const auto color = isTag ? Color::Parse(text.substr(0, tagEnd).substr(kColorTag.size())) : std::nullopt) {
            colors.push_back(color);
            text.remove_prefix(tagEnd + 1);
        } else if (text.starts_with(kColorEndTag) && colors.size() > 1) {
            colors.pop_back();
            text.remove_prefix(kColorEndTag.size());
        } else {
            glyphs.push_back({text.substr(0, Utf8::Next(text, 0)), Utf8::CharacterAt(text, 0), colors.back()});
            text.remove_prefix(glyphs.back().bytes.size());
        }
    }
    return glyphs;
}

Glyphs WithoutTrailingSpaces(Glyphs glyphs) {
    while (!glyphs.empty() && glyphs.back().character == U' ') glyphs = glyphs.first(glyphs.size() - 1);
    return glyphs;
}

std::size_t LettersIn(Glyphs line) {
    return std::size_t(std::ranges::count_if(line, [](const Glyph& glyph) { return !IsMark(glyph.character); }));
}

bool IsUnspaced(Glyphs paragraph) {
    return std::ranges::any_of(paragraph, [](const Glyph& glyph) { return IsUnspaced(glyph.character); });
}

// Each line takes as much as fits, and at least one word even if that is too wide. A line grows wider with each place
// that it could end at, so the last that fits is found by halving.
std::vector<Glyphs> FilledLines(Glyphs paragraph, const LineRoom& room) {
    if (paragraph.empty()) return {paragraph};
    const std::vector<std::size_t> places = BreakPlaces(paragraph);
    std::vector<Glyphs> lines;
    for (std::size_t start = 0; start < paragraph.size();) {
        const auto fits = [&](std::size_t end) {
            return room.width(WithoutTrailingSpaces(paragraph.subspan(start, end - start))) <=
                   RoomOf(room, lines.size());
        };
        const auto first = std::ranges::upper_bound(places, start);
        const std::size_t end = *std::prev(std::partition_point(std::next(first), places.end(), fits));
        lines.push_back(paragraph.subspan(start, end - start));
        start = end;
    }
    return lines;
}

std::vector<Glyphs> EvenLines(Glyphs paragraph, const LineRoom& room, std::vector<Glyphs> filled) {
    if (filled.size() < 2) return filled;
    const EvenSetter setter(paragraph, room);
    for (const std::size_t fewest : {kFewestOnLastLine, std::size_t(0)}) {
        if (auto even = setter.Set(filled.size(), fewest)) return EachFits(*even, room) ? *even : filled;
    }
    return filled;
}

std::vector<Glyphs> BrokenLines(Glyphs paragraph, const LineRoom& room, bool evenLines) {
    std::vector<Glyphs> lines = FilledLines(paragraph, room);
    if (!evenLines && !IsUnspaced(paragraph)) return WithoutShortLastLine(paragraph, room, std::move(lines));
    lines = EvenLines(paragraph, room, std::move(lines));
    if (!PartsAWord(paragraph, lines)) return lines;
    // Less even lines, and a line more where the room allows one, read better than a word split.
    const EvenSetter setter(paragraph, room, Places::KeepingWordsWhole);
    for (std::size_t count = lines.size(); count <= lines.size() + room.spareLines; ++count) {
        const auto whole = setter.Set(count, kFewestOnLastLine);
        if (whole && EachFits(*whole, room)) return *whole;
    }
    return lines;
}

}  // namespace frelbix
