// The arrows never trap: every page and dialog of the real module is walked with the arrow keys only,
// in French and in Arabic. From every focus stop each arrow keeps the focus or moves it to a visible,
// enabled control of the same page or dialog, in the arrow's direction on screen; every stop reached
// leads back to where the walk started; a dialog gives the focus back to the control that opened it.
// A new page joins by adding a row to regions().
#include "vyn_e2e_case.h"
#include "vyn_test_streams.h"

#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPointer>
#include <QQueue>
#include <QRandomGenerator>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <functional>

namespace {
// Drives the real interface with key presses against a local test server and builds, for each page
// or dialog, a graph of where each arrow leads. initTestCase fills the server and enters it as a
// source; each row of arrowsNeverTrap then opens one region, lets explore walk it through step,
// and judges the recorded edges with strandedFrom and the list of required stops. Rows share one
// window, so an opener either starts again from the home or keeps a page that already plays. The
// last slots check the page keys and the focus after the preview stops.
constexpr int kPlayMs = kVynLiveStartMs;
// explore tries the untried arrows of a stop in this order, and a stop counts as finished once it
// has as many recorded arrows as this list has entries.
const QList<int> kArrows{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};

QString keyName(int key)
{
    switch (key) {
    case Qt::Key_Left: return QStringLiteral("Left");
    case Qt::Key_Right: return QStringLiteral("Right");
    case Qt::Key_Up: return QStringLiteral("Up");
    case Qt::Key_Down: return QStringLiteral("Down");
    }
    return QString::number(key);
}

// The guide id is derived from the first word of the name: "Alpha TV" gives "alpha.fr".
QJsonObject stream(const QString &id, const QString &name, const QString &category)
{
    return {{"stream_id", id}, {"name", name}, {"category_id", category}, {"stream_icon", ""},
            {"epg_channel_id", name.section(u' ', 0, 0).toLower() + QStringLiteral(".fr")}};
}

// The parents are walked because opacity is stored per item: a control at opacity 1 inside a page
// faded to 0 cannot be seen. A null item counts as not shown.
bool shown(const QQuickItem *item)
{
    for (auto *p = item; p; p = p->parentItem())
        if (!p->isVisible() || p->opacity() <= 0.0)
            return false;
    return item != nullptr;
}

// The scope itself counts as inside, since a page may hold the focus without any of its controls
// having it. A null item or a null scope gives false.
bool inside(const QQuickItem *item, const QQuickItem *scope)
{
    for (auto *p = item; p; p = p->parentItem())
        if (p == scope)
            return true;
    return false;
}

// The id goes out as a JSON number here, whereas the live channels and the episodes send theirs as
// text. The extension has to agree with the file name registered on the server for the same id.
QJsonObject vodFilm(int id, const QString &name, const QString &category, const QString &added)
{
    return {{"stream_id", id}, {"name", name}, {"category_id", category}, {"stream_icon", ""}, {"rating", 7.3},
            {"year", "2020"}, {"added", added}, {"container_extension", "mp4"}};
}

QJsonObject episode(const QString &id, int number, int season, const QString &title)
{
    return {{"id", id}, {"episode_num", number}, {"season", season}, {"title", title}, {"container_extension", "ts"},
            {"info", QJsonObject{{"duration", "00:02:00"}, {"plot", title + QStringLiteral(": un résumé.")}}}};
}

// Scene coordinates make items under different parents comparable, and they include mirroring, so
// step can judge directions in Arabic with the same comparisons as in French.
QPointF centre(const QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}
} // namespace

class TstFocusGraph : public VynE2eCase
{
    Q_OBJECT

public:
    TstFocusGraph() { m_shotSettleMs = 300; }

private:
    void type(const QString &text)
    {
        replaceText(text);
        QTest::qWait(30);
    }

    // The language last confirmed by chooseLanguage. It starts as French, so French rows at the
    // beginning of a run do not open the picker.
    QString m_language = QStringLiteral("fr");

    // The focus graph seen so far: node → arrow → the nodes it led to.
    using Edges = QHash<QString, QHash<int, QSet<QString>>>;

    // A page or dialog to walk: how to reach it from the home with keys, the item the focus must stay
    // in, where the walk starts, stops it must reach, and how to leave it (with where the focus goes).
    struct Region
    {
        // Also part of the test row's title and, with spaces turned into dashes, of the
        // screenshot's name.
        QString name;
        // A failed check inside this function only leaves the function itself, so the caller has
        // to ask whether the test has failed before it goes on.
        std::function<void(TstFocusGraph *)> open;
        QString scope;
        // Empty means the walk starts from whatever has the focus once the region is open.
        QString start;
        // Compared with the nodes of the finished graph, so a control that disappears or becomes
        // unreachable fails the row even when nothing traps the focus.
        QStringList mustReach;
        // 0 means that nothing is pressed after the walk and the region stays open, which lets the
        // next row reuse it.
        int closeKey = Qt::Key_Escape;
        QString focusAfterClose; // "" when leaving ends on another page
        // The stop every other one leads back to ("" for the start). A page's own focus that only a
        // timer gives back (the full-screen player's) is an entry, not a stop the arrows return to.
        QString loop;
        // Undoes what `open` changed for the rows after it (a PIN set), once the dialog is closed.
        std::function<void(TstFocusGraph *)> after = {};
    };

    // The live page stays below the full-screen player, hidden; it is kept from the moment it opens.
    QPointer<QQuickItem> m_livePage;
    // Gives null once the page has been destroyed, because the guarded pointer clears itself, and
    // also when the property holds no object.
    QObject *liveState() { return m_livePage ? m_livePage->property("liveState").value<QObject *>() : nullptr; }

    // What is wrong with the focus after a key, or "".
    QString focusFault(QQuickItem *scope)
    {
        QQuickItem *f = m_window.activeFocusItem();
        if (!f)
            return QStringLiteral("no item has the focus");
        // Stops are identified in the graph by their object name, so an unnamed item could not be
        // told apart from another one.
        if (f->objectName().isEmpty())
            return QStringLiteral("the focus is on an unnamed %1").arg(QString::fromLatin1(f->metaObject()->className()));
        if (!shown(f))
            return f->objectName() + QStringLiteral(" has the focus but is hidden");
        if (!f->isEnabled())
            return f->objectName() + QStringLiteral(" has the focus but is disabled");
        // Catches a focus that slips out of a dialog to the page behind it, where the control may
        // well be visible and enabled.
        if (!inside(f, scope))
            return f->objectName() + QStringLiteral(" has the focus outside ") + scope->objectName();
        return QString();
    }

