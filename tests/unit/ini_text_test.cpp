// The settings file's INI text, read and edited on its bytes.

#include "window/ini_text.h"

#include <gtest/gtest.h>

namespace {

// One editing case: the text before, the three values written as UTF-8 C strings, and the exact
// bytes expected afterwards.
struct EditCase
{
    // Names the case in the failure output of both checks in the loop below.
    const char *name;
    QByteArray before;
    // These are given as C strings and turned into QString by settingsEntries, so they need no
    // QString literals in the table.
    const char *metric, *sfMin, *sfMax;
    QByteArray after;
};

// Builds the three entries in a fixed order: Units, then SFMinReq, then SFMaxReq. Sections missing
// from the text are appended in this order. For example, with only [SFMaxReq] present, [Units] and
// then [SFMinReq] follow it.
std::vector<pc::IniEntry> settingsEntries(const EditCase &c)
{
    return {{"Units", "Metric", QString::fromUtf8(c.metric)},
            {"SFMinReq", "SFMinRequired", QString::fromUtf8(c.sfMin)},
            {"SFMaxReq", "SFMaxRequired", QString::fromUtf8(c.sfMax)}};
}

// Checks that iniWithEntries changes only the value of each entry's key and leaves every other
// byte as it was. This covers Latin-1 bytes, comments, blank lines, key spelling, a byte order
// mark and the line-end style.
TEST(IniText, WritesItsKeysAndKeepsEveryOtherLine)
{
    // The cases make these points. Sections and keys match in any case, and the key's spelling is
    // kept while blanks around '=' and quotes are dropped. Only the first section of a name and
    // its first key are edited, so later duplicates stay. Lines before any section, and ';' or '#'
    // lines, are never keys. A section name must match whole, so [Units2] is not [Units]. New
    // lines use the file's existing line end, and a last line without one gets one first.
    const EditCase cases[] = {
        {"a new file, in the order written, LF", "", "1", "1.50", "10.00",
         "[Units]\nMetric=1\n[SFMinReq]\nSFMinRequired=1.50\n[SFMaxReq]\nSFMaxRequired=10.00\n"},
        {"the user's own file",
         "; kept by hand\n"
         "[Window]\n"
         "Name=M\xFCller\n" // Latin-1, not UTF-8
         "note=a;b\n"
         "\n"
         "[SFMaxReq]\n"
         "# why 6\n"
         "SFMaxRequired=\"1,50\"\n"
         "\n"
         "[units]\n"
         "metric = 0\n"
         "[SFMinReq]\n"
         "sfminrequired=2,00\n"
         "Other=x\n",
         "1", "2,50", "6,00",
         "; kept by hand\n"
         "[Window]\n"
         "Name=M\xFCller\n"
         "note=a;b\n"
         "\n"
         "[SFMaxReq]\n"
         "# why 6\n"
         "SFMaxRequired=6,00\n"
         "\n"
         "[units]\n"
         "metric=1\n"
         "[SFMinReq]\n"
         "sfminrequired=2,50\n"
         "Other=x\n"},
        {"CR LF kept, new lines take it", "[Units]\r\nMetric=0\r\n\r\n[Other]\r\nk=v\r\n", "1",
         "1.50", "10.00",
         "[Units]\r\nMetric=1\r\n\r\n[Other]\r\nk=v\r\n[SFMinReq]\r\nSFMinRequired=1.50\r\n"
         "[SFMaxReq]\r\nSFMaxRequired=10.00\r\n"},
        {"a missing key goes before the section's trailing blank lines",
         "[Units]\nColour=blue\n\n\n[SFMinReq]\n\n[SFMaxReq]\nSFMaxRequired=3\n", "0", "2.00",
         "3.00",
         "[Units]\nColour=blue\nMetric=0\n\n\n[SFMinReq]\nSFMinRequired=2.00\n\n[SFMaxReq]\n"
         "SFMaxRequired=3.00\n"},
        {"a last line without line end", "[SFMaxReq]\nSFMaxRequired=3", "1", "1.50", "10.00",
         "[SFMaxReq]\nSFMaxRequired=10.00\n[Units]\nMetric=1\n[SFMinReq]\nSFMinRequired=1.50\n"},
        {"a key added after a last line without line end", "[Units]\nColour=blue", "1", "1.50",
         "10.00",
         "[Units]\nColour=blue\nMetric=1\n[SFMinReq]\nSFMinRequired=1.50\n[SFMaxReq]\n"
         "SFMaxRequired=10.00\n"},
        {"the first section and its first key count",
         "[Units]\nMetric=0\nMetric=5\n[UNITS]\nMetric=7\n[SFMinReq]\nSFMinRequired=1\n"
         "[SFMaxReq]\nSFMaxRequired=9\n",
         "1", "1.00", "9.00",
         "[Units]\nMetric=1\nMetric=5\n[UNITS]\nMetric=7\n[SFMinReq]\nSFMinRequired=1.00\n"
         "[SFMaxReq]\nSFMaxRequired=9.00\n"},
        {"comments and keys before any section are no keys",
         "Metric=0\n[Units]\n;Metric=0\n#Metric=0\n", "1", "1.50", "10.00",
         "Metric=0\n[Units]\n;Metric=0\n#Metric=0\nMetric=1\n[SFMinReq]\nSFMinRequired=1.50\n"
         "[SFMaxReq]\nSFMaxRequired=10.00\n"},
        {"a section whose name only begins alike", "[Units2]\nMetric=0\n", "1", "1.50", "10.00",
         "[Units2]\nMetric=0\n[Units]\nMetric=1\n[SFMinReq]\nSFMinRequired=1.50\n[SFMaxReq]\n"
         "SFMaxRequired=10.00\n"},
        {"blanks around names, a byte order mark",
         "\xEF\xBB\xBF[ Units ] \n  Metric =0\n[SFMinReq]\nSFMinRequired = 2 \n[SFMaxReq]\n"
         "SFMaxRequired=\"8\"\n",
         "0", "2.00", "8.00",
         "\xEF\xBB\xBF[ Units ] \nMetric=0\n[SFMinReq]\nSFMinRequired=2.00\n[SFMaxReq]\n"
         "SFMaxRequired=8.00\n"},
        // Older editors end lines with a lone CR: read as lines, kept so.
        {"CR only kept, new lines take it", "[Units]\rMetric=0\r[SFMinReq]\rSFMinRequired=2\r", "0",
         "2.00", "10.00",
         "[Units]\rMetric=0\r[SFMinReq]\rSFMinRequired=2.00\r[SFMaxReq]\rSFMaxRequired=10.00\r"},
        {"CR only, no line end on the last line", "[SFMaxReq]\rSFMaxRequired=3", "1", "1.50",
         "3.00",
         "[SFMaxReq]\rSFMaxRequired=3.00\r[Units]\rMetric=1\r[SFMinReq]\rSFMinRequired=1.50\r"},
        {"a key on the first line after a byte order mark", "\xEF\xBB\xBFMetric=0\n", "1", "1.50",
         "10.00",
         "\xEF\xBB\xBFMetric=0\n[Units]\nMetric=1\n[SFMinReq]\nSFMinRequired=1.50\n[SFMaxReq]\n"
         "SFMaxRequired=10.00\n"},
    };
    // Each case runs two passes: the edit, then the same edit again on its result.
    for (const EditCase &c : cases) {
        // before is raw bytes, not decoded text, so the Latin-1 "\xFC" in "the user's own file"
        // must come back unchanged in after.
        const QByteArray after = pc::iniWithEntries(c.before, settingsEntries(c));
        EXPECT_EQ(after, c.after) << c.name;
        // Written once more with the same values, nothing changes.
        EXPECT_EQ(pc::iniWithEntries(after, settingsEntries(c)), after) << c.name;
    }
}

// Checks how iniValue reads one key of one section from raw bytes: it decodes UTF-8, trims blanks,
// strips one enclosing quote pair and skips comment lines.
TEST(IniText, ReadsAValueAsTheUserWroteIt)
{
    struct Case
    {
        const char *name;
        QByteArray text;
        const char *section, *key;
        // std::nullopt means the section or key was not found. An empty QString means the key is
        // there with nothing after '='.
        std::optional<QString> value;
    };
    // One text shared by most cases. Its second [Units] holds Metric, but the first [Units] is
    // empty, so Metric is not found there.
    const QByteArray file = "; comment\n"
                            "[Window]\n"
                            "note=a;b\n"
                            "Name=M\xC3\xBCller\n"
                            "[sfminreq]\n"
                            "SFMINREQUIRED = 1,50 \n"
                            "[SFMaxReq]\n"
                            ";SFMaxRequired=1\n"
                            "SFMaxRequired=\"6,00\"\n"
                            "Empty=\n"
                            "Quote=\"\n"
                            "Inner=\"a\"b\"\n"
                            "[Units]\n"
                            "[Units]\n"
                            "Metric=0\n";
    // "Inner" reads "a\"b\"" as a"b: only the outer pair goes. A lone quote stays as it is.
    // "SFMINREQUIRED = 1,50 " loses its blanks but keeps the comma.
    const Case cases[] = {
        {"a semicolon is part of the value", file, "Window", "note", QStringLiteral("a;b")},
        {"UTF-8 text", file, "Window", "Name", QStringLiteral("M\u00fcller")},
        {"names in any case, a comma value whole", file, "SFMinReq", "SFMinRequired",
         QStringLiteral("1,50")},
        {"quotes of an earlier version dropped, a comment skipped", file, "SFMaxReq",
         "SFMaxRequired", QStringLiteral("6,00")},
        {"an empty value is a value", file, "SFMaxReq", "Empty", QString()},
        {"one quote is no pair", file, "SFMaxReq", "Quote", QStringLiteral("\"")},
        {"one pair only", file, "SFMaxReq", "Inner", QStringLiteral("a\"b")},
        {"a key of another section", file, "Window", "SFMaxRequired", std::nullopt},
        {"lines ended by a lone CR", "[Units]\rMetric=0\r[SFMinReq]\rSFMinRequired=2,25\r",
         "SFMinReq", "SFMinRequired", QStringLiteral("2,25")},
        {"a missing section", file, "Colours", "note", std::nullopt},
        {"only the first section of a name", file, "Units", "Metric", std::nullopt},
        {"CR LF line ends", "[Units]\r\nMetric=0\r\n", "Units", "Metric", QStringLiteral("0")},
        {"an empty text", "", "Units", "Metric", std::nullopt},
    };
    // An empty text finds nothing, like a missing section.
    for (const Case &c : cases)
        EXPECT_EQ(pc::iniValue(c.text, c.section, c.key), c.value) << c.name;
}

} // namespace
