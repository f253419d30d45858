#pragma once
// The category page pattern of the films, series and radio pages: a category column with counts, the
// items of the selected category, and the loading, empty, error and no-playlist states. The catalog
// is loaded once per page (films and series through the content cache, merged off the UI thread).

#include "vyn_live_channel_models.h"
#include "vyn_poster_list_model.h"
#include "vyn_vod_catalog.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantMap>
#include <qqmlintegration.h>

class VynCategoryPageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the films and series pages make their own")
    Q_PROPERTY(QAbstractListModel *categories READ categories CONSTANT)
    Q_PROPERTY(QAbstractListModel *items READ items CONSTANT)
    Q_PROPERTY(int selectedCategory READ selectedCategory NOTIFY selectionChanged)
    Q_PROPERTY(int selectedItem READ selectedItem NOTIFY selectionChanged)
    Q_PROPERTY(int visibleCount READ visibleCount NOTIFY selectionChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(QString loadError READ loadError NOTIFY stateChanged)
    Q_PROPERTY(bool noPlaylist READ noPlaylist NOTIFY stateChanged)

public:
    using Fetch = std::function<QCoro::Task<VynVodCatalog>()>;

    // The films or series catalog of the configured source.
    explicit VynCategoryPageState(VynVodKind kind, QObject *parent = nullptr);

    QAbstractListModel *categories() const { return m_categories; }
    QAbstractListModel *items() const { return m_visible; }
    int selectedCategory() const { return m_selectedCategory; }
    int selectedItem() const { return m_selectedItem; }
    int visibleCount() const { return m_visible->size(); }
    bool loading() const { return m_loading; }
    QString loadError() const { return m_loadError; }
    // The load failed because no playlist is configured (the page shows its no-playlist state).
    bool noPlaylist() const;
    const QList<VynCategoryEntry> &categoryEntries() const { return m_categories->entries(); }
    const VynVodItems &allItems() const { return *m_items; }
    // The item shown at a grid position (position must be valid).
    VynVodItem visibleItem(int row) const { return m_visible->itemAt(row); }

    // Tests and tools fetch elsewhere (default: the content cache of the configured source).
    void setFetch(Fetch fetch) { m_fetch = std::move(fetch); }

    // Starts the load (once).
    Q_INVOKABLE void start();
    QCoro::Task<> load();
    Q_INVOKABLE void selectCategory(int index);
    // A poster took the focus.
    Q_INVOKABLE void focusItem(int index);
    // OK on a poster.
    Q_INVOKABLE virtual void activate(int index) = 0;
    // The opener asked for by openRequested has finished (ok false when it failed).
    Q_INVOKABLE virtual void openFinished(bool ok) { Q_UNUSED(ok); }

signals:
    void selectionChanged();
    void stateChanged();
    // The load ended: the view focuses the first category after the next frame.
    void loaded();
    // The view opens this record through the media opener and answers with openFinished.
    void openRequested(const QVariantMap &media);
    // A short message at the bottom of the window.
    void message(const QString &text);

protected:
    // A catalog of another kind: `allTitle` names the first entry until the load ends.
    VynCategoryPageState(const QString &allTitle, Fetch fetch, QObject *parent);
    void setSelectedItem(int index);
    // The load error texts that mean no playlist is configured.
    virtual bool isNoPlaylistError(const QString &error) const;

private:
    Fetch m_fetch;
    VynCategoryListModel *m_categories;
    VynPosterListModel *m_visible;
    VynPosterListModel::Items m_items;
    int m_selectedCategory = 0;
    int m_selectedItem = 0;
    bool m_started = false;
    bool m_loading = true;
    QString m_loadError;
};
