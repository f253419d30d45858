#pragma once
// The palette as QML sees it: every view passes its design colours through color().

#include <QColor>
#include <QObject>
#include <qqmlintegration.h>

class VynColors : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor playerAccent READ accent CONSTANT)
    Q_PROPERTY(QColor haloColor READ haloColor CONSTANT)
    Q_PROPERTY(double haloBlur READ haloBlur CONSTANT)
    Q_PROPERTY(QColor danger READ danger CONSTANT)
    // Fixed colours of the views, the same in every theme.
    Q_PROPERTY(QColor textMuted READ textMuted CONSTANT)
    Q_PROPERTY(QColor textSoft READ textSoft CONSTANT)
    Q_PROPERTY(QColor textBright READ textBright CONSTANT)
    Q_PROPERTY(QColor textSubtle READ textSubtle CONSTANT)
    Q_PROPERTY(QColor textHint READ textHint CONSTANT)
    Q_PROPERTY(QColor textCaption READ textCaption CONSTANT)
    Q_PROPERTY(QColor textFaint READ textFaint CONSTANT)
    Q_PROPERTY(QColor placeholderText READ placeholderText CONSTANT)
    Q_PROPERTY(QColor splashText READ splashText CONSTANT)
    Q_PROPERTY(QColor onAccent READ onAccent CONSTANT)
    Q_PROPERTY(QColor onPlayerFill READ onPlayerFill CONSTANT)
    Q_PROPERTY(QColor textOutline READ textOutline CONSTANT)
    Q_PROPERTY(QColor alert READ alert CONSTANT)
    Q_PROPERTY(QColor onAir READ onAir CONSTANT)
    Q_PROPERTY(QColor reconnecting READ reconnecting CONSTANT)
    Q_PROPERTY(QColor gold READ gold CONSTANT)
    Q_PROPERTY(QColor graphite READ graphite CONSTANT)
    Q_PROPERTY(QColor tileIdle READ tileIdle CONSTANT)
    Q_PROPERTY(QColor markIdle READ markIdle CONSTANT)
    Q_PROPERTY(QColor switchOff READ switchOff CONSTANT)
    Q_PROPERTY(QColor railBorder READ railBorder CONSTANT)
    Q_PROPERTY(QColor posterFallback READ posterFallback CONSTANT)
    Q_PROPERTY(QColor posterBorder READ posterBorder CONSTANT)
    Q_PROPERTY(QColor posterSelectedBorder READ posterSelectedBorder CONSTANT)
    Q_PROPERTY(QColor posterShade READ posterShade CONSTANT)
    Q_PROPERTY(QColor panelBorder READ panelBorder CONSTANT)
    Q_PROPERTY(QColor trackLine READ trackLine CONSTANT)
    Q_PROPERTY(QColor hairline READ hairline CONSTANT)
    Q_PROPERTY(QColor buttonIdle READ buttonIdle CONSTANT)
    Q_PROPERTY(QColor buttonBorder READ buttonBorder CONSTANT)
    Q_PROPERTY(QColor roundButtonIdle READ roundButtonIdle CONSTANT)
    Q_PROPERTY(QColor overlayPanel READ overlayPanel CONSTANT)
    Q_PROPERTY(QColor faultPanel READ faultPanel CONSTANT)
    Q_PROPERTY(QColor toastBackground READ toastBackground CONSTANT)
    Q_PROPERTY(QColor dialogRule READ dialogRule CONSTANT)
    Q_PROPERTY(QColor modalShade READ modalShade CONSTANT)
    Q_PROPERTY(QColor previewBackground READ previewBackground CONSTANT)
    Q_PROPERTY(QColor startupBackground READ startupBackground CONSTANT)
    Q_PROPERTY(QColor splashBackground READ splashBackground CONSTANT)
    Q_PROPERTY(QColor splashShade READ splashShade CONSTANT)
    Q_PROPERTY(QColor splashTrack READ splashTrack CONSTANT)
    Q_PROPERTY(QColor splashArc READ splashArc CONSTANT)
    Q_PROPERTY(QColor landscapeBase READ landscapeBase CONSTANT)
    Q_PROPERTY(QColor landscapeTop READ landscapeTop CONSTANT)
    Q_PROPERTY(QColor landscapeMiddle READ landscapeMiddle CONSTANT)
    Q_PROPERTY(QColor landscapeBottom READ landscapeBottom CONSTANT)
    Q_PROPERTY(QColor landscapeShade READ landscapeShade CONSTANT)
    Q_PROPERTY(QColor landscapeCinemaShade READ landscapeCinemaShade CONSTANT)
    Q_PROPERTY(QColor cinemaShade READ cinemaShade CONSTANT)

