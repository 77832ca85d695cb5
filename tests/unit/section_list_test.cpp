/*
 * Checks the helpers that turn catalogue data into the texts, maps and colours of the section and
 * grade lists, each against the small test catalogue or literal inputs. Most tests run a table of
 * cases in a loop, so one more row adds one more check. Whole padded strings are compared, so any
 * change to column widths, spacing or decimal separators in the helpers fails here. One test runs
 * a cache of row texts through a sequence of catalogue edits and compares it at each step with the
 * uncached function.
 */
#include "case_row.h"
#include "catalogue/section_list.h"

#include "test_catalogue.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

TEST(SectionList, RowTextWithModulusColumn)
{
    const pc::Catalogue cat = pc::test::smallCatalogue();
    struct Case
    {
        int s;
        bool metric;
        QChar dec;
        const char *expected;
    };
    const Case cases[] = {
        {0, true, '.', " AA 10\t1000      "},
        {0, false, '.', " AA 10\t18.6      "},  // 1000 / 53.763147 = 18.60
        {1, false, ',', " AA 18*\t33,5      "}, // 1800 / 53.763147 = 33.48
        {2, true, ',', " AB 26**\t2600      "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(pc::sectionRowText(cat, c.s, c.metric, c.dec), QString::fromUtf8(c.expected));
    // Index 3 is one past the last section of the small catalogue; an out-of-range index gives an
    // empty text.
    EXPECT_TRUE(pc::sectionRowText(cat, 3, true, '.').isEmpty());
}

// The kept row texts against rows written afresh, through a run of changes
// that each have to make a kept row stale: every row read after each step
// must be the one sectionRowText writes for the catalogue as it is then.
TEST(SectionList, KeptRowTextsFollowEveryChangeOfWhatARowShows)
{
    pc::Catalogue cat = pc::test::smallCatalogue();
    // NaN never compares equal, even to itself, so the step after the damage reads the same
    // catalogue again to check that the kept text still matches a fresh one.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Step
    {
        const char *name;
        std::function<void(pc::Catalogue &)> change;
        bool metric;
        QChar dec;
    };
    const Step steps[] = {
        {"first fill", [](pc::Catalogue &) {}, true, '.'},
        {"the same fill again", [](pc::Catalogue &) {}, true, '.'},
        {"imperial units", [](pc::Catalogue &) {}, false, '.'},
        {"comma as decimal separator", [](pc::Catalogue &) {}, false, ','},
        {"back to metric with a comma", [](pc::Catalogue &) {}, true, ','},
        {"a section renamed", [](pc::Catalogue &c) { c.SectionName.set(1, u"AC 99"); }, true, ','},
        {"a modulus changed", [](pc::Catalogue &c) { c.RedWel[0][0] = 1234; }, true, ','},
        {"a modulus damaged to NaN", [nan](pc::Catalogue &c) { c.RedWel[0][2] = nan; }, false, '.'},
        {"the damaged modulus read again", [](pc::Catalogue &) {}, false, '.'},
        {"a section without a modulus added",
         [](pc::Catalogue &c) { c.SectionName.push_back(QStringLiteral("AD 5")); }, true, '.'},
        {"another catalogue loaded", [](pc::Catalogue &c) { c = pc::test::smallCatalogue(); }, true,
         '.'},
        {"a shorter catalogue loaded",
         [](pc::Catalogue &c) {
             c = pc::test::smallCatalogue();
             c.SectionName.pop_back();
         },
         true, '.'},
    };
    // One cache lives through every step, so each step reads texts kept from earlier steps under
    // other units, separators or catalogue contents.
    pc::SectionRowTexts kept;
    for (const Step &step : steps) {
        step.change(cat);
        for (int s = 0; s < cat.SectionCount(); ++s)
            EXPECT_EQ(kept.text(cat, s, step.metric, step.dec),
                      pc::sectionRowText(cat, s, step.metric, step.dec))
                << step.name << ", section " << s;
        // Indexes just past each end give an empty text at every step, including after the
        // catalogue has grown or shrunk.
        EXPECT_TRUE(kept.text(cat, cat.SectionCount(), step.metric, step.dec).isEmpty())
            << step.name;
        EXPECT_TRUE(kept.text(cat, -1, step.metric, step.dec).isEmpty()) << step.name;
    }
}

TEST(SectionList, LabelSpellsMarkersWithinEighteenCharacters)
{
    struct Case
    {
        const char *name;
        const char *label;
        const char *trimmed;
    };
    // The label is cut to 18 characters: "AB 26-700" (9) plus " - on request" would be 22, leaving
    // "AB 26-700 - on req".
    const Case cases[] = {
        {"AA 10", "AA 10", "AA 10"},
        {"AB 26**", "AB 26 - on request", "AB 26 - on request"},
        {"AB 26-700**", "AB 26-700 - on req", "AB 26-700 - on req"},
        {"AA 18*", "AA 18 - old", "AA 18 - old"},
        // the "**" step is cut before the "*" step spells the remaining marker
        {"X*Y**", "X - oldY - on requ", "X - oldY - on requ"},
        {" AA 18 *", " AA 18  - old", "AA 18  - old"},
    };
    // Only the trimmed form drops the leading space; the space before a marker stays, so " AA 18
    // *" keeps two spaces before "- old".
    for (const auto &c : cases) {
        EXPECT_EQ(pc::sectionLabel(QString::fromUtf8(c.name)), QString::fromUtf8(c.label))
            << c.name;
        EXPECT_EQ(pc::trimmedSectionLabel(QString::fromUtf8(c.name)), QString::fromUtf8(c.trimmed))
            << c.name;
    }
}

TEST(SectionList, MarkerLabel)
{
    struct Case
    {
        const char *name;
        const char *caption;
        pc::SectionMarkerColor color;
    };
    // "AB 26**" also ends in "*", yet it gets the on-request caption, so the double marker is
    // matched before the single one.
    const Case cases[] = {
        {"AB 26**", "** On request only. Contact us.", pc::SectionMarkerColor::Blue},
        {"AA 18*", "* Superseded section!", pc::SectionMarkerColor::Red},
        {"AA 10", "", pc::SectionMarkerColor::Unchanged},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(pc::test::caseRow(cases, c));
        const auto m = pc::sectionMarker(QString::fromUtf8(c.name));
        EXPECT_EQ(m.caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(m.color, c.color);
    }
}

TEST(SectionList, GradeItemsAndWorkingFy)
{
    const pc::Catalogue cat = pc::test::smallCatalogue();
    EXPECT_EQ(pc::gradeItemText(cat, 1, true, '.'),
              QStringLiteral(" S 355 GP             355        "));
    // In imperial units fy is shown in ksi with one decimal and the user's separator: 355 MPa
    // appears as 50,0.
    EXPECT_EQ(pc::gradeItemText(cat, 1, false, ','),
              QStringLiteral(" S 355 GP             50,0       "));
    EXPECT_TRUE(pc::gradeItemText(cat, 3, true, '.').isEmpty());

    EXPECT_EQ(pc::workingFy(cat, 1, true), 355.0);
    // The imperial working value comes from the rounded 50 ksi, not from 355 MPa.
    EXPECT_NEAR(pc::workingFy(cat, 1, false), 344.857, 1e-9); // 6.89714 x 50 ksi
    EXPECT_EQ(pc::workingFy(cat, -1, true), 0.0);

    // The map takes a list item to a grade index; with a count of 1, item 0 reads map[0] = 2, the
    // 430 MPa grade.
    const std::vector<int8_t> map = {2, 0, 0};
    EXPECT_EQ(pc::workingFyOfItem(cat, map, 1, 0, true), 430.0);
    EXPECT_EQ(pc::workingFyOfItem(cat, map, 1, 1, true), 0.0); // beyond the list
    EXPECT_EQ(pc::workingFyOfItem(cat, map, 0, 0, true), 0.0); // empty list
}

TEST(SectionList, GradeListForSection)
{
    const pc::Catalogue cat = pc::test::smallCatalogue();
    struct Case
    {
        int s;
        bool showAll;
        std::vector<int8_t> oldMap;
        std::vector<int8_t> map;
        int count, available;
        bool changed;
    };
    // With showAll the map lists every grade and available counts the ones the section has;
    // without it only the first count entries are grades and the rest are filled with 0. changed
    // compares the new map with oldMap.
    const Case cases[] = {
        {0, true, {0, 0, 0}, {0, 1, 2}, 3, 3, true},
        {1, true, {0, 1, 2}, {0, 1, 2}, 3, 2, false}, // all shown, one unavailable
        {1, false, {0, 1, 2}, {0, 2, 0}, 2, 2, true},
        {2, false, {1, 2, 0}, {1, 2, 0}, 2, 2, false},
        {9, false, {0, 0, 0}, {0, 0, 0}, 0, 0, false}, // no availability row
    };
    for (const auto &c : cases) {
        const auto list = pc::buildGradeList(cat, c.s, c.showAll, c.oldMap);
        SCOPED_TRACE(testing::Message() << "s=" << c.s << " all=" << c.showAll);
        EXPECT_EQ(list.map, c.map);
        EXPECT_EQ(list.count, c.count);
        EXPECT_EQ(list.available, c.available);
        EXPECT_EQ(list.changed, c.changed);
    }
}

TEST(SectionList, GradeKeptOrReplacedInRed)
{
    struct Case
    {
        std::vector<int8_t> oldMap;
        std::vector<int8_t> newMap;
        int count;
        int previous;
        int item;
        pc::GradeListColor color;
    };
    using C = pc::GradeListColor;
    // The last two cases show that only the first count entries of the new map are searched: with
    // previous -1 the old item 0 is grade 0, which sits at entry 2 of {1, 2, 0} but beyond a count
    // of 2, so it is gone and item 0 is chosen in red. In the fifth case the old item 0 is grade
    // 1, found at item 1 of {0, 1, 2}.
    const Case cases[] = {
        {{0, 1, 2}, {0, 1, 2}, 3, 2, 2, C::Unchanged},  // no change
        {{0, 1, 2}, {0, 2, 0}, 2, 0, 0, C::WindowText}, // same grade at the same place
        {{0, 1, 2}, {0, 2, 0}, 2, 2, 1, C::Unchanged},  // grade 2 moved up
        {{0, 1, 2}, {0, 2, 0}, 2, 1, 0, C::Red},        // grade 1 gone
        {{1, 2, 0}, {0, 1, 2}, 3, -1, 1, C::Unchanged}, // no selection counts as item 0
        {{0, 1, 2}, {1, 2, 0}, 2, -1, 0, C::Red},       {{0, 2, 0}, {1, 0, 0}, 1, 1, 0, C::Red},
    };
    for (const auto &c : cases) {
        pc::GradeList list;
        list.map = c.newMap;
        list.count = c.count;
        // changed is set from the maps the way buildGradeList sets it.
        list.changed = c.oldMap != c.newMap;
        const auto sel = pc::chooseGradeSelection(c.oldMap, list, c.previous);
        EXPECT_EQ(sel.item, c.item) << c.previous;
        EXPECT_EQ(sel.color, c.color) << c.previous;
    }
}

TEST(SectionList, NotesAndCaptions)
{
    const pc::Catalogue cat = pc::test::smallCatalogue();
    // A note depends on both section and grade: grade 2 gives one text for section 0 and another
    // for section 1, while an available grade (0 for section 0) and a missing one (1 for section
    // 1) give none.
    EXPECT_EQ(pc::availabilityNote(cat, 0, 2),
              QStringLiteral("NOTE: steel grade available on request. Restrictions apply "));
    EXPECT_EQ(pc::availabilityNote(cat, 1, 2),
              QStringLiteral("NOTE: please contact the technical department "));
    EXPECT_TRUE(pc::availabilityNote(cat, 0, 0).isEmpty());
    EXPECT_TRUE(pc::availabilityNote(cat, 1, 1).isEmpty());

    // With no earlier note the hidden-grades text starts with a capital; otherwise it is appended
    // after " | " in lower case.
    EXPECT_EQ(pc::gradesHiddenNote(QString()),
              QStringLiteral(" Some steel grades unavailable for this section "));
    EXPECT_EQ(pc::gradesHiddenNote(QStringLiteral("NOTE:x")),
              QStringLiteral("NOTE:x | some steel grades unavailable for this section "));

    // Counts are right-aligned in two places in both captions, so 0 and 3 take a leading space and
    // 12 none.
    EXPECT_EQ(pc::sectionListCaption(0, true),
              QStringLiteral("  SSP:     0           Wel,ini (cm³/m)  "));
    EXPECT_EQ(pc::sectionListCaption(12, false),
              QStringLiteral("  SSP:    12           Wel,ini (in³/ft)  "));
    EXPECT_EQ(pc::gradeListCaption(3, true), QStringLiteral(" Steel Gr.:  3  |      fy (MPa) "));
    EXPECT_EQ(pc::gradeListCaption(12, false), QStringLiteral(" Steel Gr.: 12  |      fy (ksi) "));
}

TEST(SectionList, MaximumPileLength)
{
    // Metres are converted to feet and rounded to one decimal: 20 m is 65.617 ft, shown as 65.6.
    EXPECT_DOUBLE_EQ(pc::maxSspLengthImp(20.0), 65.6); // 65.617
    EXPECT_DOUBLE_EQ(pc::maxSspLengthImp(12.0), 39.4); // 39.370
    EXPECT_DOUBLE_EQ(pc::maxSspLengthImp(0.0), 0.0);

    // The metric flag picks which pair of length and maximum is compared; a length equal to the
    // maximum is not too long.
    EXPECT_TRUE(pc::pileLengthTooLong(true, 20.01, 20, 0, 0));
    EXPECT_FALSE(pc::pileLengthTooLong(true, 20, 20, 99, 0));
    EXPECT_TRUE(pc::pileLengthTooLong(false, 0, 0, 65.7, 65.6));
    EXPECT_FALSE(pc::pileLengthTooLong(false, 99, 20, 65.6, 65.6));

    // The separator given is used in both status texts, and the metric flag picks which maximum is
    // printed with the unit.
    const auto metric = pc::maxLengthTexts(',', true, 20, 65.6, QStringLiteral("m"));
    EXPECT_EQ(metric.panel0, QStringLiteral(" L max =  20,0 m"));
    EXPECT_EQ(metric.panel1, QStringLiteral(" Max rolling length = 20,0 m"));
    const auto imperial = pc::maxLengthTexts('.', false, 20, 65.6, QStringLiteral("ft"));
    EXPECT_EQ(imperial.panel0, QStringLiteral(" L max =  65.6 ft"));
    EXPECT_EQ(imperial.panel1, QStringLiteral(" Max rolling length = 65.6 ft"));
}

TEST(SectionList, NoMatchLines)
{
    // Only the first and last of the no-match lines are pinned here.
    EXPECT_EQ(pc::NoMatchLines.front(), QStringLiteral(" No match found."));
    EXPECT_EQ(pc::NoMatchLines.back(), QStringLiteral(" Sfmin/Sfmax required."));
}

} // namespace
