#pragma once
// State of the home screen: the selected card, the playlist status line, the language name and the
// manual refresh with its guard.

#include <QCoroTask>
#include <QObject>
#include <QStringList>
#include <functional>
#include <qqmlintegration.h>

class VynLibrary;

class VynTvHomeState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectedCard READ selectedCard WRITE setSelectedCard NOTIFY changed)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY changed)
    Q_PROPERTY(QString languageName READ languageName NOTIFY changed)
    Q_PROPERTY(QString playlistName READ playlistName NOTIFY changed)
    // The name is the user's and is shown as typed; only the placeholder "Aucune playlist" translates.
    Q_PROPERTY(bool playlistNamed READ playlistNamed NOTIFY changed)
    Q_PROPERTY(QString sourceLabel READ sourceLabel NOTIFY changed)

public:
    // Answers the names of the catalog parts that failed; throws when the refresh itself failed.
    using Refresh = std::function<QCoro::Task<QStringList>()>;

    explicit VynTvHomeState(QObject *parent = nullptr);
    VynTvHomeState(VynLibrary *library, Refresh refresh, QObject *parent = nullptr);

    int selectedCard() const { return m_selectedCard; }
    void setSelectedCard(int index);
    bool refreshing() const { return m_refreshing; }
    QString languageName() const { return m_languageName; }
    QString playlistName() const { return m_playlistName; }
    bool playlistNamed() const { return m_playlistNamed; }
    QString sourceLabel() const { return m_sourceLabel; }

    // Reads the stored playlist name and type and the interface language.
    Q_INVOKABLE void loadSavedPlaylist();
    // The manual refresh; a press while one runs does nothing.
    Q_INVOKABLE void refresh();
    QCoro::Task<> refreshHome();
    // True once per session when the password is to be typed again (no credential store kept it): the
    // home opens the playlist page on the password, every other value of the playlist in place.
    Q_INVOKABLE bool askPasswordAtStart();
    // After the language picker closed.
    Q_INVOKABLE void languageChosen();

signals:
    void changed();
    // A short message for the bottom of the page, already in the interface language.
    void message(const QString &text);

private:
    VynLibrary *m_library;
    Refresh m_refresh;
    int m_selectedCard = 0;
    bool m_refreshing = false;
    QString m_languageName = QStringLiteral("FRANÇAIS");
    QString m_playlistName = QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Aucune playlist"));
    bool m_playlistNamed = false;
    QString m_sourceLabel = QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Aucune source configurée"));
};