public:
    using QObject::QObject;

    QColor accent() const;
    QColor haloColor() const;
    double haloBlur() const;
    QColor danger() const { return QColor::fromRgba(0xFFFF9D96); }
    QColor textMuted() const { return QColor::fromRgba(0xFF8A8D93); } // secondary text: counts, hints, idle labels
    QColor textSoft() const { return QColor::fromRgba(0xFFC8CBD0); } // body text and idle tile labels
    QColor textBright() const { return QColor::fromRgba(0xFFE3E5E8); } // headings and button labels
    QColor textSubtle() const { return QColor::fromRgba(0xFFA8ACB2); } // programme lines and idle states
    QColor textHint() const { return QColor::fromRgba(0xFFA4A8AE); } // descriptions under a setting
    QColor textCaption() const { return QColor::fromRgba(0xFFA0A4AA); } // captions under a card or poster
    QColor textFaint() const { return QColor::fromRgba(0xFF6A6D73); } // the smallest print
    QColor placeholderText() const { return QColor::fromRgba(0xFF5E6369); } // an empty field's hint
    QColor splashText() const { return QColor::fromRgba(0xFFD8DADE); } // the start-up screen's title
    QColor onAccent() const { return QColor::fromRgba(0xFF101216); } // text and icons on an accent fill
    QColor onPlayerFill() const { return QColor::fromRgba(0xFF111416); } // icons on a filled player button
    QColor textOutline() const { return QColor::fromRgba(0xCC000000); } // outline behind text over pictures
    QColor alert() const { return QColor::fromRgba(0xFFFF6B6B); } // an error line in a list
    QColor onAir() const { return QColor::fromRgba(0xFF6ED28A); } // a stream that is playing
    QColor reconnecting() const
    {
        return QColor::fromRgba(0xFFF2B84B);
    }                                                            // a stream that stands still and is being brought back
    QColor gold() const { return QColor::fromRgba(0xFFE8BE62); } // the design's gold before any theme
    QColor graphite() const { return QColor::fromRgba(0xFF17191C); } // the controls' base
    QColor tileIdle() const { return QColor::fromRgba(0xFF1F262C); } // a channel tile not selected
    QColor markIdle() const { return QColor::fromRgba(0xFF3A4248); } // a small mark at rest
    QColor switchOff() const { return QColor::fromRgba(0xFF3A3F45); } // a switch that is off
    QColor railBorder() const { return QColor::fromRgba(0xFF5A6066); } // the border of a rail button
    QColor posterFallback() const { return QColor::fromRgba(0xFF4A5058); } // the drawing of a poster without a picture
    QColor posterBorder() const { return QColor::fromRgba(0xFF2E3338); } // a poster's border
    QColor posterSelectedBorder() const { return QColor::fromRgba(0xFF8A6C1A); } // the border of the selected poster
    QColor posterShade() const { return QColor::fromRgba(0xF2050607); } // the shade under a poster's title
    QColor panelBorder() const { return QColor::fromRgba(0x1FFFFFFF); } // a panel's border
    QColor trackLine() const { return QColor::fromRgba(0x22FFFFFF); } // a slider's track
    QColor hairline() const { return QColor::fromRgba(0x26FFFFFF); } // rules and frames
    QColor buttonIdle() const { return QColor::fromRgba(0x33FFFFFF); } // a round button at rest
    QColor buttonBorder() const { return QColor::fromRgba(0x40FFFFFF); } // a round button's border
    QColor roundButtonIdle() const { return QColor::fromRgba(0xB3101316); } // a round button over a picture
    QColor overlayPanel() const { return QColor::fromRgba(0xB3080C0F); } // a panel over the picture
    QColor faultPanel() const
    {
        return QColor::fromRgba(0xE6080A0D);
    } // a notice over a picture, readable over any frame
    QColor toastBackground() const { return QColor::fromRgba(0xF0171A1E); } // a short message
    QColor dialogRule() const { return QColor::fromRgba(0x224E565A); } // the rule above a dialog's buttons
    QColor modalShade() const { return QColor::fromRgba(0xB3000000); } // what is behind a dialog
    QColor previewBackground() const { return QColor::fromRgba(0xFF05070A); } // behind a preview picture
    QColor startupBackground() const { return QColor::fromRgba(0xFF080808); } // the window before the first page
    QColor splashBackground() const { return QColor::fromRgba(0xFF020405); } // the start-up screen
    QColor splashShade() const { return QColor::fromRgba(0xE6000000); } // the start-up screen's lower shade
    QColor splashTrack() const { return QColor::fromRgba(0xFF2A2B30); } // the start-up ring's track
    QColor splashArc() const { return QColor::fromRgba(0xFFFFC400); } // the start-up ring's arc
    QColor landscapeBase() const { return QColor::fromRgba(0xFF08090B); } // the landscape before its photo
    QColor landscapeTop() const { return QColor::fromRgba(0xFF363A40); } // the landscape gradient, top
    QColor landscapeMiddle() const { return QColor::fromRgba(0xFF0E1013); } // the landscape gradient, middle
    QColor landscapeBottom() const { return QColor::fromRgba(0xFF303237); } // the landscape gradient, bottom
    QColor landscapeShade() const { return QColor::fromRgba(0xCE030406); } // the shade over a landscape
    QColor landscapeCinemaShade() const { return QColor::fromRgba(0x44030406); } // the shade over a cinema landscape
    QColor cinemaShade() const { return QColor::fromRgba(0x66030406); } // the shade over a cinema picture

    // A design colour given as a 32-bit ARGB number (0x24D9A928).
    Q_INVOKABLE QColor color(double argb) const;
    Q_INVOKABLE QColor themeAccent(const QString &theme) const;
    // The accent at an opacity.
    Q_INVOKABLE QColor accentAt(double opacity) const;
};
