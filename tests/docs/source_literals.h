// The string literals of a C++ source file, as the messages test reads them:
// adjacent literals joined into one text ("a" "b" is "ab"), escapes turned
// into their characters, comments, character literals and #include lines
// skipped. Each text knows the calls it is an argument of, innermost last,
// so a literal inside showMessage(printfString("...")) knows both.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace arbex::docs {

struct SourceLiteral {
    std::string text;                // escapes resolved
    int line = 0;                    // where the first literal of the group starts
    bool raw = false;                // a raw string R"(...)"
    std::vector<std::string> calls;  // names before the open parentheses around it
};

std::vector<SourceLiteral> sourceLiterals(std::string_view source);

// The parts of a message a reader finds word for word in the manual: the
// text cut at line breaks, tabs and the places where a value is put in
// (printf conversions such as %.2f and %s, Qt's %1), each part without the
// blanks around it; parts that hold no word (two letters in a row) are left
// out.
std::vector<std::string> fixedParts(std::string_view message);

}  // namespace arbex::docs
