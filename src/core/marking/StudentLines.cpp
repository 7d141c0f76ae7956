/*
 * Turns a hand-written solution into lines of numbers. ReadWrittenLines cuts the text at newlines,
 * and ReadLine splits each line into UTF-8 characters and then into words between blanks.
 * FirstMisfit checks the shape of each word, and NumberOf builds the number with its normalised
 * text and its decimal places. The first line that fails ends the reading with a message that
 * names the line and the character, both counted from 1. Blank lines are skipped but still
 * numbered, so TextLine and the messages follow the text as typed. CountText supplies the plural
 * forms those messages use.
 */
#include "marking/StudentLines.h"

#include "faults/Faults.h"
#include "texts/NumberTexts.h"
#include "texts/Utf8.h"
#include "texts/Words.h"

#include <algorithm>
#include <cstddef>

namespace {

// One character of a line: its bytes in UTF-8.
using TChar = std::string;

// A byte that cannot join a character before it, as at the very start of the line, opens a
// character of its own.
std::vector<TChar> Characters(const std::string& line) {
    std::vector<TChar> chars;
    for (const char byte : line) {
        // A continuation byte belongs to the character before it.
        if (!StartsCharacter(byte) && !chars.empty())
            chars.back() += byte;
        else
            chars.emplace_back(1, byte);
    }
    return chars;
}

// The no-break space counts as a blank, so columns pasted with it between them still separate.
bool IsBlank(const TChar& c) {
    return c == " " || c == "\t" || c == "\u00A0";
}

// Only ASCII digits count; a character of more than one byte is never a digit.
bool IsDigit(const TChar& c) {
    return c.size() == 1 && c[0] >= '0' && c[0] <= '9';
}

// The Unicode minus sign is a sign too; NumberOf writes it as an ASCII minus.
bool IsSign(const TChar& c) {
    return c == "+" || c == "-" || c == "\u2212";
}

// One run of characters between blanks, from character `From` of its line.
struct TWord {
    std::size_t From = 0;
    std::vector<TChar> Chars;
};

// The place of the first character that does not fit a number (sign, digits
// with at most one separator, an exponent), Chars.size() when the number stops
// short, or npos when it is one.
std::size_t FirstMisfit(const std::vector<TChar>& chars) {
    // Examples traced: "-1,5e3" fits and gives npos; "1,2,3" gives 3, the place of the second
    // comma; "e5" gives 0, since no digit came before the exponent; "-" and "," give their size,
    // so they count as unfinished.
    std::size_t i = 0;
    const std::size_t n = chars.size();
    if (i < n && IsSign(chars[i]))
        ++i;
    bool digits = false;
    bool separator = false;
    for (; i < n; ++i) {
        if (IsDigit(chars[i]))
            digits = true;
        else if ((chars[i] == "," || chars[i] == ".") && !separator)
            separator = true;
        else
            break;
    }
    // After the mantissa only an exponent may follow. It needs a digit before it and at least one
    // digit after its optional sign, so "1e" and "1e+" stop short.
    if (i < n && (chars[i] == "e" || chars[i] == "E")) {
        if (!digits)
            return i;
        ++i;
        if (i < n && IsSign(chars[i]))
            ++i;
        if (i == n)
            return n;
        for (; i < n; ++i)
            if (!IsDigit(chars[i]))
                return i;
        return std::string::npos;
    }
    // A character left after the mantissa is the misfit, as the "x" of "2x" at place 1.
    if (i < n)
        return i;
    // No digit at all, as in "-" or ",", stops short, so ReadLine reports the number as unfinished
    // rather than as a misplaced character.
    return digits ? std::string::npos : n;
}

// The number of a word that fits; its text with the decimal comma and the
// places written (the exponent moves them).
TWrittenNumber NumberOf(const std::vector<TChar>& chars) {
    // Places is the count of digits after the separator less the exponent, kept within 0 to 400:
    // "1,25" gives 2, "1,25e-1" gives 3 and "125e2" gives 0.
    TWrittenNumber number;
    int fraction = 0;
    bool afterSeparator = false;
    bool exponent = false;
    std::string exponentText;
    for (const TChar& c : chars) {
        // The text always carries a comma and an ASCII minus, so "1.5" and "1,5" give the same
        // Text and ConvertNumber sees one form.
        const TChar mapped = c == "." ? TChar(",") : c == "\u2212" ? TChar("-") : c;
        number.Text += mapped;
        if (exponent) {
            exponentText += mapped;
        } else if (mapped == "e" || mapped == "E") {
            exponent = true;
        } else if (mapped == ",") {
            afterSeparator = true;
        } else if (afterSeparator && IsDigit(mapped)) {
            ++fraction;
        }
    }
    // At most six characters of the exponent reach stoi and the result is clamped, so
    // "1e99999999999" gives a power of 400 instead of overflowing the int.
    const int power = exponentText.empty() || exponentText == "+" || exponentText == "-"
                          ? 0
                          : std::clamp(std::stoi(exponentText.substr(0, 6)), -400, 400);
    number.Places = std::clamp(fraction - power, 0, 400);
    number.Value = ConvertNumber(number.Text);
    return number;
}

std::string Joined(const std::vector<TChar>& chars) {
    std::string text;
    for (const TChar& c : chars)
        text += c;
    return text;
}

std::string ColumnList(const std::vector<std::string>& columns) {
    std::string list;
    for (const std::string& column : columns)
        list += (list.empty() ? "" : ", ") + column;
    return list;
}

// A count of numbers, "2 числа".
std::string NumbersText(std::size_t count) {
    // With the Russian forms, 2 gives "2 числа" and 5 gives "5 чисел" by CountText's rule.
    return CountText(static_cast<long long>(count), Tr("Checker", "%1 число|%1 числа|%1 чисел"));
}

// Reads one line into `out`; returns what is wrong with it, or "".
std::string ReadLine(const std::string& line, int number, const std::vector<std::string>& columns,
                     TWrittenLines& out) {
    const std::vector<TChar> chars = Characters(line);
    std::vector<TWord> words;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (IsBlank(chars[i]))
            continue;
        // A word starts at a non-blank that opens the line or follows a blank. From is its index
        // counted from 0, so the messages add 1 where they name a character.
        if (i == 0 || IsBlank(chars[i - 1]))
            words.push_back({i, {}});
        words.back().Chars.push_back(chars[i]);
    }
    if (words.empty())
        return {};
    TWrittenLine written{number, {}};
    for (const TWord& word : words) {
        const std::size_t misfit = FirstMisfit(word.Chars);
        const std::string row = std::to_string(number);
        // For an unfinished word From + misfit is one past its last index, which is that last
        // character counted from 1: "1,5e" at the start of a line names character 4.
        if (misfit == word.Chars.size())
            return Fill(Tr("Checker", "Строка %1, знак %2: число «%3» не закончено."),
                        {row, std::to_string(word.From + misfit), Joined(word.Chars)});
        if (misfit != std::string::npos)
            return Fill(Tr("Checker", "Строка %1, знак %2 «%3»: здесь ожидается число."),
                        {row, std::to_string(word.From + misfit + 1), word.Chars[misfit]});
        try {
            written.Numbers.push_back(NumberOf(word.Chars));
        } catch (const EFault&) {
            // Only a magnitude beyond the double's range fails here.
            return Fill(Tr("Checker", "Строка %1, знак %2: число «%3» слишком велико."),
                        {row, std::to_string(word.From + 1), Joined(word.Chars)});
        }
    }
    // The count is checked only after every word has been read, so a malformed word is reported
    // first. With columns a, b, c the line "1 2" gets, in the Russian text, "нужно 3 числа (a, b,
    // c), а в ней 2 числа".
    if (written.Numbers.size() != columns.size())
        return Fill(
            Tr("Checker", "Строка %1: нужно %2 (%3), а в ней %4."),
            {std::to_string(number),
             columns.size() == 1 ? Tr("Checker", "одно число") : NumbersText(columns.size()),
             ColumnList(columns), NumbersText(written.Numbers.size())});
    // A line is kept only after it has passed every test.
    out.Lines.push_back(std::move(written));
    return {};
}

} // namespace

