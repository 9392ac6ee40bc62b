// Turns a program's --help text into a manual page (roff with the man
// macros): the usage lines become the synopsis, the lines under them the
// description, every option line an entry of the options, and the other
// lines paragraphs, a lone line ending in ':' a subheading.
#pragma once

#include <string>
#include <string_view>

namespace arbex::manpage {

struct PageHeading {
    std::string name;     // the program's, "arbex-batch"
    std::string section;  // "1"
    std::string summary;  // after the name in NAME
    std::string source;   // "ARBEX 4.0"
    std::string manual;   // "ARBEX Manual"
};

// Throws std::invalid_argument when the text does not start with "Usage: ".
std::string helpToRoff(std::string_view help, const PageHeading& heading);

// Text as roff prints it: backslashes and hyphens escaped (so an option
// copied from the page is typed with a plain hyphen), a leading '.' or '\''
// kept from reading as a request.
std::string roffText(std::string_view text);

}  // namespace arbex::manpage
