/*
 * Lists the issued electronic vouchers held in a ListaComprobantesElectronicos and runs actions on
 * the selected row. filtrar copies the filter widgets into the list's filter, reruns the list and
 * resets the table model, which reads the same list by reference. Every row action starts from
 * seleccionado, which maps the table's selected row back into the list's current vector. Messages
 * go through m_avisador, which is either the caller's avisador or one the dialog owns. Modal
 * dialogs run through m_opciones.ejecutar, and each AFIP action builds a fresh access and turns an
 * ErrorAFIP into an error message.
 */
#include "invoicing/ui/tfcomprobanteselectronicos.h"

#include "core/dmodule1.h"
#include "core/exportacioncsv.h"
#include "core/fechas.h"
#include "core/textos.h"
#include "core/ui/accionguardada.h"
#include "core/ui/archivocsv.h"
#include "core/ui/avisadorventanas.h"
#include "core/ui/cajafecha.h"
#include "core/ui/tfseleccionarfecha.h"
#include "documents/encabezadooficina.h"
#include "documents/reportelistado.h"
#include "documents/ui/tfvistaprevia.h"
#include "messaging/ui/contactoventanas.h"
#include "invoicing/errorafip.h"
#include "invoicing/facturacionliquidacion.h"
#include "invoicing/impresionfacturaelectronica.h"
#include "invoicing/solicitudcae.h"
#include "invoicing/ui/facturarventana.h"
#include "invoicing/ui/tfseleccionarcuitemisor.h"
#include "records/cuit.h"
#include "records/personas.h"
#include "records/ui/tfelegirpersona.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTableView>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace tenvora {