// The forms are cut at each "|": "a|b|c" gives three, and a text with no bar gives one form used
// for every count. Any number of forms other than two or three also takes the first.
std::string CountText(long long count, const std::string& forms) {
    std::vector<std::string> form;
    for (std::size_t from = 0;;) {
        const std::size_t bar = forms.find('|', from);
        form.push_back(forms.substr(from, bar - from));
        if (bar == std::string::npos)
            break;
        from = bar + 1;
    }
    std::size_t chosen = 0;
    if (form.size() == 2) {
        chosen = count == 1 ? 0 : 1;
    } else if (form.size() == 3) {
        // Traced: 21 has tens 21 and units 1, so form 0; 12 falls in 11 to 14, so form 2; 24 has
        // units 4, so form 1; 111 has tens 11, so form 2.
        const long long tens = count % 100;
        const long long units = count % 10;
        chosen = (tens >= 11 && tens <= 14)   ? 2
                 : units == 1                 ? 0
                 : (units >= 2 && units <= 4) ? 1
                                              : 2;
    }
    return Fill(form[chosen], {std::to_string(count)});
}

TWrittenLines ReadWrittenLines(const std::string& text, const std::vector<std::string>& columns) {
    TWrittenLines out;
    int number = 0;
    std::size_t from = 0;
    // The test is <=, so a text ending in a newline reads one more, empty line, which ReadLine
    // skips. An empty text reads one empty line and then gets the empty-list error.
    while (from <= text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(from, end - from);
        // A carriage return before the newline is dropped, so text with CRLF line ends reads the
        // same.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        ++number;
        // Every line overwrites Error, which stays empty until a line fails.
        out.Error = ReadLine(line, number, columns, out);
        if (!out.Error.empty())
            return out;
        // The limit is tested after the line is added and counts only kept lines, so the error
        // comes with the 10001st line of numbers.
        if (out.Lines.size() > static_cast<std::size_t>(MaxWrittenLines)) {
            out.Error = Fill(Tr("Checker", "Шагов больше %1: проверяются не больше %1."),
                             {std::to_string(MaxWrittenLines)});
            return out;
        }
        // At the last line end equals the text's size, so from moves past it and the loop stops.
        from = end + 1;
    }
    if (out.Lines.empty())
        out.Error =
            Fill(Tr("Checker", "Список пуст: впишите свои числа, по одному шагу в строке (%1)."),
                 {ColumnList(columns)});
    return out;
}
