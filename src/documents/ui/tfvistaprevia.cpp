/*
 * Shows a Documento one page at a time. The page index, zoom mode and percentage feed dibujar(),
 * which paints only that page into m_imagen and puts it in a label inside a scroll area. Page
 * buttons, PageUp/PageDown and Ctrl+Home/End all go through irAPagina, which clamps the index and
 * refreshes the caption and buttons. An event filter redraws on viewport resizes in the fitting
 * zoom modes. Printing and PDF or CSV export report failures through an Avisador, either the one
 * given or an owned message-box one. Only a successful print sets the flag that mostrar() returns.
 */
#include "documents/ui/tfvistaprevia.h"
#include "core/exportacioncsv.h"
#include "core/ui/accionguardada.h"
#include "core/ui/archivocsv.h"
#include "core/ui/avisadorventanas.h"
#include "documents/documento.h"
#include "documents/exportadorpdf.h"
#include "documents/pintorpagina.h"
#include "documents/ui/impresora.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace tenvora {

namespace {

// Subtracted from the viewport in escala() and added to the label size in dibujar(), which leaves
// a dark border around the page.
constexpr int kMargenLienzo = 24;  // grey border around the page, screen pixels
// These follow the two fitting modes in the zoom list, at indices 2 to 6, each with its number as
// item data.
const int kPorcentajes[] = {50, 75, 100, 150, 200};

}  // namespace

