/*
 * Shows the first-run wizard over a BienvenidaModelo, which decides the current page, the buttons'
 * state and what gets stored. The constructor stacks the office-data page, the informational pages
 * of a table, the ten tax-name fields and a closing support page, in that order, and mostrarPagina
 * selects the stack page by the model's page number, so both orders must agree. Next copies every
 * field into the model before asking it to advance, which can raise ErrorSql; Back only moves the
 * model back. After either, mostrarPagina shows the model's page, Back's visibility, Next's text
 * and the step counter.
 */
#include "shell/ui/tfbienvenida.h"

#include "core/avisador.h"
#include "core/basedatos.h"
#include "core/ui/accionguardada.h"
#include "core/ui/accionguardada.h"
#include "core/ui/accionguardada.h"
#include "shell/ui/estilotenvora.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tenvora {

namespace {

// Shared page heading: wraps long titles and uses the blue title style at size 4.
QLabel *tituloPagina(const QString &texto, QWidget *padre)
{
    auto *titulo = new QLabel(texto, padre);
    titulo->setWordWrap(true);
    EstiloTenvora::titulo(titulo, 4);
    titulo->setStyleSheet(QStringLiteral("color: #1f5f8b;"));
    return titulo;
}

// Titles and texts are UTF-8 literals, converted with fromUtf8 when the page is built.
struct PaginaInformativa {
    const char *titulo;
    const char *texto;
};

// These five pages come right after the data page and before the tax page; their count and order
// must match the model's page numbers, since the stack is indexed by them.
const PaginaInformativa kInformativas[] = {
    {"Bienvenido a Tenvora",
     "Tenvora lleva los contratos de alquiler que la inmobiliaria administra: propietarios, inquilinos, garantes "
     "e inmuebles; el cronograma de alquileres con su actualización por índices, y la liquidación de cada mes "
     "con sus pagos, honorarios y lo que corresponde al propietario.\n\n"
     "En las páginas siguientes se resume cada parte del sistema."},
    {"Comprobantes y recibos",
     "Desde cada liquidación se imprimen los recibos del inquilino y del propietario: provisorios, sobre papel "
     "preimpreso o como comprobante electrónico de AFIP con su CAE.\n\n"
     "Los recibos y comprobantes quedan guardados por año en la carpeta de la oficina y pueden enviarse por correo."},
    {"Reportes",
     "El menú \"Utilidades\" -> \"Impresiones / Reportes\" reúne los alquileres devengados y percibidos, los "
     "próximos vencimientos, los deudores de cada impuesto o servicio, listados, fichas y etiquetas."},
    {"Copias de seguridad",
     "Los datos de la oficina están en un único archivo. El sistema le recordará hacer copias de seguridad cada "
     "cierta cantidad de días y puede hacerlas solo, en una carpeta local o en línea.\n\n"
     "Una copia al día evita perder el trabajo ante una falla del equipo."},
    {"Su primer contrato",
     "1. Cargue el propietario desde \"Personas\" -> \"Nuevo Propietario\".\n"
     "2. Cargue su inmueble desde \"Inmuebles\" -> \"Nuevo Inmueble\".\n"
     "3. Cargue el inquilino y los garantes desde \"Personas\".\n"
     "4. Cree el contrato desde \"Contratos\" -> \"Nuevo Contrato\" con sus fechas y montos.\n\n"
     "Desde el listado de contratos se abre cada uno para cargar sus liquidaciones."},
};

// Always the last page of the stack, after the tax page.
const PaginaInformativa kSoporte = {
    "Soporte",
    "¡Listo! Ya puede empezar a trabajar.\n\n"
    "Si necesita ayuda, el menú \"Ayuda\" tiene una introducción al sistema, las preguntas frecuentes y los datos "
    "de contacto de soporte técnico.\n\n"
    "Todos estos datos pueden cambiarse luego desde \"Archivo\" -> \"Configuracion General\"."};

}  // namespace

