/*
 * Extracts the string literals of C++ source with a small tokenizer, and cuts message texts into
 * the pieces that stay the same whatever values are inserted. The Scanner makes one pass: step()
 * looks at the next character and hands over to the method for that kind of token. Those methods
 * share the position, the last identifier, the stack of open parentheses and the flag that joins
 * adjacent literals. fixedParts() works separately, on the text of a literal already read.
 */
#include "docs/source_literals.h"

#include <algorithm>
#include <cctype>
#include <regex>

namespace arbex::docs {

namespace {

// The cast matters for bytes above 127, as in UTF-8 text: passing a negative char to std::isalpha
// is undefined.
bool isIdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool isStringPrefix(std::string_view word) {
    return word == "u8" || word == "u" || word == "U" || word == "L" || word == "R" || word == "u8R" ||
           word == "uR" || word == "UR" || word == "LR";
}

// Holds only a view of the source, which must outlive the scan. The position moves through
// advance() alone, so line_ and lineStart_ stay in step with it. scan() moves the result out and
// is meant to be called once.
class Scanner {
public:
    explicit Scanner(std::string_view source) : s_(source) {}

    std::vector<SourceLiteral> scan() {
        while (i_ < s_.size()) step();
        return std::move(literals_);
    }

private:
    char at(std::size_t k) const { return k < s_.size() ? s_[k] : '\0'; }

    void advance() {
        if (s_[i_] == '\n') {
            ++line_;
            lineStart_ = true;
        }
        ++i_;
    }

    // Consumes the end marker too. For a line comment that is the newline, which advance() must
    // see to count the line and set lineStart_.
    void skipUntil(std::string_view end) {
        while (i_ < s_.size() && s_.substr(i_, end.size()) != end) advance();
        for (std::size_t k = 0; k < end.size() && i_ < s_.size(); ++k) advance();
    }

    void step() {
        const char c = s_[i_];
        // White space and comments return without endToken(), so literals separated only by them
        // still join, and a name still belongs to a parenthesis that follows after a space.
        if (c == '\n' || c == ' ' || c == '\t' || c == '\r') {
            advance();
            return;
        }
        if (c == '/' && at(i_ + 1) == '/') return skipUntil("\n");
        if (c == '/' && at(i_ + 1) == '*') return skipUntil("*/");
        const bool firstOnLine = lineStart_;
        lineStart_ = false;
        if (c == '#' && firstOnLine) return directive();
        if (isIdentifierStart(c)) return word();
        if (std::isdigit(static_cast<unsigned char>(c))) return number();
        if (c == '"') return stringLiteral(false);
        if (c == '\'') return characterLiteral();
        punctuation(c);
    }

    // #include "core/..." names a file, not a text.
    void directive() {
        std::size_t k = i_ + 1;
        while (at(k) == ' ' || at(k) == '\t') ++k;
        if (s_.substr(k, 7) == "include") return skipUntil("\n");
        // Other directives lose only their '#'; the rest of the line is scanned as usual, so a
        // literal inside a #define is found.
        advance();
        endToken();
    }

    void word() {
        const std::size_t start = i_;
        while (i_ < s_.size() && isIdentifierChar(s_[i_])) advance();
        const std::string_view name = s_.substr(start, i_ - start);
        // A prefix counts only when the quote touches it. The literal then continues an open
        // group, because endToken() has not run.
        if (at(i_) == '"' && isStringPrefix(name)) return stringLiteral(name.back() == 'R');
        if (at(i_) == '\'' && isStringPrefix(name) && name.back() != 'R') return characterLiteral();
        endToken();
        // Must come after endToken(), which clears the name.
        lastIdentifier_ = std::string(name);
    }

    // Digits, letters, points and digit separators; a sign only after an exponent.
    void number() {
        // Taking the whole number as one token keeps the separator in 1'000 from being read as the
        // start of a character literal. In 1e-5 the sign follows an exponent and belongs to the
        // number, while 3-2 stops at the minus.
        advance();  // the first digit
        while (i_ < s_.size()) {
            const char c = s_[i_];
            const char before = s_[i_ - 1];
            const bool exponentSign =
                (c == '+' || c == '-') && (before == 'e' || before == 'E' || before == 'p' || before == 'P');
            if (!isIdentifierChar(c) && c != '.' && c != '\'' && !exponentSign) break;
            advance();
        }
        endToken();
    }

    void characterLiteral() {
        advance();  // the opening quote
        while (i_ < s_.size() && s_[i_] != '\'' && s_[i_] != '\n') {
            // Steps over the backslash so that an escaped quote does not end the literal.
            if (s_[i_] == '\\') advance();
            advance();
        }
        if (i_ < s_.size()) advance();
        endToken();
    }