TFVistaPrevia::TFVistaPrevia(const Documento &documento, QWidget *padre, Avisador *avisador)
    : QDialog(padre), m_documento(documento), m_avisador(avisador)
{
    // With no Avisador passed, an owned one is made, so every later use of m_avisador has an
    // object behind it.
    if (!m_avisador) {
        m_avisadorPropio = std::make_unique<AvisadorVentanas>(this);
        m_avisador = m_avisadorPropio.get();
    }
    setWindowTitle(documento.titulo().isEmpty() ? QStringLiteral("Vista previa") : documento.titulo());
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);

    auto *barra = new QHBoxLayout;
    // The page arrows are small tool buttons, so the captioned buttons keep
    // their whole text on any screen.
    auto flecha = [this](const QString &texto, const QString &ayuda) {
        auto *boton = new QToolButton(this);
        boton->setText(texto);
        boton->setToolTip(ayuda);
        boton->setMinimumWidth(34);
        return boton;
    };
    m_primera = flecha(QStringLiteral("|<"), QStringLiteral("Primera página"));
    m_anterior = flecha(QStringLiteral("<"), QStringLiteral("Página anterior"));
    m_numero = new QLabel(this);
    m_numero->setAlignment(Qt::AlignCenter);
    m_numero->setMinimumWidth(140);
    m_siguiente = flecha(QStringLiteral(">"), QStringLiteral("Página siguiente"));
    m_ultima = flecha(QStringLiteral(">|"), QStringLiteral("Última página"));
    m_zoomLista = new QComboBox(this);
    m_zoomLista->addItem(QStringLiteral("Ancho de página"));
    m_zoomLista->addItem(QStringLiteral("Página entera"));
    for (int porcentaje : kPorcentajes)
        m_zoomLista->addItem(QStringLiteral("%1 %").arg(porcentaje), porcentaje);
    auto *imprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    auto *exportar = new QPushButton(QStringLiteral("Exportar PDF"), this);
    auto *cerrar = new QPushButton(QStringLiteral("Cerrar"), this);
    // With autoDefault off, focusing one of these buttons does not make it the dialog's default
    // button. The minimum width taken from the size hint keeps the whole caption visible.
    for (QPushButton *boton : {imprimir, exportar, cerrar}) {
        boton->setAutoDefault(false);
        boton->setMinimumWidth(boton->sizeHint().width());
    }

    barra->addWidget(imprimir);
    barra->addWidget(exportar);
    barra->addSpacing(16);
    barra->addWidget(m_primera);
    barra->addWidget(m_anterior);
    barra->addWidget(m_numero);
    barra->addWidget(m_siguiente);
    barra->addWidget(m_ultima);
    barra->addSpacing(16);
    barra->addWidget(new QLabel(QStringLiteral("Zoom:"), this));
    barra->addWidget(m_zoomLista);
    barra->addStretch();
    barra->addWidget(cerrar);

    m_lienzo = new QLabel;
    m_lienzo->setAlignment(Qt::AlignCenter);
    m_area = new QScrollArea(this);
    m_area->setBackgroundRole(QPalette::Dark);
    m_area->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // QScrollArea::setWidget takes ownership of the label, which is why the label is created
    // without a parent.
    m_area->setWidget(m_lienzo);
    // The page follows the visible area's size, known only once the layout
    // has placed it (a maximised window gets it after it is shown). A
    // scroll bar that comes and goes would change that width again.
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Viewport resizes reach eventFilter, which redraws the page to fit the new size.
    m_area->viewport()->installEventFilter(this);

    auto *disposicion = new QVBoxLayout(this);
    disposicion->addLayout(barra);
    disposicion->addWidget(m_area, 1);
    resize(900, 700);

    // Out-of-range indices at either end are passed as they are; irAPagina clamps them.
    ConectarAccion(m_primera, &QToolButton::clicked, this, *m_avisador, [this] { irAPagina(0); });
    ConectarAccion(m_anterior, &QToolButton::clicked, this, *m_avisador, [this] { irAPagina(m_pagina - 1); });
    ConectarAccion(m_siguiente, &QToolButton::clicked, this, *m_avisador, [this] { irAPagina(m_pagina + 1); });
    ConectarAccion(m_ultima, &QToolButton::clicked, this, *m_avisador, [this] { irAPagina(cantidadPaginas() - 1); });
    // activated fires only on a user's choice, not on fijarZoom's setCurrentIndex, so there is no
    // loop. Indices 0 and 1 are the fitting modes; the others carry their percentage as item data.
    ConectarAccion(m_zoomLista, &QComboBox::activated, this, *m_avisador, [this](int indice) {
        if (indice == 0)
            fijarZoom(Zoom::AnchoPagina);
        else if (indice == 1)
            fijarZoom(Zoom::PaginaEntera);
        else
            fijarZoom(Zoom::Porcentaje, m_zoomLista->itemData(indice).toInt());
    });
    ConectarAccion(imprimir, &QPushButton::clicked, this, *m_avisador, &TFVistaPrevia::imprimir);
    ConectarAccion(exportar, &QPushButton::clicked, this, *m_avisador, &TFVistaPrevia::exportar);
    ConectarAccion(cerrar, &QPushButton::clicked, this, *m_avisador, &QDialog::accept);

    // The first drawing uses the provisional viewport size. The resize filter redraws once the
    // layout gives the real size.
    actualizarBotones();
    dibujar();
}

TFVistaPrevia::~TFVistaPrevia() = default;

bool TFVistaPrevia::mostrar(const Documento &documento, QWidget *padre, const std::function<int(QDialog &)> &ejecutar)
{
    // Built with no Avisador, so this preview owns a message-box one.
    TFVistaPrevia vista(documento, padre);
    // The free area of the screen first: without a window manager to
    // maximise it (a bare X server) the window still fills the screen.
    if (const QScreen *pantalla = padre ? padre->screen() : QGuiApplication::primaryScreen())
        vista.setGeometry(pantalla->availableGeometry());
    // The geometry is set before the maximised state is requested.
    vista.setWindowState(vista.windowState() | Qt::WindowMaximized);
    if (ejecutar)
        ejecutar(vista);
    else
        vista.exec();
    // True only if imprimirEn succeeded during this session.
    return vista.impreso();
}

int TFVistaPrevia::cantidadPaginas() const
{
    return m_documento.cantidadPaginas();
}

