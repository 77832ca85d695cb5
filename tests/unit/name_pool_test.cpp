#include "case_row.h"
#include "catalogue/name_pool.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using pc::NamePool;

std::vector<QString> names(const NamePool &pool)
{
    std::vector<QString> out;
    for (const QString &n : pool)
        out.push_back(n);
    return out;
}

// Each edit gives the list a plain vector of strings would give, and the
// names around the edited one keep their characters: the names share one
// block, so an edit that moved the wrong ends would show as a neighbour
// cut short or run on.
TEST(NamePool, EditsKeepEveryOtherName)
{
    const std::vector<QString> start = {QStringLiteral("AX 10"), QString(),
                                        QStringLiteral("AB 26**"), QStringLiteral("Z")};
    const struct
    {
        const char *name;
        void (*edit)(NamePool &);
        std::vector<QString> expected;
    } cases[] = {
        {"renamed longer",
         [](NamePool &p) { p.set(1, u"a much longer name"); },
         {QStringLiteral("AX 10"), QStringLiteral("a much longer name"), QStringLiteral("AB 26**"),
          QStringLiteral("Z")}},
        {"renamed shorter",
         [](NamePool &p) { p.set(2, u"B"); },
         {QStringLiteral("AX 10"), QString(), QStringLiteral("B"), QStringLiteral("Z")}},
        {"first emptied",
         [](NamePool &p) { p.set(0, u""); },
         {QString(), QString(), QStringLiteral("AB 26**"), QStringLiteral("Z")}},
        {"last removed then added",
         [](NamePool &p) {
             p.pop_back();
             p.push_back(u"new");
         },
         {QStringLiteral("AX 10"), QString(), QStringLiteral("AB 26**"), QStringLiteral("new")}},
        {"all removed",
         [](NamePool &p) {
             while (!p.empty())
                 p.pop_back();
         },
         {}},
        // Each copy may move the block the name is read from.
        {"a name of the list added again",
         [](NamePool &p) {
             for (int i = 0; i < 6; ++i)
                 p.push_back(p.view(2));
             p.push_back(p.view(p.size() - 1).left(2));
         },
         {QStringLiteral("AX 10"), QString(), QStringLiteral("AB 26**"), QStringLiteral("Z"),
          QStringLiteral("AB 26**"), QStringLiteral("AB 26**"), QStringLiteral("AB 26**"),
          QStringLiteral("AB 26**"), QStringLiteral("AB 26**"), QStringLiteral("AB 26**"),
          QStringLiteral("AB")}},
        {"cleared and refilled",
         [](NamePool &p) {
             p.clear();
             p.push_back(u"only");
         },
         {QStringLiteral("only")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(pc::test::caseRow(cases, c));
        NamePool pool(start);
        c.edit(pool);
        EXPECT_EQ(names(pool), c.expected);
        EXPECT_EQ(pool.toVector(), c.expected);
        ASSERT_EQ(pool.size(), c.expected.size());
        for (size_t i = 0; i < pool.size(); ++i)
            EXPECT_EQ(pool.view(i), c.expected[i]) << i;
        EXPECT_EQ(pool, NamePool(c.expected));
    }
}

TEST(NamePool, EqualityLooksAtWhereNamesEnd)
{
    // The same characters split otherwise are another list.
    EXPECT_NE(NamePool({QStringLiteral("AB"), QStringLiteral("C")}),
              NamePool({QStringLiteral("A"), QStringLiteral("BC")}));
    EXPECT_NE(NamePool({QStringLiteral("A")}), NamePool({QStringLiteral("A"), QString()}));
    EXPECT_EQ(NamePool({QStringLiteral("A"), QString()}),
              NamePool(std::vector<QString>{QStringLiteral("A"), QString()}));
}

TEST(NamePool, AtRefusesAnIndexPastTheEnd)
{
    const NamePool pool = {QStringLiteral("A"), QStringLiteral("B")};
    EXPECT_EQ(pool.at(1), QStringLiteral("B"));
    EXPECT_THROW((void)pool.at(2), std::out_of_range);
    EXPECT_THROW((void)NamePool().at(0), std::out_of_range);
}

// Names appended in one go with their characters written afterwards, as
// the reader fills the list.
TEST(NamePool, NamesAppendedTogetherFollowEachOther)
{
    NamePool pool = {QStringLiteral("X")};
    const int lengths[] = {2, 0, 3};
    char16_t *dst = pool.appendForOverwrite(3, [&](size_t i) { return lengths[i]; });
    for (char16_t c : u"abcde")
        if (c != 0)
            *dst++ = c;
    EXPECT_EQ(names(pool), (std::vector<QString>{QStringLiteral("X"), QStringLiteral("ab"),
                                                 QString(), QStringLiteral("cde")}));
}

} // namespace
