/*
 * Builds the legend of the settlement grid: each row pairs a small sample picture with its
 * explanation text. muestra paints each sample into a white pixmap with a grey border, using the
 * colours exported by ModeloGrillaLiquidaciones and DelegadoGrillaLiquidaciones. For the bill
 * states it uses the background colours that EstadoTasa reads from ConfiguracionLocal, so the
 * samples follow the grid's own drawing.
 */
#include "settlements/ui/tfleyendadetalle.h"

#include "core/ui/avisadorventanas.h"
#include "core/ui/colorqt.h"
#include "records/estadotasa.h"
#include "settlements/ui/delegadogrillaliquidaciones.h"
#include "settlements/ui/modelogrillaliquidaciones.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace tenvora {

namespace {

// The size in pixels of one sample cell; the bill sample stacks four of them.
constexpr int kAncho = 64;
constexpr int kAlto = 26;

// A grid cell drawn by the painter given, in the grid's proportions.
QLabel *muestra(QWidget *padre, int alto, const std::function<void(QPainter &, const QRect &)> &pintar)
{
    // The sample painter runs before the border is drawn, so the border always stays on top.
    // Drawing at width minus 1 and height minus 1 keeps the one-pixel outline inside the pixmap.
    QPixmap imagen(kAncho, alto);
    imagen.fill(Qt::white);
    QPainter p(&imagen);
    pintar(p, QRect(0, 0, kAncho, alto));
    p.setPen(QColor(0xB0, 0xB0, 0xB0));
    p.drawRect(0, 0, kAncho - 1, alto - 1);
    p.end();
    auto *etiqueta = new QLabel(padre);
    etiqueta->setPixmap(imagen);
    // The label is top-aligned so that a short sample lines up with the first line of its text.
    etiqueta->setAlignment(Qt::AlignTop);
    return etiqueta;
}

}  // namespace

TFLeyendaDetalle::TFLeyendaDetalle(const ConfiguracionLocal &config, QWidget *padre) : QDialog(padre)
{
    setWindowTitle(QStringLiteral(" Leyenda "));
    auto *grilla = new QGridLayout;
    grilla->setHorizontalSpacing(14);
    grilla->setVerticalSpacing(16);
    // Each call appends a row below the rows already in the grid, so the legend reads in the order
    // of the calls below.
    auto fila = [&](QLabel *dibujo, const QString &texto) {
        auto *explicacion = new QLabel(AvisadorVentanas::normalizarSaltos(texto), this);
        explicacion->setWordWrap(true);
        const int n = grilla->rowCount();
        grilla->addWidget(dibujo, n, 0, Qt::AlignTop);
        grilla->addWidget(explicacion, n, 1, Qt::AlignTop);
    };

    fila(muestra(this, kAlto,
                 [](QPainter &p, const QRect &r) {
                     // A white "4" on the debt colour, the way the grid marks the Cuota column.
                     p.fillRect(r, ModeloGrillaLiquidaciones::kCuotaDebe);
                     p.setPen(Qt::white);
                     p.drawText(r, Qt::AlignCenter, QStringLiteral("4"));
                 }),
         kCuotaEnRojo);
    fila(muestra(this, kAlto,
                 [](QPainter &p, const QRect &r) {
                     // A triangle 10 pixels wide in the top-right corner. QRect::right() is the
                     // last pixel column, so the +1 reaches the pixmap's edge.
                     QPainterPath esquina;
                     esquina.moveTo(r.right() - 10, r.top());
                     esquina.lineTo(r.right() + 1, r.top());
                     esquina.lineTo(r.right() + 1, r.top() + 10);
                     esquina.closeSubpath();
                     p.fillPath(esquina, DelegadoGrillaLiquidaciones::kMarcaNotas);
                 }),
         kTrianguloNotas);
    fila(muestra(this, kAlto,
                 [](QPainter &p, const QRect &r) {
                     // Two 3-pixel bars, at x+2 and x+7, each inset 3 pixels at the top and
                     // bottom.
                     p.fillRect(QRect(r.left() + 2, r.top() + 3, 3, r.height() - 6),
                                DelegadoGrillaLiquidaciones::kMarcaReciboInquilino);
                     p.fillRect(QRect(r.left() + 7, r.top() + 3, 3, r.height() - 6),
                                DelegadoGrillaLiquidaciones::kMarcaReciboPropietario);
                 }),
         kBarras);
    fila(muestra(this, 4 * kAlto,
                 [&config](QPainter &p, const QRect &r) {
                     // The four states are stacked top to bottom in the same order as the
                     // kColoresTasas text. A state with no configured colours leaves its band
                     // white.
                     const int estados[] = {EstadoTasa::DebePresentar, EstadoTasa::Presentado,
                                            EstadoTasa::PresentadoComprobanteEmitido, EstadoTasa::Entregado};
                     for (int i = 0; i < 4; ++i) {
                         if (const auto colores = EstadoTasa::colores(config, estados[i]))
                             p.fillRect(QRect(r.left(), r.top() + i * kAlto, r.width(), kAlto), colorQt(colores->fondo));
                     }
                 }),
         kColoresTasas);

    auto *botones = new QDialogButtonBox(this);
    botones->addButton(QStringLiteral("Cerrar"), QDialogButtonBox::AcceptRole);
    // The box holds only one button, with AcceptRole, so accepted always comes from Cerrar.
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto *principal = new QVBoxLayout(this);
    principal->addLayout(grilla);
    principal->addStretch();
    principal->addWidget(botones);
    resize(560, 420);
}

}  // namespace tenvora