// The rows of the list: the voucher's cells, light blue for RG 4004 ones.
class ModeloComprobantesElectronicos : public QAbstractTableModel {
public:
    // Keeps a reference to the dialog's list rather than a copy, so every rowCount and data call
    // sees what the list holds now.
    ModeloComprobantesElectronicos(const ListaComprobantesElectronicos &lista, QObject *padre)
        : QAbstractTableModel(padre), m_lista(lista)
    {
    }
    // The list has already been refiltered before this is called, so the empty reset only tells
    // the view to drop its cached rows and ask rowCount and data again; calling it before
    // m_lista.filtrar() would show stale rows.
    void recargar()
    {
        beginResetModel();
        endResetModel();
    }
    int rowCount(const QModelIndex &padre = {}) const override
    {
        // A flat table has no child rows, so any valid parent gets zero.
        return padre.isValid() ? 0 : static_cast<int>(m_lista.comprobantes().size());
    }
    int columnCount(const QModelIndex &padre = {}) const override
    {
        // Columns come from the same titles that headerData reads, so every header section has a
        // title.
        return padre.isValid() ? 0 : static_cast<int>(ListaComprobantesElectronicos::titulos().size());
    }
    QVariant data(const QModelIndex &indice, int rol) const override
    {
        // The row goes straight into the list; the view only asks for rows below rowCount, which
        // the reset keeps current.
        const TComprobanteE &c = m_lista.comprobantes().at(indice.row());
        switch (rol) {
        case Qt::DisplayRole:
            return ListaComprobantesElectronicos::celdas(c).at(indice.column());
        case Qt::BackgroundRole:
            return QColor(ListaComprobantesElectronicos::colorFila(c));
        case Qt::ForegroundRole:
            // Black text is forced so it stays readable over colorFila's background whatever the
            // style's palette is.
            return QColor(Qt::black);
        case Qt::TextAlignmentRole:
            // Zero-based columns 5, 6 and 7 are right aligned and all others left aligned; for
            // example column 4 is left aligned and column 5 is right aligned.
            return indice.column() >= 5 && indice.column() <= 7 ? int(Qt::AlignRight | Qt::AlignVCenter)
                                                                 : int(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return {};
        }
    }
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override
    {
        if (orientacion == Qt::Horizontal && rol == Qt::DisplayRole)
            return ListaComprobantesElectronicos::titulos().at(seccion);
        return QAbstractTableModel::headerData(seccion, orientacion, rol);
    }

private:
    const ListaComprobantesElectronicos &m_lista;
};

namespace {

// No picker is needed for a credit note: it takes its voucher's issuer.
class SinPreguntas : public PreguntasFacturacion {
public:
    // Every question gets an empty optional, meaning no choice was made.
    std::optional<QString> elegirEmisor(const QList<TEmisorComprobanteE> &, const QString &) override { return {}; }
    std::optional<int> elegirClaseInmueble(const QString &) override { return {}; }
    std::optional<QString> elegirCondicionIVA(const QString &) override { return {}; }
};

// The object name is how filtro() finds the box again with findChild, so it must match the names
// filtrar and the pickers look up.
QLineEdit *caja(QWidget *padre, const QString &nombre)
{
    auto *c = new QLineEdit(padre);
    c->setObjectName(nombre);
    return c;
}

}  // namespace

// Members are initialised in declaration order, so m_opciones is already moved in when the
// avisador initialisers read it. With a caller's avisador m_avisadorPropio stays null; without one
// the dialog owns an AvisadorVentanas and m_avisador refers to it.
TFComprobantesElectronicos::TFComprobantesElectronicos(TDModule1 &modulo, Opciones opciones, QWidget *padre)
    : QDialog(padre), m_modulo(modulo), m_opciones(std::move(opciones)),
      m_avisadorPropio(m_opciones.avisador ? nullptr : std::make_unique<AvisadorVentanas>(this)),
      m_avisador(m_opciones.avisador ? *m_opciones.avisador : *m_avisadorPropio), m_lista(modulo.db())
{
    setWindowTitle(QStringLiteral("Comprobantes Electrónicos"));
    // The contract and settlement ids have no widget, so filtrar never overwrites them, and they
    // restrict every listing from the first one.
    m_lista.filtro.idcontrato = m_opciones.idcontrato;
    m_lista.filtro.idliquidacion = m_opciones.idliquidacion;
    // construir must come first: filtrar looks up the boxes by name and uses m_modelo and m_tabla.
    construir();
    resize(1100, 600);
    filtrar();
}

TFComprobantesElectronicos::~TFComprobantesElectronicos() = default;

void TFComprobantesElectronicos::construir()
{
    auto *capa = new QVBoxLayout(this);
    auto *filtros = new QGridLayout;
    // Makes the small picker buttons; the dialog is their parent, so Qt deletes them with it.
    auto boton = [this](const QString &texto, const QString &ayuda) {
        auto *b = new QToolButton(this);
        b->setText(texto);
        b->setToolTip(ayuda);
        return b;
    };
    QLineEdit *puntoVenta = caja(this, QStringLiteral("puntoVenta"));
    QLineEdit *numero = caja(this, QStringLiteral("numero"));
    m_tipo = new QComboBox(this);
    // Each entry stores its type code as item data, and filtrar reads it back with currentData.
    for (const auto &t : ListaComprobantesElectronicos::tiposFiltro())
        m_tipo->addItem(t.texto, t.tipo);
    QLineEdit *desde = caja(this, QStringLiteral("desde"));
    QLineEdit *hasta = caja(this, QStringLiteral("hasta"));
    PrepararCajaFecha(desde);
    PrepararCajaFecha(hasta);
    QLineEdit *emisor = caja(this, QStringLiteral("cuitEmisor"));
    QLineEdit *cliente = caja(this, QStringLiteral("cuitCliente"));

    filtros->addWidget(new QLabel(QStringLiteral("Punto de Venta:"), this), 0, 0);
    filtros->addWidget(puntoVenta, 0, 1);
    filtros->addWidget(new QLabel(QStringLiteral("Nro. Comprobante:"), this), 0, 2);
    filtros->addWidget(numero, 0, 3);
    filtros->addWidget(new QLabel(QStringLiteral("Tipo de Comprobante:"), this), 0, 4);
    filtros->addWidget(m_tipo, 0, 5);
    filtros->addWidget(new QLabel(QStringLiteral("Intervalo de fechas:"), this), 1, 0);
    auto *fechas = new QHBoxLayout;
    // Each date box gets its own picker button; the lambda captures that box, so the button writes
    // the date only into it.
    for (QLineEdit *f : {desde, hasta}) {
        QToolButton *b = boton(QStringLiteral("..."), TFSeleccionarFecha::kTitulo);
        ConectarAccion(b, &QToolButton::clicked, this, m_avisador, [this, f] { elegirFecha(f); });
        fechas->addWidget(f);
        fechas->addWidget(b);
    }
    fechas->addStretch();
    filtros->addLayout(fechas, 1, 1, 1, 3);
    filtros->addWidget(new QLabel(QStringLiteral("CUIT Emisor:"), this), 2, 0);
    auto *filaEmisor = new QHBoxLayout;
    filaEmisor->addWidget(emisor);
    QToolButton *elegirEmisorBoton = boton(QStringLiteral("..."), QStringLiteral("Seleccionar CUIT Emisor"));
    filaEmisor->addWidget(elegirEmisorBoton);
    filtros->addLayout(filaEmisor, 2, 1);
    filtros->addWidget(new QLabel(QStringLiteral("CUIT Cliente:"), this), 2, 2);
    auto *filaCliente = new QHBoxLayout;
    filaCliente->addWidget(cliente);
    QToolButton *elegirClienteBoton = boton(QStringLiteral("..."), QStringLiteral("Seleccionar Persona"));
    filaCliente->addWidget(elegirClienteBoton);
    filtros->addLayout(filaCliente, 2, 3);
    auto *filtrarBoton = new QPushButton(QStringLiteral("Filtrar Comprobantes"), this);
    // As the default button, Filtrar is pressed when Enter is hit in a filter box.
    filtrarBoton->setDefault(true);
    filtros->addWidget(filtrarBoton, 2, 5);
    // The empty column 6 takes the spare width, so the filter columns stay compact on the left.
    filtros->setColumnStretch(6, 1);
    capa->addLayout(filtros);

    m_modelo = new ModeloComprobantesElectronicos(m_lista, this);
    m_tabla = new QTableView(this);
    m_tabla->setModel(m_modelo);
    m_tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabla->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabla->verticalHeader()->hide();
    m_tabla->horizontalHeader()->setStretchLastSection(true);
    // The menu is not popped up automatically; the lambda connected to customContextMenuRequested
    // decides whether to show it.
    m_tabla->setContextMenuPolicy(Qt::CustomContextMenu);
    capa->addWidget(m_tabla, 1);

    auto *pie = new QHBoxLayout;
    m_total = new QLabel(this);
    pie->addWidget(m_total);
    pie->addStretch();
    auto *csv = new QPushButton(QStringLiteral("Generar Archivo CSV / Excel"), this);
    auto *reporte = new QPushButton(QStringLiteral("Imprimir Reporte"), this);
    auto *txt = new QPushButton(QStringLiteral("Generar Archivo Intercambio TXT"), this);
    auto *cerrar = new QPushButton(QStringLiteral("Cerrar"), this);
    for (QPushButton *b : {csv, reporte, txt, cerrar})
        pie->addWidget(b);
    capa->addLayout(pie);

    m_menu = new QMenu(this);
    // Pairs of menu titles and actions, all wired the same way below through ConectarAccion with
    // the dialog's avisador.
    const std::pair<const char *, std::function<void()>> entradas[] = {
        {"Abrir PDF", [this] { abrirPdf(false); }},
        {"Ver PDF (en explorador de archivos)", [this] { abrirPdf(true); }},
        {"Generar Nota de crédito", [this] { generarNotaCredito(); }},
        {"Ver XML asociados", [this] { verXmlAsociados(); }},
        {"Comprobante ONLINE", [this] { comprobanteOnline(); }},
        {"Regenerar PDF", [this] { regenerarPdf(); }},
    };
    for (const auto &[titulo, accion] : entradas)
        ConectarAccion(m_menu->addAction(QString::fromUtf8(titulo)), &QAction::triggered, this, m_avisador, accion);
    QMenu *email = m_menu->addMenu(QStringLiteral("Enviar por Email"));
    ConectarAccion(email->addAction(QStringLiteral("Para Inquilino")), &QAction::triggered, this, m_avisador,
                   [this] { enviarPorEmail(true); });
    ConectarAccion(email->addAction(QStringLiteral("Para Propietario")), &QAction::triggered, this, m_avisador,
                   [this] { enviarPorEmail(false); });

    ConectarAccion(filtrarBoton, &QPushButton::clicked, this, m_avisador, &TFComprobantesElectronicos::filtrar);
    ConectarAccion(elegirEmisorBoton, &QToolButton::clicked, this, m_avisador, &TFComprobantesElectronicos::elegirEmisor);
    ConectarAccion(elegirClienteBoton, &QToolButton::clicked, this, m_avisador, &TFComprobantesElectronicos::elegirCliente);
    ConectarAccion(csv, &QPushButton::clicked, this, m_avisador, &TFComprobantesElectronicos::generarCsv);
    ConectarAccion(reporte, &QPushButton::clicked, this, m_avisador, &TFComprobantesElectronicos::imprimirReporte);
    ConectarAccion(txt, &QPushButton::clicked, this, m_avisador, &TFComprobantesElectronicos::generarArchivosIntercambio);
    // Closing is a plain accept and needs no avisador.
    connect(cerrar, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_tabla, &QTableView::customContextMenuRequested, this, [this](const QPoint &punto) {
        // The menu only appears when the point is over a cell; its actions then act on the current
        // selection, not on the clicked point.
        if (m_tabla->indexAt(punto).isValid())
            m_menu->popup(m_tabla->viewport()->mapToGlobal(punto));
    });
    // A double click goes to abrirPdf, which reads the selected row.
    connect(m_tabla, &QTableView::doubleClicked, this, [this] { abrirPdf(false); });
}

QLineEdit *TFComprobantesElectronicos::filtro(const QString &nombre) const
{
    // Returns null for an unknown name; the callers dereference the result directly, so each name
    // must be one given to caja in construir.
    return findChild<QLineEdit *>(nombre);
}

// Reads every filter widget at the moment of the call; the contract and settlement ids set in the
// constructor are left untouched.
void TFComprobantesElectronicos::filtrar()
{
    FiltroListaComprobantes &f = m_lista.filtro;
    f.puntoDeVenta = filtro(QStringLiteral("puntoVenta"))->text();
    f.numero = filtro(QStringLiteral("numero"))->text();
    f.tipo = m_tipo->currentData().toInt();
    f.desde = filtro(QStringLiteral("desde"))->text().trimmed();
    f.hasta = filtro(QStringLiteral("hasta"))->text().trimmed();
    // The CUIT filters keep only digits, so "20-12345678-9" becomes "20123456789".
    f.cuitEmisor = SoloDigitos(filtro(QStringLiteral("cuitEmisor"))->text());
    f.cuitCliente = SoloDigitos(filtro(QStringLiteral("cuitCliente"))->text());
    // The selection is saved before the reset, because a model reset clears the view's selection.
    const std::optional<TComprobanteE> anterior = seleccionado();
    m_lista.filtrar();
    m_modelo->recargar();
    // The row that was selected stays so when it is still listed.
    for (qsizetype i = 0; anterior && i < m_lista.comprobantes().size(); ++i)
        if (m_lista.comprobantes().at(i).id == anterior->id)
            m_tabla->selectRow(static_cast<int>(i));
    // Column widths follow the new contents, and the total label shows the list's own count text.
    m_tabla->resizeColumnsToContents();
    m_total->setText(m_lista.totalRegistros());
}

void TFComprobantesElectronicos::seleccionarFila(int fila)
{
    m_tabla->selectRow(fila);
}

// Uses only the first selected row; the view allows a single selection.
std::optional<TComprobanteE> TFComprobantesElectronicos::seleccionado()
{
    const QModelIndexList filas = m_tabla->selectionModel()->selectedRows();
    // Gives no voucher when nothing is selected or when the selected row lies beyond the list.
    if (filas.isEmpty() || filas.first().row() >= m_lista.comprobantes().size())
        return std::nullopt;
    return m_lista.comprobantes().at(filas.first().row());
}

QString TFComprobantesElectronicos::pdfSeleccionado()
{
    const std::optional<TComprobanteE> c = seleccionado();
    if (!c)
        return {};
    // Only a PDF inside the vouchers' folder is used, whatever the row says.
    const QString ruta = rutaPdfSegura(c->archivo);
    // An empty path covers both a missing file and one outside the vouchers' folder; the user is
    // warned either way.
    if (ruta.isEmpty())
        m_avisador.advertir(QStringLiteral("No se encontró el PDF del comprobante."));
    return ruta;
}

void TFComprobantesElectronicos::abrirPdf(bool enCarpeta)
{
    const QString ruta = pdfSeleccionado();
    if (ruta.isEmpty())
        return;
    // The abrir hook, when set, replaces the desktop service. With enCarpeta the desktop service
    // opens the file's folder instead of the file.
    if (m_opciones.abrir)
        m_opciones.abrir(ruta, enCarpeta);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(enCarpeta ? QFileInfo(ruta).absolutePath() : ruta));
}

