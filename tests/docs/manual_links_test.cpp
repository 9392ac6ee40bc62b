// Every link and picture of the manual leads somewhere: the help window
// follows the links between chapters and to their anchors, and shows the
// pictures of docs/screenshots, all from the same relative paths.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "docs/manual_text.h"

namespace arbex::docs {
namespace {

namespace fs = std::filesystem;

// Qt's Markdown reader gives headings no anchors; the chapters set their own
// as <a name="x">&#8203;</a>, whose invisible character keeps the otherwise
// empty element (an empty one is dropped, and its anchor with it). In a
// heading the anchor comes last: the reader gives the text after an element
// the body's font, and a heading that starts a page loses its level too.
const std::regex kAnchor(R"re(<a name="([^"]*)">(.*?)</a>)re");
const std::regex kHeadingWithAnchor(R"re((^|\n)(#{1,6} [^\n]*<a name=[^\n]*))re");
const std::regex kLink(R"re(\]\(([^)\s]+)(\s+"[^"]*")?\))re");

struct ChapterAnchors {
    std::set<std::string> names;
    std::vector<std::string> faults;
};

ChapterAnchors anchorsOf(const fs::path& chapter) {
    ChapterAnchors anchors;
    const std::string text = withoutCode(withoutComments(readWholeFile(chapter)));
    for (std::sregex_iterator a(text.begin(), text.end(), kAnchor), end; a != end; ++a) {
        const std::string name = (*a)[1];
        if ((*a)[2] != "&#8203;")
            anchors.faults.push_back("anchor \"" + name + "\" is not written <a name=\"" + name +
                                     "\">&#8203;</a>");
        if (!anchors.names.insert(name).second)
            anchors.faults.push_back("anchor \"" + name + "\" is set twice");
    }
    for (std::sregex_iterator h(text.begin(), text.end(), kHeadingWithAnchor), end; h != end; ++h) {
        const std::string heading = (*h)[2];
        if (!heading.ends_with("</a>"))
            anchors.faults.push_back("the heading \"" + heading + "\" does not end in its anchor");
    }
    return anchors;
}

bool isWebAddress(const std::string& target) {
    return target.find("://") != std::string::npos || target.starts_with("mailto:");
}

TEST(ManualLinks, EveryLinkAndPictureLeadsToAFileAndAnchorThatExist) {
    const auto chapters = manualChapters();
    ASSERT_GE(chapters.size(), 11u) << "index.md and the ten chapters";
    std::map<fs::path, ChapterAnchors> anchors;
    for (const fs::path& chapter : chapters) anchors[fs::weakly_canonical(chapter)] = anchorsOf(chapter);

    std::vector<std::string> faults;
    int links = 0;
    for (const fs::path& chapter : chapters) {
        const std::string where = chapter.filename().string() + ": ";
        for (const std::string& fault : anchors[fs::weakly_canonical(chapter)].faults)
            faults.push_back(where + fault);
        const std::string text = withoutCode(withoutComments(readWholeFile(chapter)));
        for (std::sregex_iterator link(text.begin(), text.end(), kLink), end; link != end; ++link) {
            const std::string target = (*link)[1];
            if (isWebAddress(target)) continue;
            ++links;
            const std::size_t hash = target.find('#');
            const std::string file = target.substr(0, hash);
            const fs::path path = file.empty() ? chapter : fs::weakly_canonical(chapter.parent_path() / file);
            if (!fs::is_regular_file(path)) {
                faults.push_back(where + target + ": no file " + path.string());
                continue;
            }
            if (hash == std::string::npos) continue;
            const std::string anchor = target.substr(hash + 1);
            const auto found = anchors.find(fs::weakly_canonical(path));
            if (found == anchors.end() || !found->second.names.contains(anchor)) {
                faults.push_back(where + target + ": " + path.filename().string() + " sets no anchor \"" +
                                 anchor + "\"");
            }
        }
    }
    EXPECT_GT(links, 100) << "the chapters' links were not found at all";
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

// The reader of the test itself: a link, a picture and an anchor are found
// where Markdown has them, and not inside code, where they are shown as text.
TEST(ManualLinks, LinksInCodeAndCommentsAreNoLinks) {
    const std::string text = withoutCode(
        withoutComments("See [Files](07-files.md#session-files) and ![A picture](../screenshots/x.png).\n"
                        "`[not a link](nowhere.md)` <!-- [nor this](nowhere.md) -->\n"
                        "```\n[nor in a block](nowhere.md)\n```\n"));
    std::vector<std::string> targets;
    for (std::sregex_iterator link(text.begin(), text.end(), kLink), end; link != end; ++link)
        targets.push_back((*link)[1]);
    EXPECT_EQ(targets, (std::vector<std::string>{"07-files.md#session-files", "../screenshots/x.png"}));
}

}  // namespace
}  // namespace arbex::docs