    // Presses `key`, checks the focus, records the edge; false (with the reason) on a fault.
    bool step(Edges &edges, QQuickItem *scope, int key, QString &why)
    {
        // The name, position and size are read before the key, because the press may move, resize
        // or destroy the item that had the focus.
        QQuickItem *from = m_window.activeFocusItem();
        const QString before = focused();
        const QPointF was = from ? centre(from) : QPointF();
        const bool pointLike = from && (from->width() < 1 || from->height() < 1);
        press(key);
        if (!scope) {
            why = QStringLiteral("the page or dialog went away on ") + keyName(key);
            return false;
        }
        const QString fault = focusFault(scope);
        if (!fault.isEmpty()) {
            why = QStringLiteral("%1 from %2: %3").arg(keyName(key), before, fault);
            return false;
        }
        const QString after = focused();
        // A key that leaves the focus in place is recorded too, as an edge from the stop to
        // itself, and so counts as tried. The targets form a set because the same arrow may lead
        // elsewhere on a later visit. Recording before the direction check keeps a wrong move in
        // the graph printed on failure.
        edges[before][key].insert(after);
        // The lookup creates the stop with no arrows yet, which makes explore see it as a place
        // with four arrows to try.
        edges[after];
        // A move follows the arrow on screen (mirrored layouts included). A focus without a size (a
        // page's own focus) may send any arrow to its first control.
        if (after != before && !pointLike) {
            const QPointF now = centre(m_window.activeFocusItem());
            // One pixel of slack lets aligned controls pass. From x = 400, Left accepts a new
            // centre below 401 and Right one above 399. Movement on the other axis is not limited:
            // Down may also shift the focus sideways.
            const bool ok = key == Qt::Key_Left ? now.x() < was.x() + 1
                          : key == Qt::Key_Right ? now.x() > was.x() - 1
                          : key == Qt::Key_Up ? now.y() < was.y() + 1
                                              : now.y() > was.y() - 1;
            if (!ok) {
                why = QStringLiteral("%1 from %2 went to %3, the other way on screen").arg(keyName(key), before, after);
                return false;
            }
        }
        return true;
    }

    // The first arrow of a shortest known path from `from` to a node that satisfies `wanted`, or 0.
    static int firstKeyTowards(const Edges &edges, const QString &from, const std::function<bool(const QString &)> &wanted)
    {
        // Serves both as the set of visited stops and as the answer for each of them: the arrow to
        // press at the origin in order to get there. The origin carries 0, which is no arrow.
        QHash<QString, int> firstKey{{from, 0}};
        QQueue<QString> queue;
        queue.enqueue(from);
        while (!queue.isEmpty()) {
            const QString node = queue.dequeue();
            // Stops leave the queue in order of distance, so the first match is a nearest one. The
            // origin is skipped, since the caller needs a key that leads away from it.
            if (node != from && wanted(node))
                return firstKey.value(node);
            for (auto it = edges.value(node).cbegin(); it != edges.value(node).cend(); ++it)
                for (const QString &next : it.value())
                    if (!firstKey.contains(next)) {
                        // Neighbours of the origin store the arrow itself and farther stops
                        // inherit it. With A to B by Right and B to C by Down, C stores Right: the
                        // caller presses Right at A and plans again from wherever it lands.
                        firstKey.insert(next, node == from ? it.key() : firstKey.value(node));
                        queue.enqueue(next);
                    }
        }
        // No known path leads to a wanted stop; callers read 0 as "no key".
        return 0;
    }

    // Walks the focus graph under `scopeName` with the arrows until every arrow of every stop reached
    // has been tried (or, with `target`, until the focus is on it). Bounded by `maxKeys`.
    bool explore(const QString &scopeName, Edges &edges, QString &why, const QString &target = QString(),
                 int maxKeys = 1500)
    {
        QPointer<QQuickItem> scope = item(scopeName);
        if (!scope) {
            why = scopeName + QStringLiteral(" is not shown");
            return false;
        }
        // A bad focus before the first key is reported as such, otherwise the first arrow would be
        // blamed for it.
        if (const QString fault = focusFault(scope); !fault.isEmpty()) {
            why = QStringLiteral("at the start: ") + fault;
            return false;
        }
        // Enters the first stop into the graph, so its arrows count as untried from the beginning.
        edges[focused()];
        // Some moves depend on history (a list is entered at its current row, the home's Up goes to the
        // last card): a planned path may keep missing. After a run of planned keys without a new edge,
        // one random arrow (fixed seed, so a failure replays) breaks the cycle.
        QRandomGenerator random(14);
        // Counts successive keys spent travelling over known edges. Trying a new arrow or pressing
        // a random one sets it back to 0.
        int planned = 0;
        for (int keys = 0; keys < maxKeys; ++keys) {
            const QString here = focused();
            // Checked before a key is chosen, so a walk whose target already has the focus
            // succeeds without pressing anything.
            if (!target.isEmpty() && here == target)
                return true;
            int key = 0;
            // An untried arrow at the current stop comes before any travel, which saves coming
            // back to it later.
            for (int k : kArrows)
                if (!edges.value(here).contains(k)) {
                    key = k;
                    break;
                }
            planned = key ? 0 : planned + 1;
            // After 24 planned keys in a row, the next one is random. The step is recorded like
            // any other, so a surprising landing still adds to the graph.
            if (!key && planned > 24) {
                key = kArrows.at(random.bounded(int(kArrows.size())));
                planned = 0;
            }
            if (!key) {
                const auto untried = [&edges](const QString &n) { return edges.value(n).size() < kArrows.size(); };
                // Without a target the walk heads for the nearest stop that has an arrow left to
                // try. With one, it takes the known way to the target, if there is one.
                key = target.isEmpty() ? firstKeyTowards(edges, here, untried)
                                       : firstKeyTowards(edges, here, [&](const QString &n) { return n == target; });
                // The target is not connected yet in the known graph, so exploring goes on until
                // some edge reveals it.
                if (!key && !target.isEmpty())
                    key = firstKeyTowards(edges, here, untried);
                if (!key) {
                    // With no key left to choose, the outcome depends on the purpose: a full walk
                    // is complete, whereas a search for a target has failed.
                    if (target.isEmpty())
                        return true; // every arrow of every stop reached was tried
                    why = target + QStringLiteral(" cannot be reached with the arrows");
                    return false;
                }
            }
            if (!step(edges, scope, key, why))
                return false;
        }
        // The key budget is spent. Listing the stops with untried arrows shows which part of the
        // page the walk could not get back to.
        QStringList open;
        for (auto n = edges.cbegin(); n != edges.cend(); ++n)
            if (n.value().size() < kArrows.size())
                open.append(n.key());
        why = QStringLiteral("the walk did not end within %1 keys, at %2; arrows untried at: %3")
                  .arg(maxKeys).arg(focused(), open.join(QStringLiteral(", ")));
        return false;
    }