void TFComprobantesElectronicos::enviarPorEmail(bool paraInquilino)
{
    const QString ruta = pdfSeleccionado();
    if (ruta.isEmpty())
        return;
    // pdfSeleccionado returned a path, so a row is selected and dereferencing seleccionado() here
    // is valid.
    const qint64 idcontrato = seleccionado()->idcontrato;
    OpcionesVentanasEmail opciones;
    opciones.avisador = &m_avisador;
    opciones.ejecutar = m_opciones.ejecutar;
    opciones.ajustes = m_opciones.ajustesEmail;
    // The PDF path is passed as a one-item attachment list, together with the dialog's avisador,
    // ejecutar and e-mail settings.
    EnviarEmailContrato(m_modulo, idcontrato, paraInquilino, nullptr, this, opciones, {ruta});
}

// Builds the credit note from the selected voucher's id and issues it. An early return skips the
// refresh; otherwise, on success and on an ErrorAFIP, the list is filtered again so a new note can
// appear.
void TFComprobantesElectronicos::generarNotaCredito()
{
    const std::optional<TComprobanteE> c = seleccionado();
    if (!c)
        return;
    try {
        // A new AFIP access is made for each action and freed when this try block ends.
        const std::unique_ptr<AccesoAFIP> acceso = CrearAccesoAFIP(m_modulo, m_opciones.accesoAFIP);
        SinPreguntas preguntas;
        FacturacionLiquidacion facturacion(m_modulo, acceso->sesion(), m_avisador, preguntas, acceso->urlQR());
        std::optional<FacturaPreparada> nota = facturacion.prepararNotaCredito(c->id);
        // An empty result means no note is to be issued, so nothing is sent and the list is not
        // refreshed.
        if (!nota)
            return;
        OpcionesEmision opciones;
        // A credit note leaves the payment date alone.
        opciones.actualizarFechaPago = false;
        ResultadoFacturacion r;
        {
            // The wait cursor lasts only for the emission call, so it is gone before any result
            // message opens.
            CursorEspera espera;
            r = facturacion.emitir(*nota, opciones);
        }
        MostrarResultadoFacturacion(r, m_avisador, !m_opciones.ejecutar);
    } catch (const ErrorAFIP &e) {
        m_avisador.error(e.mensaje());
    }
    filtrar();
}

