// SHA-256 with the processor's instructions: published digests, and every length around the block and
// padding boundaries against QCryptographicHash (the tail of a text is where hand-written padding errs).
#include "vyn_sha256.h"

#include <QCryptographicHash>
#include <QTest>

class TstSha256 : public QObject
{
    Q_OBJECT

private slots:
    void knownDigests_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("digest"); // lower-case hex, as published
        QTest::newRow("empty") << QByteArray()
                               << QByteArray("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
        QTest::newRow("abc") << QByteArray("abc")
                             << QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
        // 56 bytes: the length no longer fits one padded block, so the tail takes two.
        QTest::newRow("448 bits") << QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")
                                  << QByteArray("248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
        QTest::newRow("896 bits") << QByteArray("abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmno"
                                                "ijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu")
                                  << QByteArray("cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1");
        QTest::newRow("a million a") << QByteArray(1000000, 'a')
                                     << QByteArray("cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    }
    void knownDigests()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, digest);
        QCOMPARE(vynSha256(input).toHex(), digest);
        if (!vynHasShaInstructions())
            QSKIP("this processor has no SHA instructions: QCryptographicHash answered");
        uchar out[32];
        vynSha256WithInstructions(input, out);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(out), 32).toHex(), digest);
    }

    void everyLengthAroundTheBlocks()
    {
        if (!vynHasShaInstructions())
            QSKIP("this processor has no SHA instructions: nothing to compare");
        // Lengths 0..200 cover one, two and three blocks and every split of the padding and the
        // length field between the last two; the bytes differ by position so a misplaced byte shows.
        QByteArray input;
        for (int n = 0; n <= 200; ++n) {
            uchar out[32];
            vynSha256WithInstructions(input, out);
            const QByteArray mine = QByteArray(reinterpret_cast<const char *>(out), 32).toHex();
            const QByteArray expected = QCryptographicHash::hash(input, QCryptographicHash::Sha256).toHex();
            QVERIFY2(mine == expected, qPrintable(QStringLiteral("length %1: %2, expected %3")
                                                      .arg(n).arg(QString::fromLatin1(mine), QString::fromLatin1(expected))));
            input.append(char(n * 37 + 11));
        }
    }
};

QTEST_GUILESS_MAIN(TstSha256)
#include "tst_sha256.moc"
