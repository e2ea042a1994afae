/*
 * Builds the settings dialog, where a tree on the left picks one scrollable page of a stack on the
 * right. Every bound field is made by texto, casilla, lista, opciones, muestraColor or
 * textoPlantilla, each recording an Enlace with the setting's key, its widget, a read function and
 * a show function over text values. mostrarValores fills the fields from ModeloConfiguracion,
 * actualizarEstados enables or hides widgets from the fields' current values, and aceptar copies
 * every field back into the model, which saves, then runs the accept functions of pages supplied
 * through the options. Pictures, custom fields and letterheads are written as soon as their
 * buttons act.
 */
#include "shell/ui/tfconfiguracion.h"

#include "core/configuracionlocal.h"
#include "core/dmodule1.h"
#include "core/fechas.h"
#include "core/moneda.h"
#include "core/ui/accionguardada.h"
#include "core/ui/avisadorventanas.h"
#include "core/ui/colorqt.h"
#include "documents/configuracionrecibos.h"
#include "documents/documentorecibot1.h"
#include "documents/documentorecibot2.h"
#include "documents/membretes.h"
#include "documents/ui/tfeditorrtf.h"
#include "documents/ui/tfeditortextorecibos.h"
#include "documents/ui/tfvistaprevia.h"
#include "records/personas.h"
#include "records/ui/tfcampopersonalizado.h"
#include "shell/ui/estilotenvora.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>

namespace tenvora {

namespace {

// Shown on an external page whose factory is absent from Opciones::paginas.
const QString kNoDisponible = QStringLiteral("Disponible en una próxima versión.");

// Joins section and key with a slash, the form the literal keys use too, e.g. section Misc and key
// Localidad give "Misc/Localidad"; Enlace lookups compare these texts exactly.
QString claveIni(ClaveIni c)
{
    return QString::fromLatin1(c.seccion) + QLatin1Char('/') + QString::fromLatin1(c.clave);
}

// Switches and colours go through the same claveIni form, so clave(i) gives the exact key their
// Enlace was recorded under and valorCampo or campo can find it again.
QString clave(Interruptor i)
{
    return claveIni(ConfiguracionLocal::claveDe(i));
}

QString clave(ColorIni c)
{
    return claveIni(ConfiguracionLocal::claveDe(c));
}

// Wrapping label for the explanatory paragraphs; plain text keeps any markup-like characters
// literal.
QLabel *explicacion(const QString &texto, QWidget *padre)
{
    auto *etiqueta = new QLabel(texto, padre);
    etiqueta->setWordWrap(true);
    etiqueta->setTextFormat(Qt::PlainText);
    return etiqueta;
}

// The group box takes ownership of the layout, which callers build and fill beforehand.
QGroupBox *grupo(const QString &titulo, QLayout *contenido, QWidget *padre)
{
    auto *caja = new QGroupBox(titulo, padre);
    caja->setLayout(contenido);
    return caja;
}

// The intervals the backup lists offer, as their lines read.
QStringList textosIntervalos(QStringList &valores)
{
    // Fills valores in step with the returned texts, one entry per interval of
    // ConfiguracionLocal::kIntervalosBackup, because lista pairs textos[i] with valores[i] and
    // stores the number of days. The field width -2 pads the number on the right to two
    // characters, so 7 would read "7  días" and 15 "15 días"; 0 and 1 have their own wording.
    QStringList textos;
    for (const int dias : ConfiguracionLocal::kIntervalosBackup) {
        valores << QString::number(dias);
        textos << (dias == 0   ? QStringLiteral("0  -- Nunca --")
                   : dias == 1 ? QStringLiteral("1  día")
                               : QStringLiteral("%1 días").arg(dias, -2));
    }
    return textos;
}

// The tenant's model letterhead of "Texto Defecto Con X": Arial, Spanish
// (Argentina), a large "X" and the lines an office replaces with its own data.
QString membreteModeloConX()
{
    // Forty spaces; each line below is indented by two of them, 80 in all.
    const QString sangria = QStringLiteral("                                        ");
    // Opens the RTF document with a single Arial font entry; \fs counts half points, so the X is
    // set at 24 points and, after \fs16, the data lines at 8 points.
    QString rtf = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\lang11274\\f0\\fs48") + sangria +
                  sangria + QStringLiteral("X\\par\\fs16");
    // Each model line is appended as RTF text ending in \par; the literals already carry their RTF
    // escapes and are taken unconverted.
    for (const char *linea : {"CUIT: 20-11111111-9 -- Responsable Inscripto",
                              "Ing. Brutos: 11-1111 -- Inic. Act: 01-01-2000",
                              "Mi Nombre Razon Social -- Matricula: 11111111", "Direcci\\'f3n Completa Oficial"})
        rtf += sangria + sangria + QLatin1String(linea) + QStringLiteral("\\par");
    // Closes the group opened by \rtf1.
    return rtf + QLatin1Char('}');
}

// A double click on a read-only template opens its editor.
class FiltroDobleClick : public QObject {
public:
    // Holds the action to run; parented to the watched object, so it is destroyed with it.
    FiltroDobleClick(std::function<void()> accion, QObject *padre) : QObject(padre), m_accion(std::move(accion)) {}
    // Double clicks are consumed: the action runs and true stops the read-only box from also
    // handling them. Every other event goes on to the default handling.
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() != QEvent::MouseButtonDblClick)
            return QObject::eventFilter(objeto, evento);
        m_accion();
        return true;
    }

private:
    std::function<void()> m_accion;
};

}  // namespace

// The own avisador is made only when the options bring none, and m_avisador then points at it;
// both read m_opciones, which already holds the moved-in options.
TFConfiguracion::TFConfiguracion(TDModule1 &modulo, const ConfiguracionLocal &config, const RutasOficina &rutas,
                                 QWidget *padre, Opciones opciones)
    : QDialog(padre),
      m_modulo(modulo),
      m_config(config),
      m_rutas(rutas),
      m_opciones(std::move(opciones)),
      m_avisadorPropio(m_opciones.avisador ? nullptr : std::make_unique<AvisadorVentanas>(this)),
      m_avisador(m_opciones.avisador ? m_opciones.avisador : m_avisadorPropio.get()),
      m_modelo(modulo, config)
{
    setWindowTitle(QStringLiteral("Configuración"));
    m_arbol = new QTreeWidget(this);
    m_arbol->setHeaderHidden(true);
    m_arbol->setMinimumWidth(230);
    m_paginas = new QStackedWidget(this);
    m_aceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    // Not auto-default, so it is not pressed as the dialog's automatic default when Enter is hit
    // in a field.
    m_aceptar->setAutoDefault(false);
    ConectarAccion(m_aceptar, &QPushButton::clicked, this, *m_avisador, [this] { aceptar(); });

    // Order matters: cargar reads the stored values; construirArbol creates every page and with
    // them every Enlace, m_campos, m_logo, m_firma and m_avisoTipos; mostrarValores needs the
    // Enlaces, actualizarEstados needs the shown values, recargarCampos needs m_campos and
    // mostrarImagenes the two picture labels.
    m_modelo.cargar();
    construirArbol();
    mostrarValores();
    actualizarEstados();
    recargarCampos();
    mostrarImagenes();

    auto *divisor = new QSplitter(this);
    divisor->addWidget(m_arbol);
    divisor->addWidget(m_paginas);
    divisor->setStretchFactor(1, 1);
    auto *barra = new QHBoxLayout;
    barra->addStretch();
    barra->addWidget(m_aceptar);
    auto *principal = new QVBoxLayout(this);
    principal->addWidget(divisor, 1);
    principal->addLayout(barra);
    resize(960, 640);

    // Heading items carry no page in UserRole, so the walk goes down first children to a leaf,
    // e.g. choosing "Backup" shows its "Configuración" page and "Impresiones" its "General" page.
    connect(m_arbol, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        // A parent shows its first child's page.
        while (item && item->childCount() > 0)
            item = item->child(0);
        if (item)
            m_paginas->setCurrentWidget(item->data(0, Qt::UserRole).value<QWidget *>());
    });
    m_arbol->expandAll();
    // Making "General" current fires the handler above, which opens "Datos Generales".
    m_arbol->setCurrentItem(m_arbol->topLevelItem(0));
    m_arbol->setFocus();
}

TFConfiguracion::~TFConfiguracion() = default;

// The content widget is made without a parent and passes to the scroll area through setWidget; the
// scroll area is what the stack and the tree hold as the page. cuerpo is handed back through the
// reference so the caller adds its groups below the blue title.
QWidget *TFConfiguracion::nuevaPagina(const QString &encabezado, QVBoxLayout *&cuerpo)
{
    auto *contenido = new QWidget;
    cuerpo = new QVBoxLayout(contenido);
    auto *titulo = new QLabel(encabezado, contenido);
    EstiloTenvora::titulo(titulo, 4);
    titulo->setStyleSheet(QStringLiteral("color: #1f5f8b;"));
    cuerpo->addWidget(titulo);
    auto *desplazable = new QScrollArea(m_paginas);
    desplazable->setWidgetResizable(true);
    desplazable->setFrameShape(QFrame::NoFrame);
    desplazable->setWidget(contenido);
    return desplazable;
}