void TFComprobantesElectronicos::verXmlAsociados()
{
    const std::optional<TComprobanteE> c = seleccionado();
    if (!c)
        return;
    // xmlAsociados returns either the logged XML text or a fixed sentence when there is none.
    const QString texto = ComprobantesFE(m_modulo.db()).xmlAsociados(c->id);
    // The exact sentence for "none" is shown as a plain message instead of an empty XML window.
    if (texto == QLatin1String("No hay comprobantes XML asociados en la DB")) {
        m_avisador.informar(texto);
        return;
    }
    QDialog ventana(this);
    ventana.setWindowTitle(QStringLiteral("Respuesta XML"));
    auto *capa = new QVBoxLayout(&ventana);
    QString lineas = texto;
    // The copy in lineas has its CRLF line ends turned into LF before it goes into the read-only
    // editor; texto itself is kept as it was.
    auto *editor = new QPlainTextEdit(lineas.replace(QStringLiteral("\r\n"), QStringLiteral("\n")), &ventana);
    editor->setObjectName(QStringLiteral("xml"));
    editor->setReadOnly(true);
    editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    capa->addWidget(editor);
    auto *botones = new QDialogButtonBox(QDialogButtonBox::Close, &ventana);
    connect(botones, &QDialogButtonBox::rejected, &ventana, &QDialog::reject);
    capa->addWidget(botones);
    ventana.resize(900, 600);
    ejecutarDialogo(m_opciones.ejecutar, ventana);
}

