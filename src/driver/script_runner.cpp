/*
 * Runs a line-oriented script against the program over a ScriptedPlatform and prints what it asks
 * for. runScript splits the script into lines, takes each line's first word as the command and
 * hands it to a Runner. The Runner owns the platform and the App, queues message-box answers and
 * plays the other commands through a ScriptTarget on controls found by name. get and dump print
 * NAME=value lines to `out`. Answer lines at the top are queued before the program starts, the
 * first other line starts it, and Detach makes sure the target is told on every way out.
 * parseScriptArguments and readScriptFile prepare the options and the script bytes.
 */
#include "driver/script_runner.h"

#include "driver/json_text.h"
#include "driver/property_text.h"
#include "driver/run_state_text.h"
#include "driver/script_target.h"
#include "platform/scripted_platform.h"
#include "units/format.h"
#include "window/app.h"
#include "window/catalogue_locator.h"
#include "window/settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <climits>

namespace pc::driver {

namespace {

using form::ActionResult;
using form::Control;
using form::Form;

// A script error: the message is printed with the line number.
struct ScriptFault
{
    // Thrown only by fail; runScript catches it and prints it after the program name and the
    // 1-based number of the line that raised it.
    QString message;
};

// Never returns, so a check that calls it needs no return or else branch after it; control() ends
// on such a call.
[[noreturn]] void fail(const QString &message)
{
    throw ScriptFault{message};
}

// The script split at its line ends: LF, CR LF, or CR alone (a file saved
// with the old Macintosh line ends is as many lines as it shows).
QStringList scriptLines(const QString &script)
{
    // Example: "a\r\nb\rc\n" gives "a", "b", "c" and a last empty line, which runScript skips as
    // blank.
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = script.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = script[i];
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            continue;
        lines.append(script.mid(start, i - start));
        // CR followed by LF is one line end, not two; the extra step past the LF keeps an empty
        // line from appearing between them.
        if (c == QLatin1Char('\r') && i + 1 < n && script[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    lines.append(script.mid(start));
    return lines;
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Splits off the next word (up to a blank); `rest` keeps what follows it.
QString nextWord(QString &rest)
{
    // Only space and tab count as blanks. Example: rest "  select  Box 3" gives "select" and
    // leaves "  Box 3". On a rest of blanks only, the word is empty and rest becomes empty.
    int i = 0;
    while (i < rest.size() && isBlank(rest[i]))
        ++i;
    int j = i;
    while (j < rest.size() && !isBlank(rest[j]))
        ++j;
    const QString word = rest.mid(i, j - i);
    rest = rest.mid(j);
    return word;
}

QString trimmedBlanks(const QString &s)
{
    // Trims only spaces and tabs, so any other character at either end, a CR included, stays in
    // the text.
    int b = 0;
    int e = static_cast<int>(s.size());
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

// The rest of a line as text: outer blanks dropped, escapes decoded.
QString decodeText(const QString &raw)
{
    const QString s = trimmedBlanks(raw);
    QString out;
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] != QLatin1Char('\\')) {
            out += s[i];
            continue;
        }
        if (i + 1 >= s.size())
            fail(QStringLiteral("a backslash ends the text"));
        const QChar e = s[++i];
        switch (e.unicode()) {
        case 't':
            out += QLatin1Char('\t');
            break;
        case 'n':
            out += QLatin1Char('\n');
            break;
        case 'r':
            out += QLatin1Char('\r');
            break;
        case 's':
            out += QLatin1Char(' ');
            break;
        case 'b':
            // \b stands for character code 8 (backspace), so a script can send it to a control
            // like any other character.
            out += QChar(8);
            break;
        case '\\':
            out += QLatin1Char('\\');
            break;
        default:
            fail(QStringLiteral("unknown escape \\%1").arg(e));
        }
    }
    return out;
}

void noMoreWords(const QString &rest, const QString &command)
{
    // Anything left after a command's own words is an error rather than being ignored.
    if (!trimmedBlanks(rest).isEmpty())
        fail(QStringLiteral("%1 takes no more than what it names; found '%2'")
                 .arg(command, trimmedBlanks(rest)));
}

// Negative numbers pass this check. An empty word, text that parseInteger refuses, or a value
// outside int fails with a message that names `what`.
int parseIndex(const QString &word, const QString &what)
{
    if (word.isEmpty())
        fail(QStringLiteral("%1 is missing").arg(what));
    const auto v = parseInteger(word);
    if (!v || *v < INT_MIN || *v > INT_MAX)
        fail(QStringLiteral("%1 '%2' is not a whole number").arg(what, word));
    return static_cast<int>(*v);
}

// Builds the App in its constructor but starts it only when start() is called, so prepare, attach
// and the queued answers all come before start-up.
class Runner
{
public:
    Runner(const ScriptOptions &o, std::ostream &out, ScriptTarget &target)
        : out_(out), target_(target)
    {
        // The platform's directory, separators and pixel density are set before the App is built,
        // so the App sees them from its first moment.
        platform_.setCurrentDirectory(o.workingDirectory);
        platform_.setDecimalSeparator(o.decimalSeparator);
        platform_.setSystemDecimalSeparator(o.systemDecimalSeparator);
        platform_.setPixelsPerInch(o.pixelsPerInch);
        AppOptions ao;
        ao.settingsPath = o.settingsPath;
        ao.askDisclaimer = o.askDisclaimer;
        app_ = std::make_unique<App>(platform_, ao);
    }

    App &app() { return *app_; }
    bool started() const { return started_; }

    void start()
    {
        // Marks the run as started so that runScript calls start only once, before the first line
        // that is not an answer.
        started_ = true;
        app_->start();
    }

    // Queues the button or path of an `answer` or `answer-file` line.
    void queueAnswer(const QString &command, QString rest)
    {
        if (command == QLatin1String("answer")) {
            // The answer word is lowered, so "Yes" and "YES" both work. Exactly one word is
            // allowed after it.
            const QString word = nextWord(rest).toLower();
            noMoreWords(rest, command);
            if (word == QLatin1String("yes"))
                platform_.queueButton(MessageButton::Yes);
            else if (word == QLatin1String("no"))
                platform_.queueButton(MessageButton::No);
            else if (word == QLatin1String("ok"))
                platform_.queueButton(MessageButton::Ok);
            else if (word == QLatin1String("cancel"))
                platform_.queueButton(MessageButton::Cancel);
            else
                fail(QStringLiteral("answer takes yes, no, ok or cancel, not '%1'").arg(word));
        } else {
            // The path goes through decodeText, so inner blanks are kept as written and escapes
            // may stand for any other characters.
            const QString path = decodeText(rest);
            if (path.isEmpty())
                fail(QStringLiteral("answer-file needs a path"));
            platform_.queuePath(path);
        }
    }

    // Runs one line that is neither blank nor a comment.
    void run(const QString &command, QString rest)
    {
        // Each branch returns, so only a command that no branch knows reaches the failure at the
        // end.
        if (command == QLatin1String("answer") || command == QLatin1String("answer-file"))
            return queueAnswer(command, rest);
        if (command == QLatin1String("get"))
            return get(rest);
        if (command == QLatin1String("dump")) {
            noMoreWords(rest, command);
            return dump();
        }
        if (command == QLatin1String("close")) {
            noMoreWords(rest, command);
            target_.close(*app_);
            return;
        }
        if (command == QLatin1String("leave")) {
            noMoreWords(rest, command);
            target_.leave(app_->f);
            return;
        }
        if (command == QLatin1String("page")) {
            const QString word = nextWord(rest);
            noMoreWords(rest, command);
            // The index is passed as text to report, so a BadIndex result names the item that
            // PageControl1 lacks.
            const int index = parseIndex(word, QStringLiteral("page index"));
            report(target_.page(app_->f, index), command, QStringLiteral("PageControl1"),
                   QString::number(index));
            return;
        }
        if (command == QLatin1String("enter") || command == QLatin1String("dropdown") ||
            command == QLatin1String("click")) {
            // enter, dropdown and click take exactly one control name and nothing more.
            const QString name = nextWord(rest);
            noMoreWords(rest, command);
            auto [form, c] = control(name);
            ActionResult r = command == QLatin1String("enter")      ? target_.enter(*form, *c)
                             : command == QLatin1String("dropdown") ? target_.dropDown(*form, *c)
                                                                    : target_.click(*form, *c);
            report(r, command, name, QString());
            return;
        }
        if (command == QLatin1String("type") || command == QLatin1String("replace") ||
            command == QLatin1String("key")) {
            const QString name = nextWord(rest);
            auto [form, c] = control(name);
            // Everything after the name is the text, so these commands do not call noMoreWords.
            // For key, the check is made after decoding, so "key Edit1 \s" sends one space.
            const QString text = decodeText(rest);
            ActionResult r;
            if (command == QLatin1String("type")) {
                r = target_.type(*form, *c, text);
            } else if (command == QLatin1String("replace")) {
                r = target_.replace(*form, *c, text);
            } else {
                if (text.size() != 1)
                    fail(QStringLiteral("key takes exactly one character"));
                r = target_.key(*form, *c, text[0]);
            }
            report(r, command, name, QString());
            return;
        }
        if (command == QLatin1String("select")) {
            const QString name = nextWord(rest);
            const QString word = nextWord(rest);
            noMoreWords(rest, command);
            auto [form, c] = control(name);
            // The name is resolved before the index is parsed, so an unknown control is reported
            // even when the index is also bad.
            const int index = parseIndex(word, QStringLiteral("item index"));
            report(target_.select(*form, *c, index), command, name, QString::number(index));
            return;
        }
        if (command == QLatin1String("mouse")) {
            const QString name = nextWord(rest);
            const QString xs = nextWord(rest);
            const QString ys = nextWord(rest);
            noMoreWords(rest, command);
            auto [form, c] = control(name);
            // Coordinates go through parseIndex, so negative values are accepted and passed on to
            // the target.
            const int x = parseIndex(xs, QStringLiteral("x"));
            const int y = parseIndex(ys, QStringLiteral("y"));
            report(target_.mouse(*form, *c, x, y), command, name, QString());
            return;
        }
        fail(QStringLiteral("unknown command '%1'").arg(command));
    }

private:
    std::vector<Form *> forms() const
    {
        // The order matters: control() returns the first form whose prefix and control name match.
        return {&app_->f, &app_->tableWindow, &app_->lifeCurveWindow, &app_->splash, &app_->about};
    }

    std::pair<Form *, Control *> control(const QString &qualified) const
    {
        if (qualified.isEmpty())
            fail(QStringLiteral("a control name is missing"));
        // The name is split at its first dot. Example: "X.Edit1" looks for Edit1 on the form with
        // prefix "X". A name without a dot matches only forms whose prefix is empty.
        const int dot = static_cast<int>(qualified.indexOf(QLatin1Char('.')));
        const QString prefix = dot < 0 ? QString() : qualified.left(dot);
        const QString name = dot < 0 ? qualified : qualified.mid(dot + 1);
        for (Form *form : forms())
            if (form->prefix() == prefix)
                if (Control *c = form->find(name))
                    return {form, c};
        fail(QStringLiteral("unknown control '%1'").arg(qualified));
    }

    void report(ActionResult r, const QString &command, const QString &name,
                const QString &index) const
    {
        // Done and Ignored pass silently. Each refusal becomes a fault that names the control, and
        // for BadIndex the item as well.
        switch (r) {
        case ActionResult::Done:
        case ActionResult::Ignored:
            return;
        case ActionResult::OffPage:
            fail(QStringLiteral("%1 lies on a page that is not the active page").arg(name));
        case ActionResult::WrongKind:
            fail(QStringLiteral("%1 does not apply to %2").arg(command, name));
        case ActionResult::BadIndex:
            fail(QStringLiteral("%1 has no item %2").arg(name, index));
        }
    }

    void get(QString rest)
    {
        const QString what = nextWord(rest);
        noMoreWords(rest, QStringLiteral("get"));
        if (what.isEmpty())
            fail(QStringLiteral("get needs NAME.PROP or $VAR"));
        // A $ name is looked up in the run state. An unknown variable is an error, not an empty
        // value.
        if (what.startsWith(QLatin1Char('$'))) {
            const auto v = runStateJson(*app_, platform_, what.mid(1));
            if (!v)
                fail(QStringLiteral("unknown variable '%1'").arg(what));
            print(what, *v);
            return;
        }
        // The split is at the last dot, so "X.Edit1.Text" names property Text of "X.Edit1", whose
        // own first dot then picks the form. A dot at the start or at the end is refused.
        const int dot = static_cast<int>(what.lastIndexOf(QLatin1Char('.')));
        if (dot <= 0 || dot == what.size() - 1)
            fail(QStringLiteral("get needs NAME.PROP, not '%1'").arg(what));
        auto [form, c] = control(what.left(dot));
        const QString propName = what.mid(dot + 1);
        const auto p = propertyByName(propName);
        if (!p)
            fail(QStringLiteral("unknown property '%1'").arg(propName));
        if (!hasProperty(*c, *p))
            fail(QStringLiteral("%1 has no property %2").arg(what.left(dot), propName));
        print(what, shownJson(*c, *p));
    }

    std::string shownJson(const Control &c, form::Property p) const
    {
        // The value the target reports as shown takes precedence; the control's own property is
        // the fallback.
        if (auto shown = target_.shown(c, p))
            return *shown;
        return propertyJson(c, p);
    }

    void dump()
    {
        struct Line
        {
            QString control;
            QString property;
            std::string value;
        };
        std::vector<Line> lines;
        // Only the main form f and tableWindow are dumped.
        for (Form *form : {static_cast<Form *>(&app_->f), static_cast<Form *>(&app_->tableWindow)})
            for (Control *c : form->controls())
                for (form::Property p : c->dumpedProperties())
                    lines.push_back({form->qualifiedName(*c), propertyName(p), shownJson(*c, p)});
        // Sorting by control name and then by property name makes the output order independent of
        // the order in which controls were created.
        std::sort(lines.begin(), lines.end(), [](const Line &a, const Line &b) {
            return a.control != b.control ? a.control < b.control : a.property < b.property;
        });
        for (const Line &l : lines)
            print(l.control + QLatin1Char('.') + l.property, l.value);
    }

    void print(const QString &name, const std::string &value)
    {
        // The value is written as it is given; both callers pass text that is already JSON.
        out_ << name.toStdString() << '=' << value << '\n';
    }

    // platform_ is declared before app_, so it is built first and destroyed after the App.
    ScriptedPlatform platform_;
    std::unique_ptr<App> app_;
    std::ostream &out_;
    ScriptTarget &target_;
    bool started_ = false;
};

// Tells the target before the program goes, however the run ends.
struct Detach
{
    ScriptTarget &target;
    App &app;
    // Runs on every return and on any exception from runScript's loop, so the target always sees
    // the App before it goes.
    ~Detach() { target.detach(app); }
};

} // namespace

QString printableText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Only control characters are escaped, so a message stays on one line. Example: character
        // 0x1B becomes "\x1B", and a tab becomes "\t".
        if (c.category() != QChar::Other_Control) {
            out += c;
            continue;
        }
        switch (c.unicode()) {
        case u'\t':
            out += QLatin1String("\\t");
            break;
        case u'\n':
            out += QLatin1String("\\n");
            break;
        case u'\r':
            out += QLatin1String("\\r");
            break;
        default:
            out += QLatin1String("\\x") +
                   QString::number(c.unicode(), 16).toUpper().rightJustified(2, QLatin1Char('0'));
        }
    }
    return out;
}