// The model is built from the database and local ini first, so the page builders below can fill
// the fields with its current data.
TFBienvenida::TFBienvenida(BaseDatos &db, const ConfiguracionLocal &ini, Avisador &avisador, QWidget *padre)
    : QDialog(padre), m_modelo(db, ini), m_avisador(avisador)
{
    setWindowTitle(QStringLiteral("Bienvenida"));
    resize(640, 520);

    m_paginas = new QStackedWidget(this);
    // The order of addWidget is the page numbering: 0 is the data page, then the informational
    // ones, then taxes, then support.
    m_paginas->addWidget(paginaDatos());
    for (const PaginaInformativa &p : kInformativas)
        m_paginas->addWidget(paginaInformativa(QString::fromUtf8(p.titulo), QString::fromUtf8(p.texto)));
    m_paginas->addWidget(paginaImpuestos());
    m_paginas->addWidget(paginaInformativa(QString::fromUtf8(kSoporte.titulo), QString::fromUtf8(kSoporte.texto)));

    auto *banda = new QWidget(this);
    banda->setObjectName(QStringLiteral("banda"));
    // A plain QWidget paints a style-sheet background only with WA_StyledBackground set.
    banda->setAttribute(Qt::WA_StyledBackground);
    // The #banda selector keeps the blue background to the band itself, while the QLabel rule
    // turns its labels white.
    banda->setStyleSheet(QStringLiteral("#banda { background: #1f5f8b; } QLabel { color: white; }"));
    auto *icono = new QLabel(banda);
    icono->setPixmap(EstiloTenvora::dibujarIcono(40));
    auto *nombre = new QLabel(QStringLiteral("Bienvenido a Tenvora"), banda);
    EstiloTenvora::titulo(nombre, 5);
    m_paso = new QLabel(banda);
    auto *bandaLayout = new QHBoxLayout(banda);
    bandaLayout->setContentsMargins(20, 12, 20, 12);
    bandaLayout->addWidget(icono);
    bandaLayout->addSpacing(8);
    bandaLayout->addWidget(nombre, 1);
    bandaLayout->addWidget(m_paso);

    m_atras = new QPushButton(BienvenidaModelo::kTextoAtras, this);
    m_siguiente = new QPushButton(this);
    // Default, so Enter on a field acts as Next.
    m_siguiente->setDefault(true);
    ConectarAccion(m_atras, &QPushButton::clicked, this, m_avisador, &TFBienvenida::atras);
    ConectarAccion(m_siguiente, &QPushButton::clicked, this, m_avisador, &TFBienvenida::siguiente);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(m_atras);
    botones->addWidget(m_siguiente);

    auto *contenido = new QVBoxLayout;
    contenido->setContentsMargins(28, 20, 28, 16);
    contenido->addWidget(m_paginas, 1);
    contenido->addLayout(botones);

    auto *principal = new QVBoxLayout(this);
    principal->setContentsMargins(0, 0, 0, 0);
    principal->setSpacing(0);
    principal->addWidget(banda);
    principal->addLayout(contenido, 1);

    // Sets the first page, Back's visibility, Next's text and the step text before the dialog is
    // shown.
    mostrarPagina();
}

QWidget *TFBienvenida::paginaDatos()
{
    auto *pagina = new QWidget(this);
    auto *formulario = new QFormLayout;
    formulario->setLabelAlignment(Qt::AlignRight);
    formulario->setVerticalSpacing(10);
    // Each field gets its model value, a minimum width of 320 and a row in the form; the edit is
    // returned for the member that keeps it.
    const auto campo = [&](const QString &etiqueta, const QString &valor) {
        auto *edit = new QLineEdit(valor, pagina);
        edit->setMinimumWidth(320);
        formulario->addRow(etiqueta, edit);
        return edit;
    };
    // Fields start with the office data the model read from the database.
    const DatosOficina &d = m_modelo.datos;
    m_empresa = campo(QStringLiteral("Inmobiliaria o Empresa:"), d.nombre_empresa);
    m_localidad = campo(QStringLiteral("Localidad:"), d.localidad);
    m_provincia = campo(QStringLiteral("Provincia:"), d.provincia);
    m_pais = campo(QStringLiteral("País:"), d.pais);
    m_telefono = campo(QStringLiteral("Teléfono:"), d.telefono_empresa);
    m_email = campo(QStringLiteral("E-Mail:"), d.email_empresa);

    auto *layout = new QVBoxLayout(pagina);
    layout->addWidget(tituloPagina(QStringLiteral("Ingrese los Datos de referencia iniciales:"), pagina));
    layout->addSpacing(12);
    layout->addLayout(formulario);
    layout->addStretch();
    return pagina;
}