QTreeWidgetItem *TFConfiguracion::entrada(QTreeWidgetItem *padre, const QString &titulo, QWidget *pagina)
{
    // A null pagina gives a heading item only; a null padre puts the item at the top of the tree.
    auto *item = padre ? new QTreeWidgetItem(padre, QStringList{titulo}) : new QTreeWidgetItem(m_arbol, QStringList{titulo});
    // The page joins the stack, is kept on the item for the tree's handler and mostrar, and is
    // mapped under the immediate parent's text plus the title, e.g. "Recibo T1 - Provisorio/Para
    // Inquilino". Only one parent level enters the path, and a repeated path replaces the earlier
    // map entry.
    if (pagina) {
        m_paginas->addWidget(pagina);
        item->setData(0, Qt::UserRole, QVariant::fromValue(pagina));
        const QString camino = padre ? padre->text(0) + QLatin1Char('/') + titulo : titulo;
        m_paginasPorCamino[camino] = pagina;
    }
    return item;
}

void TFConfiguracion::construirArbol()
{
    // Tree items, stack pages and Enlaces are all created in the order of these calls, since each
    // page function makes its fields as it runs; the order here is the tree's order from top to
    // bottom.
    QTreeWidgetItem *general = entrada(nullptr, QStringLiteral("General"));
    entrada(general, QStringLiteral("Datos Generales"), paginaDatosGenerales());
    entrada(general, QStringLiteral("Alarmas"), paginaAlarmas());
    entrada(general, QStringLiteral("Detalles de contratos"), paginaDetallesContratos());
    entrada(general, QStringLiteral("Campos Personalizados"), paginaCamposPersonalizados());
    // The inner call makes the "Listado Contratos" heading, whose only child is its colour page.
    entrada(entrada(nullptr, QStringLiteral("Listado Contratos")), QStringLiteral("Colores"), paginaColoresListado());
    QTreeWidgetItem *impuestos = entrada(nullptr, QStringLiteral("Impuestos / Servicios"));
    entrada(impuestos, QStringLiteral("Nombres"), paginaNombresImpuestos());
    entrada(impuestos, QStringLiteral("Colores"), paginaColoresImpuestos());

    QTreeWidgetItem *impresiones = entrada(nullptr, QStringLiteral("Impresiones"));
    entrada(impresiones, QStringLiteral("General"), paginaImpresiones());
    entrada(impresiones, QStringLiteral("Logo Empresa y Firma Digital"), paginaLogoFirma());
    entrada(impresiones, QStringLiteral("Membrete"), paginaMembrete());
    QTreeWidgetItem *t1 = entrada(impresiones, QStringLiteral("Recibo T1 - Provisorio"));
    entrada(t1, QStringLiteral("Configuración"), paginaT1Configuracion());
    entrada(t1, QStringLiteral("Para Inquilino"),
            paginaTexto(PlantillaRecibo::T1Inquilino, QStringLiteral("Recibo T1 (Provisorio) - Para Inquilino - Alquiler")));
    entrada(t1, QStringLiteral("Para Propietario"),
            paginaTexto(PlantillaRecibo::T1PropietarioAlquiler,
                        QStringLiteral("Recibo T1 (Provisorio) - Para Propietario - Alquiler")));
    entrada(t1, QStringLiteral("Para Propietario - Honorarios"),
            paginaTexto(PlantillaRecibo::T1PropietarioHonorarios,
                        QStringLiteral("Recibo T1 (Provisorio) - Para Propietario - Honorarios")));
    entrada(t1, QStringLiteral("Membrete Inquilino"), paginaMembreteEspecial(false));
    entrada(t1, QStringLiteral("Membrete Propietario"), paginaMembreteEspecial(true));
    QTreeWidgetItem *t2 = entrada(impresiones, QStringLiteral("Recibo T2 - Preimpreso"));
    entrada(t2, QStringLiteral("Configuración"), paginaT2Configuracion());
    entrada(t2, QStringLiteral("Para Inquilino"), paginaT2Disposicion(false));
    entrada(t2, QStringLiteral("Para Propietario - Honorarios"), paginaT2Disposicion(true));
    QTreeWidgetItem *t3 = entrada(impresiones, QStringLiteral("Recibo T3 - Electrónico"));
    entrada(t3, QStringLiteral("Para Inquilino"),
            paginaTexto(PlantillaRecibo::T3Inquilino,
                        QStringLiteral("Recibo T3 (Electrónico) - Para Inquilino - Alquiler (por terceros)")));
    entrada(t3, QStringLiteral("Para Inquilino - Especial"),
            paginaTexto(PlantillaRecibo::T3InquilinoEspecial,
                        QStringLiteral("Recibo T3 (Electrónico) - Para Inquilino - Especial (directo)")));
    entrada(t3, QStringLiteral("Para Propietario - Honorarios"),
            paginaTexto(PlantillaRecibo::T3PropietarioHonorarios,
                        QStringLiteral("Recibo T3 (Electrónico) - Para Propietario - Honorarios (directo)")));

    QTreeWidgetItem *backup = entrada(nullptr, QStringLiteral("Backup"));
    entrada(backup, QStringLiteral("Configuración"), paginaBackup());
    entrada(backup, QStringLiteral("Servicios Online"), paginaServiciosOnline());
    QTreeWidgetItem *emails = entrada(nullptr, QStringLiteral("Emails"));
    entrada(emails, QStringLiteral("General"), paginaExterna(PaginaExterna::EmailsGeneral, QStringLiteral("Emails")));
    entrada(emails, QStringLiteral("Emails Generales"),
            paginaExterna(PaginaExterna::EmailsGenerales, QStringLiteral("Texto Emails")));
    entrada(emails, QStringLiteral("Emails de Contrato"),
            paginaExterna(PaginaExterna::EmailsContrato, QStringLiteral("Texto Emails")));
    entrada(emails, QStringLiteral("Emails de Sistema"),
            paginaExterna(PaginaExterna::EmailsSistema, QStringLiteral("Texto Emails")));
    entrada(nullptr, QStringLiteral("Comprobantes Electrónicos"),
            paginaExterna(PaginaExterna::ComprobantesElectronicos, QStringLiteral("Factura Electrónica - AFIP")));
}

QWidget *TFConfiguracion::pagina(const QString &camino) const
{
    const auto it = m_paginasPorCamino.find(camino);
    // Null for a path entrada never registered.
    return it == m_paginasPorCamino.end() ? nullptr : it->second;
}

void TFConfiguracion::mostrar(const QString &camino)
{
    // An unknown path leaves p null and the loop never runs; a matching item becomes current, and
    // the tree's handler then shows its page.
    QWidget *p = pagina(camino);
    for (QTreeWidgetItemIterator it(m_arbol); p && *it; ++it)
        if ((*it)->data(0, Qt::UserRole).value<QWidget *>() == p)
            m_arbol->setCurrentItem(*it);
}

QWidget *TFConfiguracion::campo(const QString &claveCampo) const
{
    // The widget bound to a key, or null when no field was made for it; actualizarEstados reaches
    // fields without an object name this way.
    const Enlace *e = enlace(claveCampo);
    return e ? e->widget : nullptr;
}

// Fields bound to the model's settings.

QLineEdit *TFConfiguracion::texto(const QString &claveCampo)
{
    auto *caja = new QLineEdit(this);
    // Stores and shows the text verbatim, with no trimming.
    m_enlaces.push_back({claveCampo, caja, [caja] { return caja->text(); }, [caja](const QString &v) { caja->setText(v); }});
    return caja;
}

QCheckBox *TFConfiguracion::casilla(const QString &claveCampo, const QString &titulo)
{
    auto *caja = new QCheckBox(titulo, this);
    // Stores "1" or "0"; on show only exactly "1" checks the box, so an empty or any other stored
    // value shows unchecked and is saved as "0".
    m_enlaces.push_back({claveCampo, caja, [caja] { return caja->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); },
                         [caja](const QString &v) { caja->setChecked(v == QLatin1String("1")); }});
    // Each toggle refreshes the dependent widgets at once, before anything is saved.
    connect(caja, &QCheckBox::toggled, this, &TFConfiguracion::actualizarEstados);
    return caja;
}

QComboBox *TFConfiguracion::lista(const QString &claveCampo, const QStringList &textos, const QStringList &valores)
{
    auto *combo = new QComboBox(this);
    // valores needs at least as many entries as textos; item i carries valores[i] as its data, and
    // that data is what gets stored.
    for (int i = 0; i < textos.size(); ++i)
        combo->addItem(textos.at(i), valores.at(i));
    // A stored value the list does not offer is shown and kept as it is.
    m_enlaces.push_back({claveCampo, combo, [combo] { return combo->currentData().toString(); },
                         [combo](const QString &v) {
                             // e.g. a stored "45" absent from the list is appended as an item with
                             // text and data "45" and selected, so reading back gives "45" and
                             // Aceptar keeps it.
                             if (combo->findData(v) < 0)
                                 combo->addItem(v, v);
                             combo->setCurrentIndex(combo->findData(v));
                         }});
    return combo;
}

