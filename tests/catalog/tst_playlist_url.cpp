// Xtream credentials, get.php conversion, playlist page validation.
#include "vyn_playlist_url.h"

#include <QTest>

// Follows what a user types for a playlist through three functions: one extracts Xtream
// credentials from separate fields, one turns a get.php link into an Xtream entry, and one
// validates the form and applies that same conversion to it. Each main test reads its cases from a
// _data table; the last checks and the "other types" ones use fixed input. The conversion is all
// or nothing: a link that breaks one rule is left exactly as it was.
class TestPlaylistUrl : public QObject
{
    Q_OBJECT

private slots:
    void credentials_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("pass");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("expectedUser");
        QTest::addColumn<QString>("expectedPass");
        QTest::newRow("plain") << "xtream" << "http://h:8080" << "u" << "p" << true << "http://h:8080" << "u" << "p";
        QTest::newRow("one trailing slash") << "xtream" << "http://h/" << "u" << "p" << true << "http://h" << "u" << "p";
        QTest::newRow("two trailing slashes") << "xtream" << "http://h/path//" << "u" << "p" << true << "http://h/path" << "u" << "p";
        // A no-break space counts as a blank around the user, while the password " p " keeps its
        // blanks, since they may be part of it.
        QTest::newRow("server and user trimmed") << "xtream" << "  http://h/ \t" << "\u00a0 u " << " p " << true << "http://h" << "u" << " p ";
        QTest::newRow("password of spaces is valid") << "xtream" << "http://h" << "u" << "   " << true << "http://h" << "u" << "   ";
        QTest::newRow("user of spaces is empty") << "xtream" << "http://h" << "   " << "p" << false << "" << "" << "";
        // Trimming leaves "//", and removing trailing slashes then leaves nothing, so the
        // emptiness check has to come after both steps.
        QTest::newRow("server of slashes is empty") << "xtream" << " // " << "u" << "p" << false << "" << "" << "";
        // A null password means there are no credentials, unlike the password of spaces above.
        QTest::newRow("absent password") << "xtream" << "http://h" << "u" << QString() << false << "" << "" << "";
        QTest::newRow("type m3u") << "m3u" << "http://h" << "u" << "p" << false << "" << "" << "";
        // The type is compared with its case: "Xtream" is not "xtream".
        QTest::newRow("type Xtream in capitals") << "Xtream" << "http://h" << "u" << "p" << false << "" << "" << "";
        QTest::newRow("type absent") << QString() << "http://h" << "u" << "p" << false << "" << "" << "";
    }
    void credentials()
    {
        QFETCH(QString, type);
        QFETCH(QString, server);
        QFETCH(QString, user);
        QFETCH(QString, pass);
        QFETCH(bool, present);
        const auto c = vynXtreamCredentials(type, server, user, pass);
        QCOMPARE(c.has_value(), present);
        // Without credentials there is nothing to dereference, so the expected texts of such rows
        // are left empty and never read.
        if (!present)
            return;
        QTEST(c->base, "base");
        QTEST(c->user, "expectedUser");
        QTEST(c->pass, "expectedPass");
        // A QVariantMap sorts its keys, so this list is alphabetical whatever the order of
        // insertion.
        QCOMPARE(c->toMap().keys(), (QStringList{"base", "pass", "user"}));
    }

    void normalize_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("converted");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        // Adds a row for a link that must convert, with the three values expected out of it.
        auto conv = [](const char *name, const char *url, const char *server, const char *user, const char *pass) {
            QTest::newRow(name) << QString::fromUtf8(url) << true << QString::fromUtf8(server) << QString::fromUtf8(user)
                                << QString::fromUtf8(pass);
        };
        // Adds a row for a link that must stay as it is. The null strings only fill the columns,
        // because normalize() returns before it reads them.
        auto keep = [](const char *name, const char *url) {
            QTest::newRow(name) << QString::fromUtf8(url) << false << QString() << QString() << QString();
        };
        conv("export link", "http://host.tv:8080/get.php?username=alice&password=s3cret&type=m3u_plus&output=ts",
             "http://host.tv:8080", "alice", "s3cret");
        // Everything before "/get.php" becomes the server, so a panel in a sub-directory stays
        // reachable.
        conv("https and sub-path kept", "https://h.example/panel/get.php?username=u&password=p&type=m3u",
             "https://h.example/panel", "u", "p");
        conv("scheme and get.php in capitals", "HTTP://H/GET.PHP?username=u&password=p&type=M3U_PLUS",
             "HTTP://H", "u", "p");
        conv("type m3u any case", "http://h/get.php?type=M3u&username=u&password=p", "http://h", "u", "p");
        conv("output anything", "http://h/get.php?username=u&password=p&type=m3u&output=whatever", "http://h", "u", "p");
        conv("plus in password is a blank", "http://h/get.php?username=u&password=a+b&type=m3u", "http://h", "u", "a b");
        // The query has to be split before it is decoded: "p%26q%3D" becomes "p&q=", and decoding
        // first would cut the password at its own ampersand.
        conv("percent escapes decoded as UTF-8", "http://h/get.php?username=%C3%A9l%C3%A8ve&password=p%26q%3D&type=m3u",
             "http://h", "élève", "p&q=");
        conv("trimmed first", "  http://h/get.php?username=u&password=p&type=m3u \u00a0", "http://h", "u", "p");
        conv("empty output value", "http://h/get.php?username=u&password=p&type=m3u&output=", "http://h", "u", "p");
        // A parameter outside the known ones stops the conversion, because the Xtream entry has no
        // place to keep it.
        keep("unknown parameter", "http://h/get.php?username=u&password=p&type=m3u&foo=1");
        // Parameter names keep their case, unlike the value of type.
        keep("parameter name in capitals", "http://h/get.php?Username=u&password=p&type=m3u");
        keep("type ts", "http://h/get.php?username=u&password=p&type=ts");
        keep("type m3u8", "http://h/get.php?username=u&password=p&type=m3u8");
        keep("no type", "http://h/get.php?username=u&password=p");
        keep("empty type", "http://h/get.php?username=u&password=p&type=");
        // With two usernames there is no telling which one counts, so neither is chosen.
        keep("duplicate parameter", "http://h/get.php?username=u&username=v&password=p&type=m3u");
        // This row and the next two cover broken escapes: a percent sign needs two hex digits
        // right after it, and "%&", "%4&" and "%zz" all lack them.
        keep("bare percent", "http://h/get.php?username=u%&password=p&type=m3u");
        keep("percent followed by one hex digit", "http://h/get.php?username=u%4&password=p&type=m3u");
        keep("percent followed by non-hex", "http://h/get.php?username=u%zz&password=p&type=m3u");
        // %C3 opens a two-byte UTF-8 sequence and nothing completes it, so the escape is well
        // formed but its text is not.
        keep("invalid UTF-8 escape", "http://h/get.php?username=%C3&password=p&type=m3u");
        // The same letter is accepted when written as %C3%A9, as in the row that decodes escapes.
        keep("non-ASCII character in query", "http://h/get.php?username=é&password=p&type=m3u");
        keep("user part in authority", "http://me@h/get.php?username=u&password=p&type=m3u");
        keep("fragment after query", "http://h/get.php?username=u&password=p&type=m3u#x");
        // Each piece between ampersands must be a name=value pair; this row and the two after it
        // give an empty piece, an empty last piece and a piece without its equals sign.
        keep("empty piece between ampersands", "http://h/get.php?username=u&&password=p&type=m3u");
        keep("trailing ampersand", "http://h/get.php?username=u&password=p&type=m3u&");
        keep("piece without equals", "http://h/get.php?username=u&password=p&type=m3u&flag");
        // An empty value is accepted for output but not for the username or the password.
        keep("empty username", "http://h/get.php?username=&password=p&type=m3u");
        keep("empty password", "http://h/get.php?username=u&password=&type=m3u");
        keep("missing password", "http://h/get.php?username=u&type=m3u");
        keep("other path", "http://h/playlist.m3u?username=u&password=p&type=m3u");
        keep("get.php not at the end of the path", "http://h/get.php/x?username=u&password=p&type=m3u");
        // The last path segment has to be get.php as a whole; ending in those letters is not
        // enough.
        keep("xget.php", "http://h/xget.php?username=u&password=p&type=m3u");
        keep("no query", "http://h/get.php");
        keep("empty query", "http://h/get.php?");
        keep("no path", "http://h?username=u&password=p&type=m3u");
        keep("ftp scheme", "ftp://h/get.php?username=u&password=p&type=m3u");
        keep("empty", "");
    }
    void normalize()
    {
        QFETCH(QString, url);
        QFETCH(bool, converted);
        const QVariantMap in{{"type", "m3u"}, {"url", url}, {"name", "Ma liste"}};
        // Starts as true so that a row that must not convert passes only if the function itself
        // writes false.
        bool didConvert = true;
        const QVariantMap out = vynNormalizePlaylist(in, &didConvert);
        QCOMPARE(didConvert, converted);
        if (!converted) {
            // The whole map is compared, so an entry added, lost or trimmed on the way would show.
            QCOMPARE(out, in);
            return;
        }
        QCOMPARE(out.value("type").toString(), QStringLiteral("xtream"));
        QTEST(out.value("url").toString(), "server");
        QTEST(out.value("username").toString(), "username");
        QTEST(out.value("password").toString(), "password");
        QCOMPARE(out.value("name").toString(), QStringLiteral("Ma liste")); // other entries copied over
        // Three entries came in (type, url, name) and two were added (username, password); type
        // and url are rewritten in place.
        QCOMPARE(out.size(), 5);
    }

    void normalizeLeavesOtherTypes()
    {
        // An entry that is already Xtream keeps its url even when that url looks like an export
        // link.
        const QVariantMap xtream{{"type", "xtream"}, {"url", "http://h/get.php?username=u&password=p&type=m3u"}};
        QCOMPARE(vynNormalizePlaylist(xtream), xtream);
        // Here too the type is matched with its case, so "M3U" is not converted.
        const QVariantMap capitals{{"type", "M3U"}, {"url", "http://h/get.php?username=u&password=p&type=m3u"}};
        QCOMPARE(vynNormalizePlaylist(capitals), capitals);
        const QVariantMap noUrl{{"type", "m3u"}};
        QCOMPARE(vynNormalizePlaylist(noUrl), noUrl);
    }

    // Each row gives the form's six fields, then the expected verdict, message, field to focus and
    // type after validation. The focus travels as an int, which lets the table use a plain column
    // type.
    void validation_data()
    {
        using F = VynPlaylistValidation::Field;
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("pass");
        QTest::addColumn<QString>("m3u");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        QTest::addColumn<QString>("typeAfter");
        QTest::newRow("xtream complete") << "xtream" << "Salon" << "http://h" << "u" << "p" << "" << true << "" << int(F::None) << "xtream";
        // A name made of blanks counts as empty.
        QTest::newRow("name empty") << "xtream" << "  " << "http://h" << "u" << "p" << "" << false << "Donne un nom à la playlist." << int(F::Name) << "xtream";
        QTest::newRow("server empty") << "xtream" << "n" << " " << "u" << "p" << "" << false << "Entre l’URL du serveur." << int(F::Server) << "xtream";
        // Validation asks only that the server is not blank; it does not look for a scheme.
        QTest::newRow("server without scheme is accepted") << "xtream" << "n" << "h:8080" << "u" << "p" << "" << true << "" << int(F::None) << "xtream";
        QTest::newRow("user blank") << "xtream" << "n" << "http://h" << " \t" << "p" << "" << false << "Entre le nom d’utilisateur." << int(F::Username) << "xtream";
        QTest::newRow("password empty") << "xtream" << "n" << "http://h" << "u" << "" << "" << false << "Entre le mot de passe." << int(F::Password) << "xtream";
        // The password is tested for emptiness without trimming, which agrees with what
        // credentials() expects.
        QTest::newRow("password of spaces") << "xtream" << "n" << "http://h" << "u" << "  " << "" << true << "" << int(F::None) << "xtream";
        QTest::newRow("m3u https") << "m3u" << "n" << "" << "" << "" << " https://h/list.m3u " << true << "" << int(F::None) << "m3u";
        // A plain M3U address needs its scheme in small letters, whereas a get.php link converts
        // with the scheme in capitals.
        QTest::newRow("m3u scheme in capitals") << "m3u" << "n" << "" << "" << "" << "HTTP://h/list.m3u" << false << "Entre une URL M3U valide." << int(F::M3uUrl) << "m3u";
        QTest::newRow("m3u empty") << "m3u" << "n" << "" << "" << "" << "" << false << "Entre une URL M3U valide." << int(F::M3uUrl) << "m3u";
        // Once converted, the form is judged as an Xtream one, so the fields filled from the link
        // are the ones that must not be empty.
        QTest::newRow("m3u get.php converts") << "m3u" << "n" << "" << "" << "" << "http://h:80/get.php?username=a&password=b&type=m3u_plus" << true << "" << int(F::None) << "xtream";
        // The type has changed although validation fails: a caller must expect a modified form
        // after a refusal too.
        QTest::newRow("conversion before name check") << "m3u" << "" << "" << "" << "" << "http://h/get.php?username=a&password=b&type=m3u" << false << "Donne un nom à la playlist." << int(F::Name) << "xtream";
    }
    void validation()
    {
        QFETCH(QString, type);
        QFETCH(QString, name);
        QFETCH(QString, server);
        QFETCH(QString, user);
        QFETCH(QString, pass);
        QFETCH(QString, m3u);
        // Not const, because validation writes the converted type and fields back into it.
        VynPlaylistForm form{type, name, server, user, pass, m3u};
        const VynPlaylistValidation v = vynValidatePlaylist(form);
        QTEST(v.ok, "ok");
        QTEST(v.message, "message");
        QTEST(int(v.focus), "focus");
        QTEST(form.type, "typeAfter");
        QCOMPARE(form.m3uUrl, m3u); // the M3U field keeps its text
    }

    void validationFillsConvertedFields()
    {
        // The old values make sure that conversion overwrites fields that were already filled,
        // rather than filling only empty ones.
        VynPlaylistForm form{"m3u", "n", "old", "old", "old", "http://h:80/sub/get.php?username=a+b&password=c&type=m3u"};
        QVERIFY(vynValidatePlaylist(form).ok);
        QCOMPARE(form.type, QStringLiteral("xtream"));
        QCOMPARE(form.server, QStringLiteral("http://h:80/sub"));
        QCOMPARE(form.username, QStringLiteral("a b"));
        QCOMPARE(form.password, QStringLiteral("c"));
    }
};

QTEST_GUILESS_MAIN(TestPlaylistUrl)
#include "tst_playlist_url.moc"