void ScriptTarget::close(App &app)
{
    // The default close closes the program's main window.
    app.closeMainWindow();
}

int runScript(const QByteArray &script, const ScriptOptions &options, std::ostream &out,
              std::ostream &err, const std::function<void(App &)> &prepare, ScriptTarget *target)
{
    // The script is read as UTF-8.
    const QStringList lines = scriptLines(QString::fromUtf8(script));
    ScriptTarget headless;
    // Without a target, a plain ScriptTarget drives the program headless.
    ScriptTarget &t = target ? *target : headless;
    Runner runner(options, out, t);
    if (prepare)
        prepare(runner.app());
    t.attach(runner.app());
    // Declared after the runner, so it is destroyed first and the App still exists when detach is
    // called.
    const Detach detach{t, runner.app()};

    // The loop makes one more pass than there are lines, with an empty command. A script of only
    // answers, blanks or comments therefore still starts the program; for "answer yes" the answer
    // is queued on the first pass and start-up happens on the second.
    for (int i = 0; i <= lines.size(); ++i) {
        QString command;
        QString rest;
        if (i < lines.size()) {
            rest = lines[i];
            command = nextWord(rest);
            if (command.isEmpty() || command.startsWith(QLatin1Char('#')))
                continue;
        }
        const bool isAnswer =
            command == QLatin1String("answer") || command == QLatin1String("answer-file");
        try {
            // Answers at the top are queued before start-up so that its
            // questions can be answered; the first other line starts the run.
            if (!runner.started() && !isAnswer) {
                runner.start();
                // Start-up itself can end the program. The run then reports the exit code and
                // counts as a success without playing any line.
                if (runner.app().ended()) {
                    out << "ended " << runner.app().exitCode() << '\n';
                    return ScriptOk;
                }
            }
            // The extra pass exists only to start the program, so it stops here.
            if (i == lines.size())
                break;
            runner.run(command, rest);
        } catch (const ScriptFault &f) {
            // Flushing first makes the lines already printed come out before the error message.
            out.flush();
            err << options.programName.toStdString() << ": line " << (i + 1) << ": "
                << printableText(f.message).toStdString() << '\n';
            return ScriptError;
        }
        // Once the program has ended, the remaining lines are not run and the exit code is
        // printed.
        if (runner.app().ended()) {
            out << "ended " << runner.app().exitCode() << '\n';
            return ScriptOk;
        }
    }
    return ScriptOk;
}