QWidget *TFConfiguracion::opciones(const QString &claveCampo, const QStringList &textos, const QStringList &valores)
{
    auto *contenedor = new QWidget(this);
    auto *layout = new QVBoxLayout(contenedor);
    layout->setContentsMargins(0, 0, 0, 0);
    // Owned by the container; being exclusive by default, it keeps one button checked at a time.
    auto *grupoBotones = new QButtonGroup(contenedor);
    for (int i = 0; i < textos.size(); ++i) {
        auto *boton = new QRadioButton(textos.at(i), contenedor);
        grupoBotones->addButton(boton, i);
        layout->addWidget(boton);
    }
    // Radio ids are positions in valores. Reading with nothing checked (checkedId -1) gives
    // valores[0]; showing a value absent from valores (indexOf -1) checks the first button, so on
    // Aceptar such a value becomes valores[0].
    m_enlaces.push_back({claveCampo, contenedor,
                         [grupoBotones, valores] { return valores.value(std::max(0, grupoBotones->checkedId())); },
                         [grupoBotones, valores](const QString &v) {
                             if (QAbstractButton *b = grupoBotones->button(std::max(0, int(valores.indexOf(v)))))
                                 b->setChecked(true);
                         }});
    return contenedor;
}

QPushButton *TFConfiguracion::muestraColor(const QString &claveCampo)
{
    auto *boton = new QPushButton(this);
    boton->setFixedSize(64, 22);
    // The colour lives in one shared integer used by the read, show and click lambdas, so the
    // Enlace always reads what was last shown or picked; it is stored as decimal text.
    auto bgr = std::make_shared<quint32>(0);
    const auto pintar = [boton, bgr] {
        // colorQt turns the stored number into a QColor, only for painting the swatch.
        boton->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid #777;").arg(colorQt(*bgr).name()));
    };
    m_enlaces.push_back({claveCampo, boton, [bgr] { return QString::number(*bgr); },
                         [bgr, pintar](const QString &v) {
                             *bgr = v.toUInt();
                             pintar();
                         }});
    connect(boton, &QPushButton::clicked, this, [this, bgr, pintar] {
        const QColor actual = colorQt(*bgr);
        const std::optional<QColor> elegido =
            m_opciones.elegirColor ? m_opciones.elegirColor(actual) : [&]() -> std::optional<QColor> {
                const QColor c = QColorDialog::getColor(actual, this);
                return c.isValid() ? std::optional<QColor>(c) : std::nullopt;
            }();
        // colorIni turns the pick back into the stored number; nothing reaches the model until
        // Aceptar.
        if (elegido) {
            *bgr = colorIni(*elegido);
            pintar();
        }
    });
    return boton;
}

// A receipt template: read-only here; its editor replaces it (saved by "Aceptar").
QWidget *TFConfiguracion::textoPlantilla(PlantillaRecibo plantilla, const QString &boton)
{
    // The Enlace key is the template's own ini key from Descripcion, so the model saves the edited
    // text under it.
    const QString claveCampo = claveIni(Descripcion(plantilla).clave);
    auto *contenedor = new QWidget(this);
    auto *layout = new QVBoxLayout(contenedor);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Texto del recibo. Doble click para modificar."), contenedor));
    auto *caja = new QPlainTextEdit(contenedor);
    // Read-only, so the text changes only through the editor below.
    caja->setReadOnly(true);
    caja->setMinimumHeight(220);
    auto *editar = new QPushButton(boton, contenedor);
    layout->addWidget(caja, 1);
    layout->addWidget(editar, 0, Qt::AlignLeft);
    m_enlaces.push_back({claveCampo, caja, [caja] { return caja->toPlainText(); },
                         [caja](const QString &v) { caja->setPlainText(v); }});
    // Opciones::editarTexto replaces TFEditorTextoRecibos::editar when set; a nullopt answer keeps
    // the current text. The button and the double click share this lambda.
    const auto abrirEditor = [this, caja, plantilla] {
        const std::optional<QString> nuevo = m_opciones.editarTexto
                                                 ? m_opciones.editarTexto(plantilla, caja->toPlainText())
                                                 : TFEditorTextoRecibos::editar(plantilla, caja->toPlainText(), this);
        if (nuevo)
            caja->setPlainText(*nuevo);
    };
    connect(editar, &QPushButton::clicked, this, abrirEditor);
    // Installed on the viewport, where QPlainTextEdit receives its mouse events; the filter is
    // parented to the box and goes with it.
    caja->viewport()->installEventFilter(new FiltroDobleClick(abrirEditor, caja));
    return contenedor;
}

// Pages.

QWidget *TFConfiguracion::paginaDatosGenerales()
{
    QVBoxLayout *cuerpo = nullptr;
    QWidget *p = nuevaPagina(QStringLiteral(" Datos Generales "), cuerpo);
    auto *empresa = new QFormLayout;
    // These fields bind literal keys of section Misc; the texts are stored as typed.
    empresa->addRow(QStringLiteral("Nombre de la empresa:"), texto(QStringLiteral("Misc/NombreEmpresa")));
    empresa->addRow(QStringLiteral("Teléfonos:"), texto(QStringLiteral("Misc/TelefonoEmpresa")));
    empresa->addRow(QStringLiteral("E-Mail:"), texto(QStringLiteral("Misc/EmailEmpresa")));
    cuerpo->addWidget(grupo(QStringLiteral(" Datos de la empresa "), empresa, p));
    auto *otros = new QFormLayout;
    otros->addRow(QStringLiteral("Localidad:"), texto(QStringLiteral("Misc/Localidad")));
    otros->addRow(QStringLiteral("Provincia:"), texto(QStringLiteral("Misc/Provincia")));
    otros->addRow(QStringLiteral("Pais:"), texto(QStringLiteral("Misc/Pais")));
    QStringList monedas;
    // Currency names serve as both text and stored value, so the setting holds the name; a stored
    // name outside TMoneda::conocidas is kept by lista.
    for (const TMoneda &m : TMoneda::conocidas())
        monedas << m.nombre;
    otros->addRow(QStringLiteral("Moneda:"), lista(QStringLiteral("configuracion/moneda"), monedas, monedas));
    cuerpo->addWidget(grupo(QStringLiteral(" Otros Datos "), otros, p));
    auto *portal = new QVBoxLayout;
    portal->addWidget(casilla(clave(Interruptor::SincronizarVelmora),
                              QStringLiteral("Publicar los datos de la oficina en www.tenvora.com.ar")));
    cuerpo->addWidget(grupo(QStringLiteral(" Portal www.tenvora.com.ar "), portal, p));
    cuerpo->addStretch();
    return p;
}

QWidget *TFConfiguracion::paginaAlarmas()
{
    QVBoxLayout *cuerpo = nullptr;
    QWidget *p = nuevaPagina(QStringLiteral("Alarmas"), cuerpo);
    auto *alarma = new QFormLayout;
    // Bound like any text field, so the number of days is stored as the typed text.
    QLineEdit *dias = texto(claveIni(claveini::AlarmaDiasVencimientoContrato));
    dias->setMaximumWidth(80);
    alarma->addRow(QStringLiteral("Dias previos al vencimiento de contrato:"), dias);
    alarma->addRow(explicacion(QStringLiteral("Indicar la cantidad de días previos a la fecha de vencimiento de los "
                                              "contratos en la cual desea que aparezca el recordatorio."),
                               p));
    cuerpo->addWidget(grupo(QStringLiteral(" Alarmas por vencimiento contratos "), alarma, p));
    cuerpo->addStretch();
    return p;
}

QWidget *TFConfiguracion::paginaDetallesContratos()
{
    QVBoxLayout *cuerpo = nullptr;
    QWidget *p = nuevaPagina(QStringLiteral("Otros detalles"), cuerpo);
    // Builds the row "Mostrar últimos [n] unit" around a narrow text field bound to the given key.
    const auto ultimos = [this, p](const QString &claveCampo, const QString &unidad) {
        auto *fila = new QHBoxLayout;
        fila->addWidget(new QLabel(QStringLiteral("Mostrar últimos"), p));
        QLineEdit *caja = texto(claveCampo);
        caja->setMaximumWidth(60);
        fila->addWidget(caja);
        fila->addWidget(new QLabel(unidad, p));
        fila->addStretch();
        return fila;
    };
    auto *detalle = new QVBoxLayout;
    detalle->addWidget(casilla(clave(Interruptor::IrUltimaLiquidacion), QStringLiteral("Posicionarse en la ultima liquidación")));
    detalle->addLayout(ultimos(claveIni(claveini::MostrarUltimosMeses), QStringLiteral("meses.")));
    detalle->addWidget(casilla(clave(Interruptor::AmpliarMontos), QStringLiteral("Ampliar Montos ")));
    detalle->addWidget(casilla(clave(Interruptor::MostrarFechas), QStringLiteral("Mostrar Fechas")));
    detalle->addWidget(casilla(clave(Interruptor::MostrarLineaTemporal), QStringLiteral("Linea Temporal")));
    detalle->addLayout(ultimos(claveIni(claveini::DiasLineaTemporal), QStringLiteral("días")));
    cuerpo->addWidget(grupo(QStringLiteral(" Al ingresar a un Contrato / Grilla de liquidaciones  "), detalle, p));
    auto *punitorios = new QVBoxLayout;
    // The first choice stores "1" and the second "0"; any other stored value checks the first.
    punitorios->addWidget(opciones(claveIni(claveini::PunitoriosDesdeInicio),
                                   {QStringLiteral("Calcular desde inicio del periodo"),
                                    QStringLiteral("Calcular desde día de vencimiento")},
                                   {QStringLiteral("1"), QStringLiteral("0")}));
    cuerpo->addWidget(grupo(QStringLiteral(" Punitorios "), punitorios, p));
    cuerpo->addStretch();
    return p;
}

