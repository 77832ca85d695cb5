// The headless driver: output format, script errors, and any bytes at all.

#include "driver/script_runner.h"
#include "form/main_form.h"
#include "form/table_window_form.h"
#include "platform/scripted_platform.h"
#include "small_catalogue.h"
#include "window/app.h"
#include "window/catalogue_locator.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>

using namespace pc;
using pc::driver::runScript;
using pc::driver::ScriptOptions;

namespace {

// What one scripted run returns: the exit status and everything written to the two streams.
struct Result
{
    int status;
    std::string out;
    std::string err;
};

// Runs a script against the small test catalogue. Passing std::nullopt makes the loader report
// that no catalogue was found.
Result run(const std::string &script,
           std::optional<Catalogue> cat = test_support::smallCatalogue(1), ScriptOptions o = {})
{
    std::ostringstream out, err;
    // The hook replaces the app's catalogue loader before the run. Each call then returns the copy
    // captured here instead of reading a file.
    const int status = runScript(QByteArray::fromStdString(script), o, out, err, [cat](App &a) {
        a.catalogueLoader = [cat](Platform &) { return cat; };
    });
    return {status, out.str(), err.str()};
}

} // namespace

// Each get prints NAME=value with the value as JSON. Strings keep their blanks inside quotes,
// lists become arrays, flags become true or false, and an empty clipboard becomes null.
TEST(ScriptDriver, GetPrintsJsonValues)
{
    const Result r = run("get RG_SSP.Items\n"
                         "get RG_SSP.ItemIndex\n"
                         "get Edit1.Text\n"
                         "get SB1.PanelWidths\n"
                         "get TabSheetSFTable.TabVisible\n"
                         "get GB_SSP.Caption\n"
                         "get $UnitsMetric\n"
                         "get $DesignMoment\n"
                         "get $Messages\n"
                         "get $Clipboard\n"
                         "get TableWindow.TForm2.Visible\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "RG_SSP.Items=[\" ALL\",\"FAM-A\",\"FAM-B\"]\n"
                     "RG_SSP.ItemIndex=0\n"
                     "Edit1.Text=\" Beta version 2.5.0. Double-check the results  \"\n"
                     "SB1.PanelWidths=[300,50]\n"
                     "TabSheetSFTable.TabVisible=false\n"
                     "GB_SSP.Caption=\"  SSP:     3           Wel,ini (cm³/m)  \"\n"
                     "$UnitsMetric=true\n"
                     "$DesignMoment=0\n"
                     "$Messages=[]\n"
                     "$Clipboard=null\n"
                     "TableWindow.TForm2.Visible=false\n");
}

TEST(ScriptDriver, TextEscapesAndJsonEscapes)
{
    const Result r = run("page 2\n"
                         "answer-file x\n"
                         "page 0\n"
                         "type Edit_Moment \\s1\\t\"\\\\\\b2\\s \n"
                         "get Edit_Moment.Text\n"
                         "replace Edit_Load \\sa\\tb\\nc\n"
                         "get Edit_Load.Text\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // Typed after the design text "0": the numeric key filter drops the
    // blank, the tab, the quote and the backslash; 1 goes in, the backspace
    // removes it, then 2 goes in. A paste turns the control characters its
    // escapes stand for into blanks.
    EXPECT_EQ(r.out, "Edit_Moment.Text=\"02\"\n"
                     "Edit_Load.Text=\" a b c\"\n");
}

TEST(ScriptDriver, ScriptErrorsStopWithStatusTwoAndNameTheLine)
{
    struct Case
    {
        const char *line;
        const char *errorPart;
    };
    const Case cases[] = {
        {"frobnicate", "unknown command 'frobnicate'"},
        {"click NoSuchButton", "unknown control 'NoSuchButton'"},
        {"get Edit_Moment.Colour", "unknown property 'Colour'"},
        {"get Edit_Moment.Cells", "Edit_Moment has no property Cells"},
        {"get Edit_Moment", "get needs NAME.PROP"},
        {"get $NoSuchVariable", "unknown variable '$NoSuchVariable'"},
        {"select RG_SSP one", "item index 'one' is not a whole number"},
        {"select RG_SSP 7", "RG_SSP has no item 7"},
        {"select RG_SSP 99999999999", "is not a whole number"},
        {"page 9", "PageControl1 has no item 9"},
        {"type SFList 1", "type does not apply to SFList"},
        {"type Edit_Front 1", "Edit_Front lies on a page that is not the active page"},
        {"click CB_EC3NAD", "click does not apply to CB_EC3NAD"},
        {"key Edit_Moment 12", "key takes exactly one character"},
        {"type Edit_Moment a\\q", "unknown escape \\q"},
        {"type Edit_Moment a\\", "a backslash ends the text"},
        {"answer maybe", "answer takes yes, no, ok or cancel"},
        {"dump now", "dump takes no more"},
        {"mouse TC_Chart 1", "y is missing"},
    };
    for (const Case &c : cases) {
        const Result r = run(std::string("get $Ended\n# comment\n\n") + c.line + "\nget $Ended\n");
        EXPECT_EQ(r.status, 2) << c.line;
        EXPECT_EQ(r.out, "$Ended=false\n") << c.line;
        EXPECT_NE(r.err.find("line 4: "), std::string::npos) << c.line << ": " << r.err;
        EXPECT_NE(r.err.find(c.errorPart), std::string::npos) << c.line << ": " << r.err;
    }
}
// Each line-end style must number lines the same way and must run a valid script to the same
// output.
TEST(ScriptDriver, CrLfAndCrAloneEndLinesAsLfDoes)
{
    struct Case
    {
        const char *name;
        const char *end;
    } const cases[] = {{"LF", "\n"}, {"CR LF", "\r\n"}, {"CR", "\r"}};
    for (const Case &c : cases) {
        const std::string e = c.end;
        // The error on the fourth line names line 4 whatever the line end.
        const Result r = run("get $Ended" + e + "# comment" + e + "replace Edit_Moment 12" + e +
                             "frobnicate" + e + "get $Ended" + e);
        EXPECT_EQ(r.status, 2) << c.name;
        EXPECT_EQ(r.out, "$Ended=false\n") << c.name;
        EXPECT_NE(r.err.find("line 4: unknown command 'frobnicate'"), std::string::npos)
            << c.name << ": " << r.err;
        // The doubled line end makes a blank line, which is skipped. $DesignMoment then reads 12
        // from the replaced text.
        const Result ok = run("replace Edit_Moment 12" + e + "get Edit_Moment.Text" + e + e +
                              "get $DesignMoment" + e);
        EXPECT_EQ(ok.status, 0) << c.name << ": " << ok.err;
        EXPECT_EQ(ok.out, "Edit_Moment.Text=\"12\"\n$DesignMoment=12\n") << c.name;
    }
    // A CR in the middle of a line ends it; one at the end of the script too.
    const Result mixed = run("get $Ended\r\rget $DesignMoment\n\r\nget $UnitsMetric\r");
    EXPECT_EQ(mixed.status, 0) << mixed.err;
    EXPECT_EQ(mixed.out, "$Ended=false\n$DesignMoment=0\n$UnitsMetric=true\n");
}

// Control characters in an echoed name are written as \x with two upper-case hex digits. NUL, ESC,
// DEL and the UTF-8 form of U+0085 are all covered.
TEST(ScriptDriver, ControlCharactersInAnErrorAreEscaped)
{
    struct Case
    {
        std::string line;
        const char *error;
    } const cases[] = {
        {std::string("fro\0b", 5), "unknown command 'fro\\x00b'"},
        {"click Edit\x1b[2J", "unknown control 'Edit\\x1B[2J'"},
        {"get $X\x7fY", "unknown variable '$X\\x7FY'"},
        {"frob\xc2\x85nicate", "unknown command 'frob\\x85nicate'"}, // U+0085 in UTF-8
        {"type Edit_Moment a\\\x01", "unknown escape \\\\x01"},
    };
    for (const Case &c : cases) {
        const Result r = run(c.line + "\n");
        EXPECT_EQ(r.status, 2) << c.error;
        EXPECT_NE(r.err.find(std::string("line 1: ") + c.error + "\n"), std::string::npos)
            << c.error << ": " << r.err;
        // Bytes of 0x80 and above are allowed here, so UTF-8 text in the error still passes. Only
        // C0 controls other than the line end would fail.
        for (const char ch : r.err)
            EXPECT_TRUE(ch == '\n' || static_cast<unsigned char>(ch) >= 0x20) << c.error;
        EXPECT_EQ(r.err.find('\x7f'), std::string::npos) << c.error;
    }
    // Tab, LF and CR get their short escapes rather than the hex form.
    EXPECT_EQ(pc::driver::printableText(QStringLiteral("a\tb\nc\rd")),
              QStringLiteral("a\\tb\\nc\\rd"));
    QString error;
    ScriptOptions o;
    QString path;
    // The same escaping applies to an unknown option on the command line.
    EXPECT_FALSE(pc::driver::parseScriptArguments(
        {QStringLiteral("s.txt"), QStringLiteral("--c\x07wd")}, o, path, error));
    EXPECT_EQ(error, QStringLiteral("unknown option --c\\x07wd"));
}

// The separators a user's system could have: a digit, a sign or a blank
// would make typed numbers read as other numbers.
TEST(ScriptDriver, DecimalSeparatorsAreOneCharacterThatNoNumberUses)
{
    // A separator is taken only if it is exactly one character and not a digit, a sign or white
    // space. Each case is tried under both options.
    const struct
    {
        QString separator;
        bool taken;
    } cases[] = {{QStringLiteral(","), true},      {QStringLiteral("."), true},
                 {QStringLiteral("\u066B"), true}, // the Arabic decimal separator
                 {QStringLiteral("0"), false},     {QStringLiteral("7"), false},
                 {QStringLiteral(" "), false},     {QStringLiteral("\t"), false},
                 {QStringLiteral("-"), false},     {QStringLiteral("+"), false},
                 {QStringLiteral(",,"), false},    {QString(), false}};
    for (const auto &c : cases)
        for (const char *option : {"--decimal-separator", "--system-decimal-separator"}) {
            SCOPED_TRACE(std::string(option) + " '" + c.separator.toStdString() + "'");
            QString error;
            ScriptOptions o;
            QString path;
            EXPECT_EQ(
                pc::driver::parseScriptArguments(
                    {QStringLiteral("s.txt"), QLatin1String(option), c.separator}, o, path, error),
                c.taken)
                << error.toStdString();
        }
}

// The settings are written back at close: --settings naming the script or
// the catalogue of the run would append lines to them (a catalogue that no
// later run could read).
TEST(ScriptDriver, TheSettingsAreNeverTheScriptOrTheCatalogue)
{
    // Both files are written so that each path names a real file next to the script.
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("s.script"));
    const QString catalogue = dir.filePath(QStringLiteral("SSP Pilecorr.pkd"));
    // Both files start as "close\n".
    for (const QString &path : {script, catalogue}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("close\n");
    }
    // The checks on these cases show that paths are compared after resolving, so "/./" does not
    // hide the script. The catalogue is found under --cwd by its file name. A differently named
    // file in the same folder is taken.
    const struct
    {
        const char *name;
        QStringList args;
        const char *refusal; // nullptr: taken
    } cases[] = {
        {"the script", {script, QStringLiteral("--settings"), script}, "script"},
        {"the catalogue of --cwd",
         {script, QStringLiteral("--cwd"), dir.path(), QStringLiteral("--settings"), catalogue},
         "catalogue"},
        {"the script by another spelling",
         {script, QStringLiteral("--settings"), dir.path() + QStringLiteral("/./s.script")},
         "script"},
        {"a file beside them",
         {script, QStringLiteral("--cwd"), dir.path(), QStringLiteral("--settings"),
          dir.filePath(QStringLiteral("p.INI"))},
         nullptr},
    };
    for (const auto &c : cases) {
        QString error;
        ScriptOptions o;
        QString path;
        const bool taken = pc::driver::parseScriptArguments(c.args, o, path, error);
        EXPECT_EQ(taken, c.refusal == nullptr) << c.name;
        if (c.refusal) {
            EXPECT_EQ(error, QStringLiteral("--settings names the %1, which the settings would "
                                            "overwrite")
                                 .arg(QLatin1String(c.refusal)))
                << c.name;
        }
    }
}

// Typing into a hidden edit, clicking a disabled menu entry and selecting in a disabled group each
// leave the status at 0 and change nothing. The edit keeps "1.50".
TEST(ScriptDriver, ActionsOnDisabledOrHiddenControlsDoNothing)
{
    const Result r = run("type Edit_Sfmin 3\n"  // hidden
                         "click MenuEC3Rates\n" // disabled menu entry
                         "select RG_A690 0\n"   // disabled group
                         "get Edit_Sfmin.Text\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Edit_Sfmin.Text=\"1.50\"\n");
}

// With no catalogue, the first answer goes to the prompt about it. "no" ends the run at once, so
// the unknown command after it is never read and the status stays 0.
TEST(ScriptDriver, AMissingCatalogueAnsweredNoEndsAtOnce)
{
    const Result r = run("answer no\nget $Ended\nfrobnicate\n", std::nullopt);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "ended 0\n");
}