void TFComprobantesElectronicos::comprobanteOnline()
{
    const std::optional<TComprobanteE> c = seleccionado();
    if (!c)
        return;
    try {
        const std::unique_ptr<AccesoAFIP> acceso = CrearAccesoAFIP(m_modulo, m_opciones.accesoAFIP);
        std::optional<TComprobanteE> enAFIP;
        {
            CursorEspera espera;
            // Asks AFIP for the voucher by issuer CUIT, type, point of sale and number, under a
            // wait cursor.
            enAFIP = consultarComprobanteAFIP(acceso->sesion(), c->emisorCUIT, c->tipo, c->puntoDeVenta, c->numero);
        }
        if (enAFIP)
            m_avisador.informar(resumenComprobante(*enAFIP));
        else
            m_avisador.advertir(QStringLiteral("AFIP no registra ese comprobante."));
    } catch (const ErrorAFIP &e) {
        m_avisador.error(e.mensaje());
    }
}

// Prints the voucher's PDF again. On an ErrorAFIP or an empty result there is no message beyond
// the error and no refresh.
void TFComprobantesElectronicos::regenerarPdf()
{
    const std::optional<TComprobanteE> c = seleccionado();
    if (!c)
        return;
    QStringList pdfs;
    try {
        // Printing calls no AFIP service: the access gives the QR address.
        const std::unique_ptr<AccesoAFIP> acceso = CrearAccesoAFIP(m_modulo, m_opciones.accesoAFIP);
        SinPreguntas preguntas;
        FacturacionLiquidacion facturacion(m_modulo, acceso->sesion(), m_avisador, preguntas, acceso->urlQR());
        // Only the first returned path is reported, and the list is then filtered again.
        pdfs = facturacion.regenerarPdf(c->id);
    } catch (const ErrorAFIP &e) {
        m_avisador.error(e.mensaje());
    }
    if (pdfs.isEmpty())
        return;
    m_avisador.informar(QStringLiteral("PDF regenerado: ") + pdfs.first());
    filtrar();
}