QWidget *TFConfiguracion::paginaCamposPersonalizados()
{
    QVBoxLayout *cuerpo = nullptr;
    QWidget *p = nuevaPagina(QStringLiteral("Campos Personalizados"), cuerpo);
    cuerpo->addWidget(explicacion(QStringLiteral("Desde aquí puede agregar los campos personalizados que\n"
                                                 "considere necesarios para cada tipo de persona."),
                                  p));
    // Kept in m_campos for recargarCampos, which the constructor calls after construirArbol has
    // made it.
    m_campos = new QTreeWidget(p);
    m_campos->setRootIsDecorated(false);
    m_campos->setHeaderLabels({QStringLiteral("Campo"), QStringLiteral("Tipo Persona")});
    m_campos->header()->resizeSection(0, 260);
    auto *botones = new QHBoxLayout;
    // Each button is connected through ConectarAccion with the dialog's avisador.
    const auto boton = [&](const QString &titulo, auto accion) {
        auto *b = new QPushButton(titulo, p);
        ConectarAccion(b, &QPushButton::clicked, this, *m_avisador, accion);
        botones->addWidget(b);
    };
    // The selected row's id from UserRole, or 0 with no selection; Modificar and Borrar do nothing
    // on 0.
    const auto elegido = [this]() -> qint64 {
        return m_campos->currentItem() ? m_campos->currentItem()->data(0, Qt::UserRole).toLongLong() : 0;
    };
    boton(QStringLiteral("Nuevo"), [this] {
        // Nuevo opens the custom-field editor with id 0; after the dialog closes the list is
        // reloaded, whatever its result.
        TFCampoPersonalizado ventana(m_modulo.db(), 0, this, m_avisador);
        ejecutarDialogo(m_opciones.ejecutar, ventana);
        recargarCampos();
    });
    boton(QStringLiteral("Modificar"), [this, elegido] {
        if (const qint64 id = elegido()) {
            TFCampoPersonalizado ventana(m_modulo.db(), id, this, m_avisador);
            ejecutarDialogo(m_opciones.ejecutar, ventana);
            recargarCampos();
        }
    });
    boton(QStringLiteral("Borrar"), [this, elegido] {
        const qint64 id = elegido();
        if (id && m_avisador->preguntar(QStringLiteral(
                      "Esta acción es irreversible y se eliminará también toda la información que haya sido "
                      "cargada, en este campo personalizado, en las personas.\n\n¿Realmente desea borrar el campo?"))) {
            // Deletes in the database right away, not on Aceptar, so closing the dialog without
            // accepting does not undo it.
            BorrarCampoPersonalizado(m_modulo.db(), id);
            recargarCampos();
        }
    });
    botones->addStretch();
    auto *contenido = new QVBoxLayout;
    contenido->addWidget(m_campos);
    contenido->addLayout(botones);
    cuerpo->addWidget(grupo(QStringLiteral("Campos configurados "), contenido, p), 1);
    return p;
}

void TFConfiguracion::recargarCampos()
{
    // Index 0 is empty and 1 to 3 name the person types; value gives an empty text for any other
    // idtipopersona.
    static const QStringList tipos = {QString(), QStringLiteral("Propietario"), QStringLiteral("Inquilino"),
                                      QStringLiteral("Garante")};
    m_campos->clear();
    for (const TCampoPersonalizado &c : ObtenerCamposPersonalizados(m_modulo.db(), -1)) {
        auto *item = new QTreeWidgetItem(m_campos, {c.nombre, tipos.value(c.idtipopersona)});
        // The id the elegido lambda reads back.
        item->setData(0, Qt::UserRole, c.id);
    }
}

QWidget *TFConfiguracion::paginaColoresListado()
{
    QVBoxLayout *cuerpo = nullptr;
    QWidget *p = nuevaPagina(QStringLiteral("Listado Contratos"), cuerpo);
    auto *filas = new QGridLayout;
    // Row n binds ColorIni::Resaltado + n and ColorIni::ResaltadoLetra + n, so the five background
    // keys and the five letter keys must each be consecutive in the enum; the third row (n = 2)
    // uses Resaltado + 2.
    for (int n = 0; n < 5; ++n) {
        filas->addWidget(new QLabel(QStringLiteral("%1 - Color Fila:").arg(n + 1), p), n, 0);
        filas->addWidget(muestraColor(clave(static_cast<ColorIni>(int(ColorIni::Resaltado) + n))), n, 1);
        filas->addWidget(new QLabel(QStringLiteral("Color Letra:"), p), n, 2);
        filas->addWidget(muestraColor(clave(static_cast<ColorIni>(int(ColorIni::ResaltadoLetra) + n))), n, 3);
    }
    filas->setColumnStretch(4, 1);
    cuerpo->addWidget(grupo(QStringLiteral(" Resaltar Contrato "), filas, p));
    auto *defecto = new QPushButton(QStringLiteral("Colores por defecto"), p);
    // Shows the defaults in the swatches only; they are saved on Aceptar.
    connect(defecto, &QPushButton::clicked, this, &TFConfiguracion::coloresPorDefecto);
    cuerpo->addWidget(defecto, 0, Qt::AlignLeft);
    cuerpo->addStretch();
    return p;
}

QWidget *TFConfiguracion::paginaNombresImpuestos()
{
    QVBoxLayout *cuerpo = nullptr;
    QWidget *p = nuevaPagina(QStringLiteral("Impuestos / Servicios"), cuerpo);
    auto *filas = new QGridLayout;
    // Grid rows 1 to 10 bind "configuracion/impuesto<n>" and "tipostasa/visible<n>", e.g. row 4
    // binds impuesto4 and visible4; grid row 0 stays empty.
    for (int n = 1; n <= 10; ++n) {
        filas->addWidget(new QLabel(QStringLiteral("Impuesto %1:").arg(n), p), n, 0);
        QLineEdit *nombre = texto(QStringLiteral("configuracion/impuesto%1").arg(n));
        QCheckBox *visible = casilla(QStringLiteral("tipostasa/visible%1").arg(n), QStringLiteral("Visible"));
        filas->addWidget(nombre, n, 1);
        filas->addWidget(visible, n, 2);
        // Collected so actualizarEstados keeps both widgets of every row disabled until the model
        // reports the taxes unlocked.
        m_camposImpuestos.push_back(nombre);
        m_camposImpuestos.push_back(visible);
    }
    filas->setColumnStretch(3, 1);
    cuerpo->addLayout(filas);
    auto *editar = new QPushButton(QStringLiteral("Editar Impuestos / Servicios"), p);
    // desbloquearImpuestos asks the model through the avisador, then reruns actualizarEstados.
    connect(editar, &QPushButton::clicked, this, &TFConfiguracion::desbloquearImpuestos);
    cuerpo->addWidget(editar, 0, Qt::AlignLeft);
    cuerpo->addStretch();
    return p;
}

QWidget *TFConfiguracion::paginaColoresImpuestos()
{
    QVBoxLayout *cuerpo = nullptr;
    QWidget *p = nuevaPagina(QStringLiteral("Impuestos / Servicios - Colores"), cuerpo);
    // Each row gives a caption, a background key and a letter key; coloresRecibosPorDefecto resets
    // the enum range RecibosDebe to LetraRecibosEntregado, which has to cover these eight keys.
    const std::tuple<QString, ColorIni, ColorIni> filas[] = {
        {QStringLiteral("Color Debe:"), ColorIni::RecibosDebe, ColorIni::LetraRecibosDebe},
        {QStringLiteral("Color Presentado: (no emitido)"), ColorIni::RecibosPresentado1, ColorIni::LetraRecibosPresentado1},
        {QStringLiteral("Color Presentado: (ya emitido)"), ColorIni::RecibosPresentado2, ColorIni::LetraRecibosPresentado2},
        {QStringLiteral("Color Entregado:"), ColorIni::RecibosEntregado, ColorIni::LetraRecibosEntregado},
    };
    auto *grilla = new QGridLayout;
    int n = 0;
    for (const auto &[titulo, fondo, letra] : filas) {
        grilla->addWidget(new QLabel(titulo, p), n, 0);
        grilla->addWidget(muestraColor(clave(fondo)), n, 1);
        grilla->addWidget(new QLabel(QStringLiteral("Color Letra:"), p), n, 2);
        grilla->addWidget(muestraColor(clave(letra)), n, 3);
        ++n;
    }
    grilla->setColumnStretch(4, 1);
    cuerpo->addWidget(grupo(QStringLiteral(" Colores para de Control de Recibos "), grilla, p));
    auto *defecto = new QPushButton(QStringLiteral("Reset Default"), p);
    connect(defecto, &QPushButton::clicked, this, &TFConfiguracion::coloresRecibosPorDefecto);
    cuerpo->addWidget(defecto, 0, Qt::AlignLeft);
    cuerpo->addStretch();
    return p;
}