// With askDisclaimer set, the first answer goes to the disclaimer. "no" ends the run. "yes" lets
// it go on until close, and the line after close would be an error if it were read.
TEST(ScriptDriver, TopAnswersReachTheDisclaimerAndCloseEndsTheRun)
{
    ScriptOptions o;
    o.askDisclaimer = true;
    Result declined = run("answer no\nget $Ended\n", test_support::smallCatalogue(1), o);
    EXPECT_EQ(declined.out, "ended 0\n");
    Result accepted = run("answer yes\nget $Ended\nclose\nthis is never read\n",
                          test_support::smallCatalogue(1), o);
    EXPECT_EQ(accepted.status, 0) << accepted.err;
    EXPECT_EQ(accepted.out, "$Ended=false\nended 0\n");
}

// Each dump line is NAME.PROP=value. The keys must rise strictly, which makes them sorted and
// unique. The text before the last '.' is the control, so table-window controls keep their
// "TableWindow." prefix.
TEST(ScriptDriver, DumpIsSortedAndCoversEveryControl)
{
    const Result r = run("dump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.out);
    std::string line, previous;
    std::set<std::string> controls;
    while (std::getline(lines, line)) {
        const std::string key = line.substr(0, line.find('='));
        EXPECT_LT(previous, key);
        previous = key;
        controls.insert(key.substr(0, key.rfind('.')));
    }
    form::MainForm main;
    form::TableWindowForm table;
    // Every control of both forms appears once, as long as no name is shared between the two
    // forms.
    EXPECT_EQ(controls.size(), main.controls().size() + table.controls().size());
    EXPECT_EQ(controls.count("Edit_Moment"), 1u);
    EXPECT_EQ(controls.count("TableWindow.SG_EC3Table"), 1u);
    EXPECT_NE(r.out.find("\nLbl_SSP.FontColor=\"#FF0000\"\n"), std::string::npos);
    EXPECT_NE(r.out.find("\nMenuMetric.Checked=true\n"), std::string::npos);
}

// Runs 300 random scripts from a fixed seed, so a failure repeats with the same inputs. Each
// script has up to 79 pieces, each a command fragment or one random byte, with NUL and 0xFF among
// the fragments.
TEST(ScriptDriver, AnyBytesEndInAStatusNeverInACrash)
{
    std::mt19937 gen(4);
    const std::string words[] = {
        "type ",   "select ", "get ", "click ", "page ", "key ", "mouse ", "Edit_Moment",
        "RG_SSP ", "\\",      "\\s",  "\n",     "$",     ".",    "-1 ",    "99999999999999999999",
        "\xff",    "\0"};
    for (int n = 0; n < 300; ++n) {
        std::string script;
        const int len = static_cast<int>(gen() % 80);
        for (int i = 0; i < len; ++i) {
            if (gen() % 3 == 0)
                script += words[gen() % std::size(words)];
            else
                script += static_cast<char>(gen() % 256);
        }
        const Result r = run(script);
        // Any script must end with status 0 or 2, and a failing one must name its line.
        EXPECT_TRUE(r.status == 0 || r.status == 2) << n;
        if (r.status == 2) {
            EXPECT_NE(r.err.find("line "), std::string::npos) << n;
        }
    }
}

// The real loadCatalogue reads a text file that stands in place of the catalogue in the working
// directory. The shown messages are captured inside the loader, right after the load.
TEST(ScriptDriver, ADamagedCatalogueShowsTheCorruptionMessageAndEndsTheRun)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("SSP Pilecorr.pkd")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("This text stands where a catalogue file should be.\n");
    file.close();

    ScriptOptions o;
    o.workingDirectory = dir.path();
    QStringList shown;
    std::ostringstream out, err;
    const int status = runScript("get $Ended\n", o, out, err, [&shown](App &a) {
        a.catalogueLoader = [&shown](Platform &p) {
            auto result = loadCatalogue(p);
            // A reference dynamic_cast throws std::bad_cast if the platform is not a
            // ScriptedPlatform, which would end the test with an exception.
            shown = dynamic_cast<ScriptedPlatform &>(p).messageTexts();
            return result;
        };
    });
    // The run ends with status 0 and the get never runs. Only the single corruption message was
    // shown.
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out.str(), "ended 0\n");
    EXPECT_EQ(shown,
              QStringList{QStringLiteral(
                  "\"SSP Pilecorr.pkd\" file seems to be corrupted. Reinstall original file.")});
}
