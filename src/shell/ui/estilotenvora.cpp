/*
 * Sets up the look of the whole application: a Fusion-based proxy style with a shorter tool-tip
 * delay, a light palette, a minimum font size, the window icon and a style sheet for tabs, menus,
 * the status bar, buttons and text fields. The icon is drawn in code rather than loaded, so
 * icono() calls dibujarIcono() once for each size it offers. aplicar() changes only the
 * QApplication passed in, while titulo() and secundario() each change only the label they receive.
 */
#include "shell/ui/estilotenvora.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>

namespace tenvora {

namespace {
// Fusion, with tool tips that appear quickly.
class EstiloBase : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    // Only the tool-tip wake-up delay is changed, to 200 ms; every other hint goes to the wrapped
    // Fusion style unchanged.
    int styleHint(StyleHint hint, const QStyleOption *opcion, const QWidget *widget,
                  QStyleHintReturn *retorno) const override
    {
        if (hint == QStyle::SH_ToolTip_WakeUpDelay)
            return 200;
        return QProxyStyle::styleHint(hint, opcion, widget, retorno);
    }
};
}  // namespace

void EstiloTenvora::aplicar(QApplication &app)
{
    // QApplication takes ownership of the proxy, and the proxy takes ownership of the Fusion style
    // it wraps, so neither is deleted here.
    app.setStyle(new EstiloBase(QStyleFactory::create(QStringLiteral("Fusion"))));
    // A default-constructed palette is the starting point, so roles not set below keep their
    // default values.
    QPalette paleta;
    const QColor ventana(0xf4, 0xf6, 0xf8);
    const QColor base(Qt::white);
    const QColor texto(0x1d, 0x25, 0x2c);
    paleta.setColor(QPalette::Window, ventana);
    paleta.setColor(QPalette::WindowText, texto);
    paleta.setColor(QPalette::Base, base);
    paleta.setColor(QPalette::AlternateBase, QColor(0xee, 0xf2, 0xf6));
    paleta.setColor(QPalette::ToolTipBase, QColor(0xff, 0xfd, 0xe7));
    paleta.setColor(QPalette::ToolTipText, texto);
    paleta.setColor(QPalette::Text, texto);
    paleta.setColor(QPalette::Button, QColor(0xe9, 0xed, 0xf1));
    paleta.setColor(QPalette::ButtonText, texto);
    // Selection highlight and links share colorPrincipal(), the same colour as the icon's
    // background, so changing that one function changes all three.
    paleta.setColor(QPalette::Highlight, colorPrincipal());
    paleta.setColor(QPalette::HighlightedText, Qt::white);
    paleta.setColor(QPalette::Link, colorPrincipal());
    paleta.setColor(QPalette::PlaceholderText, QColor(0x8a, 0x94, 0x9e));
    // These entries set only the Disabled group; the Active and Inactive groups keep the colours
    // set above.
    paleta.setColor(QPalette::Disabled, QPalette::Text, QColor(0x9a, 0xa3, 0xab));
    paleta.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x9a, 0xa3, 0xab));
    paleta.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x9a, 0xa3, 0xab));
    app.setPalette(paleta);

    // The font is only ever raised, never lowered: a 9-point system font becomes 10, a 12-point
    // one stays 12, and a pixel-sized font reports -1 and is also set to 10 points.
    QFont fuente = app.font();
    if (fuente.pointSizeF() < 10)
        fuente.setPointSizeF(10);
    app.setFont(fuente);
    app.setWindowIcon(icono());
    // Style sheet rules take precedence over the palette for the widgets they name, and their
    // colours are literal values, so they do not follow colorPrincipal() if it changes.
    app.setStyleSheet(QStringLiteral(
        "QTabWidget::pane { border: 1px solid #d3d9df; background: white; border-radius: 4px; top: -1px; }"
        "QTabBar::tab { padding: 7px 14px; margin-right: 2px; border: 1px solid #d3d9df; border-bottom: none;"
        " border-top-left-radius: 4px; border-top-right-radius: 4px; background: #e9edf1; color: #3b4650; }"
        "QTabBar::tab:selected { background: white; color: #1f5f8b; font-weight: bold; }"
        "QTabBar::tab:hover:!selected { background: #f4f6f8; }"
        "QMenuBar { background: white; border-bottom: 1px solid #d3d9df; padding: 2px; }"
        "QMenuBar::item { padding: 5px 8px; border-radius: 3px; }"
        "QMenuBar::item:selected { background: #e3edf5; color: #1f5f8b; }"
        "QMenu { background: white; border: 1px solid #c9d1d8; padding: 4px 0; }"
        "QMenu::item { padding: 5px 28px 5px 24px; }"
        "QMenu::item:selected { background: #1f5f8b; color: white; }"
        "QMenu::item:disabled { color: #a3acb4; }"
        "QMenu::separator { height: 1px; background: #e1e6ea; margin: 4px 10px; }"
        "QStatusBar { background: white; border-top: 1px solid #d3d9df; color: #52606b; }"
        "QStatusBar::item { border: none; }"
        "QPushButton { background: #ffffff; border: 1px solid #b9c3cc; border-radius: 4px; padding: 6px 16px;"
        " min-width: 64px; color: #1d252c; }"
        "QPushButton:hover { background: #eef3f8; border-color: #1f5f8b; }"
        "QPushButton:pressed { background: #dde7f0; }"
        "QPushButton:default { background: #1f5f8b; border-color: #1f5f8b; color: white; }"
        "QPushButton:default:hover { background: #2a6f9f; }"
        "QPushButton:disabled { color: #a3acb4; background: #f1f3f5; border-color: #d3d9df; }"
        "QPushButton:checked { background: #1f5f8b; border-color: #1f5f8b; color: white; }"
        "QLineEdit, QPlainTextEdit { border: 1px solid #c3ccd4; border-radius: 4px; padding: 4px 6px;"
        " background: white; selection-background-color: #1f5f8b; }"
        "QLineEdit:focus, QPlainTextEdit:focus { border-color: #1f5f8b; }"));
}