    // Every stop reached leads back to `start`; the stops that do not.
    static QStringList strandedFrom(const Edges &edges, const QString &start)
    {
        // Grows backwards from the start: a stop joins once one of its arrows leads into the set.
        // If the walk never reached this start, no edge leads to it and every stop is reported.
        QSet<QString> back{start};
        // The hash has no useful order, so passes repeat until one adds nothing. With A to B, B to
        // C and C to A, B can join only after C has, which may take a second pass.
        for (bool grew = true; grew;) {
            grew = false;
            for (auto n = edges.cbegin(); n != edges.cend(); ++n) {
                if (back.contains(n.key()))
                    continue;
                for (const auto &targets : n.value())
                    if (std::any_of(targets.cbegin(), targets.cend(), [&](const QString &t) { return back.contains(t); })) {
                        back.insert(n.key());
                        grew = true;
                        break;
                    }
            }
        }
        QStringList stranded;
        for (auto n = edges.cbegin(); n != edges.cend(); ++n)
            if (!back.contains(n.key()))
                stranded.append(n.key());
        // Sorted so that the message reads the same from run to run, whatever the order of the
        // hash.
        stranded.sort();
        return stranded;
    }

    // Moves the focus to `target` under `scopeName` with arrows only.
    void goTo(const QString &scopeName, const QString &target)
    {
        // Each trip starts with an empty graph, since the page may have changed since the last
        // one.
        Edges edges;
        QString why;
        // A failure marks the test as failed but returns from this helper only; the calling code
        // continues with its next line.
        QVERIFY2(explore(scopeName, edges, why, target), qPrintable(why));
    }

