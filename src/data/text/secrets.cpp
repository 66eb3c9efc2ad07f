// SPDX-License-Identifier: MIT
#include "data/text/secrets.h"

#include <algorithm>
#include <iterator>

#include "text/ascii_text.h"

namespace vndesk {

namespace {

constexpr std::size_t kNone = std::wstring_view::npos;
constexpr wchar_t kHidden[] = L"***";
// Shorter values count as whole words only: with every "a" hidden, a text tells what was hidden.
constexpr std::size_t kAnywhere = 4;

struct Span {
    std::size_t begin;
    std::size_t end;
};

constexpr bool IsSpace(wchar_t ch) {
    return ch == L' ' || (ch >= L'\t' && ch <= L'\r') || ch == L'\u00A0';
}

constexpr bool IsQuote(wchar_t ch) {
    return ch == L'"' || ch == L'\'';
}

// Those of Latin and Vietnamese, the marks that combine with them included.
constexpr bool IsWordLetter(wchar_t ch) {
    const wchar_t upper = ToUpperAscii(ch);
    return (upper >= L'A' && upper <= L'Z') || IsAsciiDigit(ch) ||
           (ch >= L'\u00C0' && ch <= L'\u024F') || (ch >= L'\u0300' && ch <= L'\u036F') ||
           (ch >= L'\u1E00' && ch <= L'\u1EFF');
}

std::size_t SkipSpaces(std::wstring_view text, std::size_t at) {
    while (at < text.size() && IsSpace(text[at]))
        ++at;
    return at;
}

std::wstring_view Trim(std::wstring_view text) {
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text.substr(SkipSpaces(text, 0));
}

std::size_t FindOrEnd(std::wstring_view text, std::wstring_view wanted, std::size_t from) {
    return std::min(text.find(wanted, std::min(from, text.size())), text.size());
}

// --- Keys ---

// The last word of a key; it may be the end of a longer word where `ends`.
struct KeyWord {
    std::wstring_view word;
    bool ends = false;
    std::wstring_view before = {}; // the word that stands before it
};

constexpr KeyWord kKeys[] = {
    {L"password", true},
    {L"passwd", true},
    {L"passphrase", true},
    {L"pwd", true},
    {L"secret", true},
    {L"token", true},
    {L"pass"},
    {L"pw"},
    {L"uid"},
    {L"user"},
    {L"userid"},
    {L"username"},
    {L"usr"},
    {L"login"},
    {L"loginid"},
    {L"loginname"},
    {L"id", false, L"user"},
    {L"name", false, L"user"},
    {L"id", false, L"login"},
    {L"name", false, L"login"},
    {L"key", false, L"access"},
    {L"key", false, L"account"},
};

// These say how a password is sent.
constexpr std::wstring_view kNoPassword[] = {L"mask", L"encrypt"};

// The word that ends at `end` or at the separators before it; `end` becomes its start.
std::wstring_view WordBefore(std::wstring_view text, std::size_t& end) {
    while (end > 0 && (IsSpace(text[end - 1]) || text[end - 1] == L'_' || text[end - 1] == L'-'))
        --end;
    const std::size_t last = end;
    while (end > 0 && IsWordLetter(text[end - 1]))
        --end;
    return text.substr(end, last - end);
}

bool EndsWith(std::wstring_view text, std::wstring_view end) {
    return text.size() >= end.size() &&
           EqualsIgnoringCase(text.substr(text.size() - end.size()), end);
}

// Whether a secret stands behind the "=" at `equals`.
bool IsSecret(std::wstring_view text, std::size_t equals) {
    std::size_t at = equals;
    const std::wstring_view word = WordBefore(text, at);
    const std::wstring_view before = WordBefore(text, at);
    const auto is = [](std::wstring_view one) {
        return [one](std::wstring_view other) { return EqualsIgnoringCase(one, other); };
    };
    if (std::any_of(std::begin(kNoPassword), std::end(kNoPassword), is(before)))
        return false;
    return std::any_of(std::begin(kKeys), std::end(kKeys), [&](const KeyWord& key) {
        return (key.ends ? EndsWith(word, key.word) : EqualsIgnoringCase(word, key.word)) &&
               (key.before.empty() || EqualsIgnoringCase(before, key.before));
    });
}

// --- Values ---

// Past the closing character of a value that opens at `open`, which is doubled where it is part of
// the value; the end of the text where none closes it.
std::size_t PastClosing(std::wstring_view text, std::size_t open, wchar_t closing) {
    for (std::size_t at = open + 1; at < text.size(); ++at)
        if (text[at] == closing) {
            if (at + 1 == text.size() || text[at + 1] != closing)
                return at + 1;
            ++at;
        }
    return text.size();
}

std::size_t PastQuoted(std::wstring_view text, std::size_t open) {
    std::size_t past = open;
    while (past < text.size() && text[past] == text[open])
        ++past;
    const std::size_t next = SkipSpaces(text, past);
    if ((past - open) % 2 != 0)
        return PastClosing(text, open, text[open]);
    if (next == text.size() || text[next] == L';')
        return past; // nothing in it
    // Inside another quoted value, where each quote is doubled.
    return FindOrEnd(text, std::wstring(2, text[open]), past);
}

// What stands behind the "=", up to the semicolon that ends it for every reader.
Span ValueBehind(std::wstring_view text, std::size_t equals) {
    const std::size_t begin = SkipSpaces(text, equals + 1);
    std::size_t past = begin;
    if (begin < text.size() && IsQuote(text[begin]))
        past = PastQuoted(text, begin);
    else if (begin < text.size() && text[begin] == L'{')
        past = PastClosing(text, begin, L'}');
    return {begin, FindOrEnd(text, L";", past)};
}

// scheme://name:password@host
void AddOfAddresses(std::wstring_view text, std::vector<Span>& spans) {
    constexpr std::wstring_view kMark = L"://";
    for (std::size_t at = text.find(kMark); at != kNone; at = text.find(kMark, at)) {
        at += kMark.size();
        const std::size_t end =
            std::find_if(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(),
                         [](wchar_t ch) { return IsSpace(ch) || IsQuote(ch) || ch == L';'; }) -
            text.begin();
        const std::size_t sign = text.substr(at, end - at).rfind(L'@');
        if (sign != kNone)
            spans.push_back({at, at + sign});
    }
}

std::vector<Span> SpansOf(std::wstring_view text) {
    std::vector<Span> spans;
    for (std::size_t at = text.find(L'='); at != kNone; at = text.find(L'=', at)) {
        const bool secret = IsSecret(text, at);
        const Span value = ValueBehind(text, at);
        ++at;
        if (!secret)
            continue;
        spans.push_back(value);
        at = std::max(at, value.end);
    }
    AddOfAddresses(text, spans);
    return spans;
}

// --- What a value may be to a driver ---

std::wstring Undoubled(std::wstring_view text, wchar_t quote) {
    std::wstring result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        result += text[i];
        if (text[i] == quote && i + 1 < text.size() && text[i + 1] == quote)
            ++i;
    }
    return result;
}

std::wstring_view WithoutMarks(std::wstring_view text) {
    constexpr std::wstring_view kMarks = L"\"'{}";
    const std::size_t first = text.find_first_not_of(kMarks);
    return first == kNone ? std::wstring_view()
                          : text.substr(first, text.find_last_not_of(kMarks) - first + 1);
}

void AddReadings(std::wstring_view value, std::vector<std::wstring>& values) {
    const std::wstring_view bare = WithoutMarks(value);
    const std::size_t space =
        std::find_if(bare.begin(), bare.end(), IsSpace) - bare.begin(); // a list of libpq's
    // ODBC knows no quotes, OLE DB no braces.
    const std::wstring_view item = value.substr(0, value.find(L';'));
    for (const std::wstring_view reading :
         {value, item, bare, WithoutMarks(bare.substr(0, space))}) {
        values.emplace_back(reading);
        for (const wchar_t quote : {L'"', L'\'', L'}'})
            values.push_back(Undoubled(reading, quote));
    }
    // The opening and the closing mark only: a password may have marks at its ends.
    if (value.size() > 1 && (IsQuote(value.front()) || value.front() == L'{')) {
        const wchar_t closing = value.front() == L'{' ? L'}' : value.front();
        values.push_back(Undoubled(value.substr(1, value.size() - 2), closing));
    }
    // Of an address.
    if (const std::size_t colon = value.find(L':'); colon != kNone) {
        values.emplace_back(value.substr(0, colon));
        values.emplace_back(value.substr(colon + 1));
    }
}

// A list inside a value may hold values of its own, and so on, so deep.
constexpr int kDeepest = 4;

void AddValues(std::wstring_view text, std::vector<std::wstring>& values, int depth = 0) {
    if (depth > kDeepest)
        return;
    for (const Span& span : SpansOf(text)) {
        const std::wstring_view value = Trim(text.substr(span.begin, span.end - span.begin));
        AddReadings(value, values);
        AddValues(value, values, depth + 1);
    }
}

bool StandsAlone(std::wstring_view text, std::size_t at, std::size_t size) {
    const std::size_t end = at + size;
    return !(at > 0 && IsWordLetter(text[at - 1]) && IsWordLetter(text[at])) &&
           !(end < text.size() && IsWordLetter(text[end]) && IsWordLetter(text[end - 1]));
}

void AddRepeated(std::wstring_view text, std::wstring_view value, std::vector<Span>& spans) {
    for (std::size_t at = 0; at + value.size() <= text.size(); ++at)
        if (EqualsIgnoringCase(text.substr(at, value.size()), value) &&
            (value.size() >= kAnywhere || StandsAlone(text, at, value.size())))
            spans.push_back({at, at + value.size()});
}

} // namespace

Secrets::Secrets(std::wstring_view connectionString) {
    AddValues(connectionString, values_);
    for (std::wstring& value : values_)
        value = Trim(value);
    // A colon, a dash: nobody is told anything by them, and every text has them.
    std::erase_if(values_, [](const std::wstring& value) {
        return std::none_of(value.begin(), value.end(), IsWordLetter) && value.size() < kAnywhere;
    });
    std::sort(values_.begin(), values_.end());
    values_.erase(std::unique(values_.begin(), values_.end()), values_.end());
}

std::wstring Secrets::Hide(std::wstring_view text) const {
    std::vector<Span> spans = SpansOf(text);
    for (const std::wstring& value : values_)
        AddRepeated(text, value, spans);
    std::sort(spans.begin(), spans.end(),
              [](const Span& left, const Span& right) { return left.begin < right.begin; });
    std::wstring result;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < spans.size();) {
        result += text.substr(shown, spans[i].begin - shown);
        result += kHidden;
        shown = spans[i].end;
        // Those that overlap are one.
        for (++i; i < spans.size() && spans[i].begin <= shown; ++i)
            shown = std::max(shown, spans[i].end);
    }
    result += text.substr(shown);
    return result;
}

} // namespace vndesk