QWidget *TFConfiguracion::paginaImpresiones()
{
    QVBoxLayout *cuerpo = nullptr;
    QWidget *p = nuevaPagina(QStringLiteral("Impresiones / General"), cuerpo);
    auto *margenes = new QGridLayout;
    // Adds a caption, a narrow field bound to the given key and an "mm" label in the given grid
    // row.
    const auto margen = [&](int fila, const QString &titulo, ClaveIni c) {
        margenes->addWidget(new QLabel(titulo, p), fila, 0);
        QLineEdit *caja = texto(claveIni(c));
        caja->setMaximumWidth(70);
        margenes->addWidget(caja, fila, 1);
        margenes->addWidget(new QLabel(QStringLiteral("mm"), p), fila, 2);
    };
    margen(0, QStringLiteral("Margen izquierdo en impresiones:"), claveini::MargenIzquierdoImpresion);
    margen(1, QStringLiteral("Margen arriba en impresiones:"), claveini::MargenArribaImpresion);
    margenes->setColumnStretch(3, 1);
    cuerpo->addLayout(margenes);

    // Stored values are 1-based positions, e.g. three receipt types give "1", "2" and "3", so the
    // setting holds the type's place in ConfiguracionLocal's list rather than its text.
    const auto posiciones = [](const QStringList &tipos) {
        QStringList valores;
        for (int i = 1; i <= tipos.size(); ++i)
            valores << QString::number(i);
        return valores;
    };
    auto *tipos = new QFormLayout;
    QComboBox *propietario = lista(claveIni(claveini::TipoReciboPropietario), ConfiguracionLocal::tiposReciboPropietario(),
                                   posiciones(ConfiguracionLocal::tiposReciboPropietario()));
    QComboBox *inquilino = lista(claveIni(claveini::TipoReciboInquilino), ConfiguracionLocal::tiposReciboInquilino(),
                                 posiciones(ConfiguracionLocal::tiposReciboInquilino()));
    tipos->addRow(QStringLiteral("Recibo para propietario:"), propietario);
    tipos->addRow(QStringLiteral("Recibo para inquilino:"), inquilino);
    tipos->addRow(explicacion(QStringLiteral("El tipo de recibo, tanto para propietario o inquilino, se puede elegir por "
                                             "contrato al momento de crearlo.\nAquí sólo se indica los tipos por defecto."),
                              p));
    // Kept in m_avisoTipos; actualizarEstados shows it while the model's cambianTiposRecibo is
    // true.
    m_avisoTipos = new QLabel(ModeloConfiguracion::kAvisoTiposRecibo, p);
    m_avisoTipos->setStyleSheet(QStringLiteral("color: #b00020; font-weight: bold;"));
    tipos->addRow(m_avisoTipos);
    // A changed default type reruns actualizarEstados, which pushes both combos' values into the
    // model and checks the warning again.
    for (QComboBox *combo : {propietario, inquilino})
        connect(combo, &QComboBox::currentIndexChanged, this, &TFConfiguracion::actualizarEstados);
    cuerpo->addWidget(grupo(QStringLiteral(" Tipos de recibo por defecto "), tipos, p));

    auto *fecha = new QVBoxLayout;
    // The three choices store "FechaPC", "FechaLiquidacion" and "FechaVacia".
    fecha->addWidget(opciones(claveIni(claveini::T1FechaRecibo),
                              {QStringLiteral("Usar la fecha del dia (PC)"), QStringLiteral("Usar fecha de liquidacion / pago"),
                               QStringLiteral("No imprimir fecha")},
                              {QStringLiteral("FechaPC"), QStringLiteral("FechaLiquidacion"), QStringLiteral("FechaVacia")}));
    cuerpo->addWidget(grupo(QStringLiteral("Al imprimir:"), fecha, p));
    cuerpo->addStretch();
    return p;
}

QWidget *TFConfiguracion::paginaLogoFirma()
{
    QVBoxLayout *cuerpo = nullptr;
    QWidget *p = nuevaPagina(QStringLiteral("Logo / Imagen de Empresa y Firma Digital"), cuerpo);
    cuerpo->addWidget(casilla(claveIni(claveini::UsarLogoSistemaEnFE),
                              QStringLiteral("Usar el logo en los comprobantes electrónicos.")));
    // Builds one picture group and keeps its preview label in m_logo or m_firma for
    // mostrarImagenes; the logo preview is 190 by 110 and the signature's 190 by 70. The signature
    // group is added first, above the logo.
    const auto imagen = [&](bool logo) {
        QLabel *muestra = new QLabel(p);
        muestra->setFixedSize(logo ? 190 : 190, logo ? 110 : 70);
        muestra->setFrameShape(QFrame::Box);
        muestra->setAlignment(Qt::AlignCenter);
        (logo ? m_logo : m_firma) = muestra;
        auto *cambiar = new QPushButton(logo ? QStringLiteral("Cambiar Logo") : QStringLiteral("Cambiar Firma"), p);
        auto *quitar = new QPushButton(logo ? QStringLiteral("Quitar Logo") : QStringLiteral("Quitar firma"), p);
        // Both buttons work on the file at once through cambiarImagen and quitarImagen, not on
        // Aceptar.
        ConectarAccion(cambiar, &QPushButton::clicked, this, *m_avisador, [this, logo] { cambiarImagen(logo); });
        ConectarAccion(quitar, &QPushButton::clicked, this, *m_avisador, [this, logo] { quitarImagen(logo); });
        auto *botones = new QVBoxLayout;
        botones->addWidget(explicacion(logo ? QStringLiteral("Debe seleccionar una imagen, en formato JPG o BMP.\nTamaño "
                                                             "máximo de (170 x 100) pixels.\nSi tiene problemas con JPG, "
                                                             "intente con BMP.")
                                            : QStringLiteral("Seleccionar una imagen, en formato JPG o BMP.\nTamaño máximo "
                                                             "de (170 x 60) pixels.\n(si tiene problemas con JPG, intente "
                                                             "con BMP)"),
                                       p));
        botones->addWidget(cambiar);
        botones->addWidget(quitar);
        botones->addStretch();
        auto *fila = new QHBoxLayout;
        fila->addWidget(muestra);
        fila->addLayout(botones, 1);
        return grupo(logo ? QStringLiteral(" Logo / Imagen") : QStringLiteral(" Firma Digital "), fila, p);
    };
    cuerpo->addWidget(imagen(false));
    cuerpo->addWidget(imagen(true));
    cuerpo->addStretch();
    return p;
}