void TFComprobantesElectronicos::generarCsv()
{
    // The export uses m_lista.tabla(), so only the rows of the last filtrar are written.
    m_avisador.informar(QStringLiteral("Este proceso exportará los registros que se ven muestran actualmente en el listado."));
    const QString archivo = PedirArchivoCsv(this, m_opciones.ejecutar);
    // An empty name means the file dialog was cancelled, and nothing is written.
    if (archivo.isEmpty())
        return;
    if (!ExportarListaCSV(m_lista.tabla(), archivo))
        m_avisador.error(TextoNoSePudoEscribir(archivo));
}

void TFComprobantesElectronicos::imprimirReporte()
{
    // A non-empty reason means the list cannot be printed, and the user is told why instead of
    // seeing a preview.
    if (const QString motivo = m_lista.motivoSinReporte(); !motivo.isEmpty()) {
        m_avisador.informar(motivo);
        return;
    }
    // The report is built from the current list, with the office header titled for this window.
    const std::unique_ptr<ReporteListado> reporte =
        m_lista.reporte(EncabezadoImpresoDeLaOficina(m_modulo.db(), QStringLiteral("Comprobantes Electrónicos")));
    TFVistaPrevia::mostrar(reporte->documento(), this, m_opciones.ejecutar);
}

QString TFComprobantesElectronicos::pedirArchivoTxt(const QString &titulo)
{
    // Starts in the process's current directory, and the file dialog adds "txt" when the name has
    // no suffix.
    QFileDialog dialogo(this, titulo, QDir::currentPath(), QStringLiteral("Text file (*.txt)"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setDefaultSuffix(QStringLiteral("txt"));
    if (ejecutarDialogo(m_opciones.ejecutar, dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    const QString archivo = dialogo.selectedFiles().constFirst();
    // Adds ".txt" as well when the returned name has no suffix: "ventas" becomes "ventas.txt",
    // while "ventas.dat" is kept as typed.
    return QFileInfo(archivo).suffix().isEmpty() ? archivo + QStringLiteral(".txt") : archivo;
}

void TFComprobantesElectronicos::generarArchivosIntercambio()
{
    m_avisador.informar(ListaComprobantesElectronicos::avisoLibroIva());
    // With more than one issuer stored, a warning follows the general notice.
    if (TEmisorComprobanteE::cargarLista(m_modulo.db()).size() > 1)
        m_avisador.advertir(ListaComprobantesElectronicos::kAvisoVariosEmisores);
    // Both files' contents are built once, before any save dialog opens. Cancelling the second
    // dialog leaves the first file already written.
    const LibroIvaVentas libro = m_lista.libroIva();
    const std::pair<QString, QByteArray> archivos[] = {
        {QStringLiteral("Guardar archivo COMPROBANTES VENTAS como TXT"), libro.ventas},
        {QStringLiteral("Guardar archivo ALICUOTAS como TXT"), libro.alicuotas}};
    for (const auto &[titulo, datos] : archivos) {
        const QString archivo = pedirArchivoTxt(titulo);
        if (archivo.isEmpty()) {
            m_avisador.informar(QStringLiteral("Acción cancelada"));
            return;
        }
        // QSaveFile writes to a temporary file and only replaces the target on commit, so a failed
        // or short write leaves any existing file unchanged.
        QSaveFile salida(archivo);
        // A short write counts as a failure, the same as a failed open or commit.
        if (!salida.open(QIODevice::WriteOnly) || salida.write(datos) != datos.size() || !salida.commit()) {
            m_avisador.error(TextoNoSePudoEscribir(archivo));
            return;
        }
    }
    // The list's messages are shown only after both files were saved.
    if (!libro.mensajes.isEmpty())
        m_avisador.advertir(libro.mensajes.join(QStringLiteral("\r\n")));
}

void TFComprobantesElectronicos::elegirFecha(QLineEdit *caja)
{
    // Text that does not parse as a date starts the picker on today.
    const QDate actual = FechaDeTextoDDMMAAAA(caja->text());
    TFSeleccionarFecha selector(actual.isValid() ? actual : QDate::currentDate(), this);
    if (ejecutarDialogo(m_opciones.ejecutar, selector) == QDialog::Accepted)
        caja->setText(selector.fecha().toString(QStringLiteral("dd/MM/yyyy")));
}

void TFComprobantesElectronicos::elegirEmisor()
{
    QLineEdit *caja = filtro(QStringLiteral("cuitEmisor"));
    // The box's current digits go to the picker together with the stored issuers; the box changes
    // only when an issuer is chosen.
    if (const std::optional<TEmisorComprobanteE> e = TFSeleccionarCUITEmisor::elegir(
            TEmisorComprobanteE::cargarLista(m_modulo.db()), SoloDigitos(caja->text()), this, m_opciones.ejecutar))
        caja->setText(e->cuit);
}

void TFComprobantesElectronicos::elegirCliente()
{
    TFElegirPersona selector(m_modulo, 0, this);
    // Nothing changes on cancel or when no person was chosen.
    if (ejecutarDialogo(m_opciones.ejecutar, selector) != QDialog::Accepted || !selector.elegido())
        return;
    if (const std::optional<TPersona> p = ObtenerPersona(m_modulo.db(), *selector.elegido())) {
        const QString cuit = SoloDigitos(p->cuit);
        // Uses the person's CUIT digits, or the DNI digits when the CUIT has none.
        filtro(QStringLiteral("cuitCliente"))->setText(cuit.isEmpty() ? SoloDigitos(p->dni) : cuit);
    }
}

}  // namespace tenvora