void TFVistaPrevia::irAPagina(int indice)
{
    // Clamps to 0..count-1, with 0 as the upper bound for an empty document. For example, with 5
    // pages, 7 gives 4 and -1 gives 0. Landing on the current page returns early unless no image
    // has been drawn yet.
    const int acotado = qBound(0, indice, qMax(0, cantidadPaginas() - 1));
    if (acotado == m_pagina && !m_imagen.isNull())
        return;
    m_pagina = acotado;
    actualizarBotones();
    dibujar();
    // A new page is shown from its top.
    m_area->verticalScrollBar()->setValue(0);
}

void TFVistaPrevia::fijarZoom(Zoom zoom, int porcentaje)
{
    m_zoom = zoom;
    // The percentage is clamped to 10..400 even in the fitting modes, which ignore it. findData
    // gives -1 for an unlisted percentage such as 120. The combo then keeps its old entry while
    // the page is drawn at 120.
    m_porcentaje = qBound(10, porcentaje, 400);
    int indice = zoom == Zoom::AnchoPagina ? 0 : zoom == Zoom::PaginaEntera ? 1 : m_zoomLista->findData(m_porcentaje);
    if (indice >= 0)
        m_zoomLista->setCurrentIndex(indice);
    dibujar();
}

double TFVistaPrevia::escala() const
{
    const QSizeF pagina = m_documento.tamanioPaginaMm();
    const QSize visible = m_area->viewport()->size() - QSize(kMargenLienzo, kMargenLienzo);
    // Fit width is the free viewport width in pixels per page millimetre. For example, an
    // 824-pixel viewport and a 210 mm page give (824-24)/210, about 3.81. qMax keeps the result
    // positive for a tiny viewport.
    const double anchoPagina = qMax(1, visible.width()) / pagina.width();
    switch (m_zoom) {
    case Zoom::AnchoPagina:
        return anchoPagina;
    case Zoom::PaginaEntera:
        // The whole page uses the smaller of the width fit and the height fit.
        return qMin(anchoPagina, qMax(1, visible.height()) / pagina.height());
    case Zoom::Porcentaje:
        break;
    }
    // At a fixed percentage, logical DPI over 25.4 gives pixels per millimetre at 100%. For
    // example, 96 DPI at 150 gives about 5.67.
    return logicalDpiX() / 25.4 * m_porcentaje / 100.0;
}

void TFVistaPrevia::dibujar()
{
    const double proporcion = devicePixelRatioF();
    const Pagina pagina = m_documento.pagina(m_pagina);
    // Pixels per millimetre times 25.4 is pixels per inch, and the device pixel ratio scales that
    // to physical pixels. For example, 3.81 at ratio 2 gives about 193.5.
    m_imagen = PintorPagina::imagen(pagina, escala() * 25.4 * proporcion);
    // With the ratio set, the image displays at its logical size. The label is sized to that
    // logical size plus the margin.
    m_imagen.setDevicePixelRatio(proporcion);
    m_lienzo->setPixmap(QPixmap::fromImage(m_imagen));
    m_lienzo->resize(m_imagen.deviceIndependentSize().toSize() + QSize(kMargenLienzo, kMargenLienzo));
}

void TFVistaPrevia::actualizarBotones()
{
    const int total = cantidadPaginas();
    // With no pages, the caption reads "Página 0 de 0" and all four arrows are disabled.
    m_numero->setText(QStringLiteral("Página %1 de %2").arg(total > 0 ? m_pagina + 1 : 0).arg(total));
    m_primera->setEnabled(m_pagina > 0);
    m_anterior->setEnabled(m_pagina > 0);
    m_siguiente->setEnabled(m_pagina + 1 < total);
    m_ultima->setEnabled(m_pagina + 1 < total);
}

bool TFVistaPrevia::imprimirEn(QPrinter &printer)
{
    QString error;
    // A failure shows the returned error text through the Avisador, and m_impreso stays unchanged.
    if (!Impresora::imprimir(m_documento, printer, &error)) {
        m_avisador->error(error);
        return false;
    }
    m_impreso = true;
    return true;
}

bool TFVistaPrevia::exportarPdf(const QString &archivo)
{
    QString error;
    if (!ExportadorPdf::escribir(m_documento, archivo, &error)) {
        m_avisador->error(error);
        return false;
    }
    return true;
}