    void stringLiteral(bool raw) {
        const int line = line_;
        std::string text;
        advance();  // the opening quote
        if (raw) {
            const std::size_t open = s_.find('(', i_);
            if (open == std::string_view::npos) return;
            // The closing mark repeats the delimiter between the quote and the parenthesis:
            // R"re(x)re" ends at )re". Without a closing mark, the text runs to the end of the
            // source.
            const std::string close = ")" + std::string(s_.substr(i_, open - i_)) + "\"";
            while (i_ <= open) advance();
            const std::size_t end = std::min(s_.find(close, i_), s_.size());
            text = std::string(s_.substr(i_, end - i_));
            while (i_ < end + close.size() && i_ < s_.size()) advance();
        } else {
            while (i_ < s_.size() && s_[i_] != '"' && s_[i_] != '\n') text += escapedCharacter();
            if (i_ < s_.size()) advance();
        }
        // A joined literal keeps the line and the calls of its first piece, and is raw if any
        // piece is.
        if (inLiteralGroup_) {
            literals_.back().text += text;
            literals_.back().raw = literals_.back().raw || raw;
        } else {
            literals_.push_back({std::move(text), line, raw, openCalls()});
        }
        inLiteralGroup_ = true;
        lastIdentifier_.clear();
    }

    char escapedCharacter() {
        const char c = s_[i_];
        advance();
        if (c != '\\' || i_ >= s_.size()) return c;
        const char e = s_[i_];
        advance();
        switch (e) {
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        case 'a': return '\a';
        case 'b': return '\b';
        case 'f': return '\f';
        case 'v': return '\v';
        case 'x': {
            int value = 0;
            while (i_ < s_.size() && std::isxdigit(static_cast<unsigned char>(s_[i_]))) {
                // For \x41 the value goes from 4 to 4 * 16 + 1 = 65, the letter A.
                value = value * 16 + std::stoi(std::string(1, s_[i_]), nullptr, 16);
                advance();
            }
            return static_cast<char>(value);
        }
        default:
            if (e >= '0' && e <= '7') {
                int value = e - '0';
                // An octal escape takes at most three digits: \101 gives 1, then 8, then 65.
                for (int digits = 1; digits < 3 && at(i_) >= '0' && at(i_) <= '7'; ++digits) {
                    value = value * 8 + (s_[i_] - '0');
                    advance();
                }
                return static_cast<char>(value);
            }
            return e;  // \" \' \\ \?
        }
    }

    void punctuation(char c) {
        if (c == '(') {
            // In prompts.showMessage(printfString("...")) the point clears "prompts", so the stack
            // holds "showMessage" and "printfString", outermost first. A parenthesis with no name
            // directly before it pushes "", so that its closing partner pops the right entry.
            calls_.push_back(lastIdentifier_);
        } else if (c == ')' && !calls_.empty()) {
            calls_.pop_back();
        }
        advance();
        endToken();
    }

    void endToken() {
        inLiteralGroup_ = false;
        lastIdentifier_.clear();
    }

    std::vector<std::string> openCalls() const {
        std::vector<std::string> names;
        for (const std::string& name : calls_) {
            if (!name.empty()) names.push_back(name);
        }
        return names;
    }

    std::string_view s_;
    std::size_t i_ = 0;
    int line_ = 1;
    bool lineStart_ = true;
    bool inLiteralGroup_ = false;
    std::string lastIdentifier_;
    std::vector<std::string> calls_;  // one per open parenthesis, "" where no name precedes it
    std::vector<SourceLiteral> literals_;
};

// The result points into the argument, so the caller must keep that text alive.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Two letters side by side make a word, which rules out leftovers such as "." or a single letter.
bool holdsAWord(std::string_view text) {
    for (std::size_t k = 1; k < text.size(); ++k) {
        if (std::isalpha(static_cast<unsigned char>(text[k - 1])) &&
            std::isalpha(static_cast<unsigned char>(text[k])))
            return true;
    }
    return false;
}

}  // namespace

std::vector<SourceLiteral> sourceLiterals(std::string_view source) { return Scanner(source).scan(); }

std::vector<std::string> fixedParts(std::string_view message) {
    // printf conversions (flags, width, precision, length, conversion) and Qt's %1 to %9.
    static const std::regex kInsertion(
        R"(%[-+ #0]*(\d+|\*)?(\.(\d+|\*))?(hh|h|ll|l|L|z|j|t)?[diouxXfFeEgGaAcsp%]|%[1-9])");
    static const std::regex kLineBreak("[\r\n\t]");
    std::vector<std::string> parts;
    const std::string text(message);
    // Submatch -1 yields the text between the matches. "Unable to open %1.\n%2" leaves "Unable to
    // open " and ".\n"; the first is trimmed and kept, the second holds no word and is dropped.
    for (std::sregex_token_iterator piece(text.begin(), text.end(), kInsertion, -1), end; piece != end;
         ++piece) {
        const std::string between = *piece;
        for (std::sregex_token_iterator line(between.begin(), between.end(), kLineBreak, -1); line != end;
             ++line) {
            // Needs a name of its own, since part is a view into it.
            const std::string whole = *line;
            const std::string_view part = trimmed(whole);
            if (holdsAWord(part)) parts.emplace_back(part);
        }
    }
    return parts;
}

}  // namespace arbex::docs