    void backToHome()
    {
        // A dialog over the home leaves the home as the top page, so both conditions are needed.
        // The limit of six stops the loop when Back no longer changes anything, and the checks
        // below then report it.
        for (int i = 0; i < 6 && (topName() != QLatin1String("home-page") || dialogOpen()); ++i) {
            QTRY_VERIFY(settled());
            press(Qt::Key_Escape, 250);
        }
        QTRY_COMPARE(topName(), QStringLiteral("home-page"));
        QTRY_VERIFY(settled());
        // Callers go straight on to goTo, which refuses to start from a missing or unnamed focus.
        QTRY_VERIFY(!focused().isEmpty());
    }
    void openFromHome(const QString &control)
    {
        // Starting from the home makes the openers independent of the page the previous row left
        // behind.
        backToHome();
        goTo(QStringLiteral("home-page"), control);
        press(Qt::Key_Return, 100);
    }
    // Closes dialogs and pages above `page` with Back; false when it is not below them.
    bool dialogOpen()
    {
        // The quit, language, delete and PIN dialogs share the first name; the player dialogs have
        // names of their own. A dialog under a new name has to be added here, or the Back loops
        // would take its page as uncovered.
        for (const auto *name : {"dialog-scope", "subtitle-dialog", "audio-dialog", "picture-format-dialog"})
            if (item(QString::fromLatin1(name)))
                return true;
        return false;
    }
    bool backTo(const QString &page)
    {
        // Nothing lies below the home, so the caller has to open the page afresh.
        if (topName() == QLatin1String("home-page"))
            return false;
        for (int i = 0; i < 4 && (topName() != page || dialogOpen()); ++i) {
            // A waiting function with a result is used here because the QTRY macros return without
            // a value and do not compile in a bool function.
            if (!QTest::qWaitFor([this] { return settled(); }, 5000))
                return false;
            // With the live page on top, a request for the full-screen player ends here: the
            // player lies above that page, not below it, and pressing Back would lose the running
            // preview.
            if (topName() == QLatin1String("live-tv-page") && page != topName())
                return false; // Back on a section page goes home
            press(Qt::Key_Escape, 250);
        }
        // The last Back may still be animating, so the result is given only when the page is on
        // top and at rest.
        return QTest::qWaitFor([&] { return topName() == page && settled(); }, 5000);
    }
    // Starting a stream is what takes time on a busy machine: a preview that plays is kept.
    bool livePageKept()
    {
        // The state is tested before backTo, which presses keys: if the page is gone or its
        // preview has stopped, nothing is pressed and the caller starts from the home.
        return m_livePage && liveState() && liveState()->property("previewShown").toBool()
            && backTo(QStringLiteral("live-tv-page"));
    }
    // The live page with the first channel playing in the preview and the focus on it.
    void openLivePage()
    {
        if (livePageKept()) {
            // A kept page may have the focus anywhere, for instance on a preview button, so it is
            // brought back to the channel each caller expects.
            goTo(QStringLiteral("live-tv-page"), QStringLiteral("tv-channel-0"));
            return;
        }
        openFromHome(QStringLiteral("TV"));
        QTRY_COMPARE(topName(), QStringLiteral("live-tv-page"));
        // Stored before the preview starts, because liveState reads the page through this pointer.
        m_livePage = topPage();
        // The channel list comes from the server. The page moves the focus once it is loaded, and
        // walking earlier would compete with that move.
        QTRY_VERIFY_WITH_TIMEOUT(m_livePage->property("loadFocused").toBool(), 20000);
        QTRY_COMPARE(focused(), QStringLiteral("tv-category-0"));
        goTo(QStringLiteral("live-tv-page"), QStringLiteral("tv-channel-0"));
        press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(liveState()->property("previewShown").toBool(), kPlayMs);
        // The preview buttons appear with the preview, and the full-screen opener walks to one of
        // them next.
        QTRY_VERIFY(item(QStringLiteral("tv-preview-fullscreen")));
    }
    void openFullscreen()
    {
        // Covers a player left open by the previous row, including one with a dialog still over
        // it, and so avoids starting the stream again.
        if (m_livePage && backTo(QStringLiteral("fullscreen-player")))
            return;
        openLivePage();
        goTo(QStringLiteral("live-tv-page"), QStringLiteral("tv-preview-fullscreen"));
        press(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(topName(), QStringLiteral("fullscreen-player"), 10000);
        QTRY_VERIFY(settled());
        // A newly opened player has the focus on itself, not on one of its controls, which is why
        // its region starts here but loops on play/pause.
        QTRY_COMPARE(focused(), QStringLiteral("vyn-fullscreen-player"));
    }
    void openPlayerDialog(const QString &button, const QString &dialog)
    {
        openFullscreen();
        // After an earlier dialog was closed, the focus may already be on a control, and Down
        // would then move it away. The player's own name starts with "vyn-", so it does not match
        // this prefix.
        if (!focused().startsWith(QStringLiteral("player-")))
            press(Qt::Key_Down); // the controls, on play/pause
        goTo(QStringLiteral("fullscreen-player"), button);
        press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(item(dialog), 10000);
    }

    // A films or series page from the home, its first category focused once loaded.
    void openSection(const QString &card, const QString &section)
    {
        openFromHome(card);
        // Page and controls are named after the section: "films" expects "films-page" here and
        // "films-category-0" below.
        QTRY_COMPARE(topName(), section + QStringLiteral("-page"));
        QTRY_VERIFY_WITH_TIMEOUT(topPage()->property("loadFocused").toBool(), 30000);
        QTRY_VERIFY(settled());
        QTRY_COMPARE(focused(), section + QStringLiteral("-category-0"));
    }
    void openEpisodes()
    {
        openSection(QString::fromUtf8("SÉRIES"), QStringLiteral("series"));
        goTo(QStringLiteral("series-page"), QStringLiteral("series-poster-0"));
        press(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(topName(), QStringLiteral("episodes-page"), 10000);
        // The episodes are a separate request to the server, so this page has a loading phase of
        // its own after the series page.
        QTRY_VERIFY_WITH_TIMEOUT(topPage()->property("loadFocused").toBool(), 30000);
        QTRY_VERIFY(settled());
        QTRY_COMPARE(focused(), QStringLiteral("VYN Saison 0"));
    }
    // The film player with the first film playing; one already open is kept.
    void openFilmPlayer()
    {
        // Closes a dialog left over the player, so that the test below sees the bare page. When
        // the player is not on top, no key is pressed.
        for (int i = 0; i < 2 && topName() == QLatin1String("vod-player") && dialogOpen(); ++i)
            press(Qt::Key_Escape, 250);
        // The player is reused only once it reports ready; one that is still starting is left, and
        // the film is opened again from the home.
        if (topName() == QLatin1String("vod-player") && !dialogOpen()
            && vynEvaluate(topPage(), QStringLiteral("playerState.ready")).toBool())
            return;
        openSection(QStringLiteral("FILMS"), QStringLiteral("films"));
        goTo(QStringLiteral("films-page"), QStringLiteral("films-poster-0"));
        press(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(topName(), QStringLiteral("vod-player"), 10000);
        QTRY_VERIFY(settled());
        QTRY_VERIFY_WITH_TIMEOUT(vynEvaluate(topPage(), QStringLiteral("playerState.ready")).toBool(), kPlayMs);
    }
    void openFilmDialog(const QString &button, const QString &dialog)
    {
        openFilmPlayer();
        // "VYN VOD Player" shares the prefix of the buttons but names the player itself, so it is
        // singled out as a focus that still needs Down.
        if (!focused().startsWith(QStringLiteral("VYN VOD ")) || focused() == QLatin1String("VYN VOD Player"))
            press(Qt::Key_Down); // the controls, on play/pause
        goTo(QStringLiteral("vod-player"), button);
        press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(item(dialog), 10000);
    }

    // The film player at the end of its film, the end panel up.
    void openFilmEnd()
    {
        openFilmPlayer();
        QTRY_VERIFY_WITH_TIMEOUT(vynEvaluate(topPage(), QStringLiteral("playerState.durationMs")).toLongLong() > 0,
                                 kPlayMs);
        vynEvaluate(topPage(), QStringLiteral("playerState.seekTo(playerState.durationMs - 2000)"));
        QTRY_VERIFY_WITH_TIMEOUT(vynEvaluate(topPage(), QStringLiteral("playerState.finished")).toBool(), kPlayMs);
        QTRY_COMPARE(focused(), QStringLiteral("VYN VOD Replay"));
    }

    // The settings page on section `index` (chosen with OK in the section list).
    void openSettingsSection(int index)
    {
        openFromHome(QString::fromUtf8("PARAMÈTRES"));
        QTRY_COMPARE(topName(), QStringLiteral("settings-page"));
        QTRY_VERIFY(settled());
        QTRY_COMPARE(focused(), QStringLiteral("settings-section-0"));
        goTo(QStringLiteral("settings-page"), QStringLiteral("settings-section-%1").arg(index));
        press(Qt::Key_Return, 100);
        QTRY_COMPARE(vynEvaluate(topPage(), QStringLiteral("pageState.section")).toInt(), index);
    }
    bool parental() { return vynEvaluate(stack(), QStringLiteral("VynLibrary.parental")).toBool(); }
    void answerPin()
    {
        QTRY_COMPARE_WITH_TIMEOUT(focused(), QStringLiteral("pin-field"), kVynWindowWaitMs);
        for (QChar c : QStringLiteral("2580"))
            QTest::keyClick(&m_window, c.toLatin1());
        press(Qt::Key_Return, 200);
    }
    // The parental PIN set or removed with the keys on the settings page.
    void setPin(bool on)
    {
        if (parental() == on)
            return;
        openSettingsSection(3);
        goTo(QStringLiteral("settings-page"), QStringLiteral("settings-line-parental"));
        press(Qt::Key_Return, 100);
        answerPin();
        if (on)
            answerPin(); // the confirmation
        QTRY_COMPARE(parental(), on);
        QTRY_COMPARE(focused(), QStringLiteral("settings-line-parental"));
    }
    // The radio page, its first category focused once loaded.
    void openRadio() { openSection(QStringLiteral("RADIO"), QStringLiteral("radio")); }
    // The library page in a mode, from the films page's rail, settled with the focus on its first kind.
    void openLibrary(const QString &mode)
    {
        openSection(QStringLiteral("FILMS"), QStringLiteral("films"));
        goTo(QStringLiteral("films-page"), QStringLiteral("rail-") + mode);
        press(Qt::Key_Return, 100);
        QTRY_COMPARE(topName(), QStringLiteral("library-page"));
        QTRY_VERIFY(settled());
        QTRY_VERIFY_WITH_TIMEOUT(!vynEvaluate(topPage(), QStringLiteral("pageState.loading")).toBool(), 30000);
        QTRY_COMPARE(focused(), QStringLiteral("library-kind-0"));
    }

    static QList<Region> regions()
    {
        // clang-format off: one region per few lines, as a table is read
        return {
            {QStringLiteral("home"), [](TstFocusGraph *t) { t->backToHome(); },
             QStringLiteral("home-page"), QString(),
             {"TV", "FILMS", "SÉRIES", "RADIO", "ACTUALISER", "LANGUE", "PLAYLIST", "PARAMÈTRES", "QUITTER"},
             0, QString(), QString()},
            {QStringLiteral("quit dialog"), [](TstFocusGraph *t) { t->openFromHome(QStringLiteral("QUITTER")); },
             QStringLiteral("dialog-scope"), QStringLiteral("ANNULER"), {"ANNULER", "QUITTER"},
             Qt::Key_Escape, QStringLiteral("QUITTER"), QString()},
            {QStringLiteral("language picker"), [](TstFocusGraph *t) { t->openFromHome(QStringLiteral("LANGUE")); },
             QStringLiteral("dialog-scope"), QStringLiteral("language-fr"),
             {"language-fr", "language-en", "language-ar", "language-tr"}, Qt::Key_Escape, QStringLiteral("LANGUE"),
             QString()},
            {QStringLiteral("playlist page"), [](TstFocusGraph *t) {
                 t->openFromHome(QStringLiteral("PLAYLIST"));
                 QTRY_COMPARE_WITH_TIMEOUT(t->focused(), QStringLiteral("playlist-name"), kVynWindowWaitMs);
             },
             QStringLiteral("playlist-page"), QStringLiteral("playlist-name"),
             {"playlist-name", "playlist-type-xtream", "playlist-type-m3u", "playlist-password", "playlist-delete",
              "playlist-save", "playlist-validate"},
             Qt::Key_Escape, QString(), QString()},
            {QStringLiteral("delete dialog"), [](TstFocusGraph *t) {
                 t->openFromHome(QStringLiteral("PLAYLIST"));
                 QTRY_COMPARE_WITH_TIMEOUT(t->focused(), QStringLiteral("playlist-name"), kVynWindowWaitMs);
                 t->goTo(QStringLiteral("playlist-page"), QStringLiteral("playlist-delete"));
                 t->press(Qt::Key_Return);
                 QTRY_VERIFY(t->item(QStringLiteral("dialog-scope")));
             },
             QStringLiteral("dialog-scope"), QStringLiteral("ANNULER"), {"ANNULER", "SUPPRIMER"},
             Qt::Key_Escape, QStringLiteral("playlist-delete"), QString()},
            {QStringLiteral("live page"), [](TstFocusGraph *t) { t->openLivePage(); },
             QStringLiteral("live-tv-page"), QStringLiteral("tv-channel-0"),
             {"rail-home", "tv-category-0", "tv-category-3", "tv-channel-0", "tv-channel-3", "tv-preview-volume",
              "tv-preview-playpause", "tv-preview-favorite", "tv-preview-fullscreen"},
             0, QString(), QString()},
            {QStringLiteral("full-screen player"), [](TstFocusGraph *t) { t->openFullscreen(); },
             QStringLiteral("fullscreen-player"), QStringLiteral("vyn-fullscreen-player"),
             {"player-back-seek", "player-play-pause", "player-forward-seek", "player-volume", "player-subtitles",
              "player-audio", "player-settings", "player-back"},
             0, QString(), QStringLiteral("player-play-pause")},
            {QStringLiteral("subtitle dialog"), [](TstFocusGraph *t) {
                 t->openPlayerDialog(QStringLiteral("player-subtitles"), QStringLiteral("subtitle-dialog"));
             },
             QStringLiteral("subtitle-dialog"), QStringLiteral("VYN Subtitle 0"), {"VYN Subtitle 0"},
             Qt::Key_Escape, QStringLiteral("player-subtitles"), QString()},
            {QStringLiteral("audio dialog"), [](TstFocusGraph *t) {
                 t->openPlayerDialog(QStringLiteral("player-audio"), QStringLiteral("audio-dialog"));
             },
             QStringLiteral("audio-dialog"), QStringLiteral("VYN Track 0"), {"VYN Track 0"},
             Qt::Key_Escape, QStringLiteral("player-audio"), QString()},
            {QStringLiteral("picture format dialog"), [](TstFocusGraph *t) {
                 t->openPlayerDialog(QStringLiteral("player-settings"), QStringLiteral("picture-format-dialog"));
             },
             QStringLiteral("picture-format-dialog"), QString(), {"VYN Format 0", "VYN Format 1", "VYN Format 2"},
             Qt::Key_Escape, QStringLiteral("player-settings"), QString()},
            {QStringLiteral("films page"), [](TstFocusGraph *t) {
                 t->openSection(QStringLiteral("FILMS"), QStringLiteral("films"));
             },
             QStringLiteral("films-page"), QStringLiteral("films-category-0"),
             {"rail-home", "rail-tv", "films-category-0", "films-category-3", "films-poster-0", "films-poster-4",
              "films-poster-5"},
             0, QString(), QString()},
            {QStringLiteral("series page"), [](TstFocusGraph *t) {
                 t->openSection(QString::fromUtf8("SÉRIES"), QStringLiteral("series"));
             },
             QStringLiteral("series-page"), QStringLiteral("series-category-0"),
             {"rail-home", "rail-films", "series-category-0", "series-category-1", "series-poster-0", "series-poster-1"},
             0, QString(), QString()},
            {QStringLiteral("episodes page"), [](TstFocusGraph *t) { t->openEpisodes(); },
             QStringLiteral("episodes-page"), QStringLiteral("VYN Saison 0"),
             {"episodes-back", "episodes-refresh", "VYN Saison 0", "VYN Saison 1", "VYN Episode 0", "VYN Episode 1",
              "episodes-play"},
             Qt::Key_Escape, QString(), QString()},
            {QStringLiteral("film player"), [](TstFocusGraph *t) { t->openFilmPlayer(); },
             QStringLiteral("vod-player"), QString(),
             {"VYN VOD -30", "VYN VOD Play", "VYN VOD +30", "VYN VOD Subtitles", "VYN VOD Audio", "VYN VOD Volume",
              "VYN VOD Seek", "VYN VOD Return"},
             0, QString(), QStringLiteral("VYN VOD Play")},
            {QStringLiteral("film subtitle dialog"), [](TstFocusGraph *t) {
                 t->openFilmDialog(QStringLiteral("VYN VOD Subtitles"), QStringLiteral("subtitle-dialog"));
             },
             QStringLiteral("subtitle-dialog"), QStringLiteral("VYN Subtitle 0"), {"VYN Subtitle 0"},
             Qt::Key_Escape, QStringLiteral("VYN VOD Subtitles"), QString()},
            {QStringLiteral("film audio dialog"), [](TstFocusGraph *t) {
                 t->openFilmDialog(QStringLiteral("VYN VOD Audio"), QStringLiteral("audio-dialog"));
             },
             QStringLiteral("audio-dialog"), QStringLiteral("VYN Track 0"), {"VYN Track 0"},
             Qt::Key_Escape, QStringLiteral("VYN VOD Audio"), QString()},
            {QStringLiteral("film end panel"), [](TstFocusGraph *t) { t->openFilmEnd(); },
             QStringLiteral("vod-player"), QStringLiteral("VYN VOD Replay"),
             {"VYN VOD Replay", "VYN VOD Leave", "VYN VOD Return"},
             0, QString(), QString()},
            {QStringLiteral("radio page"), [](TstFocusGraph *t) { t->openRadio(); },
             QStringLiteral("radio-page"), QStringLiteral("radio-category-0"),
             {"rail-home", "rail-tv", "radio-category-0", "radio-category-1", "radio-station-0", "radio-station-2",
              "radio-playpause", "radio-favorite", "radio-volume"},
             0, QString(), QString()},
            {QStringLiteral("settings playlist"), [](TstFocusGraph *t) { t->openSettingsSection(0); },
             QStringLiteral("settings-page"), QStringLiteral("settings-section-0"),
             {"rail-home", "rail-radio", "settings-section-0", "settings-section-5", "settings-line-playlist",
              "settings-line-auto-refresh", "settings-line-refresh"},
             0, QString(), QString()},
            {QStringLiteral("settings appearance"), [](TstFocusGraph *t) { t->openSettingsSection(1); },
             QStringLiteral("settings-page"), QStringLiteral("settings-theme-eclipse"),
             {"settings-section-1", "settings-theme-eclipse", "settings-line-home-animations", "settings-line-high-focus"},
             0, QString(), QString()},
            {QStringLiteral("settings language"), [](TstFocusGraph *t) { t->openSettingsSection(2); },
             QStringLiteral("settings-page"), QStringLiteral("settings-section-2"),
             {"settings-section-2", "settings-language-fr", "settings-language-ar", "settings-language-tr"},
             0, QString(), QString()},
            {QStringLiteral("settings playback"), [](TstFocusGraph *t) { t->openSettingsSection(3); },
             QStringLiteral("settings-page"), QStringLiteral("settings-section-3"),
             {"settings-section-3", "settings-line-player", "settings-line-speed", "settings-line-parental"},
             0, QString(), QString()},
            {QStringLiteral("settings system"), [](TstFocusGraph *t) { t->openSettingsSection(4); },
             QStringLiteral("settings-page"), QStringLiteral("settings-section-4"),
             {"settings-section-4", "settings-line-clear-cache", "settings-line-factory-reset"},
             0, QString(), QString()},
            {QStringLiteral("settings about"), [](TstFocusGraph *t) { t->openSettingsSection(5); },
             QStringLiteral("settings-page"), QStringLiteral("settings-section-5"),
             {"settings-section-5", "settings-line-version"},
             0, QString(), QString()},
            {QStringLiteral("PIN creation dialog"), [](TstFocusGraph *t) {
                 t->setPin(false);
                 t->openSettingsSection(3);
                 t->goTo(QStringLiteral("settings-page"), QStringLiteral("settings-line-parental"));
                 t->press(Qt::Key_Return, 100);
                 QTRY_VERIFY(t->item(QStringLiteral("dialog-scope")));
             },
             QStringLiteral("dialog-scope"), QStringLiteral("pin-field"), {"pin-field", "Annuler", "Valider"},
             Qt::Key_Escape, QStringLiteral("settings-line-parental"), QString()},
            {QStringLiteral("PIN check dialog"), [](TstFocusGraph *t) {
                 t->setPin(true);
                 t->openRadio();
                 t->goTo(QStringLiteral("radio-page"), QStringLiteral("radio-station-0"));
                 t->press(Qt::Key_Return, 100);
                 QTRY_VERIFY(t->item(QStringLiteral("dialog-scope")));
             },
             QStringLiteral("dialog-scope"), QStringLiteral("pin-field"), {"pin-field", "Annuler", "Valider"},
             Qt::Key_Escape, QStringLiteral("radio-station-0"), QString(),
             [](TstFocusGraph *t) { t->setPin(false); }},
            {QStringLiteral("favourites page"), [](TstFocusGraph *t) { t->openLibrary(QStringLiteral("favorites")); },
             QStringLiteral("library-page"), QStringLiteral("library-kind-0"),
             {"rail-home", "rail-search", "library-kind-0", "library-kind-3"}, 0, QString(), QString()},
            {QStringLiteral("history page"), [](TstFocusGraph *t) { t->openLibrary(QStringLiteral("history")); },
             QStringLiteral("library-page"), QStringLiteral("library-kind-0"),
             {"rail-home", "library-kind-0", "library-kind-3", "library-clear"}, 0, QString(), QString()},
            // The search field is reached and left with the arrows like any control.
            {QStringLiteral("search page"), [](TstFocusGraph *t) { t->openLibrary(QStringLiteral("search")); },
             QStringLiteral("library-page"), QStringLiteral("library-kind-0"),
             {"rail-home", "library-kind-0", "library-kind-3", "library-search", "library-refresh", "library-result-0",
              "library-result-3", "library-play", "library-favorite"},
             0, QString(), QString()},
        };
        // clang-format on
    }

    // The interface language, chosen with the keys in the picker; the focus comes back to its button.
    void chooseLanguage(const QString &code)
    {
        if (m_language == code)
            return;
        openFromHome(QStringLiteral("LANGUE"));
        // The picker is expected to open on French whatever the current language, which gives the
        // walk a fixed starting point. Going back to French therefore needs no arrow at all.
        QTRY_COMPARE(focused(), QStringLiteral("language-fr"));
        goTo(QStringLiteral("dialog-scope"), QStringLiteral("language-") + code);
        press(Qt::Key_Return);
        QTRY_VERIFY(!item(QStringLiteral("dialog-scope")));
        // The dialog closing is not proof of the change, so the language is read from the
        // application as well.
        QTRY_COMPARE(vynEvaluate(stack(), QStringLiteral("VynLibrary.languageCode")).toString(), code);
        QTRY_COMPARE(focused(), QStringLiteral("LANGUE"));
        QTest::qWait(200); // the new layout settles
        // Compared a second time because changing the layout direction rebuilds positions and
        // could take the focus away after it first came back.
        QCOMPARE(focused(), QStringLiteral("LANGUE"));
        // Set last: if a check above fails, the old value stays and the next row tries the change
        // again.
        m_language = code;
    }

private slots:
    void initTestCase()
    {
        startClean();

        const QString live = VynTestStreams::path(VynTestStreams::Kind::LiveLong);
        const QString film = VynTestStreams::path(VynTestStreams::Kind::FilmTwoLanguages);
        QVERIFY(!live.isEmpty() && !film.isEmpty());
        m_server.setAccount(QStringLiteral("lea"), QStringLiteral("pass"));
        for (const auto *name : {"101.ts", "201.ts", "301.ts"})
            m_server.addStreamFile(QStringLiteral("live"), QString::fromLatin1(name), live);
        m_server.addStreamFile(QStringLiteral("live"), QStringLiteral("401.ts"), film,
                               VynTestStreams::durationMs(VynTestStreams::Kind::FilmTwoLanguages));
        m_server.setLiveDurationMs(VynTestStreams::durationMs(VynTestStreams::Kind::LiveLong));
        // Three radio stations with sound-only streams, in a radio-looking category (the live page lists
        // them too, after the television channels).
        const QString radio = VynTestStreams::path(VynTestStreams::Kind::RadioAac);
        QVERIFY(!radio.isEmpty());
        for (const auto *name : {"801.ts", "802.ts", "803.ts"})
            m_server.addStreamFile(QStringLiteral("live"), QString::fromLatin1(name), radio,
                                   VynTestStreams::durationMs(VynTestStreams::Kind::RadioAac));
        m_server.setCatalog(QStringLiteral("get_live_categories"),
                            QJsonArray{QJsonObject{{"category_id", "1"}, {"category_name", "Infos"}},
                                       QJsonObject{{"category_id", "2"}, {"category_name", "Cinéma"}},
                                       QJsonObject{{"category_id", "8"}, {"category_name", "Radio FM"}}});
        m_server.setCatalog(QStringLiteral("get_live_streams"),
                            QJsonArray{stream("101", "Alpha TV", "1"), stream("201", "Beta TV", "1"),
                                       stream("301", "Gamma TV", "2"), stream("401", "Delta TV", "2"),
                                       stream("801", "Onde Une", "8"), stream("802", "Onde Deux", "8"),
                                       stream("803", "Onde Trois", "8")});
        // Films in two categories (two rows of posters), a series with two seasons sent as real panels
        // do, and their streams.
        m_server.setCatalog(QStringLiteral("get_vod_categories"),
                            QJsonArray{QJsonObject{{"category_id", "1"}, {"category_name", "Action"}},
                                       QJsonObject{{"category_id", "2"}, {"category_name", "Drame"}}});
        QJsonArray films;
        for (int i = 0; i < 7; ++i) {
            const QString category = i % 2 ? QStringLiteral("2") : QStringLiteral("1");
            films.append(vodFilm(11 + i, QStringLiteral("Film %1").arg(QChar(u'A' + i)), category, QString::number(100 * (i + 1))));
            m_server.addStreamFile(QStringLiteral("movie"), QStringLiteral("%1.mp4").arg(11 + i), live);
        }
        m_server.setCatalog(QStringLiteral("get_vod_streams"), films);
        m_server.setCatalog(QStringLiteral("get_series_categories"),
                            QJsonArray{QJsonObject{{"category_id", "5"}, {"category_name", "Policier"}}});
        m_server.setCatalog(QStringLiteral("get_series"),
                            QJsonArray{QJsonObject{{"series_id", 30}, {"name", "Les Enquêtes"}, {"category_id", "5"},
                                                   {"cover", ""}, {"year", "2019"}, {"added", "10"}},
                                       QJsonObject{{"series_id", 31}, {"name", "La Côte"}, {"category_id", "5"},
                                                   {"cover", ""}, {"year", "2021"}, {"added", "20"}}});
        const QJsonObject seasons{
            {"info", QJsonArray{}},
            {"episodes", QJsonArray{QJsonArray{episode("311", 1, 1, "Le début"), episode("312", 2, 1, "La suite")},
                                    QJsonArray{episode("321", 1, 2, "La piste"), episode("322", 2, 2, "Le retour")}}}};
        m_server.setSeriesInfo(QStringLiteral("30"), seasons);
        m_server.setSeriesInfo(QStringLiteral("31"), seasons);
        for (const auto *id : {"311", "312", "321", "322"})
            m_server.addStreamFile(QStringLiteral("series"), QString::fromLatin1(id) + QStringLiteral(".ts"), live);
        QVERIFY(m_server.start());

        startOnHome();

        // The source, entered with the keys on the playlist page.
        openFromHome(QStringLiteral("PLAYLIST"));
        QTRY_COMPARE_WITH_TIMEOUT(focused(), QStringLiteral("playlist-name"), kVynWindowWaitMs);
        type(QStringLiteral("Maison"));
        press(Qt::Key_Return);
        press(Qt::Key_Return);
        QCOMPARE(focused(), QStringLiteral("playlist-server"));
        type(m_server.base());
        press(Qt::Key_Return);
        type(QStringLiteral("lea"));
        press(Qt::Key_Return);
        type(QStringLiteral("pass"));
        press(Qt::Key_Return);
        QTRY_COMPARE(focused(), QStringLiteral("playlist-save"));
        press(Qt::Key_Right);
        press(Qt::Key_Return);
        auto *page = item(QStringLiteral("playlist-page"));
        QTRY_VERIFY_WITH_TIMEOUT(vynEvaluate(page, QStringLiteral("pageState.status")).toString().contains(QStringLiteral(" chaînes • ")), 30000);
    }

    void arrowsNeverTrap_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("region");
        // Rows carry the index of the region, since the region itself holds functions and would
        // need registering as a test data type.
        const auto all = regions();
        // The suite walks each language in a run of its own (VYN_FOCUS_LANGUAGES), so neither run
        // comes near its time limit on a slow machine; by hand, both.
        const QStringList languages = qEnvironmentVariable("VYN_FOCUS_LANGUAGES", QStringLiteral("fr,ar")).split(u',');
        // The language is the outer loop, so a full run changes it once between the two halves
        // instead of at each row. Row titles look like "live page ar".
        for (const QString &language : languages)
            for (int i = 0; i < all.size(); ++i)
                QTest::newRow(qPrintable(all.at(i).name + u' ' + language)) << language << i;
    }
    void arrowsNeverTrap()
    {
        QFETCH(QString, language);
        QFETCH(int, region);
        const Region r = regions().at(region);
        // Has to precede the opening: changing the language goes through the home and would leave
        // the region just opened.
        chooseLanguage(language);
        r.open(this);
        // A failed check in the opener does not stop this function by itself; walking on would add
        // misleading messages about the wrong page.
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY(item(r.scope));
        QTRY_VERIFY(settled());
        const QString start = r.start.isEmpty() ? focused() : r.start;
        // Waits for the focus to arrive on the start, as it may still be moving when the page has
        // just come to rest. With an empty start this compares the focus with the name just read.
        QTRY_COMPARE(focused(), start);

        Edges edges;
        QString why;
        const bool walked = explore(r.scope, edges, why);
        // Taken before the result is judged, so a failed walk leaves a picture of the place where
        // it stopped.
        shoot(QStringLiteral("focus-") + QString(r.name).replace(u' ', u'-') + u'-' + language);
        if (!walked) // the graph seen, to read the failure
            for (auto n = edges.cbegin(); n != edges.cend(); ++n)
                for (auto k = n.value().cbegin(); k != n.value().cend(); ++k)
                    qWarning().noquote() << "edge:" << n.key() << keyName(k.key()) << QStringList(k.value().values());
        QVERIFY2(walked, qPrintable(why));
        // For the full-screen player the start is the player itself while the loop is its
        // play/pause button: the stops have to lead back to the button.
        const QString loop = r.loop.isEmpty() ? start : r.loop;
        QStringList stranded = strandedFrom(edges, loop);
        // Where a separate loop is given, the start may be unable to lead into it or be led back
        // to, and that is accepted. For the other regions the start is the loop itself and is
        // never in this list.
        stranded.removeAll(start); // an entry the arrows leave for good
        QVERIFY2(stranded.isEmpty(), qPrintable(QStringLiteral("no arrow leads back to %1 from: %2")
                                                    .arg(loop, stranded.join(QStringLiteral(", ")))));
        for (const QString &stop : r.mustReach)
            QVERIFY2(edges.contains(stop), qPrintable(stop + QStringLiteral(" was never reached; reached: ")
                                                      + QStringList(edges.keys()).join(QStringLiteral(", "))));

        // Leaving a dialog gives the focus back to the control that opened it.
        if (r.closeKey) {
            press(r.closeKey, 100);
            // Waits until the dialog is gone, because the focus is handed back as part of its
            // closing.
            QTRY_VERIFY(!item(r.scope));
            if (!r.focusAfterClose.isEmpty()) {
                QTRY_COMPARE(focused(), r.focusAfterClose);
                QTest::qWait(100);
                // The second comparison catches a focus that first returns to the right control
                // and is then taken elsewhere by something delayed.
                QCOMPARE(focused(), r.focusAfterClose);
            }
        }
        // Runs with the dialog already closed, since it may have to walk through other pages with
        // the keys.
        if (r.after)
            r.after(this);
    }

    // Page Up and Page Down move the focus a page in the focused list and start nothing; in the full
    // screen they zap.
    void pageKeys()
    {
        // The keys below assume that the categories lie to the left of the channels, which holds
        // in the French layout.
        chooseLanguage(QStringLiteral("fr"));
        openLivePage();
        auto *state = liveState();
        const int selected = state->property("selectedChannel").toInt();
        // The selection and the controller are noted before the page keys, so that the checks
        // below can show that neither was replaced.
        QObject *controller = state->property("previewController").value<QObject *>();
        goTo(QStringLiteral("live-tv-page"), QStringLiteral("tv-channel-0"));
        press(Qt::Key_PageDown);
        QCOMPARE(focused(), QStringLiteral("tv-channel-6")); // all seven rows fit: the last one
        press(Qt::Key_PageUp);
        QCOMPARE(focused(), QStringLiteral("tv-channel-0"));
        // The category list is entered at its selected row, 0, and Page Down then goes to the last
        // of the five.
        press(Qt::Key_Left);
        press(Qt::Key_PageDown);
        QCOMPARE(focused(), QStringLiteral("tv-category-4"));
        QCOMPARE(state->property("selectedChannel").toInt(), selected);
        QCOMPARE(state->property("selectedCategory").toInt(), 0);
        // The same object means that the preview was not started again: moving through the lists
        // only moves the focus.
        QCOMPARE(state->property("previewController").value<QObject *>(), controller);

        openFullscreen();
        QVERIFY(liveState());
        auto *session = liveState()->property("session").value<QObject *>();
        // Read from the session instead of written out, because the last check has to return to
        // exactly the channel that was playing.
        const QString first = session->property("channelName").toString();
        // In full screen Page Up goes to the next channel, Alpha TV to Beta TV, whereas in the
        // list it moves the focus up towards the first row.
        press(Qt::Key_PageUp);
        QTRY_COMPARE_WITH_TIMEOUT(session->property("channelName").toString(), QStringLiteral("Beta TV"), kPlayMs);
        // The name changes before the stream is open, so the end of opening is awaited before the
        // next zap; the title on screen is then checked separately from the session.
        QTRY_VERIFY_WITH_TIMEOUT(!session->property("opening").toBool(), kPlayMs);
        QTRY_COMPARE(vynEvaluate(item(QStringLiteral("fullscreen-player")), QStringLiteral("playerState.title")).toString(),
                     QStringLiteral("Beta TV"));
        press(Qt::Key_PageDown);
        QTRY_COMPARE_WITH_TIMEOUT(session->property("channelName").toString(), first, kPlayMs);
        // The hint is looked for right after the zap, while the player still shows it.
        QVERIFY(item(QStringLiteral("player-hint")));
        QCOMPARE(item(QStringLiteral("player-hint"))->property("text").toString(),
                 QString::fromUtf8("CH+ / CH−  ou  Page ↑ / Page ↓  Changer de chaîne"));
    }

    // The preview's buttons go when the preview stops: the focus goes back to the lists, and OK there
    // does not act on a hidden button.
    void hiddenMiniButtonsGiveTheFocusBack()
    {
        openLivePage();
        goTo(QStringLiteral("live-tv-page"), QStringLiteral("tv-preview-playpause"));
        auto *state = liveState();
        // The category is changed by script because pressing keys would first move the focus off
        // the button under test. The comma makes the expression yield true, so the check confirms
        // that the call was evaluated.
        QVERIFY(vynEvaluate(item(QStringLiteral("live-tv-page")), QStringLiteral("liveState.selectCategory(1), true")).toBool());
        QTRY_VERIFY(!state->property("previewShown").toBool());
        QTRY_COMPARE(focused(), QStringLiteral("tv-category-1")); // favourites: no channel, so the category
        QVERIFY(!item(QStringLiteral("tv-preview-playpause")));
        // Read just before OK and compared just after: if the hidden play/pause button still took
        // the key, this value would flip.
        const bool playing = state->property("previewPlaying").toBool();
        press(Qt::Key_Return);
        QCOMPARE(state->property("previewPlaying").toBool(), playing);
    }

    void cleanupTestCase()
    {
        // After a run that ended in Arabic this goes through the picker once more; after a French
        // one it returns at once.
        chooseLanguage(QStringLiteral("fr"));
    }
};

// A graphical application object is needed here, since the tests drive a real window and its
// focus.
QTEST_MAIN(TstFocusGraph)
#include "tst_focus_graph.moc"