void TFConfiguracion::mostrarImagenes()
{
    // A missing or unreadable file gives a null QImage and the label shows a text; otherwise the
    // picture is scaled to 4 pixels less than the label each way, keeping its aspect ratio, e.g.
    // at most 186 by 106 in the logo label.
    for (const auto &[muestra, ruta] : {std::pair{m_logo, m_rutas.path_logo}, std::pair{m_firma, m_rutas.path_firma_digital}}) {
        const QImage imagen(ruta);
        if (imagen.isNull())
            muestra->setText(QStringLiteral("(sin imagen)"));
        else
            muestra->setPixmap(QPixmap::fromImage(
                imagen.scaled(muestra->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
}

// Takes effect at once: a JPG is converted into the bitmap the receipts read,
// any other picture is copied as it is.
void TFConfiguracion::cambiarImagen(bool logo)
{
    const QString filtro = QStringLiteral("Archivos de imagen BMP o JPG (*.BMP *.bmp *.JPG *.jpg *.JPEG *.jpeg)");
    // Opciones::elegirImagen replaces the file dialog when set; an empty answer returns with
    // nothing changed.
    const QString origen = m_opciones.elegirImagen ? m_opciones.elegirImagen(filtro)
                                                   : QFileDialog::getOpenFileName(this, QString(), QString(), filtro);
    if (origen.isEmpty())
        return;
    const QString destino = logo ? m_rutas.path_logo : m_rutas.path_firma_digital;
    // The suffix alone picks the branch; a JPG is decoded and written as BMP straight onto
    // destino, whatever destino's own suffix.
    const QString extension = QFileInfo(origen).suffix().toLower();
    bool hecho = false;
    if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg")) {
        const QImage imagen(origen);
        hecho = !imagen.isNull() && imagen.save(destino, "BMP");
    } else {
        // QFile::copy does not overwrite, so a leftover ".nuevo" file is removed first. The
        // picture is copied beside the destination, and only then is the old file removed and the
        // copy renamed in, so a failed copy leaves the old picture in place.
        QFile::remove(destino + QStringLiteral(".nuevo"));
        hecho = QFile::copy(origen, destino + QStringLiteral(".nuevo")) && (!QFile::exists(destino) || QFile::remove(destino)) &&
                QFile::rename(destino + QStringLiteral(".nuevo"), destino);
    }
    if (!hecho)
        m_avisador->error(QStringLiteral("No se pudo usar la imagen \"%1\".").arg(origen));
    // The preview is refreshed in any case, showing whatever file destino now holds.
    mostrarImagenes();
}

void TFConfiguracion::quitarImagen(bool logo)
{
    // Removing means copying a blank bitmap from path_tenvora over the picture; without that blank
    // file nothing changes.
    const QString vacio = m_rutas.path_tenvora + (logo ? QStringLiteral("logo_vacio.bmp") : QStringLiteral("firma_digital_vacio.bmp"));
    const QString destino = logo ? m_rutas.path_logo : m_rutas.path_firma_digital;
    if (!QFile::exists(vacio))
        return;
    QFile::remove(destino);
    QFile::copy(vacio, destino);
    mostrarImagenes();
}

QWidget *TFConfiguracion::paginaMembrete()
{
    QVBoxLayout *cuerpo = nullptr;
    QWidget *p = nuevaPagina(QStringLiteral("Membrete"), cuerpo);
    cuerpo->addWidget(explicacion(
        QStringLiteral("Para modificar el membrete de los listados y recibos, haga click en el boton siguiente:"), p));
    auto *modificar = new QPushButton(QStringLiteral("Modificar Membrete"), p);
    // Not bound to an Enlace, so Aceptar has no part in the general letterhead.
    ConectarAccion(modificar, &QPushButton::clicked, this, *m_avisador, [this] { modificarMembrete(Membretes::kGeneral); });
    cuerpo->addWidget(modificar, 0, Qt::AlignLeft);
    // One warning per receipt side, found by object name in actualizarEstados and shown only while
    // that side's special letterhead is checked.
    for (const bool propietario : {false, true}) {
        auto *aviso = new QLabel(QStringLiteral("Atención:\n* El membrete del RECIBO TIPO 1 para %1\n   está configurado "
                                                "como \"uso especial\".")
                                     .arg(propietario ? QStringLiteral("PROPIETARIO") : QStringLiteral("INQUILINO")),
                                 p);
        aviso->setObjectName(propietario ? QStringLiteral("avisoMembretePropietario") : QStringLiteral("avisoMembreteInquilino"));
        aviso->setStyleSheet(QStringLiteral("color: #b00020;"));
        cuerpo->addWidget(aviso);
    }
    cuerpo->addStretch();
    return p;
}

void TFConfiguracion::modificarMembrete(const QString &columna)
{
    // Membretes gets the database and the office's cipher from the local ini; the lambda given to
    // ModificarMembrete runs TFEditorRTF on the RTF it receives and returns editor.resultado().
    const Membretes membretes(m_modulo.db(), Cifrador::deLaOficina(m_config.ini()));
    membretes.ModificarMembrete(columna, [this](const QString &rtf) {
        TFEditorRTF editor(rtf, this);
        ejecutarDialogo(m_opciones.ejecutar, editor);
        return editor.resultado();
    });
}

void TFConfiguracion::textoDefectoConX()
{
    // After confirmation the model letterhead opens in the RTF editor; only a non-empty result is
    // written, straight into the tenant letterhead and outside Aceptar.
    if (!m_avisador->preguntar(QStringLiteral("Desea cargar el texto modelo predeterminado?")))
        return;
    TFEditorRTF editor(membreteModeloConX(), this);
    ejecutarDialogo(m_opciones.ejecutar, editor);
    if (!editor.resultado().isEmpty())
        Membretes(m_modulo.db(), Cifrador::deLaOficina(m_config.ini())).GuardarMembrete(Membretes::kInquilino, editor.resultado());
}

QWidget *TFConfiguracion::paginaT1Configuracion()
{
    QVBoxLayout *cuerpo = nullptr;
    QWidget *p = nuevaPagina(QStringLiteral("Recibo T1 - Configuración"), cuerpo);
    auto *letra = new QFormLayout;
    letra->addRow(QStringLiteral("Encabezado del recibo:"), texto(claveIni(claveini::T1TamanoLetraEncabezado)));
    letra->addRow(QStringLiteral("Notas del recibo:"), texto(claveIni(claveini::T1TamanoLetraNotas)));
    cuerpo->addWidget(grupo(QStringLiteral(" Tamaño de la letra "), letra, p));
    auto *copias = new QVBoxLayout;
    // "Sólo Original" stores "1" and "Original y Duplicado" stores "0".
    copias->addWidget(opciones(clave(Interruptor::T1ImprimirSoloOriginal),
                               {QStringLiteral("Sólo Original"), QStringLiteral("Original y Duplicado")},
                               {QStringLiteral("1"), QStringLiteral("0")}));
    cuerpo->addWidget(grupo(QStringLiteral(" Recibos a Imprimir "), copias, p));
    auto *otros = new QFormLayout;
    otros->addRow(QStringLiteral("Palabra \"Honorarios\" :"), texto(claveIni(claveini::T1PalabraHonorarios)));
    cuerpo->addWidget(grupo(QStringLiteral(" Otros Ajustes "), otros, p));
    cuerpo->addStretch();
    return p;
}

QWidget *TFConfiguracion::paginaTexto(PlantillaRecibo plantilla, const QString &encabezado)
{
    QVBoxLayout *cuerpo = nullptr;
    QWidget *p = nuevaPagina(encabezado, cuerpo);
    cuerpo->addWidget(textoPlantilla(plantilla, QStringLiteral("Editar / Modificar Texto")), 1);
    return p;
}

QWidget *TFConfiguracion::paginaMembreteEspecial(bool propietario)
{
    QVBoxLayout *cuerpo = nullptr;
    QWidget *p = nuevaPagina(propietario ? QStringLiteral("Membrete - Recibo Propietario")
                                         : QStringLiteral("Membrete - Recibo Inquilino"),
                             cuerpo);
    cuerpo->addWidget(explicacion(
        QStringLiteral("Si quiere un membrete especial en el recibo de %1, puede activarlo y editarlo desde aquí.\n"
                       "Si la opcion está desactivada se utiliza el membrete general.")
            .arg(propietario ? QStringLiteral("propietarios") : QStringLiteral("inquilinos")),
        p));
    auto *opcionesMembrete = new QVBoxLayout;
    opcionesMembrete->addWidget(casilla(clave(propietario ? Interruptor::UsarMembretePropietario
                                                          : Interruptor::UsarMembreteInquilino),
                                        QStringLiteral("Activar membrete especial")));
    opcionesMembrete->addWidget(casilla(clave(propietario ? Interruptor::UsarMembretePropietarioRecuadro
                                                          : Interruptor::UsarMembreteInquilinoRecuadro),
                                        QStringLiteral("Agregar Recuadro Superior")));
    auto *modificar = new QPushButton(propietario ? QStringLiteral("Modificar Membrete Propietario")
                                                  : QStringLiteral("Modificar Membrete Inquilino"),
                                      p);
    // actualizarEstados finds these buttons by object name to enable them along with the
    // activation box.
    modificar->setObjectName(propietario ? QStringLiteral("modificarMembretePropietario")
                                         : QStringLiteral("modificarMembreteInquilino"));
    ConectarAccion(modificar, &QPushButton::clicked, this, *m_avisador, [this, propietario] {
        modificarMembrete(propietario ? Membretes::kPropietario : Membretes::kInquilino);
    });
    auto *ver = new QPushButton(QStringLiteral("Ver Membrete en Recibo"), p);
    ConectarAccion(ver, &QPushButton::clicked, this, *m_avisador, [this, propietario] { verMembreteEnRecibo(propietario); });
    opcionesMembrete->addWidget(modificar, 0, Qt::AlignLeft);
    // Only the tenant page gets "Texto Defecto Con X", which writes the tenant letterhead.
    if (!propietario) {
        auto *conX = new QPushButton(QStringLiteral("Texto Defecto Con X"), p);
        conX->setObjectName(QStringLiteral("textoDefectoConX"));
        ConectarAccion(conX, &QPushButton::clicked, this, *m_avisador, &TFConfiguracion::textoDefectoConX);
        opcionesMembrete->addWidget(conX, 0, Qt::AlignLeft);
    }
    opcionesMembrete->addWidget(ver, 0, Qt::AlignLeft);
    cuerpo->addWidget(grupo(QStringLiteral(" Utilizar Membrete Especial "), opcionesMembrete, p));
    cuerpo->addStretch();
    return p;
}

// A sample T1 receipt with the letterhead the page's boxes choose.
void TFConfiguracion::verMembreteEnRecibo(bool propietario)
{
    // Starts from the saved receipt configuration, then replaces the four letterhead flags with
    // the boxes as checked now, so the preview shows unsaved choices. The date still follows the
    // saved fechaT1: with FechaVacia the sample has none.
    ConfiguracionRecibos config = ConfiguracionRecibos::cargar(m_modulo.db(), m_config);
    const auto marcada = [this](Interruptor i) { return valorCampo(clave(i)) == QLatin1String("1"); };
    config.membreteEspecialInquilino = marcada(Interruptor::UsarMembreteInquilino);
    config.recuadroInquilino = marcada(Interruptor::UsarMembreteInquilinoRecuadro);
    config.membreteEspecialPropietario = marcada(Interruptor::UsarMembretePropietario);
    config.recuadroPropietario = marcada(Interruptor::UsarMembretePropietarioRecuadro);
    ReciboT1 recibo;
    recibo.paraPropietario = propietario;
    recibo.numero = QStringLiteral("00000001");
    // The sample carries a signature only on the tenant side.
    recibo.firma = !propietario;
    if (config.fechaT1 != FechaRecibo::FechaVacia)
        recibo.fecha = FechaDDMMAAAA(FechaHoy());
    recibo.texto = QStringLiteral("Impresión Recibo Tenvora");
    const auto documento = DocumentoReciboT1(recibo, config);
    TFVistaPrevia::mostrar(*documento, this, m_opciones.ejecutar);
}

QWidget *TFConfiguracion::paginaT2Configuracion()
{
    QVBoxLayout *cuerpo = nullptr;
    QWidget *p = nuevaPagina(QStringLiteral("Recibo T2 - Configuración"), cuerpo);
    auto *letra = new QFormLayout;
    letra->addRow(QStringLiteral("Cuerpo del recibo:"), texto(claveIni(claveini::CTamanoLetraEncabezado)));
    cuerpo->addWidget(grupo(QStringLiteral(" Tamaño de la letra "), letra, p));
    // The values "1" and "2" pair with the first two texts of formatosInquilinoReciboC.
    cuerpo->addWidget(opciones(claveIni(claveini::CFormatoInquilino),
                               ConfiguracionLocal::formatosInquilinoReciboC(), {QStringLiteral("1"), QStringLiteral("2")}));
    cuerpo->addStretch();
    return p;
}

QWidget *TFConfiguracion::paginaT2Disposicion(bool propietario)
{
    QVBoxLayout *cuerpo = nullptr;
    QWidget *p = nuevaPagina(propietario
                                 ? QStringLiteral("Recibo T2 (Preimpreso) - Para Propietario - Honorarios (directo)")
                                 : QStringLiteral("Recibo T2 (Preimpreso) - Para Inquilino - Alquiler (por terceros)"),
                             cuerpo);
    cuerpo->addWidget(explicacion(
        QStringLiteral("Ajustando los valores de los campos, puede configurar sus recibo, para una correcta impresión."), p));
    // Tenant keys have no suffix and the owner's end in "Propietario", e.g. "Recibo-C/Arriba" and
    // "Recibo-C/ArribaPropietario"; verDisposicionT2 builds the same keys.
    const QString sufijo = propietario ? QStringLiteral("Propietario") : QString();
    const auto posicion = [&](QFormLayout *form, const QString &titulo, const char *nombre) {
        QLineEdit *caja = texto(QStringLiteral("Recibo-C/") + QLatin1String(nombre) + sufijo);
        caja->setMaximumWidth(70);
        form->addRow(titulo, caja);
    };
    auto *textoRecibo = new QFormLayout;
    posicion(textoRecibo, QStringLiteral("Arriba:"), "Arriba");
    posicion(textoRecibo, QStringLiteral("Abajo:"), "Abajo");
    posicion(textoRecibo, QStringLiteral("Izquierda:"), "Izquierda");
    posicion(textoRecibo, QStringLiteral("Derecha:"), "Derecha");
    auto *fecha = new QFormLayout;
    posicion(fecha, QStringLiteral("Arriba:"), "FechaArriba");
    posicion(fecha, QStringLiteral("Izquierda:"), "FechaIzquierda");
    fecha->addRow(casilla(clave(propietario ? Interruptor::CImprimirPalabraFechaPropietario : Interruptor::CImprimirPalabraFecha),
                          QStringLiteral("Imprimir la palabra \"Fecha\" en el encabezado")));
    auto *fila = new QHBoxLayout;
    fila->addWidget(grupo(QStringLiteral(" Texto del Recibo "), textoRecibo, p));
    fila->addWidget(grupo(QStringLiteral(" Fecha del Recibo "), fecha, p));
    cuerpo->addLayout(fila);
    cuerpo->addWidget(textoPlantilla(propietario ? PlantillaRecibo::T2Propietario : PlantillaRecibo::T2Inquilino,
                                     QStringLiteral("Editar")),
                      1);
    auto *ver = new QPushButton(QStringLiteral("Ver esta configuración"), p);
    ConectarAccion(ver, &QPushButton::clicked, this, *m_avisador, [this, propietario] { verDisposicionT2(propietario); });
    cuerpo->addWidget(ver, 0, Qt::AlignLeft);
    return p;
}

// The pre-printed receipt at the positions typed on the page, with a sample
// recipient; a position that is not a whole number is refused.
void TFConfiguracion::verDisposicionT2(bool propietario)
{
    // Reads the six unsaved fields in PosicionesRecibo's order; each key needs an ajuste in
    // ModeloConfiguracion, and the first whose validar returns a message stops the preview with
    // that message.
    const QString sufijo = propietario ? QStringLiteral("Propietario") : QString();
    std::array<int, 6> valores{};
    const char *nombres[] = {"Arriba", "Abajo", "Izquierda", "Derecha", "FechaArriba", "FechaIzquierda"};
    for (std::size_t i = 0; i < valores.size(); ++i) {
        const QString claveCampo = QStringLiteral("Recibo-C/") + QLatin1String(nombres[i]) + sufijo;
        const QString textoCampo = valorCampo(claveCampo);
        if (const QString error = ModeloConfiguracion::ajuste(claveCampo)->validar(textoCampo); !error.isEmpty()) {
            m_avisador->error(error);
            return;
        }
        // Trimmed before toInt, so " 12 " gives 12.
        valores[i] = textoCampo.trimmed().toInt();
    }
    const PosicionesRecibo posiciones{valores[0], valores[1], valores[2], valores[3], valores[4], valores[5]};
    ReciboT2 recibo;
    // The owner's receipt always uses format 1; the tenant's takes the radio's stored value, where
    // a non-number gives 0.
    recibo.formato = propietario ? 1 : valorCampo(claveIni(claveini::CFormatoInquilino)).toInt();
    const bool palabra = valorCampo(clave(propietario ? Interruptor::CImprimirPalabraFechaPropietario
                                                      : Interruptor::CImprimirPalabraFecha)) == QLatin1String("1");
    // "FECHA: " goes before today's date only while this side's word box is checked.
    recibo.fecha = (palabra ? QStringLiteral("FECHA: ") : QString()) + FechaDDMMAAAA(FechaHoy());
    // Fixed sample recipient data, used only for the preview.
    recibo.senor = QStringLiteral("Pérez, Juan Carlos");
    recibo.direccion = QStringLiteral("Av. Siempre Viva 742 - Buenos Aires");
    recibo.iva = QStringLiteral("Monotributo");
    recibo.cuit = QStringLiteral("20-12345678-6");
    recibo.total = QStringLiteral("$ 1000.00");
    const auto documento = DocumentoReciboT2(recibo, posiciones, 0);
    TFVistaPrevia::mostrar(*documento, this, m_opciones.ejecutar);
}

QWidget *TFConfiguracion::paginaBackup()
{
    QVBoxLayout *cuerpo = nullptr;
    QWidget *p = nuevaPagina(QStringLiteral("Backup - Resguardo de datos"), cuerpo);
    cuerpo->addWidget(explicacion(QStringLiteral("Es recomendable hacer periodicamente un resguardo de la información "
                                                 "cargada en el sistema.\nSeleccione aqui, cada cuanto tiempo desea que "
                                                 "el programa le avise de efectuar el backup de sus datos."),
                                  p));
    QStringList valores;
    // One texts and values pair serves both lists, so local and online backup offer the same
    // intervals.
    const QStringList textos = textosIntervalos(valores);
    auto *local = new QGridLayout;
    local->addWidget(new QLabel(QStringLiteral("Hacer / Recordar cada "), p), 0, 0);
    local->addWidget(lista(claveIni(claveini::AlertaBackup), textos, valores), 0, 1);
    local->addWidget(casilla(clave(Interruptor::AutoBackup), QStringLiteral(" No preguntar y auto-crear backup en:")), 1, 0);
    QLineEdit *carpeta = texto(claveIni(claveini::PathAutoBackup));
    auto *elegir = new QPushButton(QStringLiteral("..."), p);
    elegir->setObjectName(QStringLiteral("elegirCarpetaBackup"));
    elegir->setFixedWidth(32);
    connect(elegir, &QPushButton::clicked, this, [this, carpeta] {
        // Opciones::elegirCarpeta replaces the folder dialog, which opens at the typed path; an
        // empty answer keeps the field as it is.
        const QString elegida = m_opciones.elegirCarpeta ? m_opciones.elegirCarpeta()
                                                         : QFileDialog::getExistingDirectory(this, QString(), carpeta->text());
        if (!elegida.isEmpty())
            carpeta->setText(elegida);
    });
    local->addWidget(carpeta, 1, 1);
    local->addWidget(elegir, 1, 2);
    local->setColumnStretch(1, 1);
    cuerpo->addWidget(grupo(QStringLiteral(" Backup Local "), local, p));
    auto *online = new QGridLayout;
    online->addWidget(new QLabel(QStringLiteral("Hacer / Recordar cada "), p), 0, 0);
    online->addWidget(lista(claveIni(claveini::AlertaBackupOnline), textos, valores), 0, 1);
    online->addWidget(casilla(clave(Interruptor::AutoBackupOnline), QStringLiteral(" No preguntar y auto-crear backup online")),
                      1, 0, 1, 2);
    online->addWidget(casilla(clave(Interruptor::BackupIncluirRecibosEmitidos), QStringLiteral(" Incluir recibos emitidos")),
                      2, 0, 1, 2);
    online->setColumnStretch(2, 1);
    cuerpo->addWidget(grupo(QStringLiteral(" Backup Online "), online, p));
    cuerpo->addStretch();
    return p;
}

// The portal's database and the backup server. A setting an environment
// variable gives is shown and locked; stored passwords are never shown, and
// an empty password field keeps the stored one.
QWidget *TFConfiguracion::paginaServiciosOnline()
{
    QVBoxLayout *cuerpo = nullptr;
    QWidget *p = nuevaPagina(QStringLiteral("Servicios Online"), cuerpo);
    // Each name becomes the key "ServiciosOnline/<name>"; its ajuste is used without a null check,
    // so every listed name needs one in ModeloConfiguracion.
    const auto formulario = [this](const std::vector<std::pair<QString, const char *>> &campos) {
        auto *form = new QFormLayout;
        for (const auto &[titulo, nombre] : campos) {
            const QString claveCampo = QStringLiteral("ServiciosOnline/") + QLatin1String(nombre);
            const AjusteConfiguracion *a = ModeloConfiguracion::ajuste(claveCampo);
            QLineEdit *caja = texto(claveCampo);
            if (a->secreto) {
                caja->setEchoMode(QLineEdit::Password);
                caja->setPlaceholderText(QStringLiteral("(sin cambios)"));
            }
            // An unset variable reads as empty, so only a variable with a value locks the field;
            // the tooltip names it.
            if (!qEnvironmentVariable(a->variableEntorno.toLatin1().constData()).isEmpty()) {
                caja->setEnabled(false);
                caja->setToolTip(QStringLiteral("Fijado por la variable de entorno %1.").arg(a->variableEntorno));
            }
            form->addRow(titulo, caja);
        }
        return form;
    };
    cuerpo->addWidget(grupo(QStringLiteral(" Portal web "),
                            formulario({{QStringLiteral("Servidor:"), "PortalServidor"},
                                        {QStringLiteral("Usuario:"), "PortalUsuario"},
                                        {QStringLiteral("Clave:"), "PortalClave"},
                                        {QStringLiteral("Base de datos:"), "PortalBase"},
                                        {QStringLiteral("Dirección web (https://):"), "PortalWeb"},
                                        {QStringLiteral("Certificado CA adicional:"), "PortalCA"}}),
                            p));
    cuerpo->addWidget(grupo(QStringLiteral(" Servidor de backups online "),
                            formulario({{QStringLiteral("Servidor (host:puerto):"), "BackupServidor"},
                                        {QStringLiteral("Usuario:"), "BackupUsuario"},
                                        {QStringLiteral("Clave:"), "BackupClave"},
                                        {QStringLiteral("Certificado CA adicional:"), "BackupCA"}}),
                            p));
    cuerpo->addWidget(explicacion(QStringLiteral("Las conexiones se hacen siempre cifradas y verificando el certificado "
                                                 "del servidor; un certificado CA adicional sólo hace falta para "
                                                 "servidores con una autoridad propia."),
                                  p));
    cuerpo->addStretch();
    return p;
}

QWidget *TFConfiguracion::paginaExterna(PaginaExterna id, const QString &encabezado)
{
    QVBoxLayout *cuerpo = nullptr;
    QWidget *p = nuevaPagina(encabezado, cuerpo);
    // A factory from Opciones::paginas builds the page's widget under p; its accept function, when
    // present, is kept for aceptar, which runs it only after the model has accepted.
    const auto fabrica = m_opciones.paginas.find(id);
    if (fabrica == m_opciones.paginas.end()) {
        auto *aviso = new QLabel(kNoDisponible, p);
        EstiloTenvora::secundario(aviso);
        cuerpo->addWidget(aviso);
    } else {
        PaginaConfiguracion externa = fabrica->second(p);
        cuerpo->addWidget(externa.widget, 1);
        if (externa.aceptar)
            m_aceptarExternas.push_back(std::move(externa.aceptar));
    }
    cuerpo->addStretch();
    return p;
}

// State.

void TFConfiguracion::mostrarValores()
{
    // Called once from the constructor, after construirArbol; each field gets its stored value
    // through its Enlace's show function.
    for (const Enlace &e : m_enlaces)
        e.mostrar(m_modelo.valor(e.clave));
}

void TFConfiguracion::actualizarEstados()
{
    // Works from the fields' current, unsaved values; it runs at start, on every casilla toggle
    // and on each change of a default receipt type.
    const auto marcada = [this](Interruptor i) { return valorCampo(clave(i)) == QLatin1String("1"); };
    // findChild searches every descendant by object name, so widgets on any page are found; a
    // missing one is skipped.
    if (QWidget *elegir = findChild<QPushButton *>(QStringLiteral("elegirCarpetaBackup")))
        elegir->setEnabled(marcada(Interruptor::AutoBackup));
    for (const bool propietario : {false, true}) {
        // While a side's special letterhead is off, its modify button, its recuadro box and, for
        // tenants, the "Con X" button are disabled, and its warning on the Membrete page is
        // hidden.
        const bool activo = marcada(propietario ? Interruptor::UsarMembretePropietario : Interruptor::UsarMembreteInquilino);
        const QString sufijo = propietario ? QStringLiteral("Propietario") : QStringLiteral("Inquilino");
        if (QWidget *b = findChild<QPushButton *>(QStringLiteral("modificarMembrete") + sufijo))
            b->setEnabled(activo);
        if (QWidget *aviso = findChild<QLabel *>(QStringLiteral("avisoMembrete") + sufijo))
            aviso->setVisible(activo);
        if (QWidget *recuadro = campo(clave(propietario ? Interruptor::UsarMembretePropietarioRecuadro
                                                        : Interruptor::UsarMembreteInquilinoRecuadro)))
            recuadro->setEnabled(activo);
        if (!propietario)
            if (QWidget *conX = findChild<QPushButton *>(QStringLiteral("textoDefectoConX")))
                conX->setEnabled(activo);
    }
    // The tax fields stay disabled until desbloquearImpuestos unlocks them in the model.
    for (QWidget *w : m_camposImpuestos)
        w->setEnabled(m_modelo.impuestosDesbloqueados());
    // While the model reports online backup as forced, these three fields are disabled, so their
    // shown values cannot be changed.
    for (const QString &forzado : {claveIni(claveini::AlertaBackupOnline), clave(Interruptor::AutoBackupOnline),
                                   clave(Interruptor::BackupIncluirRecibosEmitidos)})
        if (QWidget *w = campo(forzado))
            w->setEnabled(!m_modelo.backupOnlineForzado());
    // m_avisoTipos is set only once paginaImpresiones has run. Both combo values go into the model
    // first, so cambianTiposRecibo judges the unsaved choice.
    if (m_avisoTipos) {
        for (const QString &tipo : {claveIni(claveini::TipoReciboPropietario), claveIni(claveini::TipoReciboInquilino)})
            m_modelo.fijar(tipo, valorCampo(tipo));
        m_avisoTipos->setVisible(m_modelo.cambianTiposRecibo());
    }
}

void TFConfiguracion::desbloquearImpuestos()
{
    m_modelo.desbloquearImpuestos(*m_avisador);
    actualizarEstados();
}

const TFConfiguracion::Enlace *TFConfiguracion::enlace(const QString &claveCampo) const
{
    // Linear search; the first Enlace with the key wins.
    for (const Enlace &e : m_enlaces)
        if (e.clave == claveCampo)
            return &e;
    return nullptr;
}

QString TFConfiguracion::valorCampo(const QString &claveCampo) const
{
    // Empty for a key with no field, which the "1" comparisons read as unchecked.
    const Enlace *e = enlace(claveCampo);
    return e ? e->leer() : QString();
}

void TFConfiguracion::restablecerColores(ColorIni desde, ColorIni hasta)
{
    // Walks the enum from desde to hasta inclusive, so the range must be contiguous;
    // coloresPorDefecto covers Resaltado through Resaltado5Letra. Only the swatches change, and
    // keys with no field are skipped.
    for (int c = int(desde); c <= int(hasta); ++c)
        if (const Enlace *e = enlace(clave(static_cast<ColorIni>(c))))
            e->mostrar(QString::number(ConfiguracionLocal::colorPorDefecto(static_cast<ColorIni>(c))));
}

void TFConfiguracion::coloresPorDefecto()
{
    restablecerColores(ColorIni::Resaltado, ColorIni::Resaltado5Letra);
}

void TFConfiguracion::coloresRecibosPorDefecto()
{
    restablecerColores(ColorIni::RecibosDebe, ColorIni::LetraRecibosEntregado);
}

bool TFConfiguracion::aceptar()
{
    // The button is disabled and the wait cursor set while saving; the scope guard undoes both on
    // every exit, the false return and an exception included.
    m_aceptar->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restaurar = qScopeGuard([this] {
        QApplication::restoreOverrideCursor();
        m_aceptar->setEnabled(true);
    });
    // Every field goes into the model in Enlace order, those on pages never opened included.
    for (const Enlace &e : m_enlaces)
        m_modelo.fijar(e.clave, e.leer());
    // When the model refuses, the dialog stays open with all fields as they are, and the external
    // pages' accept functions do not run.
    if (!m_modelo.aceptar(*m_avisador))
        return false;
    // External pages save only after the model has accepted; then the dialog closes as accepted.
    for (const auto &aceptarExterna : m_aceptarExternas)
        aceptarExterna();
    accept();
    return true;
}

}  // namespace tenvora