void TFVistaPrevia::imprimir()
{
    QPrinter printer(QPrinter::HighResolution);
    Impresora::prepararImpresora(m_documento, printer);
    QPrintDialog dialogo(&printer, this);
    dialogo.setWindowTitle(QStringLiteral("Imprimir"));
    // The print dialog's page range is 1..count, and never less than 1, even for an empty
    // document.
    dialogo.setMinMax(1, qMax(1, cantidadPaginas()));
    if (dialogo.exec() == QDialog::Accepted)
        imprimirEn(printer);
}

void TFVistaPrevia::exportar()
{
    // The suggested name is the title with characters not allowed in Windows file names turned
    // into '-', so "A/B" becomes "A-B.pdf". An empty title becomes "documento". The file is placed
    // in the home folder.
    QString nombre = m_documento.titulo().trimmed();
    nombre.replace(QRegularExpression(QStringLiteral(R"([\\/:*?"<>|])")), QStringLiteral("-"));
    const QString archivo = QFileDialog::getSaveFileName(
        this, QStringLiteral("Exportar PDF"),
        QDir::home().filePath((nombre.isEmpty() ? QStringLiteral("documento") : nombre) + QStringLiteral(".pdf")),
        QStringLiteral("Archivos PDF (*.pdf)"));
    // A cancelled dialog gives an empty name and nothing is written. ".pdf" is appended unless the
    // name already ends with it, in any case.
    if (!archivo.isEmpty())
        exportarPdf(archivo.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? archivo
                                                                                  : archivo + QStringLiteral(".pdf"));
}

bool TFVistaPrevia::eventFilter(QObject *objeto, QEvent *evento)
{
    // Only the fitting modes depend on the viewport size, so a fixed percentage does not redraw.
    // The event is still passed on to the base class.
    if (objeto == m_area->viewport() && evento->type() == QEvent::Resize && m_zoom != Zoom::Porcentaje)
        dibujar();
    return QDialog::eventFilter(objeto, evento);
}

void TFVistaPrevia::permitirExportarCsv(std::function<bool(const QString &)> exportar)
{
    m_exportarCsv = std::move(exportar);
    // Beside "Exportar PDF", the bar's second button.
    auto *barra = qobject_cast<QBoxLayout *>(layout()->itemAt(0)->layout());
    auto *boton = new QPushButton(QStringLiteral("Exportar CSV"), this);
    boton->setObjectName(QStringLiteral("exportarCsv"));
    boton->setAutoDefault(false);
    barra->insertWidget(2, boton);
    ConectarAccion(boton, &QPushButton::clicked, this, *m_avisador, [this] {
        const QString archivo = PedirArchivoCsv(this);
        if (!archivo.isEmpty())
            exportarCsv(archivo);
    });
}

bool TFVistaPrevia::exportarCsv(const QString &archivo)
{
    // With no handler set, this returns false with no message. A false from the handler shows the
    // message that the file could not be written.
    if (!m_exportarCsv)
        return false;
    if (!m_exportarCsv(archivo)) {
        m_avisador->error(TextoNoSePudoEscribir(archivo));
        return false;
    }
    return true;
}

void TFVistaPrevia::keyPressEvent(QKeyEvent *evento)
{
    // PageUp and PageDown step one page, and Home or End jump only with Ctrl. Every other key,
    // plain Home and End included, goes to QDialog.
    switch (evento->key()) {
    case Qt::Key_PageDown:
        irAPagina(m_pagina + 1);
        return;
    case Qt::Key_PageUp:
        irAPagina(m_pagina - 1);
        return;
    case Qt::Key_Home:
        if (evento->modifiers() & Qt::ControlModifier) {
            irAPagina(0);
            return;
        }
        break;
    case Qt::Key_End:
        if (evento->modifiers() & Qt::ControlModifier) {
            irAPagina(cantidadPaginas() - 1);
            return;
        }
        break;
    default:
        break;
    }
    QDialog::keyPressEvent(evento);
}

}  // namespace tenvora