bool readScriptFile(const QString &path, QByteArray &script)
{
    QFile file;
    // "-" reads standard input. Otherwise the comma expression sets the name and then opens the
    // file. The whole content is read as bytes.
    const bool ok = path == QLatin1String("-")
                        ? file.open(stdin, QIODevice::ReadOnly)
                        : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    if (!ok)
        return false;
    script = file.readAll();
    return true;
}

bool parseScriptArguments(const QStringList &args, ScriptOptions &options, QString &scriptPath,
                          QString &error)
{
    // The defaults are set first; each option below overrides one of them.
    options.workingDirectory = QDir::currentPath();
    // The program's own settings file unless --settings names another.
    options.settingsPath = defaultSettingsLocation();
    scriptPath.clear();
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        // Takes the next argument as the value and skips past it, or fails when the option is the
        // last argument.
        auto value = [&](QString &into) {
            if (i + 1 >= args.size())
                return false;
            into = args[++i];
            return true;
        };
        QString v;
        if (a == QLatin1String("--disclaimer")) {
            options.askDisclaimer = true;
        } else if (a == QLatin1String("--cwd")) {
            if (!value(v) || !QFileInfo(v).isDir()) {
                error = QStringLiteral("--cwd needs an existing directory");
                return false;
            }
            // The folder is stored as an absolute path, so it does not depend on the directory the
            // program was started in.
            options.workingDirectory = QFileInfo(v).absoluteFilePath();
        } else if (a == QLatin1String("--settings")) {
            if (!value(v) || v.isEmpty()) {
                error = QStringLiteral("--settings needs a file");
                return false;
            }
            options.settingsPath = QFileInfo(v).absoluteFilePath();
        } else if (a == QLatin1String("--decimal-separator") ||
                   a == QLatin1String("--system-decimal-separator")) {
            // A digit, a sign or a blank as the separator would make numbers
            // read as other numbers.
            if (!value(v) || v.size() != 1 || v[0].isDigit() || v[0].isSpace() ||
                v[0].category() == QChar::Other_Control || v[0] == QLatin1Char('+') ||
                v[0] == QLatin1Char('-')) {
                error = printableText(a) +
                        QStringLiteral(" needs one character that is no digit, sign or blank");
                return false;
            }
            (a == QLatin1String("--decimal-separator") ? options.decimalSeparator
                                                       : options.systemDecimalSeparator) = v[0];
        } else if (a == QLatin1String("--ppi")) {
            bool ok = false;
            // A missing value leaves ok false, so it fails just like text that is not a number or
            // a number outside 1 to 10000.
            const int ppi = value(v) ? v.toInt(&ok) : 0;
            if (!ok || ppi < 1 || ppi > 10000) {
                error = QStringLiteral("--ppi needs a whole number from 1 to 10000");
                return false;
            }
            options.pixelsPerInch = ppi;
        } else if (a.startsWith(QLatin1String("--"))) {
            error = QStringLiteral("unknown option %1").arg(printableText(a));
            return false;
        } else if (scriptPath.isEmpty()) {
            scriptPath = a;
        } else {
            error = QStringLiteral("only one script file, not also %1").arg(printableText(a));
            return false;
        }
    }
    if (scriptPath.isEmpty()) {
        error = QStringLiteral("no script file (use - for standard input)");
        return false;
    }
    // The settings are written back at close: never into the script or the
    // catalogue the run reads.
    const QString settings = QFileInfo(options.settingsPath).canonicalFilePath();
    const QString catalogue =
        QFileInfo(QDir(options.workingDirectory).filePath(CatalogueFileName)).canonicalFilePath();
    if (!settings.isEmpty() &&
        (settings == QFileInfo(scriptPath).canonicalFilePath() || settings == catalogue)) {
        error = QStringLiteral("--settings names the %1, which the settings would overwrite")
                    .arg(settings == catalogue ? QStringLiteral("catalogue")
                                               : QStringLiteral("script"));
        return false;
    }
    return true;
}

} // namespace pc::driver
