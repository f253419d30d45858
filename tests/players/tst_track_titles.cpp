// The texts of the track tiles: label and language name, whichever exists, or a numbered fallback
// in the interface language; and which subtitle entries count as selected.
#include "vyn_async.h"
#include "vyn_library.h"
#include "vyn_track_dialogs.h"

#include <QFile>
#include <QStandardPaths>
#include <QTest>

namespace {
std::optional<QString> opt(const QString &s)
{
    if (s == QLatin1String("<none>"))
        return std::nullopt;
    return s;
}
} // namespace

class TstTrackTitles : public QObject
{
    Q_OBJECT

    void setLanguage(const QString &code)
    {
        // Waits until the value is stored, so that the titles asked for next are built in the new
        // language.
        vynWaitFor(VynLibrary::instance()->setValue(QStringLiteral("vyn_app_language"), code));
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Removed before init opens the store, and after test mode has redirected the path.
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                      + QStringLiteral("/vyn_preferences.sqlite"));
        vynWaitFor(VynLibrary::instance()->init());
    }

    void titles_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("label");    // "<none>": absent
        QTest::addColumn<QString>("language"); // "<none>": absent
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("audio");
        QTest::addColumn<QString>("subtitle");
        const QString dot = QString::fromUtf8("  •  ");
        QTest::newRow("label names the language") << "fr" << "Français" << "fr" << 0 << "Français" << "Français";
        // Different names are joined with the dot, label first: "Commentary  •  English".
        QTest::newRow("label and language differ")
            << "fr" << "Commentary" << "en" << 0 << "Commentary" + dot + "English" << "Commentary" + dot + "English";
        // The label equals the language's name apart from case, so it appears once and in the
        // label's own spelling.
        QTest::newRow("same name in other case") << "fr" << "ENGLISH" << "eng" << 2 << "ENGLISH" << "ENGLISH";
        QTest::newRow("label is trimmed") << "fr" << "  Stéréo  " << "<none>" << 0 << "Stéréo" << "Stéréo";
        QTest::newRow("blank label, language only") << "fr" << "   " << "de" << 0 << "Deutsch" << "Deutsch";
        // "und" is the standard code for an undetermined language, so the numbered fallback is
        // used.
        QTest::newRow("und counts as no language") << "fr" << "<none>" << "und" << 0 << "Piste audio 1" << "Piste 1";
        QTest::newRow("nothing, French") << "fr" << "<none>" << "<none>" << 0 << "Piste audio 1" << "Piste 1";
        // The index counts from zero and the shown number from one: index 2 gives "Audio track 3".
        QTest::newRow("nothing, English, third") << "en" << "<none>" << "<none>" << 2 << "Audio track 3" << "Track 3";
        // A code without a known name is shown itself, in upper case.
        QTest::newRow("unknown code in upper case") << "fr" << "<none>" << "xx" << 0 << "XX" << "XX";
    }
    void titles()
    {
        QFETCH(QString, ui);
        QFETCH(QString, label);
        QFETCH(QString, language);
        QFETCH(int, index);
        QFETCH(QString, audio);
        QFETCH(QString, subtitle);
        setLanguage(ui);

        VynAudioTrack track;
        track.id = QStringLiteral("1");
        track.label = opt(label);
        track.language = opt(language);
        QCOMPARE(vynAudioTrackTitle(track, index), audio);

        VynSubtitleEntry entry;
        // An absent value leaves its key out of the entry altogether, instead of storing an empty
        // text.
        if (opt(label))
            entry.insert(QStringLiteral("label"), label);
        if (opt(language))
            entry.insert(QStringLiteral("language"), language);
        QCOMPARE(vynSubtitleTitle(entry, index), subtitle);
    }

    void subtitleSelected_data()
    {
        QTest::addColumn<QVariant>("flag");
        QTest::addColumn<bool>("selected");
        QTest::newRow("engine entry has none") << QVariant() << false;
        QTest::newRow("true") << QVariant(true) << true;
        QTest::newRow("false") << QVariant(false) << false;
        QTest::newRow("one") << QVariant(1) << true;
        QTest::newRow("zero") << QVariant(0) << false;
        // QVariant::toBool would turn this text into true, so the row proves that the type of the
        // flag counts.
        QTest::newRow("text true is no flag") << QVariant(QStringLiteral("true")) << false;
    }
    void subtitleSelected()
    {
        QFETCH(QVariant, flag);
        QFETCH(bool, selected);
        VynSubtitleEntry entry{{QStringLiteral("label"), QStringLiteral("Français")}};
        // The invalid QVariant of the first row stands for an entry without the key.
        if (flag.isValid())
            entry.insert(QStringLiteral("isSelected"), flag);
        QCOMPARE(vynSubtitleIsSelected(entry), selected);
    }
};

QTEST_GUILESS_MAIN(TstTrackTitles)
#include "tst_track_titles.moc"
