#pragma once
// State of the library page in its three modes: the favourites, the history, or a search over the
// all-media index; the kind filter with its counts, the result list, the preview record, the typed
// text applied 180 ms after the last key, and the confirmed clearing of the history.

#include "vyn_translations.h"
#include "vyn_library_result_model.h"
#include "vyn_library_search.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <qqmlintegration.h>

class VynLibrary;

class VynLibraryPageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // "favorites", "history" or "search"; set once, before start().
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY modeChanged)
    // The item dialogs open over (the page).
    Q_PROPERTY(QQuickItem *view READ view WRITE setView NOTIFY viewChanged)
    Q_PROPERTY(QStringList kinds READ kinds CONSTANT)
    Q_PROPERTY(QString kind READ kind NOTIFY listChanged)
    Q_PROPERTY(int kindIndex READ kindIndex NOTIFY listChanged)
    // Records of the mode's list per kind, in kind order (the search text does not change them).
    Q_PROPERTY(QVariantList kindCounts READ kindCounts NOTIFY listChanged)
    Q_PROPERTY(QString query READ query NOTIFY listChanged)
    Q_PROPERTY(QAbstractListModel *results READ results CONSTANT)
    Q_PROPERTY(int resultCount READ resultCount NOTIFY listChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QStringList failedKinds READ failedKinds NOTIFY loadingChanged)
    Q_PROPERTY(int previewRow READ previewRow NOTIFY previewChanged)
    Q_PROPERTY(bool hasPreview READ hasPreview NOTIFY previewChanged)
    Q_PROPERTY(QString previewTitle READ previewTitle NOTIFY previewChanged)
    Q_PROPERTY(QString previewKind READ previewKind NOTIFY previewChanged)
    // The French display word of the previewed record's kind, for the view to translate.
    Q_PROPERTY(QString previewKindWord READ previewKindWord NOTIFY previewChanged)
    Q_PROPERTY(QString previewCategory READ previewCategory NOTIFY previewChanged)
    Q_PROPERTY(QString previewImage READ previewImage NOTIFY previewChanged)
    Q_PROPERTY(bool previewFavorite READ previewFavorite NOTIFY previewChanged)

public:
    static constexpr int debounceMs = 180;
    using Load = std::function<QCoro::Task<QList<VynMedia>>(QString kind)>;

    explicit VynLibraryPageState(QObject *parent = nullptr);
    // Tests give their own library and loader of a kind's records (default: every kind of the
    // all-media index at once).
    VynLibraryPageState(VynLibrary *library, Load load, QObject *parent = nullptr);
    ~VynLibraryPageState() override;

    QString mode() const { return m_mode; }
    void setMode(const QString &mode);
    QQuickItem *view() const { return m_view; }
    void setView(QQuickItem *view);
    QStringList kinds() const { return vynLibraryKinds(); }
    QString kind() const { return vynLibraryKinds().at(m_kind); }
    int kindIndex() const { return m_kind; }
    QVariantList kindCounts() const;
    QString query() const { return m_query; }
    QAbstractListModel *results() const { return m_results; }
    int resultCount() const { return m_results->size(); }
    bool loading() const { return m_loading; }
    QStringList failedKinds() const { return m_failedKinds; }
    int previewRow() const { return m_previewRow; }
    bool hasPreview() const { return m_previewRow >= 0; }
    QString previewTitle() const;
    QString previewKind() const;
    QString previewKindWord() const { return vynMediaKindWord(previewKind()); }
    QString previewCategory() const;
    QString previewImage() const;
    bool previewFavorite() const;
    // The record of a result row as the index keeps it, a channel without its sources' JSON forms
    // (row must be valid).
    const VynMedia &recordAt(int row) const { return m_results->recordAt(row); }
    bool debouncePending() const { return m_debounce.isActive(); }

    // Listens to the library; loads the index (search) or re-points channel records (other modes).
    Q_INVOKABLE void start();
    // Stops listening; a running load gives up and a pending text is dropped.
    Q_INVOKABLE void end();
    Q_INVOKABLE void selectKind(int index);
    // A result row took the focus: it becomes the preview record.
    Q_INVOKABLE void focusRow(int row);
    // OK on a result row; "LIRE" on the preview.
    Q_INVOKABLE void openRow(int row);
    Q_INVOKABLE void play();
    Q_INVOKABLE void toggleFavorite();
    // A key changed the search field: the text is applied once no key came for 180 ms.
    Q_INVOKABLE void typed(const QString &text);
    // Applies the pending text now, as the debounce timer would.
    void applyTypedNow();
    Q_INVOKABLE void reload();
    Q_INVOKABLE void clearHistory();

    QCoro::Task<> load();
    QCoro::Task<> confirmClearHistory();

signals:
    void modeChanged();
    void viewChanged();
    void listChanged();
    void loadingChanged();
    void previewChanged();
    // The view opens this record through the media opener.
    void openRequested(const QVariantMap &media);
    // The result list was rebuilt with other rows (the view puts its current row on the preview).
    void resultsReset();

private:
    void libraryChanged();
    void setSource(std::shared_ptr<const VynLibraryIndex> index);
    void rebuild();
    std::optional<VynMedia> previewRecord() const;
    bool sameRecords(const VynLibraryIndex &index, const QList<int> &rows) const;
    int rowOf(const std::pair<QString, QString> &identity) const;

    QPointer<VynLibrary> m_library;
    Load m_load;
    QPointer<QQuickItem> m_view;
    QString m_mode = QStringLiteral("favorites");
    VynLibraryResultModel *m_results;
    std::shared_ptr<const VynLibraryIndex> m_index;
    std::shared_ptr<const VynLibraryIndex> m_shownIndex; // the index the list shows
    QList<int> m_rows; // rows of m_shownIndex shown, in list order
    QList<int> m_counts; // per kind: the rows the current text finds
    int m_kind = 0;
    QString m_typed;
    QString m_query;
    bool m_loading = false;
    QStringList m_failedKinds;
    // The record chosen for the preview, by identity (kind and id).
    std::optional<std::pair<QString, QString>> m_selected;
    int m_previewRow = -1;
    int m_loadGeneration = 0;
    QTimer m_debounce;
    bool m_started = false;
    bool m_ended = false;
};