QWidget *TFBienvenida::paginaImpuestos()
{
    auto *pagina = new QWidget(this);
    auto *grilla = new QGridLayout;
    grilla->setHorizontalSpacing(12);
    grilla->setVerticalSpacing(8);
    // Ten fields in two columns of five: n = 1 to 5 go to rows 0 to 4 in grid columns 0 and 1, and
    // n = 7 goes to row 1 with its label in column 2 and its field in column 3.
    for (int n = 1; n <= 10; ++n) {
        // value gives an empty text when the model holds fewer names than n.
        auto *edit = new QLineEdit(m_modelo.impuestos.value(n - 1), pagina);
        // m_impuestos index n - 1 holds tax n, which is how campoImpuesto(n) and copiarCampos find
        // it.
        m_impuestos << edit;
        const int fila = (n - 1) % 5;
        const int columna = (n - 1) / 5 * 2;
        auto *etiqueta = new QLabel(QStringLiteral("Impuesto %1:").arg(n), pagina);
        etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grilla->addWidget(etiqueta, fila, columna);
        grilla->addWidget(edit, fila, columna + 1);
    }
    auto *explicacion = new QLabel(
        QStringLiteral("Nombres de los impuestos y servicios que se cargan en las liquidaciones. "
                       "Pueden cambiarse luego desde la configuración."),
        pagina);
    explicacion->setWordWrap(true);
    EstiloTenvora::secundario(explicacion);
    auto *layout = new QVBoxLayout(pagina);
    layout->addWidget(tituloPagina(QStringLiteral("Impuestos y servicios"), pagina));
    layout->addWidget(explicacion);
    layout->addSpacing(12);
    layout->addLayout(grilla);
    layout->addStretch();
    return pagina;
}

QWidget *TFBienvenida::paginaInformativa(const QString &titulo, const QString &texto)
{
    auto *pagina = new QWidget(this);
    auto *cuerpo = new QLabel(texto, pagina);
    // Plain text, so the page texts are never read as markup.
    cuerpo->setTextFormat(Qt::PlainText);
    cuerpo->setWordWrap(true);
    cuerpo->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto *layout = new QVBoxLayout(pagina);
    layout->addWidget(tituloPagina(titulo, pagina));
    layout->addSpacing(10);
    layout->addWidget(cuerpo, 1);
    return pagina;
}

// Runs on every Next, whatever the page, so all edits so far reach the model. Office data is
// trimmed, tax names are copied exactly as typed; the model's list needs an entry for each of the
// ten fields.
void TFBienvenida::copiarCampos()
{
    DatosOficina &d = m_modelo.datos;
    d.nombre_empresa = m_empresa->text().trimmed();
    d.localidad = m_localidad->text().trimmed();
    d.provincia = m_provincia->text().trimmed();
    d.pais = m_pais->text().trimmed();
    d.telefono_empresa = m_telefono->text().trimmed();
    d.email_empresa = m_email->text().trimmed();
    for (int i = 0; i < m_impuestos.size(); ++i)
        m_modelo.impuestos[i] = m_impuestos.at(i)->text();
}

void TFBienvenida::siguiente()
{
    copiarCampos();
    bool sigue = false;
    try {
        // The model can store data here; an ErrorSql is shown through the avisador and the wizard
        // stays on the same page with the copied values.
        sigue = m_modelo.siguiente();
    } catch (const ErrorSql &e) {
        m_avisador.error(QStringLiteral("No se pudieron guardar los datos.\n") + e.mensaje());
        return;
    }
    // false means there is no further page, so the dialog closes as accepted.
    if (!sigue) {
        accept();
        return;
    }
    mostrarPagina();
}

void TFBienvenida::atras()
{
    // Nothing is copied on Back; the edits stay in the widgets and are copied on the next Next.
    m_modelo.atras();
    mostrarPagina();
}

void TFBienvenida::mostrarPagina()
{
    // The stack index is the model's page number.
    m_paginas->setCurrentIndex(m_modelo.pagina());
    m_atras->setVisible(m_modelo.atrasVisible());
    m_siguiente->setText(m_modelo.textoSiguiente());
    // The step is shown 1-based: page 0 reads "Paso 1 de" the model's page count.
    m_paso->setText(QStringLiteral("Paso %1 de %2").arg(m_modelo.pagina() + 1).arg(BienvenidaModelo::kCantidadPaginas));
    // On the data page the company field takes the focus.
    if (m_modelo.pagina() == BienvenidaModelo::DatosIniciales)
        m_empresa->setFocus();
}

}  // namespace tenvora
