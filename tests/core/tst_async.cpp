// The time limit of a raced step: the step's value or error when it ends in time, else a time-out
// with the caller's text while the step runs on to its end.
#include "vyn_async.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QTest>

namespace {
class Gate : public QObject
{
    Q_OBJECT
signals:
    void opened();
};

enum class Step { AtOnce, AfterATurn, Fails, Late };

// A step that ends as `how` says and notes when it has ended; `gate` opens the late one.
QCoro::Task<int> step(Step how, Gate *gate, bool *ended)
{
    if (how == Step::AfterATurn)
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    if (how == Step::Late)
        co_await qCoro(gate, &Gate::opened);
    *ended = true;
    if (how == Step::Fails)
        throw VynFormatError(QStringLiteral("Catalogue invalide"));
    co_return 7;
}

QCoro::Task<> voidStep(Step how, Gate *gate, bool *ended)
{
    co_await step(how, gate, ended);
}

void settle(const bool &ended)
{
    for (int i = 0; i < 100 && !ended; ++i)
        QCoreApplication::processEvents();
    QCoreApplication::processEvents(); // the late wake-up finds nobody waiting
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

class TstAsync : public QObject
{
    Q_OBJECT

private slots:
    void within_data()
    {
        QTest::addColumn<Step>("how");
        QTest::addColumn<int>("limitMs");
        QTest::addColumn<bool>("voidStep");
        QTest::addColumn<QString>("outcome"); // "7", an error's text
        const int generous = 20000; // never reached: these steps end first
        for (bool isVoid : {false, true}) {
            const QByteArray kind = isVoid ? "no value: " : "value: ";
            QTest::newRow(kind + "a step that ends at once") << Step::AtOnce << generous << isVoid << "7";
            QTest::newRow(kind + "a step that ends on a later turn") << Step::AfterATurn << generous << isVoid << "7";
            QTest::newRow(kind + "a failing step passes its error on")
                << Step::Fails << generous << isVoid << "Catalogue invalide";
            QTest::newRow(kind + "a late step times out with the caller's text")
                << Step::Late << 1 << isVoid << "Start timed out";
            QTest::newRow(kind + "a zero limit still lets a step that ends at once win")
                << Step::AtOnce << 0 << isVoid << "7";
        }
    }
    void within()
    {
        QFETCH(Step, how);
        QFETCH(int, limitMs);
        QFETCH(bool, voidStep);
        QFETCH(QString, outcome);
        Gate gate;
        bool ended = false;
        QString got;
        try {
            if (voidStep) {
                vynWaitFor(vynWithin(::voidStep(how, &gate, &ended), limitMs, QStringLiteral("Start timed out")));
                got = QStringLiteral("7");
            } else {
                got = QString::number(
                    vynWaitFor(vynWithin(step(how, &gate, &ended), limitMs, QStringLiteral("Start timed out"))));
            }
        } catch (const VynTimeoutError &e) {
            QCOMPARE(how, Step::Late);
            got = e.message();
        } catch (const VynFormatError &e) {
            QCOMPARE(how, Step::Fails);
            got = e.message();
        }
        QCOMPARE(got, outcome);
        if (how == Step::Late) {
            // The step was not stopped by the time-out: it goes on and reaches its end.
            QVERIFY(!ended);
            emit gate.opened();
            settle(ended);
        }
        QVERIFY(ended);
    }
};

QTEST_GUILESS_MAIN(TstAsync)
#include "tst_async.moc"