// Everything is drawn on a 256-unit grid scaled to lado, so one set of coordinates serves every
// size; for lado 32 the scale is 0.125 and the 240-unit rounded square comes out 30 pixels wide.
QPixmap EstiloTenvora::dibujarIcono(int lado)
{
    QPixmap imagen(lado, lado);
    // A transparent fill keeps the corners outside the rounded square see-through.
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(lado / 256.0, lado / 256.0);
    p.setPen(Qt::NoPen);
    p.setBrush(colorPrincipal());
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 48, 48);
    // House outline: the apex at (128, 48), the eaves out to x 44 and 212 at y 120, and the walls
    // down to y 200, closed back to the apex.
    QPainterPath casa;
    casa.moveTo(128, 48);
    casa.lineTo(212, 120);
    casa.lineTo(188, 120);
    casa.lineTo(188, 200);
    casa.lineTo(68, 200);
    casa.lineTo(68, 120);
    casa.lineTo(44, 120);
    casa.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(casa);
    // The door is painted in the main colour over the white house, so it shows through as the
    // background colour.
    p.setBrush(colorPrincipal());
    p.drawRoundedRect(QRectF(108, 140, 40, 60), 4, 4);
    // The accent circle and the bar under it are drawn with the same brush; the pen stays off, so
    // no outline is added.
    p.setBrush(colorAcento());
    p.drawEllipse(QPointF(176, 72), 18, 18);
    p.drawRect(QRectF(172, 88, 8, 28));
    return imagen;
}

// Seven pixmaps from 16 to 256 pixels, so QIcon can pick the nearest drawn size instead of scaling
// a single image.
QIcon EstiloTenvora::icono()
{
    QIcon icono;
    for (int lado : {16, 24, 32, 48, 64, 128, 256})
        icono.addPixmap(dibujarIcono(lado));
    return icono;
}

// Adds aumento points to the label's current size; a negative aumento makes it smaller but still
// bold.
void EstiloTenvora::titulo(QLabel *etiqueta, int aumento)
{
    QFont fuente = etiqueta->font();
    fuente.setPointSizeF(fuente.pointSizeF() + aumento);
    fuente.setBold(true);
    etiqueta->setFont(fuente);
}

// Only WindowText is changed, on a copy of the label's own palette, so every other colour the
// label had is kept.
void EstiloTenvora::secundario(QLabel *etiqueta)
{
    QPalette paleta = etiqueta->palette();
    paleta.setColor(QPalette::WindowText, QColor(0x5d, 0x6b, 0x77));
    etiqueta->setPalette(paleta);
}

}  // namespace tenvora
